// The table: a game as everybody sitting at it sees it, without the order of the decks and without
// the generator. It is all a computer player is given.
#pragma once

#include "game.h"

namespace velkaran {

class Table {
  public:
    const TableState& state() const { return game_.state(); }

    bool can_click(Control c, int index) const { return game_.can_click(c, index); }
    bool visible(Control c, int index) const { return game_.visible(c, index); }
    bool enabled(Control c, int index) const { return game_.enabled(c, index); }
    bool standing_still() const { return game_.standing_still(); }
    bool may_act(const Event& e) const { return game_.may_act(e); }
    bool may_offer(int buyer, int s, Amount amount) const {
        return game_.may_offer(buyer, s, amount);
    }
    bool offer_waiting() const { return game_.offer_waiting(); }
    int offer_answerer() const { return game_.offer_answerer(); }
    Amount Debt_total(int d) const { return game_.Debt_total(d); }
    Amount Debts_outstanding() const { return game_.Debts_outstanding(); }
    bool any_computer() const { return game_.any_computer(); }
    bool bank_price_fixed(int s) const { return game_.bank_price_fixed(s); }

  private:
    friend class Game;
    explicit Table(const Game& game) : game_(game) {}
    const Game& game_;
};

} // namespace velkaran
