// The two card decks: every card's message and effect, the rotation, repairs, licences, card walks.
#include <array>
#include <tuple>
#include <vector>

#include "cards.h"
#include "play.h"

namespace velkaran::testing {

namespace {

struct CardCase {
    int deck;
    int card;
    const char* text;
    int cash_change;  // right after the draw
    int licence;      // Exit_card afterwards
    int target;       // 0: no walk
    int direction;    // of the walk
    int jail;         // Jail_count afterwards
    int final_change; // after the walk and its landing
};

// Drawn on square 8 (deck 1) or 18 (deck 2) after a roll of 3.
const CardCase card_table[] = {
    {1, 1, " Penalty: 15 for a driving without a license.", -15, 0, 0, 0, 0, -15},
    {1, 2, " You spent 20 in the discotheque.", -20, 0, 0, 0, 0, -20},
    {1, 3, " Go three steps backward.", 0, 0, 5, -1, 0, -200},
    {1, 4, " You have to pay for a reparation, for each house 25, for each hotel 100.", 0, 0, 0, 0,
     0, 0},
    {1, 5, " You've won 100 in a lottery.", 100, 0, 0, 0, 0, 100},
    {1, 6, " Profit of 150 from your shares.", 150, 0, 0, 0, 0, 150},
    {1, 7, " Go to the airport.", 0, 0, 36, 1, 0, 0},
    {1, 8, " Go to the jail without going through the start.", 0, 0, 11, -1, 4, 0},
    {1, 9, " Wedding in a family. Costs 150.", -150, 0, 0, 0, 0, -150},
    {1, 10, " A trip to Sydney.", 0, 0, 25, 1, 0, 0},
    {1, 11, " Go to Zadar.", 0, 0, 38, 1, 0, 0},
    {1, 12, " You've got the license for a free exit from the jail.", 0, 1, 0, 0, 0, 0},
    {1, 13, " A trip to Lyon.", 0, 0, 12, 1, 0, 0},
    {1, 14, " Go to the start.", 0, 0, 1, 1, 0, 200},
    {2, 1, " You've got 50 from your bank.", 50, 0, 0, 0, 0, 50},
    {2, 2, " You have to pay for the highway, for each house 25, for each hotel 100.", 0, 0, 0, 0,
     0, 0},
    {2, 3, " Pay 50 for your assurance.", -50, 0, 0, 0, 0, -50},
    {2, 4, " The bill from the restaurant is 150.", -150, 0, 0, 0, 0, -150},
    {2, 5, " You've got the second prize, 10 in the car race.", 10, 0, 0, 0, 0, 10},
    {2, 6, " Go back to Milano.", 0, 0, 2, -1, 0, 0},
    {2, 7, " Go to the start.", 0, 0, 1, 1, 0, 200},
    {2, 8, " You've got 100 from a heritage of your cousin.", 100, 0, 0, 0, 0, 100},
    {2, 9, " You've got the license for free exit from the jail.", 0, 1, 0, 0, 0, 0},
    {2, 10, " Pay 50 for a doctor.", -50, 0, 0, 0, 0, -50},
    {2, 11, " Go directly to the jail without going through the start.", 0, 0, 11, -1, 4, 0},
    {2, 12, " You've sold your shares for a 50.", 50, 0, 0, 0, 0, 50},
    {2, 13, " You've lost 30 in a casino.", -30, 0, 0, 0, 0, -30},
    {2, 14, " You've won 100 in a lottery.", 100, 0, 0, 0, 0, 100},
};

const char* text_of(int deck, int card) {
    for (const CardCase& c : card_table)
        if (c.deck == deck && c.card == card) return c.text;
    return "";
}

class CardTest : public PlayTest {
  protected:
    void SetUp() override { start_named({"Ann", "Bob"}); }
    std::array<int, 15>& deck(int d) { return d == 1 ? s.Deck1 : s.Deck2; }
    // Player 1 has just arrived on square q by a roll of 3 and draws.
    void arrive_and_draw(int q) {
        stand_on(1, q);
        s.Direction = 1;
        s.Dice_sum = 3;
        game.Land();
    }
};

class EveryCardTest : public CardTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(EveryCardTest, TheCardShowsItsMessageAndDoesItsEffect) {
    const CardCase& c = GetParam();
    const int square = c.deck == 1 ? 8 : 18;
    stack(deck(c.deck), c.card);
    arrive_and_draw(square);
    EXPECT_EQ(message(), c.text);
    EXPECT_EQ(s.Cash[1], 3500 + c.cash_change);
    EXPECT_EQ(s.Capital[1], 3500 + c.cash_change);
    EXPECT_EQ(game.Debts_outstanding(), 0);
    EXPECT_EQ(s.Exit_card[1], c.licence);
    EXPECT_EQ(s.Jail_count[1], c.jail);
    // The drawn card goes to the bottom, the others move up.
    EXPECT_EQ(deck(c.deck)[14], c.card);
    EXPECT_EQ(deck(c.deck)[1], c.card % 14 + 1);
    if (c.target != 0) {
        EXPECT_NE(s.timer_interval, 0);
        EXPECT_EQ(s.Position[1], c.target);
        EXPECT_EQ(s.Direction, c.direction);
    } else {
        EXPECT_EQ(s.timer_interval, 0);
        EXPECT_EQ(s.Position[1], square);
    }
    expect_sound();
    walk();
    EXPECT_EQ(s.Position[1], c.target != 0 ? c.target : square);
    if (c.target != 0) {
        EXPECT_EQ(token(1), player1_point(c.target));
    }
    EXPECT_EQ(s.Cash[1], 3500 + c.final_change);
    EXPECT_EQ(s.Jail_count[1], c.jail);
    expect_sound();
}

INSTANTIATE_TEST_SUITE_P(BothDecks, EveryCardTest, ::testing::ValuesIn(card_table));

// The cards drawn since line `from` of the record: the lines that name a card.
std::vector<RecordLine> card_lines(const GameState& s, std::size_t from) {
    std::vector<RecordLine> out;
    s.record.lines.for_each_from(from, [&](const RecordLine& l) {
        if (l.card != 0) out.push_back(l);
    });
    return out;
}

// Every card on every square of its deck: the record's line names the card itself, its deck and
// number and the square where it was drawn, and reads back as the words the bar showed. The words
// two decks share ("Go to the start.", the lottery) are told apart by the deck the line names.
class EveryCardOnEverySquare : public CardTest,
                               public ::testing::WithParamInterface<std::tuple<CardCase, int>> {};

TEST_P(EveryCardOnEverySquare, TheRecordNamesTheCardAndWhereItWasDrawn) {
    const auto& [c, which] = GetParam();
    const int square = c.deck == 1 ? std::array{8, 23, 37}[which] : std::array{3, 18, 34}[which];
    stack(deck(c.deck), c.card);
    const std::size_t before = s.record.lines.size();
    arrive_and_draw(square);
    const std::vector<RecordLine> drawn = card_lines(s, before);
    ASSERT_EQ(drawn.size(), 1u);
    const RecordLine& line = drawn[0];
    EXPECT_EQ(line.kind, LineKind::Message) << "the history tells it as the bar's message";
    EXPECT_EQ(line.deck, c.deck);
    EXPECT_EQ(line.card, c.card);
    EXPECT_EQ(line.square, square);
    EXPECT_EQ(line.actor, 1);
    EXPECT_EQ(line.message(), c.text);
    EXPECT_EQ(line.message(), message());
    EXPECT_EQ(line_words(line, s), "Ann: " + trim(c.text));
    // The bar's line is the card's, so the same words shown again make no second line.
    ASSERT_NE(s.record.bar_line, Record::no_line);
    EXPECT_EQ(s.record.lines[s.record.bar_line], line);
}

INSTANTIATE_TEST_SUITE_P(BothDecks, EveryCardOnEverySquare,
                         ::testing::Combine(::testing::ValuesIn(card_table),
                                            ::testing::Values(0, 1, 2)));

// A card whose walk ends on a card square: each draw has its own line, the second naming the
// other deck and the square the first card sent the token to.
TEST_F(CardTest, ACardThatSendsTheTokenToAnotherDeckGivesTwoCardLines) {
    stack(s.Deck1, 3);  // three steps back, from 37 to 34
    stack(s.Deck2, 14); // the lottery, whose words deck 1 has too
    const std::size_t before = s.record.lines.size();
    arrive_and_draw(37);
    walk();
    const std::vector<RecordLine> drawn = card_lines(s, before);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(std::tuple(drawn[0].deck, drawn[0].card, drawn[0].square), std::tuple(1, 3, 37));
    EXPECT_EQ(std::tuple(drawn[1].deck, drawn[1].card, drawn[1].square), std::tuple(2, 14, 34));
    EXPECT_EQ(drawn[1].message(), text_of(1, 5));
    expect_sound();
}

TEST_F(CardTest, FourteenDrawsBringTheDeckBackAndTheFifteenthRepeatsTheFirst) {
    const std::array<int, 15> order{0, 4, 5, 1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3};
    s.Deck1 = order;
    std::vector<std::string> drawn;
    for (int draw = 1; draw <= 15; ++draw) {
        SCOPED_TRACE(draw);
        arrive_and_draw(8);
        drawn.push_back(message());
        walk();
        s.Jail_count[1] = 0;
        expect_sound();
        if (draw == 14) {
            EXPECT_EQ(s.Deck1, order);
        }
    }
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(drawn[i - 1], text_of(1, order[i])) << i;
    EXPECT_EQ(drawn[14], drawn[0]);
}

TEST_F(CardTest, RepairsCostTwentyFiveAHouseAndAHundredAHotel) {
    own(7, 1, 2); // two houses on Hamburg
    own(9, 1, 5); // the hotel on Berlin
    own(10, 1);
    own(12, 2, 3); // Bob's houses do not count
    own(14, 2, 3);
    own(15, 2, 3);
    for (auto [d, card] : {std::pair{1, 4}, std::pair{2, 2}}) {
        SCOPED_TRACE(d);
        const Amount before = s.Cash[1];
        const Amount bob = s.Cash[2];
        stack(deck(d), card);
        arrive_and_draw(d == 1 ? 8 : 18);
        EXPECT_EQ(s.Cash[1], before - 150);
        EXPECT_EQ(s.Cash[2], bob);
        expect_sound();
    }
}

// What a card square asks, read off the decks for whoever weighs it before landing: the largest
// payment one card asks (the wedding, the restaurant's bill) and the mean over all 28 cards of
// the payments (15, 20, 150; 50, 150, 50, 30), the repairs apart.
TEST(CardPayments, TheLargestAndTheMeanAreReadOffTheDecks) {
    EXPECT_EQ(largest_card_payment(), 150);
    EXPECT_DOUBLE_EQ(mean_card_payment(), (15 + 20 + 150 + 50 + 150 + 50 + 30) / 28.0);
}

TEST_F(CardTest, ARepairsBillEqualToTheCashIsPaidOneMoreIsOwed) {
    own(7, 1, 2);
    own(9, 1, 5);
    own(10, 1);
    set_cash(1, 150);
    stack(s.Deck1, 4);
    arrive_and_draw(8);
    EXPECT_EQ(s.Cash[1], 0);
    EXPECT_EQ(game.Debts_outstanding(), 0);
    expect_sound();

    set_cash(1, 149);
    stack(s.Deck1, 4);
    arrive_and_draw(8);
    EXPECT_EQ(s.Cash[1], 149);
    EXPECT_EQ(s.Debt[0][1], 150);
    EXPECT_EQ(message(), text_of(1, 4));
    ASSERT_TRUE(game.apply({EventKind::Baci_kocke}));
    EXPECT_EQ(message(), " Pay debts!");
    EXPECT_EQ(s.Rolls, 0);
    expect_sound();
}

TEST_F(CardTest, ASecondLicenceChangesNothingButTheMessage) {
    for (auto [d, card] : {std::pair{1, 12}, std::pair{2, 9}, std::pair{1, 12}}) {
        stack(deck(d), card);
        arrive_and_draw(d == 1 ? 8 : 18);
        EXPECT_EQ(s.Exit_card[1], 1);
        EXPECT_EQ(message(), text_of(d, card));
        EXPECT_EQ(s.Cash[1], 3500);
        expect_sound();
    }
}

TEST_F(CardTest, BackToMilanoFromThirtyFourPassesTheStartUnpaid) {
    stack(s.Deck2, 6);
    arrive_and_draw(34);
    bool passed_square_1 = false;
    while (s.timer_interval != 0) {
        game.Timer1_Timer();
        passed_square_1 = passed_square_1 || s.Next_square[1] == 40 || s.Next_square[1] == 1;
        ASSERT_EQ(s.Cash[1], 3500);
        ASSERT_NE(message(), " You've got 200 for the going through the start from the bank.");
    }
    EXPECT_TRUE(passed_square_1);
    EXPECT_EQ(s.Position[1], 2);
    EXPECT_EQ(s.Cash[1], 3500);
    EXPECT_EQ(s.Owner[2], offered);
    expect_sound();
}

TEST_F(CardTest, ThreeStepsBackFromThirtySevenDrawsFromTheOtherDeck) {
    stack(s.Deck1, 3);
    stack(s.Deck2, 8);
    arrive_and_draw(37);
    EXPECT_EQ(s.Position[1], 34);
    walk();
    EXPECT_EQ(token(1), player1_point(34));
    EXPECT_EQ(s.Cash[1], 3600);
    EXPECT_EQ(message(), " You've got 100 from a heritage of your cousin.");
    EXPECT_EQ(s.Deck2[14], 8);
    expect_sound();
}

// Forward card walks from the three squares of deck 1: paid once on the way when they pass the
// start, never on arrival.
struct ForwardCase {
    int from;
    int card;
    int target;
};

class ForwardCardTest : public CardTest, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(ForwardCardTest, AForwardCardWalkIsPaidOnceExactlyWhenItPassesTheStart) {
    const ForwardCase& c = GetParam();
    const bool passes = c.from > c.target;
    stack(s.Deck1, c.card);
    arrive_and_draw(c.from);
    EXPECT_EQ(s.Dice_sum, passes ? 0 : -1);
    int payments = 0;
    Amount cash = s.Cash[1];
    while (s.timer_interval != 0) {
        game.Timer1_Timer();
        if (s.Cash[1] != cash) {
            ++payments;
            EXPECT_EQ(s.Cash[1], cash + 200);
            EXPECT_NE(s.timer_interval, 0) << "paid on the way, not on arrival";
            cash = s.Cash[1];
        }
    }
    EXPECT_EQ(payments, passes ? 1 : 0);
    EXPECT_EQ(s.Cash[1], 3500 + (passes ? 200 : 0));
    EXPECT_EQ(s.Dice_sum, -1);
    EXPECT_EQ(s.Position[1], c.target);
    expect_sound();
}

INSTANTIATE_TEST_SUITE_P(Luck, ForwardCardTest,
                         ::testing::Values(ForwardCase{8, 7, 36}, ForwardCase{8, 10, 25},
                                           ForwardCase{8, 11, 38}, ForwardCase{8, 13, 12},
                                           ForwardCase{23, 7, 36}, ForwardCase{23, 10, 25},
                                           ForwardCase{23, 11, 38}, ForwardCase{23, 13, 12},
                                           ForwardCase{37, 7, 36}, ForwardCase{37, 10, 25},
                                           ForwardCase{37, 11, 38}, ForwardCase{37, 13, 12}));

TEST_F(CardTest, TheAirportFromThirtySevenIsAWholeLapWithRentDue) {
    own(36, 2);
    stack(s.Deck1, 7);
    arrive_and_draw(37);
    walk();
    EXPECT_EQ(s.Position[1], 36);
    EXPECT_EQ(s.Cash[1], 3500 + 200 - 25);
    EXPECT_EQ(s.Cash[2], 3500 + 25);
    EXPECT_EQ(message(), " Player Bob has charged 25 for 1 facilities.");
    expect_sound();
}

TEST_F(CardTest, TheTripToLyonAfterARollOverTheStartDoesNotPayTheStartAgain) {
    stack(s.Deck1, 13);
    stand_on(1, 36);
    roll(6, 6); // 36 -> 8, over the start: 200
    EXPECT_EQ(s.Position[1], 12);
    EXPECT_EQ(s.Cash[1], 3700);
    EXPECT_EQ(s.Dice_sum, -1);
    EXPECT_EQ(s.Owner[12], offered);
    EXPECT_EQ(message(), " A trip to Lyon.");
    expect_sound();
}

TEST_F(CardTest, ACardWalkToTheStartStillPaysOnArrival) {
    stack(s.Deck1, 14);
    stand_on(1, 36);
    roll(6, 6); // 36 -> 8 over the start, then to the start
    EXPECT_EQ(s.Position[1], 1);
    EXPECT_EQ(s.Cash[1], 3900);
    EXPECT_EQ(message(), " You've passed through the start and have got 200 from the bank.");
    expect_sound();
}

TEST_F(CardTest, ACardWalkOverTheStartAfterARollIsPaidOnceOnTheWay) {
    stack(s.Deck1, 13);
    roll_from(30, 3, 4); // 37
    int payments = 0;
    Amount cash = s.Cash[1];
    while (s.timer_interval != 0) {
        game.Timer1_Timer();
        if (s.Cash[1] != cash) ++payments;
        cash = s.Cash[1];
    }
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(s.Position[1], 12);
    EXPECT_EQ(s.Cash[1], 3700);
    expect_sound();
}

TEST_F(CardTest, AGainThatSettlesADebtLeavesTheMessageBarEmptyAndOpensThePanel) {
    set_cash(1, 50);
    s.Debt[0][1] = 100;
    stack(s.Deck1, 6); // 150 from the shares
    arrive_and_draw(8);
    EXPECT_EQ(s.Cash[1], 100);
    EXPECT_EQ(s.Debt[0][1], 0);
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(view.visible(Control::Posao_podloga));
    EXPECT_EQ(s.Dialog_player, 1);
    expect_sound();
}

TEST_F(CardTest, AChargeTooLargeIsOwedToTheBankWhileOlderSmallerDebtsArePaid) {
    set_cash(1, 100);
    s.Debt[2][1] = 60;
    stack(s.Deck1, 9); // a wedding, 150
    arrive_and_draw(8);
    EXPECT_EQ(s.Debt[0][1], 150);
    EXPECT_EQ(s.Debt[2][1], 0);
    EXPECT_EQ(s.Cash[1], 40);
    EXPECT_EQ(s.Cash[2], 3560);
    EXPECT_EQ(message(), "");
    expect_sound();
}

} // namespace

} // namespace velkaran::testing
