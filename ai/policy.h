// A player at the table that is not a person: the next event it wants, read off the table.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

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

// The arena's players by name; nullptr for any other name. `seed` feeds the random policy's own
// generator.
// - "computer" (hard), "computer-normal", "computer-easy": the computer player at its levels;
// - "bench", "greedy", "random": the fixed yardstick (fixed_policies.h);
// - "keeper", "haggler", "flooder": players as people play it: one who never sells, one who asks
//   a little higher every turn for the city that completes its country (people_policies.h), one
//   who offers 1 for everything;
// - "taker", "asker": keepers seated as people: one who offers the price for the city that
//   completes its country and takes any price the computer names for it, one who asks twice the
//   amount whenever the computer offers to buy from it;
// - "haggler-short": the haggler who asks only while the seller is short of cash or owes;
//   "haggler-easy": the haggler who builds by the easy computer's rules of thumb;
//   "haggler-steps": the haggler with uneven steps; "haggler-restart": the first haggler, who
//   climbed within a turn and started again at the price the next.
// Every name but "random" gives a player whose choices follow from the table alone.
std::unique_ptr<Policy> make_policy(std::string_view name, std::uint64_t seed = 0);

// The name of the computer player for a seat's level (state.h): "computer-easy",
// "computer-normal" (also for a computer seat without a level) or "computer" (hard).
std::string_view level_policy(int level);

// The seats a policy plays, by seat number; nullptr for a person's seat (in the arena, a policy
// that plays a person may sit there).
using Seats = std::array<Policy*, max_players + 1>;

// The next event of any computer seat: the seller of a waiting offer alone answers; otherwise
// whoever owes money pays first, then the seats that are not on turn do their business, and the
// seat on turn goes last, so that nobody's business is cut short by a roll. nullopt when no
// computer seat has anything to do now. A policy that plays a person is asked at its person's
// seat instead, and its events go out as the person's (seat 0).
std::optional<Event> next_event(const Table& table, const Seats& seats);

} // namespace velkaran::ai
