// Bankruptcy: creditors, the bankrupt's contracts, the turn, and the game standing still.
#include <ostream>

#include "business_fixture.h"

namespace velkaran::testing {

class Bankruptcy : public BusinessTest {
  protected:
    // Opens player p's panel, selects option 5 and confirms; the && chain stops at the first
    // refused step, so a player whose panel will not open makes it return false without any option
    // being touched.
    bool declare_bankruptcy(int p) { return open(p) && select(5) && ok(); }
};

// Debt is indexed creditor first, debtor second: player 2 owes the bank 200, player 3 150 and
// player 1 80, while player 4 owes player 2 60. With four players each starts on 2500, so player 3
// ends on 2650 in cash and capital, while player 1, whose capital is 0, receives none of its 80.
TEST_F(Bankruptcy, CreditorsWithCapitalArePaidInFullTheOthersAndTheBankGetNothing) {
    begin(4);
    set_cash(1, 0); // capital 0, still in the game
    s.Debt[bank][2] = 200;
    s.Debt[3][2] = 150;
    s.Debt[1][2] = 80;
    s.Debt[2][4] = 60; // owed to the bankrupt: stays booked
    ASSERT_TRUE(declare_bankruptcy(2));

    EXPECT_EQ(s.Bankrupt[2], 1);
    EXPECT_EQ(s.Cash[2], 0);
    EXPECT_EQ(s.Capital[2], 0);
    EXPECT_EQ(view.caption(Control::Kapital_l, 2), " 0");
    EXPECT_EQ(s.Cash[3], 2500 + 150);
    EXPECT_EQ(s.Capital[3], 2500 + 150);
    EXPECT_EQ(view.caption(Control::Kapital_l, 3), " 2650");
    EXPECT_EQ(s.Cash[1], 0);
    EXPECT_EQ(s.Capital[1], 0);
    // Every row from 0 to 6 of the bankrupt's column is cleared, whether the creditor was paid or
    // not; the debt owed to him in player 4's column is left as it was.
    for (int c = 0; c <= 6; ++c)
        EXPECT_EQ(s.Debt[c][2], 0) << "creditor " << c;
    EXPECT_EQ(s.Debt[2][4], 60);
    // Players 1, 3 and 4 remain, two of them with capital, so play goes on although player 1 has
    // none.
    EXPECT_FALSE(game.standing_still());
    expect_sound();
}

// Player 2 holds all of group 3 with two buildings on each city, plus a mortgaged Current and a
// mortgaged Milano; the laid entries read square, owner, buildings, mortgage flag.
TEST_F(Bankruptcy, ContractsAreOfferedUnmortgagedAndCitiesKeepTheirObjects) {
    begin(3);
    lay({{12, 2, 2}, {14, 2, 2}, {15, 2, 2}, {13, 2, 0, 1}, {2, 2, 0, 1}});
    game.Show_owners();
    // The markers are drawn first, so the later checks show that bankruptcy redraws the mortgage
    // marker blank rather than never having drawn it.
    ASSERT_EQ(view.picture(Control::Hipoteka, 13), (Picture{Control::Hipot_im, 1}));
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(12)); // its info panel shows
    ASSERT_TRUE(select(5));
    ASSERT_TRUE(ok());

    // Each contract goes back on offer unmortgaged with blank owner and mortgage markers, while
    // the cities of group 3 keep their two buildings.
    for (int q : {12, 14, 15, 13, 2}) {
        EXPECT_EQ(s.Owner[q], offered) << q;
        EXPECT_EQ(s.Mortgage[q], 0) << q;
        EXPECT_EQ(view.picture(Control::Vlasnik, q), (Picture{Control::Vlasnik_im, 0})) << q;
        EXPECT_EQ(view.picture(Control::Hipoteka, q), (Picture{Control::Hipot_im, 0})) << q;
    }
    for (int q : {12, 14, 15})
        EXPECT_EQ(s.Buildings[q], 2) << q;
    EXPECT_EQ(view.picture(Control::Vlasnik_ID), (Picture{Control::Vlasnik_im, 0}));
    // Bankruptcy also closes the panel and blanks the owner picture of the info panel opened by
    // choosing square 12.
    EXPECT_FALSE(panel_shown());
    expect_sound();

    // While the objects stand, nobody can take the country's cities; the rest is open to all.
    ASSERT_TRUE(open(3));
    // While buildings stand on group 3, its cities cannot be chosen even by another player,
    // whereas the unbuilt Current and Milano can.
    EXPECT_EQ(s.Selectable[12], 0);
    EXPECT_EQ(s.Selectable[14], 0);
    EXPECT_EQ(s.Selectable[13], 1);
    EXPECT_EQ(s.Selectable[2], 1);

    // The next roll hands them to the bank with the objects still on them.
    ASSERT_TRUE(game.apply({EventKind::Slijedeci}));
    ASSERT_EQ(s.Current, 3);
    roll(1, 2);
    for (int q : {12, 14, 15, 13, 2})
        EXPECT_EQ(s.Owner[q], bank) << q;
    for (int q : {12, 14, 15})
        EXPECT_EQ(s.Buildings[q], 2) << q;
}

TEST_F(Bankruptcy, TheBankruptsPanelAndTokenAreGoneAndStaleClicksAreRefused) {
    begin(3);
    ASSERT_TRUE(declare_bankruptcy(2));
    EXPECT_FALSE(view.enabled(Control::Picture1, 2));
    EXPECT_FALSE(view.visible(Control::Igrac, 2));
    EXPECT_TRUE(view.enabled(Control::Picture1, 3));

    EXPECT_FALSE(open(2));
    ASSERT_TRUE(open(3));
    ASSERT_TRUE(game.apply({EventKind::Prihvati_p})); // closes the panel
    // Slika_ID_Click is called directly, past the disabled button, and still opens nothing;
    // Dialog_player keeps player 3 from the panel just closed.
    game.Slika_ID_Click(2);
    EXPECT_FALSE(panel_shown());
    EXPECT_EQ(s.Dialog_player, 3);
}

// One row per turn case; bankrupt_before and bankrupt are player numbers, and current_after is the
// player expected to hold the turn afterwards.
struct TurnCase {
    const char* what;
    int bankrupt_before; // 0 none
    int bankrupt;
    bool debt_elsewhere; // player 3 owes the bank more than he holds
    int current_after;
    friend std::ostream& operator<<(std::ostream& os, const TurnCase& c) { return os << c.what; }
};

class BankruptcyTurn : public Bankruptcy, public ::testing::WithParamInterface<TurnCase> {};

// Four players; player 1 holds the turn.
TEST_P(BankruptcyTurn, PassesOnlyTheBankruptCurrentPlayersTurn) {
    const TurnCase& c = GetParam();
    begin(4);
    if (c.bankrupt_before != 0) {
        ASSERT_TRUE(declare_bankruptcy(c.bankrupt_before));
    }
    ASSERT_EQ(s.Current, 1);
    // Gives player 3 a debt larger than his cash; the last case shows that a bankrupt current
    // player's turn still passes to player 2 despite it.
    if (c.debt_elsewhere) {
        set_cash(3, 50);
        s.Debt[bank][3] = 100;
    }
    ASSERT_TRUE(declare_bankruptcy(c.bankrupt));
    EXPECT_EQ(s.Current, c.current_after);
    EXPECT_EQ(view.picture(Control::Slika_tekuceg), (Picture{Control::Slika_ID, c.current_after}));
    EXPECT_FALSE(panel_shown());
    expect_sound();
}

// Worked: with player 2 already out, player 1's bankruptcy hands the turn to 3, skipping 2; a
// bankruptcy of player 3 or 4 leaves the turn with player 1.
INSTANTIATE_TEST_SUITE_P(
    Table, BankruptcyTurn,
    ::testing::Values(TurnCase{"current_passes", 0, 1, false, 2},
                      TurnCase{"current_passes_over_a_bankrupt", 2, 1, false, 3},
                      TurnCase{"another_leaves_the_turn", 0, 3, false, 1},
                      TurnCase{"another_in_debt_leaves_the_turn", 0, 4, true, 1},
                      // A bankrupt player never keeps the turn: he could roll a hidden token.
                      TurnCase{"current_passes_even_while_a_debt_blocks_next", 0, 1, true, 2}),
    [](const auto& info) { return std::string(info.param.what); });

// With two players one bankruptcy leaves a single player: every picture button and Picture2 go
// disabled, and dice and next-turn events are refused.
TEST_F(Bankruptcy, TheLastPlayerWithCapitalWinsAndTheGameStandsStill) {
    begin(2);
    ASSERT_TRUE(declare_bankruptcy(2));
    EXPECT_TRUE(game.standing_still());
    EXPECT_FALSE(view.enabled(Control::Picture1, 1));
    EXPECT_FALSE(view.enabled(Control::Picture1, 2));
    EXPECT_FALSE(view.enabled(Control::Picture2));
    EXPECT_FALSE(open(1));
    EXPECT_FALSE(game.apply({EventKind::Baci_kocke}));
    EXPECT_FALSE(game.apply({EventKind::Slijedeci}));
}

// Player 1 stays in with capital 0 and player 3 goes out, leaving only player 2 with capital; a
// player without capital does not count towards keeping the game going.
TEST_F(Bankruptcy, APlayerWithoutCapitalDoesNotKeepTheGameGoing) {
    begin(3);
    set_cash(1, 0);
    ASSERT_TRUE(declare_bankruptcy(3));
    EXPECT_TRUE(game.standing_still());
    for (int p = 1; p <= 3; ++p)
        EXPECT_FALSE(view.enabled(Control::Picture1, p)) << p;
    EXPECT_FALSE(view.enabled(Control::Picture2));
}

TEST_F(Bankruptcy, TwoPlayersWithCapitalPlayOn) {
    begin(3);
    ASSERT_TRUE(declare_bankruptcy(3));
    EXPECT_FALSE(game.standing_still());
    EXPECT_TRUE(view.enabled(Control::Picture1, 1));
    EXPECT_TRUE(view.enabled(Control::Picture1, 2));
    EXPECT_TRUE(view.enabled(Control::Picture2));
    EXPECT_TRUE(open(2));
}

// Both conditions at once: after player 3 goes out, players 1 and 2 play on; once player 2's
// capital reaches 0 and player 1 goes bankrupt, nobody has capital and the game stops.
TEST_F(Bankruptcy, TheGameStandsStillWhenFewerThanTwoPlayersAreLeft) {
    begin(3);
    ASSERT_TRUE(declare_bankruptcy(3));
    ASSERT_FALSE(game.standing_still());

    // Player 2 spends all his cash on player 1's mortgaged Current: capital 0, still playing.
    lay({{13, 1, 0, 1}});
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(13));
    ASSERT_TRUE(select(1));
    // Player 2 types his whole cash as the amount; the asserts below show the mortgaged contract
    // adds nothing to capital, so he ends at 0 without being bankrupt.
    ASSERT_TRUE(paste(std::to_string(s.Cash[2])));
    ASSERT_TRUE(ok());
    ASSERT_EQ(s.Capital[2], 0);
    ASSERT_EQ(s.Bankrupt[2], 0);
    ASSERT_GT(s.Capital[1], 0);
    ASSERT_FALSE(game.standing_still());

    // Player 1 goes bankrupt: nobody has capital, and player 2 alone cannot play on.
    ASSERT_TRUE(declare_bankruptcy(1));
    EXPECT_TRUE(game.standing_still());
    for (int p = 1; p <= 3; ++p)
        EXPECT_FALSE(view.enabled(Control::Picture1, p)) << p;
    EXPECT_FALSE(view.enabled(Control::Picture2));
    EXPECT_FALSE(open(2));
    expect_sound();
}

} // namespace velkaran::testing
