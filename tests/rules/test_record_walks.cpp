// The record's story of the tokens: how the game began, every roll and every walk, line by line.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game_access.h"
#include "play.h"
#include "record.h"

namespace velkaran::testing {

class WalkLinesTest : public PlayTest {
  protected:
    std::vector<std::string> texts_from(std::size_t first) const {
        std::vector<std::string> out;
        s.record.lines.for_each_from(first,
                                     [&](const RecordLine& l) { out.push_back(line_text(l, s)); });
        return out;
    }
    bool next() { return game.apply({EventKind::Slijedeci}); }
    // The current player rolls d1 and d2 through the "Roll" button, and the walk runs to its end.
    void throw_dice(int d1, int d2) {
        rng.dice(d1, d2);
        ASSERT_TRUE(game.apply({EventKind::Baci_kocke}));
        walk();
    }
};

// The first line, made at the setup OK: every player in seat order and the cash each starts with.
struct BeginningCase {
    const char* what;
    std::vector<std::string> names; // "" leaves the seat to the computer, under its own name
    std::string line;
    friend std::ostream& operator<<(std::ostream& os, const BeginningCase& c) {
        return os << c.what;
    }
};

class Beginnings : public WalkLinesTest, public ::testing::WithParamInterface<BeginningCase> {};

TEST_P(Beginnings, TheFirstLineNamesThePlayersInSeatOrderAndTheirCash) {
    const BeginningCase& c = GetParam();
    const int n = static_cast<int>(c.names.size());
    ASSERT_TRUE(game.apply({EventKind::Odabir, n}));
    for (int p = 1; p <= n; ++p) {
        if (c.names[p - 1].empty()) {
            ASSERT_TRUE(game.apply({EventKind::Slicica, p}));
        } else {
            ASSERT_TRUE(game.apply({EventKind::Ime_ID, p, c.names[p - 1]}));
        }
    }
    EXPECT_TRUE(s.record.lines.empty()) << "nothing is told before the game begins";
    rng.identity_deck();
    rng.identity_deck();
    ASSERT_TRUE(game.apply({EventKind::Pocetak}));
    EXPECT_EQ(texts_from(0), std::vector<std::string>{c.line});
    EXPECT_EQ(s.record.lines[0].amount, s.Cash[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Seats, Beginnings,
    ::testing::Values(
        BeginningCase{
            "two players", {"Ana", "Bea"}, "Round 1 · The game begins: Ana and Bea, 3500 each."},
        BeginningCase{"a computer in the third seat",
                      {"Ana", "Bea", ""},
                      "Round 1 · The game begins: Ana, Bea and Robot 3, 3000 each."},
        BeginningCase{
            "six players, one named with a č",
            {"Ana", "Bea", "Ivo", "Mirko", "Luča", "Eva"},
            "Round 1 · The game begins: Ana, Bea, Ivo, Mirko, Luča and Eva, 1500 each."}));

// One step of the scripted game: what the players do, and the lines the record gains by it.
struct Step {
    const char* what;
    std::function<void()> play;
    std::vector<std::string> lines;
};

// Two players play five rounds: rolls with and without a double, a third double, tries to leave
// the jail that fail, one that succeeds, a payment out with the walk by the last roll, cards that
// send a token on and to the jail, and the policeman.
TEST_F(WalkLinesTest, AScriptedGameTellsEveryRollAndEveryWalk) {
    start_named({"Ana", "Bea"});
    ASSERT_EQ(texts_from(0),
              std::vector<std::string>{"Round 1 · The game begins: Ana and Bea, 3500 each."});

    const std::vector<Step> steps{
        {"Ana rolls no double and walks onto Roma",
         [&] {
             throw_dice(2, 1);
             ASSERT_TRUE(next());
         },
         {"Round 1 · Ana rolled 2 and 1 and walked to Roma"}},
        {"Bea rolls two doubles, and the third sends her to the jail",
         [&] {
             throw_dice(3, 3);
             throw_dice(4, 4);
             throw_dice(2, 2);
             ASSERT_EQ(s.Position[2], 11);
             ASSERT_EQ(s.Jail_count[2], 4);
             ASSERT_TRUE(next());
         },
         {"Round 1 · Bea rolled 3 and 3, a double, and walked to Hamburg",
          "Round 1 · Bea rolled 4 and 4, a double, and walked to Paris",
          "Round 1 · Bea rolled 2 and 2, a third double, and was sent to the jail",
          "Round 1 · Bea: To the jail! A player threw 3 times the same dices!"}},
        {"Ana lands on Luck and its card sends her to the airport",
         [&] {
             stack(s.Deck1, 7);
             throw_dice(1, 3);
             ASSERT_EQ(s.Position[1], 36);
             ASSERT_TRUE(next());
         },
         {"Round 2 · Ana rolled 1 and 3 and walked to Luck",
          "Round 2 · Ana drew a card and walked to Airport", "Round 2 · Ana: Go to the airport."}},
        {"Bea's first try to leave the jail fails",
         [&] {
             throw_dice(1, 2);
             ASSERT_EQ(s.Position[2], 11);
             ASSERT_TRUE(next());
         },
         {"Round 2 · Bea rolled 1 and 2, no double, and stays in the jail with 2 tries left"}},
        {"Ana lands on Possible and its card sends her to the jail",
         [&] {
             stand_on(1, 30);
             stack(s.Deck2, 11);
             throw_dice(1, 3);
             ASSERT_EQ(s.Position[1], 11);
             ASSERT_EQ(s.Jail_count[1], 4);
             ASSERT_TRUE(next());
         },
         {"Round 3 · Ana rolled 1 and 3 and walked to Possible",
          "Round 3 · Ana drew a card and was sent to the jail",
          "Round 3 · Ana: Go directly to the jail without going through the start."}},
        {"Bea's second try fails",
         [&] {
             throw_dice(5, 6);
             ASSERT_TRUE(next());
         },
         {"Round 3 · Bea rolled 5 and 6, no double, and stays in the jail with 1 try left"}},
        {"Ana throws a double in the jail, walks out and rolls again",
         [&] {
             throw_dice(4, 4);
             throw_dice(1, 2);
             ASSERT_EQ(s.Jail_count[1], 0);
             ASSERT_TRUE(next());
         },
         {"Round 4 · Ana rolled 4 and 4, a double, left the jail and walked to Glasgow",
          "Round 4 · Ana rolled 1 and 2 and walked to Brisbane"}},
        {"Bea's last try fails, and she may not pass the turn",
         [&] {
             throw_dice(6, 5);
             ASSERT_EQ(s.Jail_count[2], 1);
             ASSERT_FALSE(game.can_click(Control::Baci_kocke, 0));
             ASSERT_TRUE(next());
             ASSERT_EQ(s.Current, 2);
         },
         {"Round 4 · Bea rolled 6 and 5, no double, and stays in the jail with no try left",
          "Round 4 · Bea: Player Bea has to go out from the jail!"}},
        {"Bea pays to leave the jail and walks by her last roll",
         [&] {
             ASSERT_TRUE(game.apply({EventKind::Slika_ID, 2}));
             ASSERT_TRUE(game.apply({EventKind::Posao_op, 6}));
             ASSERT_TRUE(game.apply({EventKind::Prihvati_p}));
             walk();
             ASSERT_EQ(s.Position[2], 22);
             ASSERT_TRUE(next());
         },
         {"Round 4 · Bea: paid 50 to leave the jail",
          "Round 4 · Bea walked out of the jail to Brisbane by the last roll, 11"}},
        {"the policeman sends Ana to the jail",
         [&] {
             stand_on(1, 28);
             throw_dice(2, 1);
             ASSERT_EQ(s.Position[1], 11);
         },
         {"Round 5 · Ana rolled 2 and 1 and walked to the policeman",
          "Round 5 · Ana met the policeman and was sent to the jail",
          "Round 5 · Ana: A policeman put a player in a jail."}},
    };

    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::size_t before = s.record.lines.size();
        step.play();
        if (::testing::Test::HasFatalFailure()) return;
        expect_sound();
        EXPECT_EQ(texts_from(before), step.lines);
    }

    // The words of a line without its round, as a screen reader says them.
    EXPECT_EQ(line_words(s.record.lines[1], s), "Ana rolled 2 and 1 and walked to Roma");
    EXPECT_EQ(line_words(s.record.lines[0], s), "The game begins: Ana and Bea, 3500 each.");
    EXPECT_EQ(line_words(s.record.lines.back(), s), "Ana: A policeman put a player in a jail.");
}

// Every card that moves a token: where the line says it went, between the roll and the card's
// message.
struct CardWalkCase {
    const char* what;
    int deck;
    int card;
    int from; // the token rolls 1 and 2 from here onto a card square, 3 ahead
    std::string roll;
    std::string walk;
    friend std::ostream& operator<<(std::ostream& os, const CardWalkCase& c) {
        return os << c.what;
    }
};

class CardWalks : public WalkLinesTest, public ::testing::WithParamInterface<CardWalkCase> {};

TEST_P(CardWalks, AMovementCardTellsWhereItSentThePlayer) {
    const CardWalkCase& c = GetParam();
    start_named({"Ana", "Bea"});
    stack(c.deck == 1 ? s.Deck1 : s.Deck2, c.card);
    stand_on(1, c.from);
    const std::size_t before = s.record.lines.size();
    rng.dice(1, 2);
    ASSERT_TRUE(game.apply({EventKind::Baci_kocke}));
    EXPECT_EQ(texts_from(before),
              std::vector<std::string>{"Round 1 · Ana rolled 1 and 2 and walked to " + c.roll});
    // The card's walk is told as it starts, before the card's message.
    const int card_square = c.from + 3;
    while (s.timer_interval != 0 && s.Position[1] == card_square)
        game.Timer1_Timer();
    ASSERT_NE(s.timer_interval, 0) << "the card's walk has begun";
    const std::vector<std::string> lines = texts_from(before);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Round 1 · Ana drew a card and " + c.walk);
    EXPECT_EQ(s.record.lines[before + 2].kind, LineKind::Message) << lines[2];
    walk();
    expect_sound();
}

INSTANTIATE_TEST_SUITE_P(
    Decks, CardWalks,
    ::testing::Values(
        CardWalkCase{"three steps back", 1, 3, 5, "Luck", "walked back to the property tax"},
        CardWalkCase{"to the airport", 1, 7, 5, "Luck", "walked to Airport"},
        CardWalkCase{"to the jail from deck 1", 1, 8, 20, "Luck", "was sent to the jail"},
        CardWalkCase{"a trip round the start to Lyon", 1, 13, 34, "Luck", "walked to Lyon"},
        CardWalkCase{"to the start", 1, 14, 5, "Luck", "walked to the start"},
        CardWalkCase{"back round the start to Milano", 2, 6, 31, "Possible",
                     "walked back to Milano"},
        CardWalkCase{"to the start from deck 2", 2, 7, 15, "Possible", "walked to the start"},
        CardWalkCase{"to the jail from deck 2", 2, 11, 31, "Possible", "was sent to the jail"}));

// A seeded game: each roll the game takes adds its own line, with the dice and the square the
// token stands on after it, and a refused roll adds none.
TEST(WalkLines, EveryRollOfASeededGameHasItsLine) {
    NullView view;
    SeededRandom rng(11);
    TestGame g(view, rng);
    g.apply({EventKind::Odabir, 4});
    g.apply({EventKind::Pocetak});
    const GameState& st = g.state();
    int rolls = 0;
    for (int turn = 0; turn < 120 && !g.standing_still(); ++turn) {
        for (int tries = 0; tries < 3; ++tries) {
            const std::size_t before = st.record.lines.size();
            if (!g.apply({EventKind::Baci_kocke})) {
                EXPECT_EQ(st.record.lines.size(), before) << "a refused roll tells nothing";
                break;
            }
            ++rolls;
            ASSERT_GT(st.record.lines.size(), before);
            const RecordLine& l = st.record.lines[before];
            ASSERT_TRUE(l.kind == LineKind::Rolled || l.kind == LineKind::RolledOutOfJail ||
                        l.kind == LineKind::ThirdDouble || l.kind == LineKind::StaysInJail)
                << line_text(l, st);
            EXPECT_EQ(l.actor, st.Current);
            EXPECT_EQ(l.die1 + l.die2, st.Dice_sum);
            EXPECT_EQ(l.square, st.Position[st.Current]) << line_text(l, st);
            if (l.kind == LineKind::StaysInJail) {
                EXPECT_NE(l.die1, l.die2) << line_text(l, st);
            }
            if (l.kind == LineKind::RolledOutOfJail || l.kind == LineKind::ThirdDouble) {
                EXPECT_EQ(l.die1, l.die2) << line_text(l, st);
            }
            while (st.timer_interval != 0)
                g.apply({EventKind::Timer1});
        }
        // Debts and the jail are left to stand: a refused "Next" ends the game's turns here.
        if (!g.apply({EventKind::Slijedeci})) break;
    }
    EXPECT_GT(rolls, 20);
}

} // namespace velkaran::testing
