// The arena's patient haggler: one offer a turn for the city that completes its country, the
// ladder going on from turn to turn; the variant that asks only while the seller is short; and the
// keepers seated as people, who take the hard computer's named price or ask a price of it.
#include <gtest/gtest.h>

#include "computer_player.h"
#include "fixture.h"
#include "invariants.h"
#include "people_policies.h"

namespace velkaran::players {
namespace {

using namespace ai;

// Two computer seats; the haggler at seat 1 holds Zadar, Zagreb (400) the keeper's at seat 2.
class Haggler : public testing::GameTest {
  protected:
    void begin() {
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

// A person's seat played by the taker or the asker beside the hard computer (seat 2): every
// event either sends is taken, and what the price talk did is read off the game's record.
class PersonBesideHard : public testing::GameTest {
  protected:
    ComputerPlayer hard{level_hard};

    void begin() {
        game.apply({EventKind::Odabir, 3});
        for (int i = 0; i < 3; ++i)
            game.apply({EventKind::Razina, 2}); // easy, normal, hard
        rng.identity_deck();
        rng.identity_deck();
        game.apply({EventKind::Pocetak});
        ASSERT_EQ(s.Level[2], level_hard);
        ASSERT_EQ(s.Computer[1], 0);
        rng.dice(4, 6);
        game.apply({EventKind::Baci_kocke});
        walk();
        lay(12, 3); // a third player, so that a city is for sale at a price
    }
    void lay(int q, int owner) {
        give(q, owner);
        for (int p = 1; p <= s.Players; ++p)
            recount_capital(p);
    }
    void set_cash(int p, Amount cash) {
        s.Cash[p] = cash;
        recount_capital(p);
    }
    // The seats' events until the turn of `whose` is over.
    void play_turn(Policy& person, int whose) {
        Seats seats{};
        seats[1] = &person;
        seats[2] = &hard;
        for (int i = 0; i < 3000 && s.Current == whose; ++i) {
            while (s.timer_interval != 0)
                game.apply({EventKind::Timer1});
            const auto e = next_event(game.table(), seats);
            if (!e) break;
            ASSERT_TRUE(game.apply(*e)) << to_line(*e);
            for (const auto& line : check_invariants(game))
                ADD_FAILURE() << line;
            if (e->kind == EventKind::Prihvati_p && game.offer_waiting() && s.Offer_square == 40)
                offered.push_back(s.Offer_amount);
            if (e->kind == EventKind::Baci_kocke) break;
        }
    }
    // The amounts of the offers made for Zagreb in play_turn, in order.
    std::vector<Amount> offered;
    // The record's lines of a kind about Zagreb: the amounts, in order.
    std::vector<Amount> zagreb(LineKind kind) const {
        std::vector<Amount> amounts;
        for (std::size_t i = 0; i < s.record.lines.size(); ++i)
            if (s.record.lines[i].kind == kind && s.record.lines[i].square == 40)
                amounts.push_back(s.record.lines[i].amount);
        return amounts;
    }
};

// The taker (seat 1, on turn) holds Zadar; Zagreb (400), which completes its Croatia, is the
// computer's. It offers the printed price, hears the computer's price (the least it takes, held
// from before), and takes it while its cash covers it, else leaves it.
class TakerBesideHard : public PersonBesideHard, public ::testing::WithParamInterface<bool> {};

TEST_P(TakerBesideHard, TakesThePriceNamedForTheCityThatCompletesItsCountry) {
    const bool can_pay = GetParam();
    ASSERT_NO_FATAL_FAILURE(begin());
    lay(38, 1);
    lay(40, 2);
    // Short of cash, it still offers the printed price, but the least the computer takes is more
    // (the price and a margin at the least).
    set_cash(1, can_pay ? 3000 : 420);
    const Amount least = hard.least_to_sell(game.table(), 2, 1, 40);
    ASSERT_GT(least, 420);
    if (can_pay) {
        ASSERT_LE(least, s.Cash[1]) << "for sale at a price it can pay";
    }
    TakerPolicy taker;
    play_turn(taker, 1);
    EXPECT_EQ(zagreb(LineKind::OfferDeclined), std::vector<Amount>{})
        << "a computer refusing a person names its price";
    const auto named = zagreb(LineKind::PriceNamed);
    ASSERT_EQ(named.size(), 1u) << "one offer a turn";
    EXPECT_GE(named[0], least) << "the price held";
    if (can_pay) {
        EXPECT_EQ(zagreb(LineKind::PriceTaken), named);
        EXPECT_EQ(s.Owner[40], 1);
    } else {
        EXPECT_EQ(zagreb(LineKind::PriceLeft), named);
        EXPECT_EQ(s.Owner[40], 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cash, TakerBesideHard, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "CanPay" : "CannotPay"; });

// The asker (seat 1) holds Zagreb, which the hard computer (seat 2, on turn) lacks for its
// Croatia: offered for it, it asks exactly twice the amount (twice the printed price at the
// least), and sells for that or not at all. With cash to spare the computer pays it; with cash
// for its offer but not for twice that it cannot.
class AskerBesideHard : public PersonBesideHard, public ::testing::WithParamInterface<bool> {};

TEST_P(AskerBesideHard, TheAskerAsksTwiceTheAmountTheComputerOffers) {
    const bool can_pay = GetParam();
    const Amount cash = can_pay ? 4000 : 1500;
    ASSERT_NO_FATAL_FAILURE(begin());
    game.apply({EventKind::Slijedeci});
    ASSERT_EQ(s.Current, 2);
    lay(38, 2);
    lay(40, 1);
    set_cash(2, cash);
    AskerPolicy asker;
    const Amount before = s.Cash[1];
    play_turn(asker, 2);
    ASSERT_EQ(offered.size(), 1u) << "the computer offers for Zagreb once";
    const auto asked = zagreb(LineKind::PriceAsked);
    ASSERT_EQ(asked, std::vector<Amount>{2 * std::max<Amount>(offered[0], 400)})
        << "offered " << offered[0];
    EXPECT_EQ(zagreb(LineKind::OfferAccepted), std::vector<Amount>{}) << "never the offer itself";
    if (can_pay) {
        ASSERT_LE(asked[0], cash);
        EXPECT_EQ(zagreb(LineKind::AskPaid), asked);
        EXPECT_EQ(s.Owner[40], 2);
        EXPECT_EQ(s.Cash[1], before + asked[0]);
    } else {
        ASSERT_GT(asked[0], cash) << "an ask beyond the computer's cash";
        EXPECT_EQ(zagreb(LineKind::WontPay), asked);
        EXPECT_EQ(s.Owner[40], 1);
        EXPECT_EQ(s.Cash[1], before);
    }
}

INSTANTIATE_TEST_SUITE_P(Cash, AskerBesideHard, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "CanPay" : "CannotPay"; });

// The asked price is twice the amount offered, and never below twice the printed price.
TEST_F(PersonBesideHard, TheAskerAsksTwiceTheOfferAndAtLeastTwiceThePrice) {
    ASSERT_NO_FATAL_FAILURE(begin());
    game.apply({EventKind::Slijedeci});
    lay(38, 2);
    lay(40, 1);
    set_cash(2, 4000);
    AskerPolicy asker;
    for (const Amount amount : {300, 500, 900}) {
        SCOPED_TRACE(amount);
        s.Offers_to_people[2] = 0;
        s.Declined.clear();
        for (const Event& click :
             {Event{EventKind::Slika_ID, 2}, Event{EventKind::Zastava, 40},
              Event{EventKind::Posao_op, 1}, Event{EventKind::Cifra_text, 0, number_text(amount)},
              Event{EventKind::Prihvati_p}})
            ASSERT_TRUE(game.apply(Event{click}.by(2))) << to_line(click);
        ASSERT_TRUE(game.offer_waiting());
        const auto e = asker.next(game.table(), 1);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->kind, EventKind::Ponuda_trazi);
        EXPECT_EQ(e->index, 2 * std::max<Amount>(amount, 400));
        ASSERT_TRUE(game.apply({EventKind::Ponuda_ne})); // the person keeps it, this time
    }
}

} // namespace
} // namespace velkaran::players
