// A game with two computer seats beside a person, and offers made through the business panel.
#pragma once

#include "business_fixture.h"

namespace velkaran::testing {

// A game under way: player 1 is a person, players 2 and 3 computers; player 1 holds the turn.
class Seats : public BusinessTest {
  protected:
    void SetUp() override {
        begin(3);
        s.Computer[2] = 1;
        s.Computer[3] = 1;
    }
    bool as(int seat, Event e) { return game.apply(e.by(seat)); }
    // Seat `buyer` asks for square q at `amount` through its business panel.
    void offer(int buyer, int q, Amount amount) {
        const int seat = s.Computer[buyer] == 1 ? buyer : 0;
        auto as = [&](const Event& e) { return game.apply(e.by(seat)); };
        ASSERT_TRUE(as({EventKind::Slika_ID, buyer}));
        const bool city = board_table[q].kind == SquareKind::City;
        ASSERT_TRUE(as({city ? EventKind::Zastava : EventKind::Nezastava, q}));
        ASSERT_TRUE(as({EventKind::Posao_op, 1}));
        ASSERT_TRUE(as({EventKind::Cifra_text, 0, number_text(amount)}));
        ASSERT_TRUE(as({EventKind::Prihvati_p}));
    }
};

} // namespace velkaran::testing
