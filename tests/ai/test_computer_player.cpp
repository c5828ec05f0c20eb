// The computer player: honest, pays the printed price, pays its debts, answers offers by value,
// waits for people at the business panel, and ends its games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "arena.h"
#include "board_knowledge.h"
#include "computer_player.h"
#include "fixed_policies.h"
#include "fixture.h"
#include "invariants.h"
#include "panel.h"
#include "recording_view.h"
#include "seeded_game.h"

namespace velkaran::ai {
namespace {

using players::FlooderPolicy;
using players::GreedyPolicy;
using players::KeeperPolicy;
using players::RestartingHaggler;

// A game of `players` seats under way, the seats in `computers` played by the computer; player 1
// has walked 4 + 6 onto the jail corner so that the panels are live.
class Table : public testing::GameTest {
  protected:
    ComputerPlayer computer;

    void begin(int players, std::initializer_list<int> computers) {
        game.apply({EventKind::Odabir, players});
        for (int p : computers)
            game.apply({EventKind::Slicica, p});
        rng.identity_deck();
        rng.identity_deck();
        game.apply({EventKind::Pocetak});
        rng.dice(4, 6);
        game.apply(s.Computer[1] == 1 ? Event{EventKind::Baci_kocke}.by(1)
                                      : Event{EventKind::Baci_kocke});
        walk();
    }
    void lay(int q, int owner, int buildings = 0, int mortgaged = 0) {
        give(q, owner, buildings, mortgaged);
        for (int p = 1; p <= s.Players; ++p)
            recount_capital(p);
    }
    void set_cash(int p, Amount cash) {
        s.Cash[p] = cash;
        recount_capital(p);
    }
    // Three players, the computer in seat 2 on its turn with `cash`, holding Zadar: Croatia one
    // purchase away, Zagreb held by the person in seat 1.
    void computer_on_turn_croatia_one_purchase_away(Amount cash) {
        begin(3, {2});
        game.apply({EventKind::Slijedeci});
        ASSERT_EQ(s.Current, 2);
        lay(38, 2);
        lay(40, 1);
        set_cash(2, cash);
    }
    // Lets seat p act until it has nothing more to do (or `limit` events); every event must be
    // taken. Returns the events applied.
    std::vector<Event> act(int p, int limit = 100) {
        std::vector<Event> done;
        for (int i = 0; i < limit; ++i) {
            while (s.timer_interval != 0)
                game.apply({EventKind::Timer1});
            auto e = computer.next(game.table(), p);
            if (!e) break;
            EXPECT_EQ(e->seat, p);
            EXPECT_TRUE(game.apply(*e)) << to_line(*e);
            done.push_back(*e);
            for (const auto& line : check_invariants(game))
                ADD_FAILURE() << line;
            if (e->kind == EventKind::Baci_kocke || e->kind == EventKind::Slijedeci) break;
        }
        return done;
    }
};

TEST_F(Table, BuysAnOfferedContractAtThePrintedPrice) {
    begin(2, {2});
    game.apply({EventKind::Slijedeci});
    ASSERT_EQ(s.Current, 2);
    s.Owner[40] = offered; // Zagreb, 400, left by player 1
    const Amount cash = s.Cash[2];
    act(2);
    EXPECT_EQ(s.Owner[40], 2);
    EXPECT_EQ(s.Cash[2], cash - 400) << "the amount field would let it pay less: it does not";
}

TEST_F(Table, OnAnothersTurnItLeavesTheLandingSquareToThePlayerWhoLandedThere) {
    begin(2, {2});
    s.Position[1] = 12;
    s.Owner[12] = offered; // Lyon, where player 1 stands after his roll
    EXPECT_FALSE(computer.next(game.table(), 2).has_value());
    s.Owner[40] = offered; // Zagreb, as a bankrupt player left it: anybody's to take
    act(2);
    EXPECT_EQ(s.Owner[40], 2);
    EXPECT_EQ(s.Owner[12], offered);
    game.apply({EventKind::Slijedeci}); // passed by: now it is the computer's too
    act(2);
    EXPECT_EQ(s.Owner[12], 2);
}

// Both the rule (normal) and the futures (hard) give up the lone utility before a whole country.
class Debts : public Table, public ::testing::WithParamInterface<int> {};

TEST_P(Debts, PaysItsDebtsByMortgagingTheLeastUsefulContractFirst) {
    computer = ComputerPlayer(GetParam());
    begin(3, {2});
    lay(13, 2); // Current: a utility, alone
    lay(2, 2);  // Milano and Roma: Italy, whole, a house each
    lay(4, 2);
    lay(2, 2, 1);
    lay(4, 2, 1);
    lay(38, 3, 3); // a rival's Croatia, built
    lay(40, 3, 3);
    set_cash(2, 0);
    s.Debt[1][2] = 60;
    act(2);
    EXPECT_EQ(game.Debt_total(2), 0);
    EXPECT_EQ(s.Mortgage[13], 1) << "the lone utility goes first";
    EXPECT_EQ(s.Buildings[2] + s.Buildings[4], 2) << "the whole country keeps its houses";
    EXPECT_EQ(s.Mortgage[2] + s.Mortgage[4], 0) << "the whole country is kept";
    EXPECT_EQ(s.Bankrupt[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Debts, ::testing::Values(level_normal, level_hard),
                         [](const auto& info) {
                             return info.param == level_hard ? "Hard" : "Normal";
                         });

TEST_F(Table, GoesBankruptOnlyWhenNothingIsLeft) {
    begin(3, {2});
    lay(13, 2, 0, 1); // already mortgaged
    set_cash(2, 10);
    s.Debt[0][2] = 500;
    act(2);
    EXPECT_EQ(s.Bankrupt[2], 1);
    EXPECT_EQ(s.Owner[13], offered);
}

TEST_F(Table, BuildsEvenlyOnAWholeCountryKeepingAReserve) {
    begin(2, {2});
    game.apply({EventKind::Slijedeci});
    lay(2, 2);
    lay(4, 2);
    set_cash(2, 420);
    act(2);
    EXPECT_GT(s.Buildings[2] + s.Buildings[4], 0);
    EXPECT_LE(std::abs(s.Buildings[2] - s.Buildings[4]), 1);
    EXPECT_GE(s.Cash[2], valuation::reserve(s, 2));
}

// With its business on its own turn only (as the window seats it beside people), a computer
// still buys an offered contract on another's turn but leaves its building and redeeming for its
// own; without, it does all of its business at once as before.
class OffTurn : public Table, public ::testing::WithParamInterface<bool> {};

TEST_P(OffTurn, ItBuysOnAnothersTurnAndBuildsAndRedeemsOnItsOwnWhenAsked) {
    const bool own_turn_only = GetParam();
    computer.business_on_own_turn_only(own_turn_only);
    begin(3, {2});
    ASSERT_EQ(s.Current, 1);
    lay(2, 2);
    lay(4, 2);
    lay(9, 2, 0, 1); // Bonn, mortgaged, of a country it does not hold whole
    set_cash(2, 3000);
    s.Owner[40] = offered; // Zagreb, as a bankrupt player left it
    act(2);
    EXPECT_EQ(s.Owner[40], 2) << "an offered contract is anybody's before the next roll";
    EXPECT_EQ(s.Buildings[2] + s.Buildings[4] == 0, own_turn_only);
    EXPECT_EQ(s.Mortgage[9] == 1, own_turn_only);
    EXPECT_FALSE(panel_open(game.table(), 2)) << "its business done, its panel is closed";
    if (!own_turn_only) return;
    // On its own turn it builds and redeems.
    ASSERT_TRUE(game.apply({EventKind::Slijedeci}));
    ASSERT_EQ(s.Current, 2);
    act(2);
    EXPECT_GT(s.Buildings[2] + s.Buildings[4], 0);
    EXPECT_EQ(s.Mortgage[9], 0);
}

INSTANTIATE_TEST_SUITE_P(Table, OffTurn, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OwnTurnOnly" : "AnyTurn"; });

struct AnswerCase {
    const char* what;
    std::vector<std::pair<int, int>> board; // square, owner
    int square;
    Amount amount;
    bool sells;
    friend std::ostream& operator<<(std::ostream& os, const AnswerCase& c) { return os << c.what; }
};

class Answers : public Table, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, SellsForWhatTheContractIsWorthToItAndNoLess) {
    const AnswerCase& c = GetParam();
    begin(3, {2});
    for (auto [q, owner] : c.board)
        lay(q, owner);
    set_cash(1, 3000);
    // Player 1, a person, offers through the business panel.
    game.apply({EventKind::Slika_ID, 1});
    game.apply(
        {board_table[c.square].kind == SquareKind::City ? EventKind::Zastava : EventKind::Nezastava,
         c.square});
    game.apply({EventKind::Posao_op, 1});
    game.apply({EventKind::Cifra_text, 0, number_text(c.amount)});
    game.apply({EventKind::Prihvati_p});
    ASSERT_TRUE(game.offer_waiting());
    auto e = computer.next(game.table(), 2);
    ASSERT_TRUE(e.has_value());
    const double asking = valuation::asking_price(s, 2, 1, c.square);
    EXPECT_EQ(c.sells, c.amount >= asking) << c.what;
    if (c.sells) {
        EXPECT_EQ(e->kind, EventKind::Ponuda_da) << c.what;
        return;
    }
    // Refusing a person, it names the least it takes, or 0 where it sells at no price.
    EXPECT_EQ(e->kind, EventKind::Ponuda_cijena) << c.what;
    EXPECT_EQ(e->index, asking >= valuation::never ? 0 : static_cast<int>(std::ceil(asking)))
        << c.what;
    EXPECT_TRUE(game.apply(*e)) << c.what << ": the gate takes its answer";
    if (e->index == 0) return;
    // The price it named is one it takes.
    ASSERT_TRUE(game.apply({EventKind::Ponuda_da})) << c.what;
    EXPECT_EQ(s.Owner[c.square], 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Offers, Answers,
    ::testing::Values(
        AnswerCase{"a lone city for three times its price", {{12, 2}}, 12, 420, true},
        AnswerCase{"a lone city at its price", {{12, 2}}, 12, 140, false},
        AnswerCase{"the city that completes the buyer's France, at a lone city's price",
                   {{12, 2}, {14, 1}, {15, 1}},
                   12,
                   420,
                   false},
        AnswerCase{
            "a city of its own whole country, at any price", {{2, 2}, {4, 2}}, 2, 3000, false},
        AnswerCase{"a facility for twice its price", {{6, 2}}, 6, 400, true}));

TEST_F(Table, WaitsWhileAPersonIsAtTheBusinessPanel) {
    begin(2, {2});
    game.apply({EventKind::Slijedeci});
    s.Owner[40] = offered;
    game.apply({EventKind::Slika_ID, 1});
    EXPECT_FALSE(computer.next(game.table(), 2).has_value()) << "it does not cut a person short";
    game.apply({EventKind::Prihvati_p}); // OK with no option closes the panel
    EXPECT_TRUE(computer.next(game.table(), 2).has_value());
}

TEST_F(Table, APersonsBusinessInTheMiddleOfItsOwnOnlyDelaysIt) {
    begin(2, {2});
    game.apply({EventKind::Slijedeci});
    s.Owner[40] = offered;
    // Halfway: its panel open and the square chosen.
    for (int i = 0; i < 2; ++i)
        game.apply(*computer.next(game.table(), 2));
    ASSERT_EQ(s.chosen_square, 40);
    // A person opens his own panel meanwhile, and closes it.
    ASSERT_TRUE(game.apply({EventKind::Slika_ID, 1}));
    game.apply({EventKind::Prihvati_p});
    act(2);
    EXPECT_EQ(s.Owner[40], 2);
}

TEST_F(Table, OffersAPersonOnceATurnAndEachTimeMoreThanWasRefused) {
    ASSERT_NO_FATAL_FAILURE(computer_on_turn_croatia_one_purchase_away(4000));
    act(2, 10);
    ASSERT_TRUE(game.offer_waiting());
    const Amount first = s.Offer_amount;
    EXPECT_GE(first, 800);
    game.apply({EventKind::Ponuda_ne});
    for (const Event& e : act(2))
        EXPECT_NE(e.kind, EventKind::Prihvati_p) << "no second offer";
    EXPECT_FALSE(game.offer_waiting());
    // Round the table to its next turn, with plain rolls: a higher offer, never the same again.
    for (int i = 0; i < 200 && !(s.Current == 2 && s.Rolls == 0); ++i) {
        const int c = s.Current;
        const int seat = s.Computer[c] == 1 ? c : 0;
        if (s.timer_interval != 0) {
            game.apply({EventKind::Timer1});
        } else if (game.can_click(Control::Baci_kocke, 0)) {
            rng.dice(1, 2);
            game.apply(Event{EventKind::Baci_kocke}.by(seat));
        } else {
            game.apply(Event{EventKind::Slijedeci}.by(seat));
        }
    }
    ASSERT_EQ(s.Current, 2);
    act(2, 10);
    ASSERT_TRUE(game.offer_waiting());
    EXPECT_GT(s.Offer_amount, first);
}

// Seats played by the given policies until the turn leaves player 1; the amounts and squares of
// every offer made on the way. Every event must be taken.
struct Offered {
    int square;
    Amount amount;
    friend bool operator==(const Offered&, const Offered&) = default;
};

class Between : public Table {
  protected:
    std::vector<Offered> play_turn_of_1(const Seats& seats) {
        std::vector<Offered> offers;
        for (int i = 0; i < 2000 && s.Current == 1; ++i) {
            while (s.timer_interval != 0)
                game.apply({EventKind::Timer1});
            const bool waiting = game.offer_waiting();
            const auto e = next_event(game.table(), seats);
            if (!e) break;
            EXPECT_TRUE(game.apply(*e)) << to_line(*e);
            if (!waiting && game.offer_waiting())
                offers.push_back({s.Offer_square, s.Offer_amount});
        }
        EXPECT_NE(s.Current, 1) << "the turn passes";
        return offers;
    }
};

TEST_F(Between, AHagglerAsksATenthMoreAfterEachRefusalWhile100OfItsCashRemains) {
    begin(2, {1, 2});
    lay(38, 1); // Zadar its own, Zagreb (400) the keeper's: Croatia one purchase away
    lay(40, 2);
    set_cash(1, 1000);
    RestartingHaggler haggler;
    KeeperPolicy keeper;
    Seats seats{};
    seats[1] = &haggler;
    seats[2] = &keeper;
    std::vector<Offered> expected;
    for (Amount a = 400; a <= 900; a += 40)
        expected.push_back({40, a});
    EXPECT_EQ(play_turn_of_1(seats), expected);
    EXPECT_EQ(s.Owner[40], 2) << "the keeper never sells";
}

TEST_F(Between, AFlooderOffersOneForEveryContractOfTheOthersOnceATurn) {
    begin(3, {1, 2, 3});
    lay(12, 2);
    lay(6, 3);
    lay(38, 3, 0, 1); // mortgaged, still a contract to ask for
    lay(14, 1);
    FlooderPolicy flooder;
    KeeperPolicy keeper2, keeper3;
    Seats seats{};
    seats[1] = &flooder;
    seats[2] = &keeper2;
    seats[3] = &keeper3;
    EXPECT_EQ(play_turn_of_1(seats), (std::vector<Offered>{{6, 1}, {12, 1}, {38, 1}}));
    EXPECT_EQ(s.Owner[12], 2);
}

TEST_F(Table, EasyMakesNoOffersAndSellsForAFairPrice) {
    begin(3, {2});
    game.apply({EventKind::Slijedeci});
    lay(38, 2);
    lay(40, 1);
    set_cash(2, 4000);
    ComputerPlayer easy(level_easy);
    for (int i = 0; i < 100 && s.Current == 2; ++i) {
        while (s.timer_interval != 0)
            game.apply({EventKind::Timer1});
        const auto e = easy.next(game.table(), 2);
        ASSERT_TRUE(e.has_value());
        ASSERT_TRUE(game.apply(*e)) << to_line(*e);
        EXPECT_FALSE(game.offer_waiting()) << "no offer";
    }
    EXPECT_NE(s.Current, 2);
}

// Hard's answers: the position of a test, a contract of seat 2 (hard) asked for by the person at
// seat 1 at a ladder of amounts, each refusal answered before the next ask.
class HardAnswers : public Table {
  protected:
    ComputerPlayer hard{level_hard};
    std::vector<int> named; // the prices it named on refusing, in order

    std::optional<EventKind> ask(int q, Amount amount) {
        game.apply({EventKind::Slika_ID, 1});
        game.apply(
            {board_table[q].kind == SquareKind::City ? EventKind::Zastava : EventKind::Nezastava,
             q});
        game.apply({EventKind::Posao_op, 1});
        game.apply({EventKind::Cifra_text, 0, number_text(amount)});
        game.apply({EventKind::Prihvati_p});
        if (!game.offer_waiting()) return std::nullopt;
        const auto e = hard.next(game.table(), 2);
        if (!e) return std::nullopt;
        // Asked once more by a fresh player, the answer is the same: it is the position's.
        ComputerPlayer fresh(level_hard);
        EXPECT_EQ(fresh.next(game.table(), 2), e) << amount;
        if (e->kind == EventKind::Ponuda_cijena) {
            // A refusal that names its price: the price is the position's least, the same at
            // every amount below it; or 0, at no price.
            named.push_back(e->index);
            EXPECT_TRUE(game.apply(*e)) << amount;
            if (game.offer_waiting()) game.apply({EventKind::Ponuda_ne});
            return EventKind::Ponuda_ne;
        }
        game.apply(Event{EventKind::Ponuda_ne}.by(2)); // the ladder goes on
        return e->kind;
    }
};

TEST_F(HardAnswers, ALadderOfAsksFindsOnePriceAndNoLowerOne) {
    begin(3, {2});
    lay(12, 2); // Lyon (140), a lone city
    lay(5, 3);
    set_cash(1, 3000);
    std::vector<EventKind> answers;
    for (Amount a = 140; a <= 2800; a += 14) {
        const auto k = ask(12, a);
        ASSERT_TRUE(k.has_value()) << a;
        answers.push_back(*k);
    }
    const auto first_yes = std::find(answers.begin(), answers.end(), EventKind::Ponuda_da);
    ASSERT_NE(first_yes, answers.end()) << "twenty times the price of a lone city is worth taking";
    EXPECT_TRUE(std::all_of(first_yes, answers.end(), [](EventKind k) {
        return k == EventKind::Ponuda_da;
    })) << "once it sells for an amount it sells for every higher one";
    EXPECT_EQ(answers.front(), EventKind::Ponuda_ne) << "not at the printed price";
    const Amount least = hard.least_to_sell(game.table(), 2, 1, 12);
    EXPECT_EQ(140 + 14 * (first_yes - answers.begin()) >= least, true);
    EXPECT_LT(140 + 14 * (first_yes - answers.begin() - 1), least);
    // Every refusal named that same least, which the next rung at or above it was sold for.
    ASSERT_EQ(named.size(), static_cast<std::size_t>(first_yes - answers.begin()));
    for (int price : named)
        EXPECT_EQ(price, least);
}

TEST_F(HardAnswers, InADuelTheCityThatCompletesTheBuyersCountryIsNotForSale) {
    begin(2, {2});
    lay(38, 1); // Zadar the buyer's; Zagreb, which completes his Croatia, the computer's
    lay(40, 2);
    set_cash(1, 1500);
    for (Amount a : {400, 800, 1000, 1200, 1500})
        EXPECT_EQ(ask(40, a), EventKind::Ponuda_ne) << a;
    EXPECT_EQ(s.Owner[40], 2);
    // What it names is beyond the buyer's cash, or no price at all.
    for (int price : named)
        EXPECT_TRUE(price == 0 || price > 1500) << price;
}

// In a duel, the city that completes the buyer's country is sold only for so much that the buyer
// has nothing left to build there with at once, cash or mortgages; a lone city has no such floor.
TEST_F(HardAnswers, InADuelTheCityThatCompletesACountryLeavesTheBuyerNothingToBuildWith) {
    begin(2, {2});
    lay(38, 1); // Zadar the buyer's; Zagreb, which completes his Croatia, the computer's
    lay(40, 2);
    lay(5, 1);  // a lone contract of the buyer's, its mortgage half its price
    lay(12, 2); // Lyon, a lone city of the computer's
    for (const Amount cash : {900, 2500, 6000}) {
        set_cash(1, cash);
        const Amount means = cash + s.t.Price[5] / 2;
        EXPECT_GE(hard.least_to_sell(game.table(), 2, 1, 40), means - s.t.House_price[40] + 1)
            << cash;
    }
    EXPECT_LT(hard.least_to_sell(game.table(), 2, 1, 12), 2000) << "a lone city sells for less";
}

// At a larger table the same floor holds while the money no longer helps the seller toward a
// country of its own, or while the buyer has never sold a contract; while the money does help (a
// whole country to build on, or the one city it lacks held by a player who has not refused it, or
// who sells) and the buyer is one who sells too, the futures alone price the sale.
TEST_F(HardAnswers, AtALargerTableTheFloorHoldsWhereTheMoneyBringsTheSellerNoCountry) {
    struct Laid {
        int q, owner, buildings;
    };
    struct Case {
        const char* what;
        std::vector<Laid> laid;
        bool refused_bonn;   // player 3 refused to sell the computer Bonn
        bool three_has_sold; // player 3 sold a contract before: it refused an amount
        bool buyer_has_sold; // the buyer (player 1) sold a contract before
        bool floor;
    };
    const std::vector<Laid> germany_but_bonn{{7, 2, 0}, {9, 2, 0}};
    const std::vector<Laid> bonn_with_three{{7, 2, 0}, {9, 2, 0}, {10, 3, 0}};
    const std::vector<Laid> italy_to_build{{2, 2, 0}, {4, 2, 1}};
    const Case cases[] = {
        {"no country in sight", {}, false, false, true, true},
        {"Bonn, the last of its Germany, with a player", bonn_with_three, false, false, true,
         false},
        {"the same, to a buyer who has never sold", bonn_with_three, false, false, false, true},
        {"Bonn with a player who refused to sell it", bonn_with_three, true, false, true, true},
        {"Bonn with a player who refused it but has sold a contract before", bonn_with_three, true,
         true, true, false},
        {"Bonn at the bank", germany_but_bonn, false, false, true, true},
        {"Italy whole, room to build", italy_to_build, false, false, true, false},
        {"the same, to a buyer who has never sold", italy_to_build, false, false, false, true},
        {"Italy whole with hotels", {{2, 2, 5}, {4, 2, 5}}, false, false, true, true},
    };
    const auto sold_before = [this](int seller, int buyer, int q) {
        RecordLine sale;
        sale.kind = LineKind::OfferAccepted;
        sale.actor = seller;
        sale.other = buyer;
        sale.square = q;
        s.record.lines.push_back(sale);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameState start = s;
        begin(3, {2});
        lay(38, 1); // Zadar the buyer's; Zagreb, which completes his Croatia, the computer's
        lay(40, 2);
        lay(5, 1); // a lone contract of the buyer's, its mortgage half its price
        for (const Laid& l : c.laid)
            lay(l.q, l.owner, l.buildings);
        if (c.refused_bonn) s.Declined.push_back({2, 3, 10, 240});
        if (c.three_has_sold) sold_before(3, 1, 15);
        if (c.buyer_has_sold) sold_before(1, 3, 25);
        set_cash(1, 6000);
        set_cash(2, 1500);
        const Amount floor = 6000 + s.t.Price[5] / 2 - s.t.House_price[40] + 1;
        const Amount least = ComputerPlayer(level_hard).least_to_sell(game.table(), 2, 1, 40);
        if (c.floor)
            EXPECT_GE(least, floor);
        else
            EXPECT_LT(least, floor);
        s = start;
    }
}

// A person asked for Zagreb asks a price of the computer buyer: it pays what the city is worth to
// it and no more, and never tells that worth.
class AskedPrice : public Table, public ::testing::WithParamInterface<int> {};

TEST_P(AskedPrice, IsPaidUpToWhatTheCityIsWorthToTheBuyer) {
    const int level = GetParam();
    ASSERT_NO_FATAL_FAILURE(computer_on_turn_croatia_one_purchase_away(3000));
    ComputerPlayer player(level);
    const Amount worth =
        level == level_hard
            ? player.most_to_pay(game.table(), 2, 40)
            : static_cast<Amount>(std::max(800.0, valuation::asking_price(s, 1, 2, 40)));
    ASSERT_GT(worth, 400);
    for (const Amount asked : {worth + 1, worth}) {
        s.Offers_to_people[2] = 0;
        s.Declined.clear();
        ASSERT_TRUE(game.may_offer(2, 40, 400));
        ASSERT_TRUE(game.apply(Event{EventKind::Slika_ID, 2}.by(2)));
        ASSERT_TRUE(game.apply(Event{EventKind::Zastava, 40}.by(2)));
        ASSERT_TRUE(game.apply(Event{EventKind::Posao_op, 1}.by(2)));
        ASSERT_TRUE(game.apply(Event{EventKind::Cifra_text, 0, " 400"}.by(2)));
        ASSERT_TRUE(game.apply(Event{EventKind::Prihvati_p}.by(2)));
        ASSERT_TRUE(game.offer_waiting());
        ASSERT_TRUE(game.apply({EventKind::Ponuda_trazi, asked}));
        const auto e = player.next(game.table(), 2);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->kind, asked <= worth ? EventKind::Ponuda_da : EventKind::Ponuda_ne) << asked;
        EXPECT_EQ(e->index, 0) << "it names no price of its own";
        ASSERT_TRUE(game.apply(*e)) << to_line(*e);
        EXPECT_EQ(s.Owner[40], asked <= worth ? 2 : 1) << asked;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AskedPrice, ::testing::Values(level_normal, level_hard));

// A city of a country it holds whole is not for sale at any amount: its least price is the largest
// amount there is, not a number wrapped round to a giveaway.
TEST_F(HardAnswers, ACityOfAWholeCountryIsNotForSaleAtAnyAmount) {
    begin(2, {2});
    lay(2, 2); // Italy, Milano and Roma, the computer's
    lay(4, 2);
    set_cash(1, 3000);
    EXPECT_EQ(hard.least_to_sell(game.table(), 2, 1, 4), std::numeric_limits<Amount>::max());
    for (Amount a : {60, 600, 3000})
        EXPECT_EQ(ask(4, a), EventKind::Ponuda_ne) << a;
    EXPECT_EQ(s.Owner[4], 2);
}

// Hard reckons its prices in doubles, up to `never` for what it keeps at any price; they become
// the game's amounts held within what an Amount holds. The doubles are read at run time, where a
// bare conversion of `never` gives the lowest amount there is.
TEST(Valuation, AmountsReckonedInDoublesAreHeldWithinAnAmount) {
    struct Case {
        double x;
        Amount amount;
    };
    const std::vector<Case> cases{{valuation::never, std::numeric_limits<Amount>::max()},
                                  {-valuation::never, std::numeric_limits<Amount>::min()},
                                  {1e9, 1000000000},
                                  {139.9, 139},
                                  {-0.5, 0},
                                  {std::nan(""), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(valuation::to_amount(c.x), c.amount) << c.x;
}

TEST_F(Table, HardOffersNoMoreThanTheCityIsWorthToIt) {
    ASSERT_NO_FATAL_FAILURE(computer_on_turn_croatia_one_purchase_away(3000));
    ComputerPlayer hard(level_hard);
    const Amount most = hard.most_to_pay(game.table(), 2, 40);
    EXPECT_GT(most, 400) << "a whole Croatia is worth more than Zagreb's price";
    EXPECT_LT(most, 3000);
    for (int i = 0; i < 20 && !game.offer_waiting(); ++i) {
        const auto e = hard.next(game.table(), 2);
        ASSERT_TRUE(e.has_value());
        ASSERT_TRUE(game.apply(*e)) << to_line(*e);
    }
    ASSERT_TRUE(game.offer_waiting());
    EXPECT_EQ(s.Offer_square, 40);
    EXPECT_LE(s.Offer_amount, most);
}

// A rival one city short of a whole country, the last city held by a third player: Hard asks
// for it at once, on the rival's own turn, unless its business waits for its own turn (as beside
// people in the window); it never bids more than keeping the rival from the country is worth.
class HardBlocks : public Table, public ::testing::WithParamInterface<bool> {};

TEST_P(HardBlocks, OnARivalsTurnItBidsForTheCityThatWouldCompleteTheRivalsCountry) {
    const bool own_turn_only = GetParam();
    begin(3, {2, 3});
    ASSERT_EQ(s.Current, 1);
    lay(12, 1); // Lyon and Nice the rival's, Paris the third player's: France one purchase away
    lay(14, 1);
    lay(15, 3);
    set_cash(2, 3000);
    ComputerPlayer hard(level_hard);
    hard.business_on_own_turn_only(own_turn_only);
    for (int i = 0; i < 20 && !game.offer_waiting(); ++i) {
        const auto e = hard.next(game.table(), 2);
        if (!e) break;
        ASSERT_TRUE(game.apply(*e)) << to_line(*e);
    }
    EXPECT_EQ(game.offer_waiting(), !own_turn_only);
    if (own_turn_only) return;
    EXPECT_EQ(s.Offer_buyer, 2);
    EXPECT_EQ(s.Offer_seller, 3);
    EXPECT_EQ(s.Offer_square, 15);
    EXPECT_GE(s.Offer_amount, 160);
    EXPECT_LE(s.Offer_amount, hard.most_to_block(game.table(), 2, 1, 15));
    // Refused, it does not ask again in the same turn.
    ASSERT_TRUE(game.apply(Event{EventKind::Ponuda_ne}.by(3)));
    for (int i = 0; i < 20; ++i) {
        const auto e = hard.next(game.table(), 2);
        if (!e) break;
        ASSERT_TRUE(game.apply(*e)) << to_line(*e);
        EXPECT_FALSE(game.offer_waiting());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HardBlocks, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OwnTurnOnly" : "AnyTurn"; });

// Hard's building: it keeps its reserve, half of it, or next to nothing, as the futures judge;
// with cash for everything above its reserve, or nothing it can build, there is nothing to judge.
TEST_F(Table, HardBuildsDownToAFloorItsFuturesChoose) {
    begin(3, {2});
    game.apply({EventKind::Slijedeci});
    ASSERT_EQ(s.Current, 2);
    lay(2, 2); // Italy whole: houses of 50
    lay(4, 2);
    lay(38, 3, 2); // a rival's Croatia, built
    lay(40, 3, 2);
    ComputerPlayer hard(level_hard);
    set_cash(2, 1400);
    const Amount keep = valuation::reserve(s, 2);
    const Amount floor = hard.building_floor(game.table(), 2);
    EXPECT_TRUE(floor == keep || floor == keep / 2 || floor == std::min<Amount>(keep, 60))
        << floor << " of " << keep;
    EXPECT_EQ(ComputerPlayer(level_hard).building_floor(game.table(), 2), floor)
        << "the position's";
    for (int i = 0; i < 60; ++i) {
        const auto e = hard.next(game.table(), 2);
        ASSERT_TRUE(e.has_value());
        if (e->kind == EventKind::Baci_kocke) break;
        ASSERT_TRUE(game.apply(*e)) << to_line(*e);
    }
    EXPECT_LE(std::abs(s.Buildings[2] - s.Buildings[4]), 1);
    EXPECT_GE(s.Cash[2], floor);
    for (int q : {2, 4}) {
        const Amount next = s.Buildings[q] == 4 ? 250 : 50;
        EXPECT_TRUE(s.Buildings[q] == 5 || s.Cash[2] - next < floor)
            << "it builds down to the floor it chose: " << q;
    }
    set_cash(2, 20000);
    EXPECT_EQ(ComputerPlayer(level_hard).building_floor(game.table(), 2), valuation::reserve(s, 2));
}

// Hard's jail: out at once while the board is for sale; later the futures weigh the walk
// against the fee: it stays in beside the others' hotels, and walks a board of bare cities.
class HardJail : public Table {
  protected:
    void jail_2() {
        begin(3, {2});
        game.apply({EventKind::Slijedeci});
        ASSERT_EQ(s.Current, 2);
        s.Position[2] = 11;
        s.Jail_count[2] = 4;
    }
    void sell_board(int others_buildings) {
        for (int q = 1; q <= square_count; ++q) {
            if (!has_contract(q)) continue;
            const int owner = q >= 21 && q <= 30 ? 2 : q < 21 ? 1 : 3;
            lay(q, owner, is_city(q) && owner != 2 ? others_buildings : 0);
        }
        set_cash(1, 4000);
        set_cash(2, 4000);
        set_cash(3, 4000);
    }
};

TEST_F(HardJail, LeavesAtOnceWhileTheBoardIsForSale) {
    jail_2();
    set_cash(2, 3000);
    ComputerPlayer hard(level_hard);
    const auto e = hard.next(game.table(), 2);
    ASSERT_TRUE(e.has_value());
    EXPECT_NE(e->kind, EventKind::Baci_kocke) << "it pays its way out first";
}

TEST_F(HardJail, StaysInBesideHotelsAndWalksABoardOfBareCities) {
    jail_2();
    sell_board(5);
    EXPECT_FALSE(ComputerPlayer(level_hard).worth_leaving_jail(game.table(), 2))
        << "hotels all round";
    sell_board(0);
    EXPECT_TRUE(ComputerPlayer(level_hard).worth_leaving_jail(game.table(), 2)) << "bare cities";
}

// A deck in an order of `shuffle`'s choosing.
Deck any_deck(std::mt19937_64& shuffle) {
    Deck d{};
    for (int i = 1; i <= 14; ++i)
        d[i] = i;
    std::shuffle(d.begin() + 1, d.end(), shuffle);
    return d;
}

// A seat played by `player`, shadowed by its twin: a second player of the same level that is asked
// every position the player is asked, each time on a new game built from the same table with the
// decks laid in another order and drawing from another generator. The twin keeps its own memory,
// so it never answers from anything the player judged on the real game; the two must agree.
class Twinned final : public Policy {
  public:
    Twinned(ComputerPlayer& player, ComputerPlayer& twin, std::mt19937_64& shuffle)
        : player_(player), twin_(twin), shuffle_(shuffle) {}
    std::optional<Event> next(const velkaran::Table& table, int seat) override {
        const auto e = player_.next(table, seat);
        NullView other_view;
        SeededRandom other_rng(shuffle_());
        const Deck deck1 = any_deck(shuffle_);
        const Deck deck2 = any_deck(shuffle_);
        const Game other(table, deck1, deck2, other_view, other_rng);
        EXPECT_EQ(twin_.next(other.table(), seat), e) << "seat " << seat << " ask " << asked;
        ++asked;
        if (e && table.offer_waiting()) ++answers;
        return e;
    }
    int asked = 0;
    int answers = 0;

  private:
    ComputerPlayer& player_;
    ComputerPlayer& twin_;
    std::mt19937_64& shuffle_;
};

// Whatever the order of the decks and the state of the generator, it decides the same: it reads
// only what the people at the table see. A table of levels, each a seeded game of four seats.
TEST(Honesty, TheDecksAndTheGeneratorNeverChangeADecision) {
    struct Case {
        std::uint64_t seed;
        int level;
        int steps;
    };
    for (const Case c :
         {Case{1, level_normal, 20000}, Case{2, level_normal, 20000}, Case{3, level_normal, 20000},
          Case{6, level_easy, 20000}, Case{4, level_hard, 6000}, Case{5, level_hard, 6000}}) {
        std::mt19937_64 shuffle(c.seed * 11);
        SeededGame table(c.seed);
        Game& game = table.game;
        // Hard beside a haggler and a greedy player, so that it answers and makes offers.
        RestartingHaggler haggler;
        GreedyPolicy greedy;
        std::vector<ComputerPlayer> players(5, ComputerPlayer(c.level));
        std::vector<ComputerPlayer> twins(5, ComputerPlayer(c.level));
        std::vector<std::unique_ptr<Twinned>> twinned;
        Seats seats{};
        for (int p = 1; p <= 4; ++p) {
            twinned.push_back(std::make_unique<Twinned>(players[p], twins[p], shuffle));
            seats[p] = twinned.back().get();
        }
        if (c.level == level_hard) {
            seats[1] = &haggler;
            seats[4] = &greedy;
        }
        for (int i = 0; i < c.steps && !game.standing_still(); ++i) {
            if (game.state().timer_interval != 0) {
                game.apply({EventKind::Timer1});
                continue;
            }
            const auto e = next_event(game.table(), seats);
            ASSERT_TRUE(e.has_value());
            ASSERT_TRUE(game.apply(*e));
            if (::testing::Test::HasFailure()) FAIL() << "seed " << c.seed << " step " << i;
        }
        int asked = 0;
        int answers = 0;
        for (const auto& t : twinned) {
            asked += t->asked;
            answers += t->answers;
        }
        EXPECT_GT(asked, 100) << "seed " << c.seed;
        if (c.level == level_hard) {
            EXPECT_GT(answers, 3) << "the futures judged some answers";
        }
    }
}

// Games of computers end, and nothing they send is refused. (The normal level: two hard ones in a
// duel rightly never sell each other a country, and play on like any two players who never sell.)
TEST(Arena, GamesOfComputersEndWithoutARefusedEvent) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const std::vector<std::string> seats(2 + seed % 5, "computer-normal");
        const auto r = arena::play_game(seed, seats, 1000, false);
        EXPECT_EQ(r.refused, 0) << "seed " << seed;
        EXPECT_FALSE(r.stalled) << "seed " << seed;
        EXPECT_TRUE(r.finished) << "seed " << seed << " after " << r.rounds << " rounds";
    }
}

// The sanitizer build runs the computer's futures some twelve times slower than the optimised
// build, and both run every test: there the longest games below are fewer and shorter, and the
// optimised build plays them all at full length.
constexpr bool sanitized_build = VELKARAN_SANITIZED_BUILD;

// Four hard computers trade among themselves enough to end their games.
TEST(Arena, GamesOfFourHardComputersEnd) {
    for (std::uint64_t seed = 1; seed <= (sanitized_build ? 1 : 2); ++seed) {
        const auto r =
            arena::play_game(seed, {"computer", "computer", "computer", "computer"}, 1000, false);
        EXPECT_EQ(r.refused, 0) << "seed " << seed;
        EXPECT_FALSE(r.stalled) << "seed " << seed;
        EXPECT_TRUE(r.finished) << "seed " << seed << " after " << r.rounds << " rounds";
    }
}

// Every yardstick, three of it against the computer: nothing any seat sends is refused. A case
// for each, so that the cases share the cores and none is long.
class Yardstick : public ::testing::TestWithParam<const char*> {};

TEST_P(Yardstick, PlaysWithoutARefusedEvent) {
    const char* policy = GetParam();
    const auto r = arena::play_game(9, {"computer", policy, policy, policy},
                                    sanitized_build ? 100 : 300, false);
    EXPECT_EQ(r.refused, 0) << policy;
    EXPECT_FALSE(r.stalled) << policy;
}

INSTANTIATE_TEST_SUITE_P(Arena, Yardstick,
                         ::testing::Values("bench", "greedy", "random", "keeper", "haggler",
                                           "haggler-short", "haggler-steps", "haggler-easy",
                                           "haggler-restart", "flooder", "taker", "asker",
                                           "computer-easy", "computer-normal"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A run that goes on from game G plays the very games a longer run of the seed plays there, the
// seats in the same order: two runs add up to one. Three seats, so that the rotation shows when
// the second run's seats start over; the computer's decisions, counted, tell one game from another.
TEST(Arena, ARunFromAGameGoesOnWhereAnotherStopped) {
    const std::vector<std::string> seats = {"computer", "greedy", "bench"};
    const auto whole = arena::run(seats, 5, 7, 1, 20);
    const auto first = arena::run(seats, 2, 7, 1, 20, false, 0);
    const auto rest = arena::run(seats, 3, 7, 1, 20, false, 2);
    ASSERT_EQ(whole.names, rest.names);
    EXPECT_EQ(whole.games, first.games + rest.games);
    EXPECT_EQ(whole.unfinished, first.unfinished + rest.unfinished);
    EXPECT_EQ(whole.decisions, first.decisions + rest.decisions);
    for (std::size_t i = 0; i < whole.names.size(); ++i) {
        EXPECT_EQ(whole.won[i], first.won[i] + rest.won[i]) << whole.names[i];
        EXPECT_EQ(whole.played[i], first.played[i] + rest.played[i]) << whole.names[i];
    }
    // Not the first games again.
    const auto again = arena::run(seats, 3, 7, 1, 20, false, 0);
    EXPECT_NE(again.decisions, rest.decisions);
}

TEST(Arena, TheReportGivesEveryPolicyAndTheTotals) {
    arena::Totals t;
    t.names = {"computer", "greedy"};
    t.won = {75, 25};
    t.played = {100, 300};
    t.games = 100;
    t.unfinished = 2;
    t.decisions = 5000;
    t.median_us = 1.25;
    t.p99_us = 20;
    const std::string text = arena::report(t);
    EXPECT_NE(text.find("seat: computer 75/100 = 75.0% \u00b1 8.5%"), std::string::npos) << text;
    EXPECT_NE(text.find("seat: greedy 25/300 = 8.3% \u00b1 3.1%"), std::string::npos) << text;
    EXPECT_NE(text.find("arena: 100 games, 2 unfinished, 0 refused, 5000 decisions, median 1.2 us, "
                        "p99 20.0 us"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace velkaran::ai
