// Carrying out business through the business panel, click by click, as a player at the window
// would: the one way the computer, its futures, the arena, the benchmark and the soak drive it.
#pragma once

#include <optional>

#include "game.h"
#include "table.h"

namespace velkaran {

// One transaction: an option of the business panel (BusinessOption) on a square (0 for the jail
// exit and the bankruptcy), and for a purchase the amount typed.
struct Intent {
    int square = 0;
    int option = 0;
    Amount amount = 0;
};

// The next click toward the intent from wherever the panel stands now: open the seat's own
// panel, choose the square, select the option, type the amount, press OK. Every step is read
// off the state, so a person's business in between changes nothing but where it resumes.
Event step_toward(const Table& table, int seat, const Intent& intent);

// Whether the intent goes through: played on a copy of the game on a null view.
bool feasible(const Table& table, int seat, const Intent& intent);

// The seat's business panel is open.
bool panel_open(const Table& table, int seat);

// The next click of a seat that offers to buy contracts, each once until it forgets: the squares
// in the board's order, `amount(q)` what it offers for q (0 for nothing), and the first offer that
// can go through is the one clicked toward. `asked(q)` hears when it is done with q: its offer
// cannot go through, or this click (OK) sends it. None when no offer is left to make.
template <class AmountOf, class Asked>
std::optional<Event> offer_once(const Table& table, int seat, AmountOf amount, Asked asked) {
    for (int q = 1; q <= square_count; ++q) {
        const Amount offered = amount(q);
        if (offered == 0) continue;
        const Intent offer{q, option_buy, offered};
        if (!feasible(table, seat, offer)) {
            asked(q);
            continue;
        }
        const Event step = step_toward(table, seat, offer);
        if (step.kind == EventKind::Prihvati_p) asked(q);
        return step;
    }
    return std::nullopt;
}

// A player's clicks through the business panel of a game played out (a copy, the benchmark's,
// the soak's), each sent through Game::apply: for whoever plays many transactions at once rather
// than one event at a time. A click on a player's panel is that player's click (`click_for`).
class PanelClicks {
  public:
    explicit PanelClicks(Game& game) : game_(game) {}
    virtual ~PanelClicks() = default;
    PanelClicks(const PanelClicks&) = delete;
    PanelClicks& operator=(const PanelClicks&) = delete;

    // A person's click.
    bool click(EventKind k, int i = 0) { return send(Event{k, i}); }
    // A click of player p's: sent by p's seat when the computer plays it, as a person's otherwise.
    bool click_for(int p, EventKind k, int i = 0);
    // p's panel open, opened if need be.
    bool open(int p);
    // p's panel opened afresh, whatever was chosen or selected on it: a click on p's picture.
    bool reopen(int p) { return click_for(p, EventKind::Slika_ID, p); }
    // Square q chosen on p's panel; true when it is.
    bool choose(int p, int q);
    // The option selected and OK pressed on the open panel; false when the option is switched off.
    bool transact(int option);
    bool on(int p, int q, int option) { return choose(p, q) && transact(option); }
    // The panel closed, if it is open, by OK: as every transaction leaves it, with no option
    // selected, so that OK only closes it.
    void close();

  protected:
    // Every click goes through here: a driver with a window behind the game lets it catch up.
    virtual bool send(const Event& e) { return game_.apply(e); }

  private:
    Game& game_;
};

} // namespace velkaran
