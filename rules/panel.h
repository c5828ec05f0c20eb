// Carrying out one piece of business through the business panel, click by click.
#pragma once

#include <optional>

#include "table.h"

namespace velkaran::ai {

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

// A person's clicks through the business panel of a game played out (a copy), each sent through
// Game::apply: for whoever plays many transactions at once rather than one event at a time.
class PanelClicks {
  public:
    explicit PanelClicks(Game& game) : game_(game) {}

    bool click(EventKind k, int i = 0) { return game_.apply(Event{k, i}); }
    // p's panel open, opened if need be.
    bool open(int p);
    // Square q chosen on p's panel; true when it is.
    bool choose(int p, int q);
    // The option selected and OK pressed; false when the option is switched off.
    bool transact(int option);
    bool on(int p, int q, int option) { return choose(p, q) && transact(option); }

  private:
    Game& game_;
};

} // namespace velkaran::ai
