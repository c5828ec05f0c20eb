// A future, the game a computer plays forward from the table: what only it may take.
#include "fixture.h"
#include "table.h"

namespace velkaran::testing {
namespace {

class Future : public GameTest {
  protected:
    NullView quiet;
    SeededRandom dice{3};
    // The game as the table sees it, with the decks in the order the real ones lie.
    Game future() { return Game(game.table(), s.Deck1, s.Deck2, quiet, dice); }
};

TEST_F(Future, TheGameAtTheTableTakesNoSaleOutsideItsOwnEvents) {
    start(2);
    give(4, 1);
    recount_capital(1);
    const GameState before = s;
    EXPECT_FALSE(game.is_future());
    EXPECT_FALSE(game.transfer_contract(2, 4, 100));
    game.start_future();
    EXPECT_EQ(s.Cash, before.Cash);
    EXPECT_EQ(s.Owner, before.Owner);
    EXPECT_EQ(s.record.lines.size(), before.record.lines.size());
}

TEST_F(Future, ASalePaysTheSellersDebtsThenTheBuyersAndKeepsItsLine) {
    start(3);
    give(4, 1);        // Roma, price 60 (half 30 in the capital)
    s.Debt[3][1] = 70; // the seller owes player 3
    s.Debt[0][2] = 40; // the buyer owes the bank
    for (int p = 1; p <= 3; ++p)
        recount_capital(p);
    Game f = future();
    ASSERT_TRUE(f.is_future());
    const TableState& fs = f.state();
    const Amount seller_cash = fs.Cash[1];
    const Amount buyer_cash = fs.Cash[2];
    const Amount creditor_cash = fs.Cash[3];
    const std::size_t lines = fs.record.lines.size();

    ASSERT_TRUE(f.transfer_contract(2, 4, 500));
    EXPECT_EQ(fs.Owner[4], 2);
    EXPECT_EQ(fs.Debt[3][1], 0);
    EXPECT_EQ(fs.Cash[1], seller_cash + 500 - 70);
    EXPECT_EQ(fs.Cash[3], creditor_cash + 70);
    EXPECT_EQ(fs.Debt[0][2], 0);
    EXPECT_EQ(fs.Cash[2], buyer_cash - 500 - 40);
    // The sale's line, then the lines of the debts it paid.
    ASSERT_GT(fs.record.lines.size(), lines);
    EXPECT_EQ(fs.record.lines[lines].kind, LineKind::Bought);
    EXPECT_TRUE(check_invariants(f).empty());
    // The game at the table is as it was.
    EXPECT_EQ(s.Owner[4], 1);
    EXPECT_EQ(s.Debt[3][1], 70);
}

TEST_F(Future, NoSaleOfWhatHasNoOwnerToSellIt) {
    start(2);
    give(4, 1);
    Game f = future();
    struct Case {
        int buyer, square;
    } cases[] = {{1, 4}, {0, 4}, {3, 4}, {2, 0}, {2, 41}, {2, 1}};
    for (const Case& c : cases) {
        EXPECT_FALSE(f.transfer_contract(c.buyer, c.square, 100))
            << "buyer " << c.buyer << ", square " << c.square;
        EXPECT_EQ(f.state().Owner[4], 1);
    }
}

TEST_F(Future, AFutureStartsFromTheBoardWithEverySeatPlayedAsAPersons) {
    start(3);
    s.Computer[2] = 1;
    s.Level[2] = level_hard;
    give(4, 1);
    recount_capital(1);
    // Player 1's business panel is open.
    game.Slika_ID_Click(1);
    ASSERT_TRUE(game.visible(Control::Posao_podloga, 0));
    Game f = future();
    f.start_future();
    for (int p = 1; p <= max_players; ++p) {
        EXPECT_EQ(f.state().Computer[p], 0) << "seat " << p;
        EXPECT_EQ(f.state().Level[p], 0) << "seat " << p;
    }
    EXPECT_FALSE(f.visible(Control::Posao_podloga, 0));
    EXPECT_EQ(f.state().record.lines.size(), 0U);
    // The game at the table keeps its computer and its panel.
    EXPECT_EQ(s.Computer[2], 1);
    EXPECT_TRUE(game.visible(Control::Posao_podloga, 0));
}

} // namespace
} // namespace velkaran::testing
