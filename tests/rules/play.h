// Helpers of the rules suites: named players, tokens put on squares, stacked decks, tick traces.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fixture.h"

namespace velkaran::testing {

struct Point {
    int x;
    int y;
    friend bool operator==(const Point&, const Point&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

// Player 1's resting point on square s, written out side by side as the board lays them.
inline Point player1_point(int s) {
    if (s == 1) return {698, 570};
    if (s == 11) return {9698, 698};
    if (s == 21) return {9578, 9698};
    if (s == 31) return {570, 9578};
    if (s < 11) return {916 * s - 48, 288};
    if (s < 21) return {9986, 916 * (s - 10) - 48};
    if (s < 31) return {10358 - 916 * (s - 20), 9986};
    return {320, 10358 - 916 * (s - 30)};
}

class PlayTest : public GameTest {
  protected:
    // Types the names into the fields and starts with both decks in order.
    void start_named(const std::vector<std::string>& names) {
        ASSERT_TRUE(game.apply({EventKind::Odabir, static_cast<int>(names.size())}));
        for (std::size_t i = 0; i < names.size(); ++i)
            ASSERT_TRUE(game.apply({EventKind::Ime_ID, static_cast<int>(i) + 1, names[i]}));
        rng.identity_deck();
        rng.identity_deck();
        ASSERT_TRUE(game.apply({EventKind::Pocetak}));
    }

    // The token of p stands on square q, as an arrival leaves it.
    void stand_on(int p, int q) {
        s.Position[p] = q;
        s.Token_x[p] = s.t.Square_x[p][q];
        s.Token_y[p] = s.t.Square_y[p][q];
    }

    // Cash of p, with the capital that goes with it.
    void set_cash(int p, Amount a) {
        s.Cash[p] = a;
        recount_capital(p);
    }

    // Square q belongs to p (0 the bank, 7 offered); every player's capital follows.
    void own(int q, int p, int buildings = 0, int mortgaged = 0) {
        give(q, p, buildings, mortgaged);
        for (int i = 1; i <= s.Players; ++i)
            if (s.Bankrupt[i] == 0) recount_capital(i);
    }

    // Player p is out of the game, as a bankruptcy leaves him.
    void make_bankrupt(int p) {
        for (int q = 1; q <= square_count; ++q)
            if (s.Owner[q] == p) s.Owner[q] = offered;
        s.Bankrupt[p] = 1;
        s.Cash[p] = 0;
        s.Capital[p] = 0;
    }

    // The deck in its cycle with card `top` on top: top, top + 1, ..., 14, 1, ...
    static void stack(std::array<int, 15>& deck, int top) {
        for (int i = 1; i <= 14; ++i) deck[i] = (top - 1 + i - 1) % 14 + 1;
    }

    std::string message() const { return view.caption(Control::Tekst_poruke); }
    Point token(int p) const { return {view.token(p).first, view.token(p).second}; }
    Point square_point(int p, int q) const { return {s.t.Square_x[p][q], s.t.Square_y[p][q]}; }

    // The current player, standing on `from`, rolls d1 and d2; the walk is not ticked.
    void roll_from(int from, int d1, int d2) {
        stand_on(s.Current, from);
        rng.dice(d1, d2);
        game.Baci_kocke_Click();
    }

    // Ticks one walk to its end and returns the token's point after every tick.
    std::vector<Point> trace(int limit = 2000) {
        std::vector<Point> points;
        while (s.timer_interval != 0 && static_cast<int>(points.size()) < limit) {
            game.Timer1_Timer();
            points.push_back(token(s.Current));
        }
        return points;
    }

    // The current player arrives on square q by an ordinary roll of 1 and 2 from q - 3.
    void roll_onto(int q) {
        roll_from(q - 3, 1, 2);
        walk();
    }
};

} // namespace velkaran::testing
