// Business transactions: the money of each one, the markers after it, jail exits, a seller in debt.
#include <ostream>

#include "business_fixture.h"

namespace velkaran::testing {

// Player 2 of 3 does the business; player 3 is the seller where there is one.
struct MoneyCase {
    const char* what;
    std::vector<Holding> board;
    // A zero also skips `choose` and turns the final checks from the square's markers to the jail
    // markers.
    int square; // 0 for the jail exit
    int option;
    const char* prefill; // the amount field after option 1; nullptr when hidden
    // Each value is a difference from the amount before the business; positive means money
    // received.
    Amount buyer_cash, buyer_capital, seller_cash, seller_capital; // changes
    // These are Owner, Mortgage and Buildings on `square` after OK; they are checked only when
    // square is not 0.
    int owner_after, mortgage_after, buildings_after;
    // `jail_count` and `licence` are written into player 2's Jail_count and Exit_card before the
    // snapshot.
    int jail_count = 0;
    int licence = 0;
    friend std::ostream& operator<<(std::ostream& os, const MoneyCase& c) { return os << c.what; }
};

// The lambda given to INSTANTIATE_TEST_SUITE_P names each case by `what`, and `operator<<` prints
// the same name in failure output.
class Transaction : public BusinessTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(Transaction, MovesTheMoneyAndRedrawsTheBoard) {
    const MoneyCase& c = GetParam();
    begin(3);
    lay(c.board);
    s.Jail_count[2] = c.jail_count;
    s.Exit_card[2] = c.licence;
    // Taken after `lay` and the jail setup, so the differences measure only the transaction.
    const Amount cash2 = s.Cash[2], capital2 = s.Capital[2];
    const Amount cash3 = s.Cash[3], capital3 = s.Capital[3];

    ASSERT_TRUE(open(2));
    if (c.square != 0) {
        ASSERT_TRUE(choose(c.square));
    }
    ASSERT_TRUE(select(c.option));
    // The amount field is checked both in the state's text and in the view's caption.
    if (c.prefill) {
        EXPECT_EQ(s.cifra_text, c.prefill);
        EXPECT_EQ(view.caption(Control::Cifra), c.prefill);
    } else {
        EXPECT_FALSE(view.visible(Control::Cifra));
    }
    ASSERT_TRUE(ok());

    EXPECT_EQ(s.Cash[2] - cash2, c.buyer_cash);
    EXPECT_EQ(s.Capital[2] - capital2, c.buyer_capital);
    EXPECT_EQ(s.Cash[3] - cash3, c.seller_cash);
    EXPECT_EQ(s.Capital[3] - capital3, c.seller_capital);
    EXPECT_EQ(view.caption(Control::Kapital_l, 2), number_text(capital2 + c.buyer_capital));
    // The seller's capital caption is read only when the case moves it, for example a sale to the
    // buyer.
    if (c.seller_capital != 0) {
        EXPECT_EQ(view.caption(Control::Kapital_l, 3), number_text(capital3 + c.seller_capital));
    }

    if (c.square != 0) {
        const int q = c.square;
        EXPECT_EQ(s.Owner[q], c.owner_after);
        EXPECT_EQ(s.Mortgage[q], c.mortgage_after);
        EXPECT_EQ(s.Buildings[q], c.buildings_after);
        EXPECT_EQ(view.picture(Control::Vlasnik, q), (Picture{Control::Vlasnik_im, c.owner_after}));
        EXPECT_EQ(view.picture(Control::Hipoteka, q),
                  (Picture{Control::Hipot_im, c.mortgage_after}));
        // The buildings picture is checked only for build (2) and sell (3). Squares up to 11 and
        // 21 to 31 use Objekti_h, the rest Objekti_v; Nice 14, for example, gets Objekti_v.
        if (c.option == 2 || c.option == 3) {
            const bool row = q <= 11 || (q >= 21 && q <= 31);
            EXPECT_EQ(view.picture(Control::Objekti, q),
                      (Picture{row ? Control::Objekti_h : Control::Objekti_v, c.buildings_after}));
        }
        // The info panel of the chosen square is shown afresh.
        const Control info_owner = board_table[q].kind == SquareKind::City ? Control::Vlasnik_ID
                                   : board_table[q].kind == SquareKind::Facility
                                       ? Control::Vlasnik_SR
                                       : Control::Vlasnik_VS;
        // The info panel's owner control depends on the square's kind: city, facility, or the
        // remaining kind.
        EXPECT_EQ(view.picture(info_owner), (Picture{Control::Vlasnik_im, c.owner_after}));
    } else {
        // A jail exit clears both the count and the licence, whether the licence was used or the
        // fifty was paid.
        EXPECT_EQ(s.Jail_count[2], 0);
        EXPECT_EQ(s.Exit_card[2], 0);
    }

    // The panel opens afresh for the same player.
    EXPECT_TRUE(panel_shown());
    // After OK, no square and no option stay selected, so the next business starts from the square
    // list.
    EXPECT_EQ(s.Dialog_player, 2);
    EXPECT_EQ(s.chosen_square, 0);
    EXPECT_EQ(s.selected_option, 0);
    EXPECT_EQ(view.caption(Control::Gotovina_l), number_text(cash2 + c.buyer_cash));
    expect_sound();
}

// Milano 2: price 60, house 50. London 20: price 200. Current 13: price 150. Lyon 12, Nice 14,
// Paris 15: house 100. Highway 6: price 200.
INSTANTIATE_TEST_SUITE_P(
    Table, Transaction,
    ::testing::Values(
        MoneyCase{"buy_offered", {{2, offered}}, 2, 1, " 60", -60, -30, 0, 0, 2, 0, 0},
        MoneyCase{"buy_offered_facility", {{6, offered}}, 6, 1, " 200", -200, -100, 0, 0, 2, 0, 0},
        MoneyCase{"buy_anothers_city", {{20, 3}}, 20, 1, " 200", -200, -100, 200, 100, 2, 0, 0},
        MoneyCase{
            "buy_anothers_mortgaged_utility", {{13, 3, 0, 1}}, 13, 1, " 7", -7, -7, 7, 7, 2, 1, 0},
        MoneyCase{"redeem_own_mortgage", {{2, 2, 0, 1}}, 2, 1, " 33", -33, -3, 0, 0, 2, 0, 0},
        MoneyCase{"mortgage", {{2, 2}}, 2, 4, nullptr, 30, 0, 0, 0, 2, 1, 0},
        MoneyCase{"mortgage_a_facility", {{6, 2}}, 6, 4, nullptr, 100, 0, 0, 0, 2, 1, 0},
        MoneyCase{
            "build_a_house", {{12, 2}, {14, 2}, {15, 2}}, 12, 2, nullptr, -100, -50, 0, 0, 2, 0, 1},
        MoneyCase{"build_the_hotel",
                  {{12, 2, 4}, {14, 2, 4}, {15, 2, 4}},
                  12,
                  2,
                  nullptr,
                  -500,
                  -250,
                  0,
                  0,
                  2,
                  0,
                  5},
        MoneyCase{"sell_a_house", {{2, 2, 1}, {4, 2, 1}}, 4, 3, nullptr, 25, 0, 0, 0, 2, 0, 0},
        MoneyCase{"sell_the_hotel",
                  {{12, 2, 5}, {14, 2, 4}, {15, 2, 4}},
                  12,
                  3,
                  nullptr,
                  250,
                  0,
                  0,
                  0,
                  2,
                  0,
                  4},
        MoneyCase{"leave_jail_with_the_licence", {}, 0, 6, nullptr, 0, 0, 0, 0, 0, 0, 0, 3, 1},
        MoneyCase{"leave_jail_for_fifty", {}, 0, 6, nullptr, -50, -50, 0, 0, 0, 0, 0, 3, 0}),
    [](const auto& info) { return std::string(info.param.what); });

using Transactions = BusinessTest;

// Milano 2 mortgaged gives 30 in cash with capital unchanged. Redeeming then costs 33 in cash and
// 3 in capital, so the pair loses 3.
TEST_F(Transactions, MortgagingThenRedeemingCostsThree) {
    begin(3);
    lay({{2, 2}});
    const Amount cash = s.Cash[2], capital = s.Capital[2];
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(2));
    ASSERT_TRUE(select(4));
    ASSERT_TRUE(ok());
    EXPECT_EQ(s.Cash[2], cash + 30);
    EXPECT_EQ(s.Capital[2], capital);
    // The panel stays open after OK, so the second business chooses the square without calling
    // `open` again.
    ASSERT_TRUE(choose(2));
    ASSERT_TRUE(select(1));
    ASSERT_TRUE(ok());
    EXPECT_EQ(s.Cash[2], cash + 30 - 33);
    EXPECT_EQ(s.Capital[2], capital - 3);
    EXPECT_EQ(s.Mortgage[2], 0);
    expect_sound();
}

// A hotel costs 500 to build and sells back for 250, so cash and capital both end 250 lower, with
// four houses left on Nice.
TEST_F(Transactions, BuildingTheHotelThenSellingItLeavesFourHouses) {
    begin(3);
    lay({{12, 2, 4}, {14, 2, 4}, {15, 2, 4}});
    const Amount cash = s.Cash[2], capital = s.Capital[2];
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(14));
    ASSERT_TRUE(select(2));
    ASSERT_TRUE(ok());
    EXPECT_EQ(s.Buildings[14], 5);
    ASSERT_TRUE(choose(14));
    ASSERT_TRUE(select(3));
    ASSERT_TRUE(ok());
    EXPECT_EQ(s.Buildings[14], 4);
    EXPECT_EQ(s.Cash[2], cash - 500 + 250);
    EXPECT_EQ(s.Capital[2], capital - 250);
    EXPECT_EQ(view.picture(Control::Objekti, 14), (Picture{Control::Objekti_v, 4}));
    expect_sound();
}

// Seller 3 owes the bank 300 and player 1 owes 100, with 50 in cash, before selling London 20 at
// its price of 200.
TEST_F(Transactions, ASellerInDebtIsPaidFirstAndSettlesThenTheBuyersPanelReturns) {
    begin(3);
    lay({{20, 3}});
    set_cash(3, 50);
    s.Debt[bank][3] = 300;
    s.Debt[1][3] = 100;
    const Amount cash1 = s.Cash[1], capital1 = s.Capital[1];
    const Amount cash2 = s.Cash[2];

    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(20));
    ASSERT_TRUE(select(1));
    ASSERT_EQ(s.cifra_text, " 200");
    ASSERT_TRUE(ok());

    // 50 + 200 = 250 pays player 1's 100 but not the bank's 300.
    EXPECT_EQ(s.Owner[20], 2);
    EXPECT_EQ(s.Cash[2], cash2 - 200);
    // 250 − 100 = 150 stays with the seller; the bank's debt is left whole.
    EXPECT_EQ(s.Cash[3], 150);
    EXPECT_EQ(s.Capital[3], 150);
    EXPECT_EQ(s.Debt[bank][3], 300);
    EXPECT_EQ(s.Debt[1][3], 0);
    EXPECT_EQ(s.Cash[1], cash1 + 100);
    EXPECT_EQ(s.Capital[1], capital1 + 100);
    EXPECT_EQ(view.caption(Control::Kapital_l, 3), " 150");
    EXPECT_EQ(view.picture(Control::Vlasnik, 20), (Picture{Control::Vlasnik_im, 2}));

    // The panel reopens for the buyer, player 2, not for the seller whose debts were settled.
    EXPECT_TRUE(panel_shown());
    EXPECT_EQ(s.Dialog_player, 2);
    EXPECT_EQ(view.caption(Control::Ime_l), " Player 2");
    EXPECT_EQ(view.caption(Control::Gotovina_l), number_text(cash2 - 200));
    expect_sound();
}

// With no square or option chosen, OK only pays the bank's 100 from cash. The expected capital
// caption shows the test relies on player 2 starting with capital equal to cash.
TEST_F(Transactions, OkWithNoOptionSettlesThenClosesThePanel) {
    begin(3);
    s.Debt[bank][2] = 100;
    const Amount cash = s.Cash[2];
    ASSERT_TRUE(open(2));
    ASSERT_EQ(view.caption(Control::Dug_l), " 100");
    ASSERT_TRUE(ok());
    EXPECT_EQ(s.Debt[bank][2], 0);
    EXPECT_EQ(s.Cash[2], cash - 100);
    EXPECT_EQ(view.caption(Control::Kapital_l, 2), number_text(cash - 100));
    EXPECT_FALSE(panel_shown());
    expect_sound();
}

// A chosen square with no option selected makes OK a plain close: no money moves and the square
// stays offered.
TEST_F(Transactions, OkWithNoOptionMovesNoMoneyWithoutDebts) {
    begin(3);
    lay({{2, offered}});
    const Amount cash = s.Cash[2];
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(2));
    ASSERT_TRUE(ok());
    EXPECT_FALSE(panel_shown());
    EXPECT_EQ(s.Cash[2], cash);
    EXPECT_EQ(s.Owner[2], offered);
}

struct JailWalkCase {
    const char* what;
    int player;     // who leaves jail; player 1 holds the turn
    int jail_count; // of that player
    // This field says whether the exit sets the token walking at once or leaves the panel open.
    bool walks;
    friend std::ostream& operator<<(std::ostream& os, const JailWalkCase& c) {
        return os << c.what;
    }
};

class JailExit : public BusinessTest, public ::testing::WithParamInterface<JailWalkCase> {};

// Player 1 stands on the jail corner after a roll of 10; the exit walks only the current player
// whose three tries are spent.
TEST_P(JailExit, WalksAtOnceOnlyForTheCurrentPlayerWhoseTriesAreSpent) {
    const JailWalkCase& c = GetParam();
    begin(3);
    const int p = c.player;
    // Square 11 is the jail corner; the dice are left from the last roll of 10.
    s.Position[p] = 11;
    s.Jail_count[p] = c.jail_count;
    // Only the current player with one try left takes this step, because the exit must then clear
    // the refusal message.
    if (c.jail_count == 1 && p == 1) {
        // "Next" refuses and says why; the exit must clear that message.
        ASSERT_TRUE(game.apply({EventKind::Slijedeci}));
        ASSERT_NE(view.caption(Control::Tekst_poruke), "");
    }
    const Amount cash = s.Cash[p];
    ASSERT_TRUE(open(p));
    // A player in jail is offered options 5 and 6 only.
    ASSERT_EQ(options(), "56");
    ASSERT_TRUE(select(6));
    ASSERT_TRUE(ok());
    EXPECT_EQ(s.Jail_count[p], 0);
    // Every case expects 50 paid, so none of these players holds a licence.
    EXPECT_EQ(s.Cash[p], cash - 50);

    if (c.walks) {
        // The walk is started through the timer: Direction 1, the next step onto 12, and Position
        // already set to the target 21.
        EXPECT_EQ(s.timer_interval, walk_interval_ms);
        EXPECT_EQ(s.Direction, 1);
        EXPECT_EQ(s.Next_square[p], 12);
        EXPECT_EQ(s.Position[p], 21); // 11 + the last roll of 10
        EXPECT_FALSE(panel_shown());
        EXPECT_EQ(view.caption(Control::Tekst_poruke), "");
        // During the walk, the business button and all six players' pictures are disabled, so no
        // event can start during the move.
        EXPECT_FALSE(view.enabled(Control::Picture2));
        for (int i = 1; i <= 6; ++i)
            EXPECT_FALSE(view.enabled(Control::Picture1, i)) << i;
        expect_sound();
        // `walk` runs the timer until it stops. The token then rests on square 21's point for that
        // player, and the player's picture is enabled again.
        walk();
        EXPECT_EQ(s.timer_interval, 0);
        EXPECT_EQ(view.token(p), (std::pair<int, int>{s.t.Square_x[p][21], s.t.Square_y[p][21]}));
        EXPECT_TRUE(view.enabled(Control::Picture1, p));
    } else {
        EXPECT_EQ(s.timer_interval, 0);
        EXPECT_EQ(s.Position[p], 11);
        EXPECT_TRUE(panel_shown());
        EXPECT_TRUE(view.enabled(Control::Picture2));
    }
    expect_sound();
}

// The four cases cross current against other player with spent against remaining tries. A count of
// 1 is spent, while 3 and 4 leave tries, and only the current player with spent tries walks.
INSTANTIATE_TEST_SUITE_P(Table, JailExit,
                         ::testing::Values(JailWalkCase{"current_tries_spent", 1, 1, true},
                                           JailWalkCase{"current_tries_left", 1, 3, false},
                                           JailWalkCase{"other_tries_spent", 2, 1, false},
                                           JailWalkCase{"other_tries_left", 2, 4, false}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace velkaran::testing
