// A game under way with the player panels live, and short hands for driving the business panel.
#pragma once

#include <string>
#include <vector>

#include "fixture.h"

namespace velkaran::testing {

// One contract as a test lays it out on the board.
struct Holding {
    int square;
    int owner;
    int buildings = 0;
    int mortgaged = 0;
};

class BusinessTest : public GameTest {
  protected:
    // Starts a game of n players and lets player 1 walk 4 + 6 onto the jail corner, a quiet
    // visit: the player panels come alive when a walk ends, and nobody's money has moved.
    void begin(int players) {
        start(players);
        roll(4, 6);
    }
    // Lays contracts out and counts every player's capital again.
    void lay(const std::vector<Holding>& board) {
        for (const auto& h : board)
            give(h.square, h.owner, h.buildings, h.mortgaged);
        for (int p = 1; p <= s.Players; ++p)
            recount_capital(p);
    }
    void set_cash(int p, Amount cash) {
        s.Cash[p] = cash;
        recount_capital(p);
    }

    bool open(int p) { return game.apply({EventKind::Slika_ID, p}); }
    // Clicks the flag of a city or the picture of a facility or utility.
    bool choose(int q) {
        const bool city = board_table[q].kind == SquareKind::City;
        return game.apply({city ? EventKind::Zastava : EventKind::Nezastava, q});
    }
    bool select(int option) { return game.apply({EventKind::Posao_op, option}); }
    bool ok() { return game.apply({EventKind::Prihvati_p}); }
    bool key(int code) { return game.apply({EventKind::Cifra_key, code}); }
    bool paste(const std::string& text) { return game.apply({EventKind::Cifra_text, 0, text}); }

    // The enabled business options as digits, "15" for options 1 and 5.
    std::string options() const {
        std::string on;
        for (int i = 1; i <= 6; ++i)
            if (view.enabled(Control::Posao_op, i)) on += static_cast<char>('0' + i);
        return on;
    }
    bool panel_shown() const { return view.visible(Control::Posao_podloga); }
};

} // namespace velkaran::testing
