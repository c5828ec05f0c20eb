// The money ledger: a charge paid whole or booked whole, debts, their settlement and the gate.
#include "play.h"

namespace velkaran::testing {

namespace {

// Fixture for the ledger tests: Ann is player 1, Bob is player 2, Cid is player 3, and each starts
// with 3000 cash and capital.
class LedgerTest : public PlayTest {
  protected:
    void SetUp() override { start_named({"Ann", "Bob", "Cid"}); }
    // The capital caption exactly as drawn for player p, including its leading space.
    std::string capital_label(int p) const { return view.caption(Control::Kapital_l, p); }
};

// Lyon adds half its price of 140, which is 70, to capital. Paying exactly 150 from 150 leaves
// cash 0 and capital 0 + 70, and the label is redrawn to match.
TEST_F(LedgerTest, CashEqualToTheChargePaysItAndLeavesNothing) {
    own(12, 1); // Lyon, half of 140 in capital
    set_cash(1, 150);
    game.Pay_or_owe(1, bank, 150);
    EXPECT_EQ(s.Cash[1], 0);
    EXPECT_EQ(s.Capital[1], 70);
    EXPECT_EQ(capital_label(1), " 70");
    EXPECT_EQ(game.Debts_outstanding(), 0);
    expect_sound();
}

// Cash of 149 against a charge of 150 books the whole 150 in Bob's cell. Cash stays at 149 and
// capital at 149 + 70, and both labels keep their earlier text.
TEST_F(LedgerTest, CashOneShortBooksTheWholeChargeAndChangesNothingElse) {
    own(12, 1);
    set_cash(1, 149);
    const std::string label = capital_label(1);
    const std::string label2 = capital_label(2);
    game.Pay_or_owe(1, 2, 150);
    EXPECT_EQ(s.Debt[2][1], 150);
    EXPECT_EQ(s.Cash[1], 149);
    EXPECT_EQ(s.Capital[1], 149 + 70);
    EXPECT_EQ(s.Cash[2], 3000);
    EXPECT_EQ(s.Capital[2], 3000);
    EXPECT_EQ(capital_label(1), label);
    EXPECT_EQ(capital_label(2), label2);
    EXPECT_EQ(game.Debt_total(1), 150);
    expect_sound();
}

// A charge paid to player 3 moves the cash, capital and label of both sides by the same 44.
TEST_F(LedgerTest, AChargePaidToAPlayerRaisesTheOwnersMoneyAndLabel) {
    game.Pay_or_owe(1, 3, 44);
    EXPECT_EQ(s.Cash[1], 2956);
    EXPECT_EQ(s.Cash[3], 3044);
    EXPECT_EQ(s.Capital[3], 3044);
    EXPECT_EQ(capital_label(1), " 2956");
    EXPECT_EQ(capital_label(3), " 3044");
    expect_sound();
}

// A zero charge against zero cash counts as paid, so nothing is booked.
TEST_F(LedgerTest, AChargeOfZeroIsPaidWithoutAnyChange) {
    set_cash(1, 0);
    game.Pay_or_owe(1, bank, 0);
    EXPECT_EQ(s.Cash[1], 0);
    EXPECT_EQ(s.Capital[1], 0);
    EXPECT_EQ(game.Debts_outstanding(), 0);
    EXPECT_EQ(capital_label(1), " 0");
    expect_sound();
}

TEST_F(LedgerTest, CreditRaisesCashCapitalAndLabel) {
    game.Credit(2, 150);
    EXPECT_EQ(s.Cash[2], 3150);
    EXPECT_EQ(s.Capital[2], 3150);
    EXPECT_EQ(capital_label(2), " 3150");
    expect_sound();
}

// Two charges to the same creditor add up in one cell: 100 + 60 = 160. Settlement pays a cell only
// in full. With 159 the cell stays untouched; with 160 it is cleared and Bob's capital label is
// redrawn.
TEST_F(LedgerTest, TwoRentsToOneOwnerFormOneCellPaidOnlyWhole) {
    set_cash(1, 50);
    game.Pay_or_owe(1, 2, 100);
    game.Pay_or_owe(1, 2, 60);
    EXPECT_EQ(s.Debt[2][1], 160);
    expect_sound();

    set_cash(1, 159);
    game.Settle_debts(1);
    EXPECT_EQ(s.Debt[2][1], 160);
    EXPECT_EQ(s.Cash[1], 159);
    EXPECT_EQ(s.Cash[2], 3000);
    expect_sound();

    set_cash(1, 160);
    game.Settle_debts(1);
    EXPECT_EQ(s.Debt[2][1], 0);
    EXPECT_EQ(s.Cash[1], 0);
    EXPECT_EQ(s.Cash[2], 3160);
    EXPECT_EQ(s.Capital[2], 3160);
    EXPECT_EQ(capital_label(2), " 3160");
    expect_sound();
}

// Cells are paid one by one, skipping any the cash cannot cover. The bank's 300 exceeds 250 and
// stays, while Bob's 100 is paid, leaving 150. The earlier rent message is cleared.
TEST_F(LedgerTest, SettlementSkipsACellTooLargeAndPaysALaterSmallerOne) {
    set_cash(1, 250);
    s.Debt[0][1] = 300;
    s.Debt[2][1] = 100;
    view.set_caption(Control::Tekst_poruke, 0, " Pay a rent of 100 to the player Bob.");
    game.Settle_debts(1);
    EXPECT_EQ(s.Debt[0][1], 300);
    EXPECT_EQ(s.Debt[2][1], 0);
    EXPECT_EQ(s.Cash[1], 150);
    EXPECT_EQ(s.Capital[1], 150);
    EXPECT_EQ(capital_label(1), " 150");
    EXPECT_EQ(s.Cash[2], 3100);
    EXPECT_EQ(s.Capital[2], 3100);
    EXPECT_EQ(message(), "");
    // With no token walking, the debtor's business panel opens.
    EXPECT_TRUE(view.visible(Control::Posao_podloga));
    EXPECT_EQ(s.Dialog_player, 1);
    EXPECT_EQ(view.caption(Control::Gotovina_l), " 150");
    EXPECT_EQ(view.caption(Control::Dug_l), " 300");
    expect_sound();
}

// The order is the bank first, then players by number, not by amount. 400 - 200 - 150 leaves 50,
// which cannot pay Cid's 100.
TEST_F(LedgerTest, SettlementPaysTheBankFirstThenThePlayersByNumber) {
    set_cash(1, 400);
    s.Debt[3][1] = 100;
    s.Debt[2][1] = 150;
    s.Debt[0][1] = 200;
    game.Settle_debts(1);
    // 200 to the bank, 150 to Bob; Cid's 100 no longer fits in the 50 left.
    EXPECT_EQ(s.Debt[0][1], 0);
    EXPECT_EQ(s.Debt[2][1], 0);
    EXPECT_EQ(s.Debt[3][1], 100);
    EXPECT_EQ(s.Cash[1], 50);
    EXPECT_EQ(s.Cash[2], 3150);
    EXPECT_EQ(s.Cash[3], 3000);
    expect_sound();
}

// Drawing card 7 on 8 starts a timed walk. A nonzero timer_interval means the token is still
// moving. The debt is still settled during the landing, but the business panel stays shut.
TEST_F(LedgerTest, SettlementWhileATokenWalksOpensNoPanel) {
    set_cash(1, 250);
    s.Debt[2][1] = 100;
    stand_on(1, 8);
    stack(s.Deck1, 7); // to the airport: a walk starts before the settlement
    game.Land();
    ASSERT_NE(s.timer_interval, 0);
    EXPECT_EQ(s.Debt[2][1], 0);
    EXPECT_EQ(s.Cash[1], 150);
    EXPECT_FALSE(view.visible(Control::Posao_podloga));
    EXPECT_EQ(message(), "");
    expect_sound();
}

// Whether the creditor is bankrupt or simply has zero capital, player 1 pays 120 (500 drops to
// 380) and the creditor's cash and capital stay at 0. The money goes to nobody.
TEST_F(LedgerTest, ADebtToACreditorWithoutCapitalLeavesTheGame) {
    struct Case {
        const char* what;
        bool bankrupt;
    };
    for (Case c : {Case{"bankrupt creditor", true}, Case{"creditor with capital 0", false}}) {
        SCOPED_TRACE(c.what);
        if (c.bankrupt) {
            make_bankrupt(2);
        } else {
            // The bankruptcy flag is cleared explicitly because the first pass made player 2
            // bankrupt.
            s.Bankrupt[2] = 0;
            set_cash(2, 0);
        }
        set_cash(1, 500);
        s.Debt[2][1] = 120;
        game.Settle_debts(1);
        EXPECT_EQ(s.Debt[2][1], 0);
        EXPECT_EQ(s.Cash[1], 380);
        EXPECT_EQ(s.Capital[1], 380);
        EXPECT_EQ(s.Cash[2], 0);
        EXPECT_EQ(s.Capital[2], 0);
        expect_sound();
    }
}

// With no debts, settlement only redraws the stale capital label from cash. It keeps the message
// and opens no panel, so Dialog_player stays 0.
TEST_F(LedgerTest, SettlementWithNothingOwedOnlyShowsTheCapital) {
    set_cash(1, 777);
    view.set_caption(Control::Kapital_l, 1, "stale");
    view.set_caption(Control::Tekst_poruke, 0, " A message.");
    game.Settle_debts(1);
    EXPECT_EQ(capital_label(1), " 777");
    EXPECT_EQ(s.Cash[1], 777);
    EXPECT_EQ(message(), " A message.");
    EXPECT_FALSE(view.visible(Control::Posao_podloga));
    EXPECT_EQ(s.Dialog_player, 0);
    expect_sound();
}

// Debt_total adds a debtor's cells across all creditors: 30 + 40 + 5 = 75 for player 2.
// Debts_outstanding adds every cell: 75 + 200 = 275. Debt[1][2] is player 1's claim on player 2.
TEST_F(LedgerTest, DebtTotalAndDebtsOutstandingAddUpTheCells) {
    s.Debt[0][2] = 30;
    s.Debt[1][2] = 40;
    s.Debt[3][2] = 5;
    s.Debt[0][3] = 200;
    EXPECT_EQ(game.Debt_total(2), 75);
    EXPECT_EQ(game.Debt_total(3), 200);
    EXPECT_EQ(game.Debt_total(1), 0);
    EXPECT_EQ(game.Debts_outstanding(), 275);
    expect_sound();
}

// A debt anywhere stops "Roll" and "Next" for every player, and nothing else changes.
struct GateCase {
    const char* what;
    int creditor;
    int debtor;
};

class DebtsGateTest : public LedgerTest, public ::testing::WithParamInterface<GateCase> {};

// A refused roll consumes no scripted dice, since pending is unchanged. It beeps once, leaves the
// first die blank, and keeps Roll showing. Any of the four debt cells blocks it, including a debt
// between two other players.
TEST_P(DebtsGateTest, ADebtOfAnyPlayerBlocksRollAndNextForEverybody) {
    const GateCase c = GetParam();
    s.Debt[c.creditor][c.debtor] = 10;
    // Roll
    rng.dice(3, 4);
    const std::size_t pending = rng.pending();
    const int beeps = view.beeps;
    ASSERT_TRUE(game.apply({EventKind::Baci_kocke}));
    EXPECT_EQ(message(), " Pay debts!");
    EXPECT_EQ(view.beeps, beeps + 1);
    EXPECT_EQ(rng.pending(), pending);
    EXPECT_EQ(s.Rolls, 0);
    EXPECT_EQ(s.Position[1], 1);
    EXPECT_EQ(s.timer_interval, 0);
    EXPECT_EQ(view.picture(Control::Prva_kocka), (Picture{Control::Prazna_kocka, 0}));
    EXPECT_TRUE(view.visible(Control::Baci_kocke));
    EXPECT_FALSE(view.visible(Control::Slijedeci));
    EXPECT_EQ(s.Debt[c.creditor][c.debtor], 10);
    EXPECT_EQ(s.Cash[1], 3000);
    expect_sound();

    // Next, once the player may end the turn.
    s.Debt[c.creditor][c.debtor] = 0;
    rng.next(); // the refused roll left its dice unthrown
    rng.next();
    roll(1, 2);
    ASSERT_TRUE(view.visible(Control::Slijedeci));
    // The debt is put back only after the roll has succeeded, so that Next alone is refused. The
    // turn stays with player 1, and the die still shows the thrown 1.
    s.Debt[c.creditor][c.debtor] = 10;
    view.set_caption(Control::Tekst_poruke, 0, "");
    ASSERT_TRUE(game.apply({EventKind::Slijedeci}));
    EXPECT_EQ(message(), " Pay debts!");
    EXPECT_EQ(view.beeps, beeps + 2);
    EXPECT_EQ(s.Current, 1);
    EXPECT_EQ(s.Rolls, 1);
    EXPECT_TRUE(view.visible(Control::Slijedeci));
    EXPECT_FALSE(view.visible(Control::Baci_kocke));
    EXPECT_EQ(view.picture(Control::Prva_kocka), (Picture{Control::Zuta_kocka, 1}));
    expect_sound();
}

// The four cases cover the debtor being the current player or another player, and the creditor
// being the bank or a player.
INSTANTIATE_TEST_SUITE_P(Debts, DebtsGateTest,
                         ::testing::Values(GateCase{"current player to the bank", 0, 1},
                                           GateCase{"current player to a player", 3, 1},
                                           GateCase{"another player to the bank", 0, 3},
                                           GateCase{"another player to a player", 1, 2}));

} // namespace

} // namespace velkaran::testing
