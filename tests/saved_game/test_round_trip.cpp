// Saved games taken up again: in seeded random games, saved mid-walk, with an offer waiting, with
// debts and after the end, the opened game is the saved one field by field and plays on alike.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>

#include "game_access.h"
#include "invariants.h"
#include "logged_game.h"
#include "soak.h"
#include "state_fields.h"

namespace velkaran::testing {
namespace {

// Everything each game holds, its state and what it shows of each control, each named where it
// differs.
void expect_same(const Game& a, const Game& b, const std::string& where) {
    for (const std::string& difference : game_differences(a, b))
        ADD_FAILURE() << where << ": " << difference;
}

// A game taken up from a file as the window takes it up: a game of its own that takes the
// opened one over, and a generator sent to where the saved one stood.
struct TakenUp {
    explicit TakenUp(OpenedGame&& opened) : game(view, rng), log(opened.log()) {
        game.take_over(std::move(opened));
        rng.go_to(opened.place());
    }
    bool send(const Event& e) {
        const bool taken = game.apply(e);
        if (taken) log.took(e, rng);
        return taken;
    }
    NullView view;
    SeededRandom rng{0};
    Game game;
    GameLog log;
    int followed = 0;
    std::string where;
};

bool typable(const std::string& name) {
    if (!valid_utf8(name) || utf8_length(name) > 8) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

enum Moment { MidWalk, OfferWaiting, Debts, AfterEnd, Anywhere, moment_count };

TEST(SavedGame, OpensAsSavedAtAnyMomentAndPlaysOnAlike) {
    std::array<int, moment_count> saved{};
    std::mt19937_64 pick(99);
    for (std::uint64_t index = 0; index < 24; ++index) {
        const std::uint64_t seed = soak::game_seed(31, index);
        const soak::Outcome played = soak::play_random_game(seed, {12000, 2000});
        ASSERT_FALSE(played.failed()) << "game " << index;
        LoggedGame original(seed);
        std::vector<std::unique_ptr<TakenUp>> followers;
        std::array<bool, moment_count> done{};
        for (std::size_t n = 0; n < played.events.size(); ++n) {
            Event e = played.events[n];
            // The soak types any bytes into a name field; the window's field takes readable
            // text of at most 8 characters, and a file holds nothing else.
            if (e.kind == EventKind::Ime_ID && !typable(e.text))
                e.text = "Name " + std::to_string(n % 1000);
            const bool taken = original.send(e);
            for (auto& f : followers)
                if (f->followed < 1000) {
                    ASSERT_EQ(f->send(e), taken) << f->where << ", then event " << n;
                    if (++f->followed == 1000 || n + 1 == played.events.size()) {
                        expect_same(original.game, f->game, f->where + ", 1000 events on");
                        // Saved again, both tell the same file: the log goes on unbroken.
                        EXPECT_EQ(write_saved_game(f->log, f->game.state()), original.saved())
                            << f->where;
                    }
                }
            const Game& g = original.game;
            Moment m = Anywhere;
            if (g.standing_still())
                m = AfterEnd;
            else if (g.offer_waiting())
                m = OfferWaiting;
            else if (g.state().Game_on == 1 && g.Debts_outstanding() > 0)
                m = Debts;
            else if (g.state().timer_interval != 0)
                m = MidWalk;
            // Each kind of moment once a game, at a random point of its stretch; anywhere else
            // now and then.
            const bool now = m == Anywhere ? pick() % 700 == 0 : !done[m] && pick() % 4 == 0;
            if (!now) continue;
            done[m] = true;
            ++saved[m];
            const std::string where =
                "game " + std::to_string(index) + " saved after event " + std::to_string(n);
            const std::string text = original.saved();
            NullView view;
            OpenedGame opened(view);
            const auto error = opened.open(text);
            ASSERT_FALSE(error) << where << ": line " << error->line << " " << error->reason;
            expect_same(g, *opened.game(), where);
            EXPECT_EQ(opened.place(), *original.rng.place()) << where;
            auto f = std::make_unique<TakenUp>(std::move(opened));
            f->where = where;
            expect_same(g, f->game, where + ", taken over");
            EXPECT_TRUE(check_invariants(f->game).empty()) << where;
            followers.push_back(std::move(f));
        }
    }
    EXPECT_GT(saved[MidWalk], 0);
    EXPECT_GT(saved[OfferWaiting], 0);
    EXPECT_GT(saved[Debts], 0);
    EXPECT_GT(saved[AfterEnd], 0);
    EXPECT_GT(saved[Anywhere], 0);
}

// The seed of every new game is in the file: a game set up again after "New game", with a
// generator reseeded from the clock, opens with the same shuffle and dice.
TEST(SavedGame, CarriesTheSeedOfEveryNewGame) {
    NullView view;
    TimeRandom rng;
    TestGame game(view, rng);
    GameLog log;
    auto send = [&](const Event& e) {
        const bool taken = game.apply(e);
        if (taken) log.took(e, rng);
        return taken;
    };
    log.seeded(*rng.place());
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(send({EventKind::Odabir, 3}));
        ASSERT_TRUE(send({EventKind::Pocetak}));
        ASSERT_TRUE(send({EventKind::Baci_kocke}));
        for (int t = 0; t < 20; ++t)
            send({EventKind::Timer1});
        ASSERT_TRUE(send({EventKind::Nova_igra}));
    }
    ASSERT_TRUE(send({EventKind::Pocetak}));
    ASSERT_TRUE(send({EventKind::Baci_kocke}));
    const std::string text = write_saved_game(log, game.state());
    EXPECT_EQ(log.seeds.size(), 4u);
    NullView other;
    OpenedGame opened(other);
    const auto error = opened.open(text);
    ASSERT_FALSE(error) << error->line << " " << error->reason;
    expect_same(game, *opened.game(), "after three new games");
}

} // namespace
} // namespace velkaran::testing
