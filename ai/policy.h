// A player at the table that is not a person: the next event it wants, read off the table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "panel.h"
#include "table.h"

namespace velkaran::ai {

class Policy {
  public:
    virtual ~Policy() = default;
    // The next event this seat wants now, its seat set; nullopt when it has nothing to do. It is
    // given only what everybody at the table sees: never the order of the decks, never the
    // generator.
    virtual std::optional<Event> next(const Table& table, int seat) = 0;
    // A player the arena seats as a person: the game takes its events as a person's clicks, so
    // that the computer names its prices to it and hears the prices it asks.
    virtual bool plays_a_person() const { return false; }
};

// The seats a policy plays, by seat number; nullptr for a person's seat (in the arena, a policy
// that plays a person may sit there).
using Seats = std::array<Policy*, max_players + 1>;

// The next event of any computer seat: the seller of a waiting offer alone answers; otherwise
// whoever owes money pays first, then the seats that are not on turn do their business, and the
// seat on turn goes last, so that nobody's business is cut short by a roll. nullopt when no
// computer seat has anything to do now. A policy that plays a person is asked at its person's
// seat instead, and its events go out as the person's (seat 0).
std::optional<Event> next_event(const Table& table, const Seats& seats);

// What a seat clicks once its business is done: on its turn the roll, or "Next" where it may not
// roll again; off its turn, its own business panel closed if it is open, so that the table is
// free again. nullopt when there is nothing of the kind to click. Inline, the event made where it
// is returned: the benchmark's player asks this at most of its clicks.
inline std::optional<Event> end_of_business(const Table& table, int seat) {
    std::optional<Event> e;
    if (table.state().Current == seat) {
        if (table.can_click(Control::Baci_kocke, 0))
            e.emplace(EventKind::Baci_kocke);
        else if (table.can_click(Control::Slijedeci, 0))
            e.emplace(EventKind::Slijedeci);
        if (e) e->seat = seat;
    } else if (panel_open(table, seat)) {
        e = step_toward(table, seat, Intent{});
    }
    return e;
}

} // namespace velkaran::ai
