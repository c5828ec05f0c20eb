// Tests of the soak's random player: replays are exact, game files survive, stuck games are seen.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <utility>

#include "checks.h"
#include "game_access.h"
#include "invariants.h"
#include "soak.h"

namespace velkaran::soak {
namespace {

TEST(Soak, AReplayOfAPlayedGameRetracesIt) {
    for (std::uint64_t index : {0u, 1u, 2u}) {
        const Outcome played = play_random_game(game_seed(7, index), {1500, 1000});
        ASSERT_FALSE(played.failed()) << "game " << index;
        const Outcome again = replay_game(played.seed, played.events, false);
        // A replay keeps the events it is given: the same count only says it went through all
        // of them, stopped by no broken invariant.
        ASSERT_EQ(again.events.size(), played.events.size()) << "game " << index;
        EXPECT_TRUE(again.violations.empty());
        EXPECT_EQ(again.ended, played.ended);
        // The same seed and clicks give the game as it was played, down to the last field.
        EXPECT_EQ(again.fingerprint, played.fingerprint) << "game " << index;
        // And the fingerprint tells games apart: the same clicks on other dice and decks play
        // another game.
        const Outcome other = replay_game(played.seed + 1, played.events, false);
        EXPECT_NE(other.fingerprint, played.fingerprint) << "game " << index;
    }
}

TEST(Soak, AGameStartedAnewIsPlayedSoundlyAndReplayedExactly) {
    // "New game" is rare: look for the first games that used it.
    int found = 0;
    for (std::uint64_t index = 0; index < 400 && found < 2; ++index) {
        const Outcome played = play_random_game(game_seed(3, index), {1500, 1000});
        ASSERT_FALSE(played.failed()) << "game " << index;
        if (played.new_games == 0) continue;
        ++found;
        const Outcome again = replay_game(played.seed, played.events, false);
        EXPECT_TRUE(again.violations.empty()) << "game " << index;
        EXPECT_EQ(again.new_games, played.new_games);
        EXPECT_EQ(again.fingerprint, played.fingerprint) << "game " << index;
    }
    EXPECT_EQ(found, 2);
}

TEST(Soak, AReplayFileThatNamesNewGameIsReplayedSoundly) {
    // A person starts again in the middle of a walk, which is refused in the setup that follows
    // and taken again once the game is on; a computer seat may never do it.
    std::stringstream text("5\nOdabir 2\nPocetak 0\nBaci_kocke 0\nTimer1 0\nNova_igra 0\n"
                           "Nova_igra 0\nPocetak 0\nNova_igra 0\nPocetak 0\n");
    std::string error;
    auto file = read_game(text, error);
    ASSERT_TRUE(file) << error;
    file->events.push_back(Event{EventKind::Nova_igra}.by(1));
    const Outcome o = replay_game(file->seed, file->events, true);
    for (const auto& line : o.violations)
        ADD_FAILURE() << line;
    EXPECT_EQ(o.new_games, 2);
    EXPECT_FALSE(o.stuck);
}

// Every game is saved to text at some moment and opened beside itself, and the copy follows the
// original alike to the end; the moments are of every kind a game passes through, and a replay
// saves where the game was saved.
TEST(Soak, EveryGameIsSavedAndOpenedAndPlaysOnAlike) {
    std::set<SaveMoment> moments;
    for (std::uint64_t index = 0; index < 60; ++index) {
        const Outcome played = play_random_game(game_seed(11, index), {800, 1000});
        ASSERT_FALSE(played.failed()) << "game " << index << ": "
                                      << (played.violations.empty() ? "" : played.violations[0]);
        ASSERT_GE(played.saved_after, 0) << "game " << index;
        EXPECT_FALSE(played.differed);
        moments.insert(played.saved_moment);
        if (index % 10 == 0) {
            const Outcome again =
                replay_game(played.seed, played.events, false, played.saved_after);
            EXPECT_EQ(again.saved_after, played.saved_after);
            EXPECT_EQ(again.saved_moment, played.saved_moment);
            EXPECT_TRUE(again.violations.empty()) << "game " << index;
        }
    }
    for (SaveMoment m : {SaveMoment::walk, SaveMoment::offer, SaveMoment::business,
                         SaveMoment::calm})
        EXPECT_TRUE(moments.count(m)) << moment_name(m);
}

// A copy that strays from the original is caught at the next event, by the field that strayed:
// in the state, and in what the game holds beside it.
TEST(Soak, ACopyThatStraysFromTheOriginalIsNamed) {
    struct Stray {
        const char* field;
        std::function<void(const Game&)> change;
    };
    const Stray strays[] = {
        {"Cash[1]", [](const Game& g) { testing::GameAccess::state(g).Cash[1] += 1; }},
        {"own.panels_on", [](const Game& g) { testing::GameAccess::own(g).panels_on += 1; }},
        {"own.standing_still",
         [](const Game& g) { testing::GameAccess::own(g).standing_still = true; }},
    };
    for (const Stray& stray : strays) {
        Table table(5);
        Outcome out;
        ASSERT_TRUE(step(table, {EventKind::Odabir, 2}, out));
        ASSERT_TRUE(save_and_open(table, out)) << out.violations[0];
        EXPECT_EQ(out.saved_after, 1);
        EXPECT_EQ(out.saved_moment, SaveMoment::setup);
        ASSERT_TRUE(step(table, {EventKind::Pocetak}, out));
        stray.change(table.copy->game);
        EXPECT_FALSE(step(table, {EventKind::Baci_kocke}, out)) << stray.field;
        EXPECT_TRUE(out.differed);
        ASSERT_FALSE(out.violations.empty());
        EXPECT_NE(out.violations[0].find(std::string(stray.field) + ": "), std::string::npos)
            << out.violations[0];
    }
}

TEST(Soak, TheFingerprintSeesSeatsLevelsOffersAndTheRound) {
    NullView view;
    SeededRandom rng(4);
    testing::TestGame game(view, rng);
    const GameState start = game.state();
    const std::uint64_t base = fingerprint(start);
    const std::pair<const char*, void (*)(GameState&)> changes[] = {
        {"computer seat", [](GameState& s) { s.Computer[3] = 1; }},
        {"level", [](GameState& s) { s.Level[3] = level_hard; }},
        {"offer's buyer", [](GameState& s) { s.Offer_buyer = 2; }},
        {"offer's seller", [](GameState& s) { s.Offer_seller = 1; }},
        {"offer's square", [](GameState& s) { s.Offer_square = 12; }},
        {"offer's amount", [](GameState& s) { s.Offer_amount = 150; }},
        {"offers made", [](GameState& s) { s.Offers_made[2] = 1; }},
        {"offers to people", [](GameState& s) { s.Offers_to_people[2] = 1; }},
        {"offer declined",
         [](GameState& s) {
             s.Declined.push_back({2, 1, 12, 150});
         }},
        {"round", [](GameState& s) { s.Round = 4; }},
    };
    for (const auto& [what, change] : changes) {
        GameState s = start;
        change(s);
        EXPECT_NE(fingerprint(s), base) << what;
    }
}

TEST(Soak, GamesGetGoingAndTheirTurnsPass) {
    int turns = 0;
    for (std::uint64_t index = 0; index < 5; ++index) {
        const Outcome o = play_random_game(game_seed(11, index), {3000, 2000});
        EXPECT_FALSE(o.failed()) << "game " << index;
        turns += o.turns;
    }
    EXPECT_GT(turns, 5);
}

TEST(Soak, AGameFileReadsBackAsWritten) {
    Outcome o;
    o.seed = 18446744073709551615ULL;
    o.events = {{EventKind::Odabir, 3},
                {EventKind::Ime_ID, 2, "a b\n<b>č"},
                {EventKind::Cifra_key, -2147483647 - 1},
                {EventKind::Cifra_text, 0, std::string("\0\xff", 2)},
                {EventKind::Timer1}};
    o.violations = {"event 4: player 1: negative cash -5"};
    o.saved_after = 3;
    std::stringstream file;
    write_game(file, o);
    std::string error;
    const auto read = read_game(file, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, o.seed);
    EXPECT_EQ(read->events, o.events);
    EXPECT_EQ(read->save_at, 3);
}

TEST(Soak, ABrokenGameFileIsRefusedWithItsReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "empty"},
        {"12x\n", "seed"},
        {"12\nOdabir 3\nRoll 1\n", "line 3"},
        {"12\nIme_ID 1 4\n", "line 2"},
        {"12\nsave x\n", "not a moment to save"},
        {"12\nsave 5 6\n", "not a moment to save"},
        {"12\nsave -1\n", "not a moment to save"},
    };
    for (const auto& c : cases) {
        std::stringstream file(c.text);
        std::string error;
        EXPECT_FALSE(read_game(file, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Starts a two-player game on `game` and plays the first roll to its end, which opens the
// player panels.
void start_two(Game& game) {
    ASSERT_TRUE(game.apply({EventKind::Odabir, 2}));
    ASSERT_TRUE(game.apply({EventKind::Pocetak}));
    ASSERT_TRUE(game.apply({EventKind::Baci_kocke}));
    for (int ticks = 0; ticks < 2000 && game.apply({EventKind::Timer1}); ++ticks) {
    }
    ASSERT_EQ(game.state().timer_interval, 0);
}

TEST(Soak, AGameWhoseDebtsNobodyCanSettleIsStuck) {
    NullView view;
    SeededRandom rng(5);
    testing::TestGame game(view, rng);
    start_two(game);
    EXPECT_TRUE(turn_can_pass(game, rng));
    // A debt of a player who can open no panel blocks "Roll" and "Next" for good.
    game.state().Bankrupt[2] = 1;
    game.state().Debt[0][2] = 100;
    EXPECT_FALSE(turn_can_pass(game, rng));
}

// Computers at every seat: a debtor's panel only answers its own seat's clicks, which the search
// sends for it, and the turn passes by a sale or a bankruptcy.
TEST(Soak, AComputerInDebtSettlesByItsOwnSeatsClicks) {
    NullView view;
    SeededRandom rng(9);
    testing::TestGame game(view, rng);
    start_two(game);
    GameState& s = game.state();
    s.Computer[1] = 1;
    s.Computer[2] = 1;
    s.Debt[0][s.Current] = 5000;
    EXPECT_FALSE(game.apply({EventKind::Slika_ID, s.Current})) << "a person may not open it";
    EXPECT_TRUE(turn_can_pass(game, rng));
}

TEST(Soak, TheSearchForAWayOnLeavesTheGameAndItsGeneratorAsTheyWere) {
    NullView view;
    SeededRandom rng(9);
    testing::TestGame game(view, rng);
    start_two(game);
    const int c = game.state().Current;
    game.state().Debt[0][c] = 5000; // more than his cash: he must sell or go bankrupt
    const GameState before = game.state();
    SeededRandom untouched = rng;
    EXPECT_TRUE(turn_can_pass(game, rng));
    EXPECT_EQ(game.state().Debt, before.Debt);
    EXPECT_EQ(game.state().Current, before.Current);
    EXPECT_EQ(rng.next(), untouched.next());
}

} // namespace
} // namespace velkaran::soak
