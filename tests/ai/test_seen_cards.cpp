// The cards the table has seen: read from the record alone, they always agree with the real
// decks, and the futures' decks keep every card that was seen where it lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "fixed_policies.h"
#include "game_access.h"
#include "policy.h"
#include "seeded_game.h"
#include "seen_cards.h"

namespace velkaran::ai {
namespace {

using players::GreedyPolicy;

bool is_deck(const std::array<int, 15>& deck) {
    std::array<int, 15> sorted = deck;
    std::sort(sorted.begin() + 1, sorted.end());
    for (int i = 1; i <= 14; ++i)
        if (sorted[i] != i) return false;
    return true;
}

// What a reading says of the real deck: the seen cards lie at its bottom in the order drawn,
// and once the deck has gone round the whole order is the real one.
void expect_agrees(const SeenDeck& seen, const std::array<int, 15>& real, const char* which,
                   int step) {
    const int m = static_cast<int>(seen.first.size());
    ASSERT_LE(m, 14);
    if (seen.drawn < 14) {
        ASSERT_EQ(seen.drawn, m);
        for (int j = 0; j < m; ++j)
            EXPECT_EQ(real[15 - m + j], seen.first[j]) << which << " at step " << step;
    }
    std::mt19937_64 rng(static_cast<std::uint64_t>(step));
    const auto likely = likely_deck(seen, rng);
    EXPECT_TRUE(is_deck(likely)) << which;
    if (seen.drawn >= 14) {
        EXPECT_EQ(likely, real) << which << " at step " << step;
        return;
    }
    for (int i = 15 - m; i <= 14; ++i)
        EXPECT_EQ(likely[i], real[i]) << which << " at step " << step;
}

// Seeded games of greedy players, long enough for both decks to go round several times: every
// card the record shows, the words two decks share among them, is put in its deck and place.
TEST(SeenCards, TheRecordAloneTellsWhereEverySeenCardLies) {
    long long went_round = 0;
    for (std::uint64_t seed : {11u, 12u, 13u}) {
        SeededGame table(seed);
        Game& game = table.game;
        std::array<GreedyPolicy, 5> players;
        Seats seats{};
        for (int p = 1; p <= 4; ++p)
            seats[p] = &players[p];
        CardWatch watch;
        const GameState& s = game.state();
        for (int step = 0; step < 40000 && !game.standing_still(); ++step) {
            if (s.timer_interval != 0) {
                game.apply({EventKind::Timer1});
                continue;
            }
            const auto e = next_event(game.table(), seats);
            ASSERT_TRUE(e.has_value());
            ASSERT_TRUE(game.apply(*e));
            if (step % 97 != 0) continue;
            const auto& seen = watch.read(s);
            expect_agrees(seen[0], s.Deck1, "deck 1", step);
            expect_agrees(seen[1], s.Deck2, "deck 2", step);
            // Read afresh from the start, the record says the same.
            CardWatch fresh;
            const auto& again = fresh.read(s);
            for (int d = 0; d < 2; ++d) {
                EXPECT_EQ(again[d].first, seen[d].first);
                EXPECT_EQ(again[d].drawn, seen[d].drawn);
            }
            if (HasFailure()) return;
        }
        const auto& seen = watch.read(s);
        went_round += std::min(seen[0].drawn, seen[1].drawn) >= 14 ? 1 : 0;
    }
    EXPECT_EQ(went_round, 3) << "both decks went round in every game";
}

// A record made by hand, with no game behind it: the watch takes each card line as the card it
// names, whatever its words, and a message that only repeats a card's words is no card drawn.
TEST(SeenCards, TheCardLinesAloneTellTheCardsDrawn) {
    TableState s;
    auto line = [&](int deck, int card, int square) {
        RecordLine& l = s.record.lines.append();
        l.kind = LineKind::Message;
        l.actor = 1;
        l.deck = static_cast<std::uint8_t>(deck);
        l.card = static_cast<std::uint8_t>(card);
        l.square = static_cast<std::int8_t>(square);
    };
    // The words both decks share, from each deck, and a plain message with a card's words.
    line(2, 7, 3);  // "Go to the start." of deck 2
    line(1, 14, 8); // the same words from deck 1
    line(2, 14, 34);
    RecordLine& echo = s.record.lines.append();
    echo.kind = LineKind::Message;
    echo.actor = 2;
    echo.set_message(card_message(1, 5));
    line(1, 5, 37);
    CardWatch watch;
    const auto& seen = watch.read(s);
    EXPECT_EQ(seen[0].first, (std::vector<int>{14, 5}));
    EXPECT_EQ(seen[0].drawn, 2);
    EXPECT_EQ(seen[1].first, (std::vector<int>{7, 14}));
    EXPECT_EQ(seen[1].drawn, 2);

    // Every card of both decks, read in turn as the record grows.
    for (int deck = 1; deck <= 2; ++deck)
        for (int card = 1; card <= 14; ++card) {
            line(deck, card, deck == 1 ? 23 : 18);
            const auto& now = watch.read(s);
            EXPECT_EQ(now[deck - 1].drawn, 2 + card) << deck << " " << card;
            if (card <= 12) {
                EXPECT_EQ(now[deck - 1].first.back(), card) << deck;
            }
        }
}

TEST(SeenCards, AFreshRecordShowsNothingAndAnyOrderWillDo) {
    NullView view;
    SeededRandom rng(1);
    testing::TestGame game(view, rng);
    game.apply({EventKind::Odabir, 2});
    game.apply({EventKind::Pocetak});
    CardWatch watch;
    const auto& seen = watch.read(game.state());
    EXPECT_EQ(seen[0].drawn + seen[1].drawn, 0);
    std::mt19937_64 a(1), b(2);
    const auto one = likely_deck(seen[0], a);
    const auto two = likely_deck(seen[0], b);
    EXPECT_TRUE(is_deck(one));
    EXPECT_TRUE(is_deck(two));
    EXPECT_NE(one, two) << "nothing seen: the futures' decks differ";
}

TEST(SeenCards, WhatCannotBeADecksIsNotBelieved) {
    SeenDeck twice{{3, 5, 3}, 3};
    std::mt19937_64 rng(4);
    EXPECT_TRUE(is_deck(likely_deck(twice, rng)));
    SeenDeck three{{3, 5, 7}, 3};
    const auto deck = likely_deck(three, rng);
    EXPECT_TRUE(is_deck(deck));
    EXPECT_EQ(deck[12], 3);
    EXPECT_EQ(deck[13], 5);
    EXPECT_EQ(deck[14], 7);
}

} // namespace
} // namespace velkaran::ai
