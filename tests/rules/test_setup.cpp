// Start-up and a new game: the load, the number of players, the names, the money and the shuffle.
#include <algorithm>

#include "game_access.h"
#include "play.h"

namespace velkaran::testing {

namespace {

using SetupTest = PlayTest;

// Slot 0 stays 0 and the cards fill slots 1 onward in the given order, matching the 1-based decks
// in the game state. Any slot not reached keeps 0.
std::array<int, 15> deck_of(std::initializer_list<int> cards) {
    std::array<int, 15> deck{};
    int i = 1;
    for (int c : cards) deck[i++] = c;
    return deck;
}

// Slots 1 to 14 are copied, sorted, and compared with 1 to 14. A repeated card or a leftover 0
// makes the comparison fail.
bool is_permutation_of_1_to_14(const std::array<int, 15>& deck) {
    std::array<int, 14> sorted{};
    std::copy(deck.begin() + 1, deck.end(), sorted.begin());
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 14; ++i)
        if (sorted[i] != i + 1) return false;
    return true;
}

// Right after the game loads, nothing but the board and the setup panel is visible. Every token
// stands on square 1, both dice are blank, no player count is set, and the timer is stopped.
TEST_F(SetupTest, LoadShowsOnlyTheBoardAndTheSetupPanel) {
    EXPECT_EQ(view.window, (std::pair{2085, -100}));
    EXPECT_TRUE(view.visible(Control::Picture3));
    for (Control c : {Control::Pocetak, Control::Picture2, Control::Poruke, Control::Posao_podloga,
                      Control::Info_terena, Control::Info_sredstva, Control::Info_VS})
        EXPECT_FALSE(view.visible(c)) << control_name(c);
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(view.visible(Control::Picture1, p));
        EXPECT_FALSE(view.enabled(Control::Picture1, p));
        EXPECT_FALSE(view.visible(Control::Slicica, p));
        EXPECT_FALSE(view.visible(Control::Ime_ID, p));
        EXPECT_FALSE(view.visible(Control::Igrac, p));
        EXPECT_EQ(s.Position[p], 1);
        EXPECT_EQ(token(p), square_point(p, 1));
    }
    for (int i = 2; i <= 6; ++i) EXPECT_FALSE(view.value(Control::Odabir, i)) << i;
    for (int i = 0; i <= 5; ++i) {
        EXPECT_FALSE(view.visible(Control::Objekti_h, i));
        EXPECT_FALSE(view.visible(Control::Objekti_v, i));
    }
    for (int i = 0; i <= 6; ++i) EXPECT_FALSE(view.visible(Control::Vlasnik_im, i));
    EXPECT_FALSE(view.visible(Control::Hipot_im, 0));
    EXPECT_FALSE(view.visible(Control::Hipot_im, 1));
    EXPECT_EQ(view.picture(Control::Prva_kocka), (Picture{Control::Prazna_kocka, 0}));
    EXPECT_EQ(view.picture(Control::Druga_kocka), (Picture{Control::Prazna_kocka, 0}));
    EXPECT_EQ(s.Players, 0);
    EXPECT_EQ(s.Current, 1);
    EXPECT_EQ(s.Direction, 0);
    EXPECT_EQ(s.Game_on, 0);
    EXPECT_EQ(s.timer_interval, 0);
    // OK cannot be pressed before a number is chosen.
    EXPECT_FALSE(game.apply({EventKind::Pocetak}));
}

// The counts go 2, then 6, then 4, so the fields are checked both when the count grows and when it
// shrinks.
TEST_F(SetupTest, ChoosingANumberShowsThatManyNameFieldsAndOk) {
    for (int n : {2, 6, 4}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(game.apply({EventKind::Odabir, n}));
        EXPECT_EQ(s.Players, n);
        EXPECT_TRUE(view.visible(Control::Pocetak));
        for (int p = 1; p <= 6; ++p) {
            EXPECT_EQ(view.visible(Control::Ime_ID, p), p <= n) << p;
            EXPECT_EQ(view.visible(Control::Slicica, p), p <= n) << p;
        }
    }
}

struct MoneyCase {
    int players;
    int money;
};

class StartingMoneyTest : public SetupTest, public ::testing::WithParamInterface<MoneyCase> {};

// Players in the game start with their cash and capital equal to the table's money. Seats outside
// the game hold 0 and show no panel. The capital caption carries a leading space before the
// number.
TEST_P(StartingMoneyTest, EveryPlayerStartsWithTheMoneyOfTheTable) {
    const MoneyCase c = GetParam();
    start(c.players);
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        const bool in_game = p <= c.players;
        EXPECT_EQ(s.Cash[p], in_game ? c.money : 0);
        EXPECT_EQ(s.Capital[p], in_game ? c.money : 0);
        EXPECT_EQ(view.visible(Control::Picture1, p), in_game);
        EXPECT_EQ(view.visible(Control::Igrac, p), in_game);
        if (in_game) {
            EXPECT_EQ(view.caption(Control::Kapital_l, p), std::string(" ").append(std::to_string(c.money)));
        }
    }
    expect_sound();
}

// The table's money starts at 3500 for two players and falls by 500 for each extra player, down to
// 1500 for six.
INSTANTIATE_TEST_SUITE_P(Players, StartingMoneyTest,
                         ::testing::Values(MoneyCase{2, 3500}, MoneyCase{3, 3000},
                                           MoneyCase{4, 2500}, MoneyCase{5, 2000},
                                           MoneyCase{6, 1500}));

// After OK the player panels are shown but disabled. Only the roll is offered, the message is
// empty, and all per-player and per-square counters start at 0.
TEST_F(SetupTest, AfterOkThePanelsAreShownButDisabledAndPlayerOneMayRoll) {
    start(2);
    EXPECT_FALSE(view.visible(Control::Picture3));
    for (int p = 1; p <= 2; ++p) {
        EXPECT_TRUE(view.visible(Control::Picture1, p)) << p;
        EXPECT_FALSE(view.enabled(Control::Picture1, p)) << p;
        EXPECT_FALSE(game.can_click(Control::Slika_ID, p)) << p;
    }
    EXPECT_TRUE(view.visible(Control::Picture2));
    EXPECT_TRUE(view.visible(Control::Baci_kocke));
    EXPECT_FALSE(view.visible(Control::Slijedeci));
    EXPECT_TRUE(view.visible(Control::Poruke));
    EXPECT_EQ(message(), "");
    EXPECT_EQ(view.picture(Control::Prva_kocka), (Picture{Control::Prazna_kocka, 0}));
    EXPECT_EQ(view.picture(Control::Druga_kocka), (Picture{Control::Prazna_kocka, 0}));
    EXPECT_EQ(view.picture(Control::Slika_tekuceg), (Picture{Control::Slika_ID, 1}));
    EXPECT_EQ(view.caption(Control::Ime_tekuceg), view.caption(Control::Ime, 1));
    EXPECT_EQ(s.Game_on, 1);
    EXPECT_EQ(s.Info_square, 0);
    EXPECT_EQ(s.Current, 1);
    EXPECT_EQ(s.Rolls, 0);
    for (int q = 1; q <= 40; ++q) EXPECT_EQ(s.Buildings[q], 0) << q;
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(s.Jail_count[p], 0);
        EXPECT_EQ(s.Exit_card[p], 0);
        EXPECT_EQ(s.Bankrupt[p], 0);
        EXPECT_EQ(token(p), square_point(p, 1));
    }
    EXPECT_EQ(game.Debts_outstanding(), 0);
    EXPECT_TRUE(game.can_click(Control::Baci_kocke, 0));
    expect_sound();
}

// Each name is trimmed and gets one leading space. Names that are empty or all spaces become "
// Igrač n" for their seat instead of the preset " Player n".
TEST_F(SetupTest, NamesAreTrimmedAndEmptyOnesReplaced) {
    ASSERT_TRUE(game.apply({EventKind::Odabir, 6}));
    const std::pair<const char*, const char*> rows[] = {
        {"  Ann  ", " Ann"},  {"", " Igrač 2"},   {"Bo b", " Bo b"},
        {"  ", " Igrač 4"}, {"Ema", " Ema"}, {"        ", " Igrač 6"},
    };
    for (int p = 1; p <= 6; ++p)
        ASSERT_TRUE(game.apply({EventKind::Ime_ID, p, rows[p - 1].first}));
    rng.identity_deck();
    rng.identity_deck();
    ASSERT_TRUE(game.apply({EventKind::Pocetak}));
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(view.caption(Control::Ime, p), rows[p - 1].second) << p;
    EXPECT_EQ(view.caption(Control::Ime_tekuceg), " Ann");
    // "č" is one character, two bytes in UTF-8.
    EXPECT_EQ(std::string(" Igrač 2").size(), 9u);
    expect_sound();
}

// Fields nobody typed into keep the preset name, which also gets the leading space.
TEST_F(SetupTest, UntouchedFieldsKeepTheirPresetNames) {
    start(3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(view.caption(Control::Ime, p), " Player " + std::to_string(p)) << p;
}

// Names typed for seats 4 and 5 before the count drops to three are ignored. Typing into a hidden
// field is refused, and those seats end with empty captions and no money.
TEST_F(SetupTest, ChoosingFiveThenThreeIgnoresTheHiddenFields) {
    ASSERT_TRUE(game.apply({EventKind::Odabir, 5}));
    ASSERT_TRUE(game.apply({EventKind::Ime_ID, 4, "Dora"}));
    ASSERT_TRUE(game.apply({EventKind::Ime_ID, 5, "Eva"}));
    ASSERT_TRUE(game.apply({EventKind::Odabir, 3}));
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(view.visible(Control::Ime_ID, p), p <= 3) << p;
        EXPECT_EQ(view.visible(Control::Slicica, p), p <= 3) << p;
    }
    EXPECT_FALSE(game.apply({EventKind::Ime_ID, 4, "Dora2"}));
    rng.identity_deck();
    rng.identity_deck();
    ASSERT_TRUE(game.apply({EventKind::Pocetak}));
    EXPECT_EQ(s.Players, 3);
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(s.Cash[p], p <= 3 ? 3000 : 0);
        EXPECT_EQ(view.visible(Control::Picture1, p), p <= 3);
        EXPECT_EQ(view.visible(Control::Igrac, p), p <= 3);
    }
    EXPECT_EQ(view.caption(Control::Ime, 4), "");
    EXPECT_EQ(view.caption(Control::Ime, 5), "");
    expect_sound();
}

// The shuffle: card c goes to slot floor(14 r) + 1, or to the next free slot after it.
TEST_F(SetupTest, AllZeroNumbersDealBothDecksInOrder) {
    // Each deck takes 14 numbers, so 28 are queued. With all of them 0, every card aims at slot 1:
    // card 1 takes slot 1, card 2 finds it taken and moves to slot 2, and so on, leaving both
    // decks in order. pending() at 0 shows exactly 28 numbers were drawn.
    game.Odabir_Click(2);
    for (int i = 0; i < 28; ++i) rng.push(0.0);
    game.Pocetak_Click();
    const auto in_order = deck_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    EXPECT_EQ(s.Deck1, in_order);
    EXPECT_EQ(s.Deck2, in_order);
    EXPECT_EQ(rng.pending(), 0u);
}

TEST_F(SetupTest, ACardWhoseSlotIsTakenGoesToTheNextFreeOneAndFourteenWrapsToOne) {
    game.Odabir_Click(2);
    // Deck 1: 1 -> 3; 2 -> 3 taken -> 4; 3 -> 14; 4 -> 14 taken -> 1; 5 -> 1, 2;
    // 6 -> 2..4 taken -> 5; 7 to 14 -> 14, 1..5 taken -> 6 to 13.
    for (int k : {3, 3, 14, 14, 1, 2, 14, 14, 14, 14, 14, 14, 14, 14}) rng.push(ScriptedRandom::slot(k));
    // Deck 2: 1 -> 14; 2 to 14 -> 14 taken -> 1, 2, ... 13.
    for (int i = 0; i < 14; ++i) rng.push(ScriptedRandom::slot(14));
    game.Pocetak_Click();
    // The arrays are indexed by slot, so the expectation lists the card in each slot. For example,
    // slot 3 holds card 1 and slot 14 holds card 3.
    EXPECT_EQ(s.Deck1, deck_of({4, 5, 1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3}));
    EXPECT_EQ(s.Deck2, deck_of({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1}));
    expect_sound();
}

// floor(14 × 0.9999999) is 13, so card 1 goes to slot 14. floor(14 × (13/14 + 1e-9)) is also 13,
// so card 2 aims at the taken slot 14 and wraps to slot 1. Just below 13/14, floor gives 12, so
// card 3 goes to slot 13. The 11 zeros then push cards 4 to 14 into slots 2 to 12, and the last 14
// zeros deal deck 2.
TEST_F(SetupTest, TheNumbersJustBelowOneFallInSlotFourteen) {
    game.Odabir_Click(2);
    rng.push(0.9999999);            // card 1 -> 14
    rng.push(13.0 / 14.0 + 1e-9);   // card 2 -> 14 taken -> 1
    rng.push(13.0 / 14.0 - 1e-9);   // card 3 -> 13
    for (int i = 0; i < 11 + 14; ++i) rng.push(0.0);
    game.Pocetak_Click();
    EXPECT_EQ(s.Deck1, deck_of({2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3, 1}));
}

// Each seed runs its own game with four players. Both decks must come out as permutations of 1 to
// 14, and check_invariants must report nothing after the start.
TEST_F(SetupTest, DecksFromAnyGeneratorArePermutations) {
    for (std::uint64_t seed : {1u, 2u, 42u, 2026u, 99991u}) {
        SCOPED_TRACE(seed);
        SeededRandom random(seed);
        RecordingView v;
        TestGame g(v, random);
        g.Odabir_Click(4);
        g.Pocetak_Click();
        EXPECT_TRUE(is_permutation_of_1_to_14(g.state().Deck1));
        EXPECT_TRUE(is_permutation_of_1_to_14(g.state().Deck2));
        EXPECT_TRUE(check_invariants(g).empty());
    }
}

} // namespace

} // namespace velkaran::testing
