// The arena's patient haggler: one offer a turn for the city that completes its country, the
// ladder going on from turn to turn; the variant that asks only while the seller is short.
#include <gtest/gtest.h>

#include "fixture.h"
#include "people_policies.h"

namespace velkaran::ai {
namespace {

// Two computer seats; the haggler at seat 1 holds Zadar, Zagreb (400) the keeper's at seat 2.
class Haggler : public testing::GameTest {
  protected:
    void begin() {
        game.Form_Load();
        game.apply({EventKind::Odabir, 2});
        game.apply({EventKind::Slicica, 1});
        game.apply({EventKind::Slicica, 2});
        rng.identity_deck();
        rng.identity_deck();
        game.apply({EventKind::Pocetak});
        rng.dice(4, 6);
        game.apply(Event{EventKind::Baci_kocke}.by(1));
        walk();
        for (auto [q, p] : {std::pair{38, 1}, {40, 2}})
            give(q, p);
        s.Cash[1] = 1000;
        for (int p : {1, 2})
            recount_capital(p);
    }
    // Seat 1's business in this turn, every offer refused: the amounts it offered.
    std::vector<Amount> one_turn(Policy& haggler) {
        std::vector<Amount> offered;
        for (int i = 0; i < 200; ++i) {
            walk();
            if (game.offer_waiting()) {
                offered.push_back(s.Offer_amount);
                EXPECT_TRUE(game.apply(Event{EventKind::Ponuda_ne}.by(2)));
                continue;
            }
            const auto e = haggler.next(game.table(), 1);
            if (!e || e->kind == EventKind::Slijedeci || e->kind == EventKind::Baci_kocke) break;
            EXPECT_TRUE(game.apply(*e)) << to_line(*e);
        }
        s.Round += 1; // its next turn, on the same table
        return offered;
    }
};

TEST_F(Haggler, OffersOnceATurnAndGoesOnUpTheLadderFromTurnToTurn) {
    begin();
    PatientHaggler haggler;
    std::vector<Amount> ladder;
    for (int turn = 0; turn < 5; ++turn) {
        const auto offered = one_turn(haggler);
        ASSERT_EQ(offered.size(), 1u) << "turn " << turn;
        ladder.push_back(offered[0]);
    }
    EXPECT_EQ(ladder, (std::vector<Amount>{400, 440, 480, 520, 560}));
    s.Cash[1] = 600; // the next step would leave less than 100
    recount_capital(1);
    EXPECT_TRUE(one_turn(haggler).empty());
}

TEST_F(Haggler, TheShortVariantAsksOnlyWhileTheSellerIsShortOfCash) {
    begin();
    PatientHaggler haggler(HaggleStyle{{10, 10, 10, 10}, true});
    s.Cash[2] = 3000;
    EXPECT_TRUE(one_turn(haggler).empty());
    s.Cash[2] = 40;
    EXPECT_EQ(one_turn(haggler), (std::vector<Amount>{400}));
}

} // namespace
} // namespace velkaran::ai
