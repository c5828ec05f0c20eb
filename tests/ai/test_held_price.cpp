// Hard's price holds: a buyer who asks again turn after turn meets no lower price while the table
// stays as it was for the contract; and the futures' buyer builds on a completed country as Hard
// would, mortgaging its lone contracts to do so at once.
#include <gtest/gtest.h>

#include "board_knowledge.h"
#include "computer_player.h"
#include "fixture.h"
#include "futures.h"

namespace velkaran::ai {
namespace {

// Three players, seat 2 the computer; player 1 has rolled 4 + 6 onto the jail corner.
class HeldPrice : public testing::GameTest {
  protected:
    // The game as it was loaded: each begin starts from it, however far the last one went.
    const GameState loaded_ = s;
    const GameOwn loaded_own_ = game.own();

    void begin(int players, int computer) {
        s = loaded_;
        testing::GameAccess::own(game) = loaded_own_;
        game.apply({EventKind::Odabir, players});
        game.apply({EventKind::Slicica, computer});
        rng.identity_deck();
        rng.identity_deck();
        game.apply({EventKind::Pocetak});
        rng.dice(4, 6);
        game.apply(Event{EventKind::Baci_kocke}.by(s.Computer[1] == 1 ? 1 : 0));
        walk();
    }
    void lay(int q, int owner, int buildings = 0) {
        give(q, owner, buildings);
        for (int p = 1; p <= s.Players; ++p)
            recount_capital(p);
    }
    void set_cash(int p, Amount cash) {
        s.Cash[p] = cash;
        recount_capital(p);
    }
    // The table a turn later: the tokens have walked on, a little cash has changed hands.
    void next_turn(int k) {
        s.Round += 1;
        for (int p = 1; p <= s.Players; ++p)
            s.Position[p] = 1 + (s.Position[p] + 3 + 5 * p + k) % square_count;
        set_cash(1, s.Cash[1] - 30);
        set_cash(2, s.Cash[2] + 20 * (k % 3));
    }
};

// The game one turn on, both seats played by the futures' model player, on dice of its own.
struct ModelTurn {
    NullView view;
    SeededRandom rng{1};
    Game game;
    explicit ModelTurn(Game& from) : game(from.fork(view, rng)) {
        GameState& s = testing::GameAccess::state(game);
        s.Computer[1] = s.Computer[2] = 0;
        play_forward(game, 1);
    }
};

TEST_F(HeldPrice, ALadderOfAsksOverManyTurnsMeetsNoLowerPriceUntilTheCountryChangesHands) {
    begin(3, 2);
    lay(6, 1); // facilities: the buyer holds two, the computer a third, the fourth the bank's
    lay(16, 1);
    lay(26, 2);
    lay(12, 3);
    set_cash(1, 2500);
    set_cash(2, 1500);
    ComputerPlayer hard(level_hard);
    Amount held = hard.least_to_sell(game.table(), 2, 1, 26);
    bool a_fresh_judgement_was_lower = false;
    for (int turn = 1; turn <= 12; ++turn) {
        next_turn(turn);
        const Amount fresh = ComputerPlayer(level_hard).least_to_sell(game.table(), 2, 1, 26);
        const Amount now = hard.least_to_sell(game.table(), 2, 1, 26);
        EXPECT_GE(now, held) << "turn " << turn;
        EXPECT_GE(now, fresh) << "turn " << turn;
        a_fresh_judgement_was_lower |= fresh < held;
        held = now;
    }
    EXPECT_TRUE(a_fresh_judgement_was_lower) << "the futures alone would have let it fall";
    // Another of its kind changes hands: the price is judged afresh. Only a fresh judgement
    // below the held price shows that the held one was let go.
    lay(36, 3);
    const Amount fresh = ComputerPlayer(level_hard).least_to_sell(game.table(), 2, 1, 26);
    ASSERT_LT(fresh, held) << "a fresh price above the held one hides whether it was let go";
    EXPECT_EQ(hard.least_to_sell(game.table(), 2, 1, 26), fresh);
}

TEST_F(HeldPrice, ALargeChangeOfCashOrAPlayerGoneLetsThePriceBeJudgedAfresh) {
    struct Case {
        const char* what;
        void (*change)(GameState&);
    };
    // Each case starts from the table before the game began, so that the three are alike.
    const Case cases[] = {
        {"the computer's cash", [](GameState& s) { s.Cash[2] = 150; }},
        {"the buyer's cash", [](GameState& s) { s.Cash[1] = 5000; }},
        {"a player gone", [](GameState& s) { s.Bankrupt[3] = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameState start = s;
        // The ladder's table (above), on which the held price climbs above fresh judgements.
        begin(3, 2);
        lay(6, 1);
        lay(16, 1);
        lay(26, 2);
        lay(12, 3);
        set_cash(1, 2500);
        set_cash(2, 1500);
        ComputerPlayer hard(level_hard);
        Amount held = hard.least_to_sell(game.table(), 2, 1, 26);
        for (int turn = 1; turn <= 12; ++turn) {
            next_turn(turn);
            held = hard.least_to_sell(game.table(), 2, 1, 26);
        }
        c.change(s);
        for (int p = 1; p <= 3; ++p)
            recount_capital(p);
        // Only a fresh judgement below the held price shows that the held one was let go.
        const Amount fresh = ComputerPlayer(level_hard).least_to_sell(game.table(), 2, 1, 26);
        EXPECT_LT(fresh, held) << "a fresh price above the held one hides whether it was let go";
        EXPECT_EQ(hard.least_to_sell(game.table(), 2, 1, 26), fresh);
        s = start;
    }
}

// The futures' model of a player who completes a country builds on it at least as much as Hard
// builds in the same place, so that the futures do not underrate what a sale of the last city
// hands over.
TEST_F(HeldPrice, TheFuturesBuyerBuildsOnACompletedCountryAsHardWould) {
    begin(2, 1);
    lay(38, 1); // Croatia whole, bare
    lay(40, 1);
    lay(7, 2);
    set_cash(1, 2400);
    ASSERT_EQ(s.Current, 1);

    NullView hard_view;
    SeededRandom hard_rng(1);
    Game as_hard = game.fork(hard_view, hard_rng);
    ComputerPlayer hard(level_hard);
    for (int i = 0; i < 200; ++i) {
        while (as_hard.state().timer_interval != 0)
            as_hard.apply({EventKind::Timer1});
        const auto e = hard.next(as_hard.table(), 1);
        if (!e || e->kind == EventKind::Slijedeci || e->kind == EventKind::Baci_kocke) break;
        ASSERT_TRUE(as_hard.apply(*e)) << to_line(*e);
    }
    const int by_hard = as_hard.state().Buildings[38] + as_hard.state().Buildings[40];
    ASSERT_GT(by_hard, 3) << "Hard builds a good deal with this cash";

    const ModelTurn future(game);
    const GameState& f = future.game.state();
    EXPECT_GE(f.Buildings[38] + f.Buildings[40], by_hard);
    EXPECT_LE(std::abs(f.Buildings[38] - f.Buildings[40]), 1);
}

// A buyer left with little cash by the sale of its last city still builds there at once, as a
// careful player does, by mortgaging the contracts it holds outside its whole countries; so the
// futures see the threat a sale hands over. With nothing to mortgage it cannot build.
TEST_F(HeldPrice, TheFuturesBuyerMortgagesItsLoneContractsToBuildOnACompletedCountry) {
    for (const bool lone_contracts : {true, false}) {
        begin(2, 2);
        lay(38, 1); // Croatia whole, bare
        lay(40, 1);
        if (lone_contracts) {
            lay(6, 1); // two facilities and a lone city of another country
            lay(16, 1);
            lay(12, 1);
        }
        set_cash(1, 200);
        ASSERT_EQ(s.Current, 1);
        const ModelTurn future(game);
        const GameState& f = future.game.state();
        const int built = f.Buildings[38] + f.Buildings[40];
        if (!lone_contracts) {
            EXPECT_EQ(built, 0) << "nothing to pay for an object with";
            continue;
        }
        EXPECT_GE(built, 1);
        EXPECT_EQ(f.Mortgage[38] + f.Mortgage[40], 0) << "the country itself is never mortgaged";
        EXPECT_GE(f.Mortgage[6] + f.Mortgage[12] + f.Mortgage[16], 1);
        EXPECT_GE(f.Cash[1], 0);
    }
}

} // namespace
} // namespace velkaran::ai
