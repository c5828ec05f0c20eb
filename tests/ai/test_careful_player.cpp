// The careful player: its two reserves decide its purchases from the bank, a country to complete or
// to keep from a rival is bought beyond them, and in whole games it sends nothing the game refuses
// and sells nothing.
#include <gtest/gtest.h>

#include "arena.h"
#include "careful_player.h"
#include "fixture.h"
#include "invariants.h"
#include "rent.h"
#include "seeded_game.h"

namespace velkaran::players {
namespace {

using namespace ai;

// Two computer seats; seat 2 holds the USA (Boston, Chicago, New York) with a hotel on each.
class Careful : public testing::GameTest {
  protected:
    void SetUp() override {
        game.apply({EventKind::Odabir, 2});
        game.apply({EventKind::Slicica, 1});
        game.apply({EventKind::Slicica, 2});
        game.apply({EventKind::Pocetak});
        for (int q : {32, 33, 35})
            give(q, 2, 5);
        recount_capital(2);
    }
    void set_cash(Amount cash) {
        s.Cash[1] = cash;
        recount_capital(1);
    }
};

TEST_F(Careful, TheCashReserveIsTheWorstChargeTheNextThrowReaches) {
    // From the start, 2 to 12 reach the property tax, two card squares and no rent.
    s.Position[1] = 1;
    EXPECT_EQ(careful::cash_reserve(s, 1), 200);
    // From Brisbane, a ten lands on Boston's hotel.
    s.Position[1] = 22;
    EXPECT_EQ(careful::cash_reserve(s, 1), city_rent(32, 5, true));
    // The lap's charges grow with the rents at the table.
    const Amount built = careful::lap_reserve(s, 1);
    for (int q : {32, 33, 35})
        s.Buildings[q] = 0;
    EXPECT_LT(careful::lap_reserve(s, 1), built);
    EXPECT_GT(careful::lap_reserve(s, 1), 0);
    // A card that sends the token on counts the rent where it lands: from Harbour (26) no throw
    // reaches France, but 11 reaches the deck square whose card goes to Lyon.
    for (int q : {32, 33, 35})
        give(q, 0);
    for (int q : {12, 14, 15})
        give(q, 2, 5);
    s.Position[1] = 26;
    EXPECT_EQ(careful::cash_reserve(s, 1), city_rent(12, 5, true));
}
// Canberra (220) from the bank, the token on Brisbane, in reach of the hotels.
TEST_F(Careful, ItBuysWhileBothReservesHoldAndBeyondThemOnlyForACountry) {
    s.Position[1] = 22;
    const int q = 24;
    const Amount price = s.t.Price[q];
    const Amount first = careful::cash_reserve(s, 1);
    const Amount lap = careful::lap_reserve(s, 1);
    ASSERT_GT(lap, price / 2) << "the lap's reserve must be more than the city's own mortgage";
    struct Row {
        const char* what;
        Amount cash;
        bool buys;
    };
    const Row rows[] = {
        {"the cash short of the first reserve by 1", price + first - 1, false},
        {"the cash at the first reserve, the mortgages short of the lap's", price + first, false},
        {"both reserves held by the cash", price + first + lap, true},
        {"the price itself not covered", price - 1, false},
    };
    for (const Row& r : rows) {
        set_cash(r.cash);
        EXPECT_EQ(careful::buys(s, 1, q), r.buys) << r.what;
    }
    // At the first reserve's cash, contracts it could mortgage make up the lap's reserve: it buys
    // once they do, not before.
    set_cash(price + first);
    bool enough = false;
    for (int lone : {6, 16, 26, 36, 40, 27, 17, 12, 7, 2}) {
        give(lone, 1);
        recount_capital(1);
        enough = careful::mortgage_money(s, 1) + price / 2 >= lap;
        EXPECT_EQ(careful::buys(s, 1, q), enough) << "with square " << lone;
        if (enough) break;
    }
    ASSERT_TRUE(enough) << "the lone contracts never made up the lap's reserve";
    for (int lone : {6, 16, 26, 36, 40, 27, 17, 12, 7, 2})
        give(lone, 0);

    // Beyond the reserves: the city that completes its own country, or a rival's.
    set_cash(price + 10);
    EXPECT_FALSE(careful::buys(s, 1, q)) << "a lone city";
    for (auto [owner, what] : {std::pair{1, "its own country"}, {2, "the rival's country"}}) {
        give(22, owner);
        give(25, owner);
        EXPECT_TRUE(careful::buys(s, 1, q)) << what;
        give(22, 0);
        give(25, 0);
    }
    // Two of them held by different players: no country is at stake.
    give(22, 1);
    give(25, 2);
    EXPECT_FALSE(careful::buys(s, 1, q));
}

// Careful players beside normal computers, which offer for their contracts: every event goes
// through, the ledger stays sound, and the careful seats refuse every offer.
TEST(CarefulGames, PlaysLegalBusinessAndNeverSells) {
    int built = 0; // objects on the careful seats' cities, summed after each transaction
    for (std::uint64_t seed : {3u, 11u, 19u}) {
        SeededGame g(seed);
        CarefulPlayer a, b;
        ComputerPlayer c(level_normal), d(level_normal);
        Seats seats{};
        seats[1] = &a;
        seats[2] = &c;
        seats[3] = &b;
        seats[4] = &d;
        const GameState& s = g.game.state();
        int held = 0; // contracts of the careful seats, summed after each transaction
        for (int i = 0; i < 60000 && !g.game.standing_still(); ++i) {
            if (s.timer_interval != 0) {
                g.game.apply({EventKind::Timer1});
                continue;
            }
            const auto e = next_event(g.game.table(), seats);
            ASSERT_TRUE(e) << "seed " << seed << ": nobody has anything to do";
            ASSERT_TRUE(g.game.apply(*e)) << "seed " << seed << ": " << to_line(*e);
            if (e->kind == EventKind::Prihvati_p)
                for (int p : {1, 3})
                    for (int q = 1; q <= square_count; ++q)
                        if (s.Owner[q] == p) {
                            ++held;
                            built += s.Buildings[q];
                        }
        }
        for (const auto& line : check_invariants(g.game))
            ADD_FAILURE() << line;
        int asked = 0;
        for (std::size_t i = 0; i < s.record.lines.size(); ++i) {
            const RecordLine& l = s.record.lines[i];
            const bool careful_seller = l.actor == 1 || l.actor == 3;
            if (l.kind == LineKind::OfferDeclined && careful_seller) ++asked;
            EXPECT_FALSE(l.kind == LineKind::OfferAccepted && careful_seller)
                << "seed " << seed << ": a careful seat sold square " << l.square;
        }
        EXPECT_GT(asked, 0) << "seed " << seed << ": the computers never asked, nothing was shown";
        EXPECT_GT(held, 0) << "seed " << seed << ": the careful seats never bought";
    }
    EXPECT_GT(built, 0) << "the careful seats never built";
}

// Beside the hard computer, and borrowing its decisions one kind at a time: nothing any seat sends
// is refused, nothing stalls.
TEST(CarefulGames, PlaysBesideHardAndWithHardsDecisionsWithoutARefusedEvent) {
    const std::vector<std::vector<std::string>> tables = {
        {"computer", "careful", "careful-buys-hard", "careful-jail-hard"},
        {"computer", "careful-builds-hard", "careful-debts-hard", "careful-all-hard"},
    };
    for (const auto& seats : tables) {
        const auto r = arena::play_game(5, seats, 300, false);
        EXPECT_EQ(r.refused, 0) << seats[1];
        EXPECT_FALSE(r.stalled) << seats[1];
        EXPECT_GT(r.rounds, 20) << seats[1];
    }
}

} // namespace
} // namespace velkaran::players
