// The walk of a token tick by tick: steps, corners, snaps, arrival, panels, offers, start bonus.
#include <vector>

#include "play.h"

namespace velkaran::testing {

namespace {

class WalkTest : public PlayTest {
  protected:
    void SetUp() override { start_named({"Ann", "Bob", "Cid"}); }
    bool panels_disabled() const {
        for (int p = 1; p <= 6; ++p)
            if (view.enabled(Control::Picture1, p)) return false;
        return !view.enabled(Control::Picture2);
    }
};

// Along the top side a square takes five ticks: one that turns from y to x without moving, three
// steps of 192 and a fourth that comes within 192 of the point and takes it.
TEST_F(WalkTest, AlongASideEachSquareTakesFiveTicksAndArrivalOneMore) {
    roll_from(2, 1, 2); // 2 -> 5
    std::vector<Point> expected;
    for (int q = 2; q <= 4; ++q) {
        const int x = player1_point(q).x;
        for (int k = 0; k <= 3; ++k) expected.push_back({x + 192 * k, 288});
        expected.push_back(player1_point(q + 1));
    }
    expected.push_back(player1_point(5)); // the arrival tick
    EXPECT_EQ(trace(), expected);
    EXPECT_EQ(s.timer_interval, 0);
    EXPECT_EQ(s.Cash[1], 2800);
    expect_sound();
}

TEST_F(WalkTest, AForwardWalkRoundTheJailCorner) {
    roll_from(9, 1, 3); // 9 -> 13
    const std::vector<Point> expected{
        // onto 10: turn, then along x
        {8196, 288}, {8388, 288}, {8580, 288}, {8772, 288}, {9112, 288},
        // onto the corner 11: x first, 10 short of it, then y, 26 short of it
        {9304, 288}, {9496, 288}, {9698, 288}, {9698, 480}, {9698, 698},
        // onto 12: x first, 96 short of it, then down
        {9986, 698}, {9986, 890}, {9986, 1082}, {9986, 1274}, {9986, 1466}, {9986, 1784},
        // onto 13: x needs no move, then down
        {9986, 1784}, {9986, 1976}, {9986, 2168}, {9986, 2360}, {9986, 2700},
        // arrival
        {9986, 2700},
    };
    EXPECT_EQ(trace(), expected);
    EXPECT_EQ(s.Position[1], 13);
    EXPECT_EQ(s.Owner[13], offered);
    expect_sound();
}

TEST_F(WalkTest, BothAxesSnapInOneTickWhenTheOtherIsAlreadyWithinAStep) {
    s.Current = 3;
    roll_from(9, 1, 1); // player 3, 9 -> 11; on square 11 he stands 102 twips above his row
    ASSERT_EQ(square_point(3, 10), (Point{8600, 288}));
    ASSERT_EQ(square_point(3, 11), (Point{9698, 186}));
    const std::vector<Point> expected{
        {7684, 288}, {7876, 288}, {8068, 288}, {8260, 288}, {8600, 288},
        {8792, 288}, {8984, 288}, {9176, 288}, {9368, 288}, {9698, 186}, // x and y at once
        {9698, 186},
    };
    EXPECT_EQ(trace(), expected);
    expect_sound();
}

TEST_F(WalkTest, AWalkToTheSquareItStandsOnEndsAtTheFirstTick) {
    stand_on(1, 11);
    roll(5, 5); // 21
    roll(5, 5); // 31: the policeman sends the token back to 11
    ASSERT_EQ(s.Position[1], 11);
    ASSERT_EQ(s.Jail_count[1], 4);
    ASSERT_TRUE(view.visible(Control::Baci_kocke));
    rng.dice(2, 2); // the third double: a try that frees, and the way to jail
    game.Baci_kocke_Click();
    EXPECT_EQ(s.Position[1], 11);
    const int moves = view.token_moves;
    EXPECT_EQ(trace(), (std::vector<Point>{player1_point(11)}));
    EXPECT_EQ(view.token_moves, moves + 1);
    EXPECT_EQ(s.Jail_count[1], 4);
    EXPECT_EQ(message(), " To the jail! A player threw 3 times the same dices!");
    expect_sound();
}

TEST_F(WalkTest, PanelsAreOffAtEveryTickAndOnAgainOnArrivalExceptForTheBankrupt) {
    make_bankrupt(3);
    roll_from(1, 1, 2);
    int ticks = 0;
    while (s.timer_interval != 0) {
        game.Timer1_Timer();
        ++ticks;
        if (s.timer_interval != 0) {
            ASSERT_TRUE(panels_disabled()) << "tick " << ticks;
        }
    }
    EXPECT_GT(ticks, 1);
    EXPECT_TRUE(view.enabled(Control::Picture1, 1));
    EXPECT_TRUE(view.enabled(Control::Picture1, 2));
    EXPECT_FALSE(view.enabled(Control::Picture1, 3));
    EXPECT_TRUE(view.enabled(Control::Picture2));
    EXPECT_TRUE(game.can_click(Control::Slika_ID, 2));
    expect_sound();
}

TEST_F(WalkTest, ArrivalOffersOnlyAnUnownedContract) {
    struct Case {
        const char* what;
        int owner_before;
        int owner_after;
    };
    const Case cases[] = {{"the bank's", bank, offered},
                          {"the player's own", 1, 1},
                          {"another player's", 2, 2},
                          {"already offered", offered, offered}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.Rolls = 0;
        roll_from(1, 1, 2); // Roma
        own(4, c.owner_before); // after the roll, which gives offered squares back to the bank
        walk();
        EXPECT_EQ(s.Owner[4], c.owner_after);
        expect_sound();
        own(4, bank);
    }
    s.Rolls = 0;
    roll_from(2, 1, 2); // the property tax
    walk();
    EXPECT_EQ(s.Owner[5], no_contract);
}

TEST_F(WalkTest, AMovementCardOffersItsTargetBeforeTheTokenGetsThere) {
    stack(s.Deck1, 7); // to the airport
    roll_from(5, 1, 2);
    while (s.Position[1] == 8 && s.timer_interval != 0) game.Timer1_Timer();
    ASSERT_EQ(s.Position[1], 36);
    EXPECT_EQ(token(1), player1_point(8));
    EXPECT_EQ(s.Owner[36], offered);
    EXPECT_NE(s.timer_interval, 0);
    EXPECT_TRUE(panels_disabled()) << "a new walk began: the panels stay off";
    expect_sound();
    walk();
    EXPECT_EQ(token(1), player1_point(36));
    EXPECT_EQ(s.Owner[36], offered);
    EXPECT_EQ(s.Cash[1], 3000);
    EXPECT_FALSE(panels_disabled());
    expect_sound();
}

TEST_F(WalkTest, ThePolicemansWalkKeepsThePanelsOffUntilTheJail) {
    roll_from(28, 1, 2);
    while (s.Position[1] == 31 && s.timer_interval != 0) game.Timer1_Timer();
    ASSERT_EQ(s.Position[1], 11);
    EXPECT_EQ(token(1), player1_point(31));
    EXPECT_TRUE(panels_disabled());
    EXPECT_FALSE(game.can_click(Control::Slijedeci, 0));
    walk();
    EXPECT_FALSE(panels_disabled());
    EXPECT_TRUE(game.can_click(Control::Slijedeci, 0));
    expect_sound();
}

// Start bonus of dice walks.
TEST_F(WalkTest, ADiceWalkOverTheStartShowsTheBonusOnTheWayAndPaysItOnArrival) {
    roll_from(38, 1, 3); // 38 -> 2
    bool shown_on_the_way = false;
    while (s.timer_interval != 0) {
        const int waypoint = s.Next_square[1];
        game.Timer1_Timer();
        if (s.timer_interval == 0) break;
        if (!shown_on_the_way &&
            message() == " You've got 200 for the going through the start from the bank.") {
            shown_on_the_way = true;
            EXPECT_EQ(waypoint, 2) << "shown first on the way from square 1 to square 2";
        }
        ASSERT_EQ(s.Cash[1], 3000);
    }
    EXPECT_TRUE(shown_on_the_way);
    EXPECT_EQ(s.Cash[1], 3200);
    EXPECT_EQ(s.Capital[1], 3200);
    EXPECT_EQ(view.caption(Control::Kapital_l, 1), " 3200");
    EXPECT_EQ(message(), " You've passed through the start and have got 200 from the bank.");
    expect_sound();
}

TEST_F(WalkTest, ADiceWalkEndingOnTheStartPaysOnce) {
    roll_from(36, 2, 3);
    walk();
    EXPECT_EQ(s.Position[1], 1);
    EXPECT_EQ(s.Cash[1], 3200);
    EXPECT_EQ(message(), " You've passed through the start and have got 200 from the bank.");
    expect_sound();
}

TEST_F(WalkTest, ADiceWalkFromTheStartShowsNoBonus) {
    roll_from(1, 4, 5);
    while (s.timer_interval != 0) {
        game.Timer1_Timer();
        ASSERT_EQ(message(), "");
    }
    EXPECT_EQ(s.Position[1], 10);
    EXPECT_EQ(s.Cash[1], 3000);
}

TEST_F(WalkTest, TheBonusComesBeforeTheChargeOfTheArrivalSquare) {
    set_cash(1, 150);
    roll_from(38, 3, 4); // over the start onto the property tax
    walk();
    EXPECT_EQ(s.Cash[1], 150);
    EXPECT_EQ(game.Debts_outstanding(), 0);
    EXPECT_EQ(message(), " Pay 200 for the property tax.");
    expect_sound();
}

} // namespace

} // namespace velkaran::testing
