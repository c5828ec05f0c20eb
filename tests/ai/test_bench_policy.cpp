// The benchmark's player: its clicks after a roll, where the panel refuses a square or an option
// and the next in its order goes through, and its way out of debt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench_policy.h"
#include "fixture.h"
#include "table.h"

namespace velkaran::players {
namespace {

// Two computer seats, both decks in order; player 1 holds Germany (Hamburg 7, Berlin 9, Bonn 10)
// with a house on Hamburg.
class Bench : public testing::GameTest {
  protected:
    void SetUp() override {
        game.apply({EventKind::Odabir, 2});
        game.apply({EventKind::Slicica, 1});
        game.apply({EventKind::Slicica, 2});
        rng.identity_deck();
        rng.identity_deck();
        game.apply({EventKind::Pocetak});
        give(7, 1, 1);
        give(9, 1);
        give(10, 1);
        s.Cash[1] = 2000;
        recount_capital(1);
    }

    // The player's clicks, each applied, until it hands the turn on or has nothing to do; a walk
    // is ticked through. Each click as "Kind index".
    std::vector<std::string> play_seat(int seat) {
        std::vector<std::string> clicks;
        for (int i = 0; i < 40; ++i) {
            walk();
            const auto e = player.next(game.table(), seat);
            if (!e) break;
            clicks.push_back(to_line(Event{e->kind, e->index}));
            EXPECT_TRUE(game.apply(*e)) << clicks.back();
            if (e->kind == EventKind::Slijedeci) break;
        }
        return clicks;
    }

    BenchPolicy player;
};

// After its roll onto Roma, offered: Roma bought, then the house goes on the first city of
// Germany that may take one. Hamburg is chosen and, one house ahead of the others, refused the
// option: Berlin takes the house. Then the turn passes.
TEST_F(Bench, BuysWhereItStandsThenBuildsWhereThePanelAllows) {
    rng.dice(1, 2);
    const std::vector<std::string> expected = {
        "Baci_kocke 0", "Slika_ID 1", "Zastava 4",    "Posao_op 1", "Prihvati_p 0", // Roma
        "Zastava 7",                                                                // refused
        "Zastava 9",    "Posao_op 2", "Prihvati_p 0",                               // Berlin
        "Slijedeci 0"};
    EXPECT_EQ(play_seat(1), expected);
    EXPECT_EQ(s.Owner[4], 1);
    EXPECT_EQ(s.Buildings[7], 1);
    EXPECT_EQ(s.Buildings[9], 1);
    EXPECT_EQ(s.Buildings[10], 0);
    expect_sound();
}

// A roll that runs it into debt leaves no purchase and no house for after it, even where the
// money its sale raises would build one: it sells the most built city's object first (Zadar's
// hotel, 500), and with the debt paid passes the turn.
TEST_F(Bench, PaysADebtByItsSalesAndLeavesTheRollsBusiness) {
    give(38, 1, 5);
    give(40, 1, 5);
    give(12, 2); // Lyon, seat 2's: rent 10
    give(14, 2); // Nice
    s.Cash[1] = 5;
    recount_capital(1);
    recount_capital(2);
    rng.dice(5, 6); // from the start onto Lyon
    const std::vector<std::string> expected = {"Baci_kocke 0", "Slika_ID 1",   "Zastava 38",
                                               "Posao_op 3",   "Prihvati_p 0", "Slijedeci 0"};
    EXPECT_EQ(play_seat(1), expected);
    EXPECT_EQ(game.Debt_total(1), 0);
    EXPECT_EQ(s.Buildings[38], 4);
    EXPECT_EQ(s.Buildings[7] + s.Buildings[9] + s.Buildings[10], 1) << "no house after the debt";
    expect_sound();
}

} // namespace
} // namespace velkaran::players
