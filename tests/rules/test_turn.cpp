// The turn cycle: the dice, doubles, the jail count, offered squares and passing the turn.
#include <ostream>
#include <vector>

#include "play.h"

namespace velkaran::testing {

namespace {

class TurnTest : public PlayTest {
  protected:
    void SetUp() override { start_named({"Ann", "Bob", "Cid"}); }
    bool roll_shown() const { return view.visible(Control::Baci_kocke); }
    bool next_shown() const { return view.visible(Control::Slijedeci); }
    // A click on "Roll" as the player makes it, with the dice d1 and d2.
    void click_roll(int d1, int d2) {
        rng.dice(d1, d2);
        ASSERT_TRUE(game.apply({EventKind::Baci_kocke}));
    }
};

// Two pushed numbers give the dice as the whole part of six times the number plus one: 0.0 gives 1
// and 0.999999 gives 6 (6.999994), so the sum is 7 and Ann moves from square 1 to 8 before any
// tick.
TEST_F(TurnTest, TheDiceAreTheWholePartOfSixTimesTheNumberPlusOne) {
    rng.push(0.0);
    rng.push(0.999999);
    game.Baci_kocke_Click();
    EXPECT_EQ(s.Dice_sum, 7);
    EXPECT_EQ(view.picture(Control::Prva_kocka), (Picture{Control::Zuta_kocka, 1}));
    EXPECT_EQ(view.picture(Control::Druga_kocka), (Picture{Control::Plava_kocka, 6}));
    EXPECT_EQ(s.Position[1], 8);
    // walk runs the timer to arrival, so the sound check covers the whole move.
    walk();
    expect_sound();
}

// Ann goes from 7 to Bonn on 10, opens her business panel and passes the turn. A message is then
// planted and Bob's panel clicked, so Bob's roll is seen to clear both.
TEST_F(TurnTest, RollClearsTheMessageHidesTheBusinessPanelAndCountsTheRoll) {
    stand_on(1, 7);
    roll(1, 2); // 10, Bonn
    ASSERT_TRUE(game.apply({EventKind::Slika_ID, 1}));
    ASSERT_TRUE(view.visible(Control::Posao_podloga));
    ASSERT_TRUE(game.apply({EventKind::Slijedeci}));
    view.set_caption(Control::Tekst_poruke, 0, " Something said before.");
    ASSERT_TRUE(game.apply({EventKind::Slika_ID, 2}));
    click_roll(4, 6);
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(view.visible(Control::Posao_podloga));
    EXPECT_EQ(s.Rolls, 1);
    EXPECT_EQ(s.Dice_sum, 10);
    // Bob starts on square 1, so 4 plus 6 takes him to 11.
    EXPECT_EQ(s.Position[2], 11);
    EXPECT_EQ(view.picture(Control::Prva_kocka), (Picture{Control::Zuta_kocka, 4}));
    EXPECT_EQ(view.picture(Control::Druga_kocka), (Picture{Control::Plava_kocka, 6}));
    walk();
    expect_sound();
}

// Roll and Next after each roll of a turn, from the start.
struct RollsCase {
    const char* what;
    std::vector<std::pair<int, int>> dice;
    // Entry i is for roll i + 1.
    std::vector<bool> roll_shown_after; // Next is shown exactly when Roll is not
};

class DoublesTest : public TurnTest, public ::testing::WithParamInterface<RollsCase> {};

TEST_P(DoublesTest, ADoubleOnRollOneOrTwoRollsAgainAndTheThirdRollEndsTheTurn) {
    const RollsCase& c = GetParam();
    SCOPED_TRACE(c.what);
    for (std::size_t i = 0; i < c.dice.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "roll " << i + 1);
        click_roll(c.dice[i].first, c.dice[i].second);
        walk();
        EXPECT_EQ(s.Rolls, static_cast<int>(i) + 1);
        EXPECT_EQ(roll_shown(), c.roll_shown_after[i]);
        EXPECT_EQ(next_shown(), !c.roll_shown_after[i]);
        expect_sound();
    }
}

// The third double ends the turn like a plain roll, so every case ends with false.
INSTANTIATE_TEST_SUITE_P(
    Turns, DoublesTest,
    ::testing::Values(RollsCase{"no double", {{1, 2}}, {false}},
                      RollsCase{"double then none", {{2, 2}, {1, 3}}, {true, false}},
                      RollsCase{"two doubles then none", {{2, 2}, {3, 3}, {1, 2}}, {true, true, false}},
                      RollsCase{"three doubles", {{2, 2}, {3, 3}, {4, 4}}, {true, true, false}},
                      RollsCase{"three doubles over a card", {{6, 6}, {5, 5}, {1, 1}},
                                {true, true, false}}));

// With two doubles already counted, a third double sends Ann from 10 to 11 at once, with a jail
// count of 4 and the walk set backward.
TEST_F(TurnTest, TheThirdDoubleWalksBackwardToJailWithoutTheStartBonus) {
    stand_on(1, 10);
    s.Rolls = 2; // two doubles thrown already
    click_roll(1, 1);
    EXPECT_EQ(s.Position[1], 11);
    EXPECT_EQ(s.Jail_count[1], 4);
    EXPECT_EQ(s.Direction, -1);
    EXPECT_EQ(s.Next_square[1], 9);
    EXPECT_EQ(message(), " To the jail! A player threw 3 times the same dices!");
    EXPECT_FALSE(roll_shown());
    EXPECT_TRUE(next_shown());

    std::vector<int> waypoints{s.Next_square[1]};
    // Each tick records a new waypoint. Cash must stay 3000 throughout, so passing square 1
    // backward pays no start bonus.
    while (s.timer_interval != 0) {
        game.Timer1_Timer();
        if (s.Next_square[1] != waypoints.back()) waypoints.push_back(s.Next_square[1]);
        ASSERT_EQ(s.Cash[1], 3000);
        ASSERT_EQ(message(), " To the jail! A player threw 3 times the same dices!");
    }
    // Square by square the long way round, over the start: 9, 8, ..., 1, 40, ..., 11.
    std::vector<int> expected;
    // The expected waypoints are 9 down to 1, then 40 down to 10, which makes 40 entries.
    for (int q = 9; q >= 1; --q) expected.push_back(q);
    for (int q = 40; q >= 10; --q) expected.push_back(q);
    EXPECT_EQ(waypoints, expected);
    EXPECT_EQ(token(1), player1_point(11));
    EXPECT_EQ(s.Jail_count[1], 4);
    EXPECT_EQ(s.Cash[1], 3000);
    expect_sound();
}

// Square 28 plus 3 is the policeman on 31, which sends Ann to jail on 11 with a count of 4. Each
// failed try lowers the count, 4 to 3 to 2 to 1, without moving the token.
TEST_F(TurnTest, AJailedPlayerWithoutADoubleStaysThreeTurnsAndMustThenLeaveJail) {
    roll_from(28, 1, 2); // the policeman
    walk();
    ASSERT_EQ(s.Position[1], 11);
    ASSERT_EQ(s.Jail_count[1], 4);
    const std::pair<int, int> tries[] = {{1, 2}, {2, 3}, {1, 4}};
    const int counts[] = {3, 2, 1};
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn + 1);
        // Bob and Cid take their turns in between.
        for (int p : {2, 3}) {
            ASSERT_TRUE(game.apply({EventKind::Slijedeci}));
            ASSERT_EQ(s.Current, p);
            click_roll(1, 2);
            walk();
        }
        ASSERT_TRUE(game.apply({EventKind::Slijedeci}));
        ASSERT_EQ(s.Current, 1);
        // A snapshot taken to show that a failed try moves no token.
        const int moves = view.token_moves;
        click_roll(tries[turn].first, tries[turn].second);
        EXPECT_EQ(s.Jail_count[1], counts[turn]);
        EXPECT_EQ(s.timer_interval, 0);
        EXPECT_EQ(s.Position[1], 11);
        EXPECT_EQ(view.token_moves, moves);
        EXPECT_EQ(s.Dice_sum, tries[turn].first + tries[turn].second);
        EXPECT_FALSE(roll_shown());
        EXPECT_TRUE(next_shown());
        expect_sound();
    }
    // After the third failed try, Next keeps Ann as the current player and beeps once. The dice
    // still show 1 and 4 from the try.
    const int beeps = view.beeps;
    ASSERT_TRUE(game.apply({EventKind::Slijedeci}));
    EXPECT_EQ(message(), " Player Ann has to go out from the jail!");
    EXPECT_EQ(view.beeps, beeps + 1);
    EXPECT_EQ(s.Current, 1);
    EXPECT_TRUE(next_shown());
    EXPECT_EQ(s.Dice_sum, 5); // the sum of the failed try
    expect_sound();
}

// A double frees Ann from any of these counts, walks her 6 squares from 11 to 17, and leaves Roll
// shown for another roll.
TEST_F(TurnTest, ADoubleFreesAJailedPlayerWhoWalksAndRollsAgain) {
    for (int count : {4, 3, 2}) {
        SCOPED_TRACE(count);
        // Rolls is reset on each pass, so the earlier doubles do not add up to a third.
        s.Rolls = 0;
        stand_on(1, 11);
        s.Jail_count[1] = count;
        rng.dice(3, 3);
        game.Baci_kocke_Click();
        EXPECT_EQ(s.Jail_count[1], 0);
        EXPECT_EQ(s.Position[1], 17);
        EXPECT_NE(s.timer_interval, 0);
        walk();
        EXPECT_EQ(token(1), player1_point(17));
        EXPECT_TRUE(roll_shown());
        EXPECT_FALSE(next_shown());
        // Square 17 goes back to owner 0, so the next pass starts alike.
        own(17, 0);
        expect_sound();
    }
}

// Ann's roll leaves Roma on square 4 offered, and square 6 is marked offered by hand. Only the
// next roll, here Bob's, gives both back to the bank.
TEST_F(TurnTest, OfferedSquaresGoBackToTheBankAtTheNextRollWhoeverRolls) {
    roll_from(1, 1, 2); // Roma
    walk();
    ASSERT_EQ(s.Owner[4], offered);
    s.Owner[6] = offered; // say, a bankrupt player's Highway
    ASSERT_TRUE(game.apply({EventKind::Slijedeci}));
    // "Next" leaves them, the dice sum and the tokens as they are.
    EXPECT_EQ(s.Owner[4], offered);
    EXPECT_EQ(s.Owner[6], offered);
    EXPECT_EQ(s.Dice_sum, 3);
    EXPECT_EQ(token(1), player1_point(4));
    click_roll(2, 4); // Bob, from 1 to 7
    EXPECT_EQ(s.Owner[4], bank);
    EXPECT_EQ(s.Owner[6], bank);
    walk();
    // Bob's own arrival on 7 offers that square after the clearing.
    EXPECT_EQ(s.Owner[7], offered);
    EXPECT_EQ(s.Owner[4], bank);
    expect_sound();
}

// Next sets Rolls to 0 and blanks both dice, with no beep.
TEST_F(TurnTest, NextShowsTheNewPlayerAndBlankDice) {
    click_roll(4, 6);
    walk();
    const int beeps = view.beeps;
    ASSERT_TRUE(game.apply({EventKind::Slijedeci}));
    EXPECT_EQ(s.Current, 2);
    EXPECT_EQ(view.caption(Control::Ime_tekuceg), " Bob");
    EXPECT_EQ(view.picture(Control::Slika_tekuceg), (Picture{Control::Slika_ID, 2}));
    EXPECT_EQ(view.picture(Control::Prva_kocka), (Picture{Control::Prazna_kocka, 0}));
    EXPECT_EQ(view.picture(Control::Druga_kocka), (Picture{Control::Prazna_kocka, 0}));
    EXPECT_TRUE(roll_shown());
    EXPECT_FALSE(next_shown());
    EXPECT_EQ(s.Rolls, 0);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(view.beeps, beeps);
    expect_sound();
}

// Who gets the turn from whom.
struct NextCase {
    // Players in the game; the names default to "Player n".
    int players;
    std::vector<int> bankrupt;
    int from;
    int to;
};

// gtest calls this to name a case in its failure messages.
void PrintTo(const NextCase& c, std::ostream* out) {
    *out << c.players << " players, bankrupt {";
    for (int p : c.bankrupt) *out << ' ' << p;
    *out << " }, from " << c.from << " to " << c.to;
}

class NextPlayerTest : public PlayTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextPlayerTest, NextGoesRoundAndSkipsBankruptPlayers) {
    const NextCase& c = GetParam();
    start(c.players);
    for (int p : c.bankrupt) make_bankrupt(p);
    s.Current = c.from;
    game.Slijedeci_Click();
    EXPECT_EQ(s.Current, c.to);
    EXPECT_EQ(view.caption(Control::Ime_tekuceg), " Player " + std::to_string(c.to));
    EXPECT_EQ(view.picture(Control::Slika_tekuceg), (Picture{Control::Slika_ID, c.to}));
    expect_sound();
}

// Take 6 players with 1 and 2 bankrupt, starting from 6. The turn wraps to 1, skips 1 and 2, and
// lands on 3. When all but player 1 are bankrupt, the turn returns to 1.
INSTANTIATE_TEST_SUITE_P(Rotation, NextPlayerTest,
                         ::testing::Values(NextCase{2, {}, 1, 2}, NextCase{2, {}, 2, 1},
                                           NextCase{3, {}, 3, 1}, NextCase{4, {3}, 2, 4},
                                           NextCase{4, {1}, 4, 2}, NextCase{6, {1, 2}, 6, 3},
                                           NextCase{5, {4, 5}, 3, 1},
                                           NextCase{6, {2, 3, 4, 5, 6}, 1, 1}));

// The first roll is a double from 1 to 5. Roll stays clickable until the first tick.
TEST_F(TurnTest, QuickSecondClicksDuringAWalkDoNothing) {
    click_roll(2, 2);
    // Before the first tick "Roll" is still shown and its panel enabled.
    ASSERT_TRUE(game.can_click(Control::Baci_kocke, 0));
    rng.dice(5, 6);
    // The second click is taken but does nothing. Both queued dice stay pending, Rolls stays 1 and
    // the position stays 5.
    EXPECT_TRUE(game.apply({EventKind::Baci_kocke}));
    EXPECT_EQ(rng.pending(), 2u);
    EXPECT_EQ(s.Rolls, 1);
    EXPECT_EQ(s.Dice_sum, 4);
    EXPECT_EQ(s.Position[1], 5);
    EXPECT_EQ(view.picture(Control::Prva_kocka), (Picture{Control::Zuta_kocka, 2}));
    walk();
    EXPECT_EQ(s.Position[1], 5);
    // The property tax takes 200 from 3000, and only once.
    EXPECT_EQ(s.Cash[1], 2800); // the property tax, once
    // The two unused dice are drawn away so the next click_roll gets its own.
    rng.next();
    rng.next();

    // From 5, a 3 lands on square 8. Next is clickable during this walk but changes neither the
    // player nor Rolls.
    click_roll(1, 2); // 8: the first card of deck 1, a penalty of 15
    ASSERT_TRUE(game.can_click(Control::Slijedeci, 0));
    EXPECT_TRUE(game.apply({EventKind::Slijedeci}));
    EXPECT_EQ(s.Current, 1);
    EXPECT_EQ(s.Rolls, 2);
    EXPECT_TRUE(next_shown());
    walk();
    EXPECT_EQ(s.Cash[1], 2785);
    expect_sound();
}

// With every player bankrupt, the call still returns, leaving the current player between 1 and 3
// and Rolls at 0.
TEST_F(TurnTest, NextWithEveryPlayerBankruptReturns) {
    for (int p = 1; p <= 3; ++p) make_bankrupt(p);
    game.Slijedeci_Click(); // would search for ever
    EXPECT_GE(s.Current, 1);
    EXPECT_LE(s.Current, 3);
    EXPECT_EQ(s.Rolls, 0);
}

// Unlike the jail test above, a bankrupt jailed player gets no beep and no "go out" message. The
// turn simply passes to Bob.
TEST_F(TurnTest, ABankruptCurrentPlayerInJailPassesTheTurn) {
    s.Jail_count[1] = 1;
    make_bankrupt(1);
    const int beeps = view.beeps;
    game.Slijedeci_Click();
    EXPECT_EQ(s.Current, 2);
    EXPECT_EQ(view.beeps, beeps);
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(roll_shown());
    expect_sound();
}

} // namespace

} // namespace velkaran::testing
