// Business eligibility: opening the panel, which squares a player may choose, which options apply.
#include <ostream>

#include "business_fixture.h"

namespace velkaran::testing {

using BusinessOpening = BusinessTest;

// Dug_l shows the sum of what player 2 owes: 150 to the bank plus 40 to player 3 gives 190.
// Reopening for player 3 redraws every caption for him, with 3000 in cash and no debt.
TEST_F(BusinessOpening, ShowsThePlayersPictureNameCashAndDebtTotal) {
    begin(3);
    set_cash(2, 1234);
    s.Debt[bank][2] = 150;
    s.Debt[3][2] = 40;
    ASSERT_TRUE(open(2));
    EXPECT_TRUE(panel_shown());
    EXPECT_EQ(s.Dialog_player, 2);
    EXPECT_EQ(view.picture(Control::Vlasnik_p), (Picture{Control::Slika_ID, 2}));
    EXPECT_EQ(view.caption(Control::Ime_l), " Player 2");
    EXPECT_EQ(view.caption(Control::Gotovina_l), " 1234");
    EXPECT_EQ(view.caption(Control::Dug_l), " 190");

    ASSERT_TRUE(open(3));
    EXPECT_EQ(s.Dialog_player, 3);
    EXPECT_EQ(view.picture(Control::Vlasnik_p), (Picture{Control::Slika_ID, 3}));
    EXPECT_EQ(view.caption(Control::Gotovina_l), " 3000");
    EXPECT_EQ(view.caption(Control::Dug_l), " 0");
}

// Reopening the panel drops the chosen square and its caption, so only option 5 stays enabled:
// options 1 to 4 refuse a click and the amount field stays hidden.
TEST_F(BusinessOpening, ClearsTheChosenSquareAndLeavesOnlyBankruptcyOpen) {
    begin(3);
    s.Owner[2] = offered;
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(2));
    ASSERT_EQ(view.caption(Control::Odabir_terena), " Milano      ");
    ASSERT_EQ(options(), "15");

    ASSERT_TRUE(open(2));
    EXPECT_EQ(view.caption(Control::Odabir_terena), "");
    EXPECT_EQ(s.chosen_square, 0);
    EXPECT_EQ(options(), "5");
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(select(i)) << "option " << i;
    EXPECT_FALSE(view.visible(Control::Cifra));
}

// After one timer tick the token is still walking and the timer still runs, and that is what makes
// the panel refuse to open.
TEST_F(BusinessOpening, IsRefusedWhileATokenWalks) {
    begin(3);
    ASSERT_TRUE(game.apply({EventKind::Slijedeci}));
    rng.dice(2, 3);
    ASSERT_TRUE(game.apply({EventKind::Baci_kocke}));
    game.Timer1_Timer();
    ASSERT_NE(s.timer_interval, 0);
    EXPECT_FALSE(open(2));
    // Even a call that bypasses the disabled panels opens nothing while the timer runs.
    game.Slika_ID_Click(2);
    EXPECT_FALSE(panel_shown());
    EXPECT_EQ(s.Dialog_player, 0);
}

// A jailed player, with Jail_count above 0, gets option 6 with the exit licence or with at least
// 50 in cash; for example, with count 1 and no licence, 50 opens it and 49 does not.
struct JailCase {
    int jail_count;
    int licence;
    Amount cash;
    bool exit_open;
};

class JailExitOption : public BusinessTest, public ::testing::WithParamInterface<JailCase> {};

// The expected strings list the enabled option numbers; with no square chosen that is 5 alone, or
// 5 and 6 when the exit is open.
TEST_P(JailExitOption, OpenOnlyToAJailedPlayerWithTheLicenceOrFifty) {
    const JailCase c = GetParam();
    begin(3);
    s.Jail_count[2] = c.jail_count;
    s.Exit_card[2] = c.licence;
    set_cash(2, c.cash);
    ASSERT_TRUE(open(2));
    EXPECT_EQ(options(), c.exit_open ? "56" : "5");
}

INSTANTIATE_TEST_SUITE_P(Table, JailExitOption,
                         ::testing::Values(JailCase{0, 1, 3000, false}, JailCase{0, 0, 3000, false},
                                           JailCase{4, 1, 0, true}, JailCase{3, 1, 0, true},
                                           JailCase{2, 0, 50, true}, JailCase{1, 0, 50, true},
                                           JailCase{1, 0, 49, false}, JailCase{4, 0, 49, false},
                                           JailCase{1, 1, 0, true}));

// The panel's player is 2 in a game of 3; player 3 is "another player".
struct SquareCase {
    const char* what;
    // Holdings laid before the panel opens; entries read square, owner, then optionally buildings
    // and mortgage flag.
    std::vector<Holding> board;
    Amount cash;
    int square;
    // Redeeming an own mortgaged contract needs 55 % of its price in cash, truncated: 60 gives 33,
    // 150 gives 82.5 and so 82, 350 gives 192 and 400 gives 220; one less makes the square
    // unselectable.
    bool selectable;
    friend std::ostream& operator<<(std::ostream& os, const SquareCase& c) { return os << c.what; }
};

class SquareRule : public BusinessTest, public ::testing::WithParamInterface<SquareCase> {};

// A selectable square becomes the chosen one and shows its padded name without a beep; an
// unselectable one leaves no choice, an empty caption and exactly one extra beep.
TEST_P(SquareRule, DecidesWhetherTheFlagChoosesTheSquare) {
    const SquareCase& c = GetParam();
    begin(3);
    lay(c.board);
    set_cash(2, c.cash);
    ASSERT_TRUE(open(2));
    // Own cities level with their mates need no cash, but a city behind its mates needs the house
    // price, 100 in group 3, and one behind a hotel needs 500, five times that. Another player's
    // or an offered city is refused once its country has a building.
    EXPECT_EQ(s.Selectable[c.square], c.selectable ? 1 : 0);

    const int beeps = view.beeps;
    ASSERT_TRUE(choose(c.square));
    if (c.selectable) {
        EXPECT_EQ(s.chosen_square, c.square);
        EXPECT_EQ(view.caption(Control::Odabir_terena), std::string(" ").append(padded_name(c.square)));
        EXPECT_EQ(view.beeps, beeps);
    } else {
        EXPECT_EQ(s.chosen_square, 0);
        EXPECT_EQ(view.caption(Control::Odabir_terena), "");
        EXPECT_EQ(view.beeps, beeps + 1);
    }
}

// Group 3 is Lyon 12, Nice 14, Paris 15 (house 100); Milano 2 costs 60, Current 13 costs 150,
// Zadar 38 costs 350, Zagreb 40 costs 400; redemption is 55 % of the price, truncated.
INSTANTIATE_TEST_SUITE_P(
    Table, SquareRule,
    ::testing::Values(
        SquareCase{"bank_city", {}, 3000, 2, false},
        SquareCase{"bank_facility", {}, 3000, 16, false},
        SquareCase{"own_bare_city", {{12, 2}}, 0, 12, true},
        SquareCase{"own_city_level_with_mates", {{12, 2, 2}, {14, 2, 2}, {15, 2, 2}}, 0, 14, true},
        SquareCase{"own_city_behind_mates_with_house_price",
                   {{12, 2, 1}, {14, 2, 1}, {15, 2}},
                   100,
                   15,
                   true},
        SquareCase{"own_city_behind_mates_short_of_house_price",
                   {{12, 2, 1}, {14, 2, 1}, {15, 2}},
                   99,
                   15,
                   false},
        SquareCase{"own_city_behind_a_hotel_with_five_houses",
                   {{12, 2, 5}, {14, 2, 4}, {15, 2, 4}},
                   500,
                   14,
                   true},
        SquareCase{"own_city_behind_a_hotel_short_of_five_houses",
                   {{12, 2, 5}, {14, 2, 4}, {15, 2, 4}},
                   499,
                   14,
                   false},
        SquareCase{"own_mortgaged_60_with_33", {{2, 2, 0, 1}}, 33, 2, true},
        SquareCase{"own_mortgaged_60_with_32", {{2, 2, 0, 1}}, 32, 2, false},
        SquareCase{"own_mortgaged_150_with_82", {{13, 2, 0, 1}}, 82, 13, true},
        SquareCase{"own_mortgaged_150_with_81", {{13, 2, 0, 1}}, 81, 13, false},
        SquareCase{"own_mortgaged_350_with_192", {{38, 2, 0, 1}}, 192, 38, true},
        SquareCase{"own_mortgaged_350_with_191", {{38, 2, 0, 1}}, 191, 38, false},
        SquareCase{"own_mortgaged_400_with_220", {{40, 2, 0, 1}}, 220, 40, true},
        SquareCase{"own_mortgaged_400_with_219", {{40, 2, 0, 1}}, 219, 40, false},
        SquareCase{"anothers_mortgaged_with_no_cash", {{40, 3, 0, 1}}, 0, 40, true},
        SquareCase{"offered_mortgaged_with_no_cash", {{13, offered, 0, 1}}, 0, 13, true},
        SquareCase{"anothers_bare_country", {{12, 3}, {14, 3}}, 0, 12, true},
        SquareCase{"anothers_city_whose_mate_has_a_house",
                   {{12, 3, 1}, {14, 3, 1}, {15, 3}},
                   3000,
                   15,
                   false},
        SquareCase{
            "anothers_city_with_a_house", {{12, 3, 1}, {14, 3, 1}, {15, 3, 1}}, 3000, 12, false},
        SquareCase{"offered_bare_city", {{12, offered}}, 0, 12, true},
        SquareCase{"offered_city_in_a_built_country",
                   {{12, offered, 2}, {14, offered, 2}, {15, offered, 2}},
                   3000,
                   14,
                   false},
        SquareCase{"anothers_facility", {{16, 3}}, 0, 16, true},
        SquareCase{"own_facility", {{16, 2}}, 0, 16, true}),
    [](const auto& info) { return std::string(info.param.what); });

// Checked on player 1's panel over the default board: each of the twelve is 0.
TEST_F(BusinessOpening, SquaresWithoutAContractAreNeverSelectable) {
    begin(3);
    ASSERT_TRUE(open(1));
    for (int q : {1, 3, 5, 8, 11, 18, 21, 23, 31, 34, 37, 39})
        EXPECT_EQ(s.Selectable[q], 0) << "square " << q;
}

// The panel's player is 2 in a game of 3 with plenty of cash unless a case says otherwise.
struct OptionsCase {
    const char* what;
    std::vector<Holding> board;
    Amount cash;
    int square;
    // Enabled option numbers as digits, as in the other tables.
    const char* options;
    friend std::ostream& operator<<(std::ostream& os, const OptionsCase& c) { return os << c.what; }
};

class OptionsOfASquare : public BusinessTest, public ::testing::WithParamInterface<OptionsCase> {};

// In these rows 1 and 5 go with offered or another's contracts, and also with one's own mortgaged
// one. 2 needs the whole country owned, none of it mortgaged, the square not ahead of its mates
// and cash for the next building. 3 needs buildings on a city not behind its mates, and 4 shows
// only while the country bears no building.
TEST_P(OptionsOfASquare, EnableWhatAppliesToTheChosenSquare) {
    const OptionsCase& c = GetParam();
    begin(3);
    lay(c.board);
    set_cash(2, c.cash);
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(c.square));
    ASSERT_EQ(s.chosen_square, c.square);
    EXPECT_EQ(options(), c.options);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionsOfASquare,
    ::testing::Values(
        OptionsCase{"offered_city", {{2, offered}}, 3000, 2, "15"},
        OptionsCase{"anothers_bare_city", {{20, 3}}, 3000, 20, "15"},
        OptionsCase{"anothers_mortgaged_utility", {{13, 3, 0, 1}}, 3000, 13, "15"},
        OptionsCase{"own_mortgaged_city_redeemable", {{2, 2, 0, 1}}, 33, 2, "15"},
        OptionsCase{"own_facility", {{16, 2}}, 3000, 16, "45"},
        OptionsCase{"own_utility", {{29, 2}}, 3000, 29, "45"},
        OptionsCase{"own_city_of_a_split_country", {{12, 2}, {14, 3}}, 3000, 12, "45"},
        OptionsCase{"own_bare_whole_country", {{12, 2}, {14, 2}, {15, 2}}, 3000, 15, "245"},
        OptionsCase{
            "own_whole_country_short_of_a_house", {{12, 2}, {14, 2}, {15, 2}}, 99, 15, "45"},
        OptionsCase{"own_whole_country_with_a_mortgaged_mate",
                    {{12, 2, 0, 1}, {14, 2}, {15, 2}},
                    3000,
                    15,
                    "45"},
        OptionsCase{"one_one_zero_the_bare_city", {{12, 2, 1}, {14, 2, 1}, {15, 2}}, 100, 15, "25"},
        OptionsCase{
            "one_one_zero_first_built_city", {{12, 2, 1}, {14, 2, 1}, {15, 2}}, 3000, 12, "35"},
        OptionsCase{
            "one_one_zero_second_built_city", {{12, 2, 1}, {14, 2, 1}, {15, 2}}, 3000, 14, "35"},
        OptionsCase{"four_four_four_with_the_hotel_price",
                    {{12, 2, 4}, {14, 2, 4}, {15, 2, 4}},
                    500,
                    12,
                    "235"},
        OptionsCase{"four_four_four_short_of_the_hotel_price",
                    {{12, 2, 4}, {14, 2, 4}, {15, 2, 4}},
                    499,
                    12,
                    "35"},
        OptionsCase{"hotel_sells_first", {{12, 2, 5}, {14, 2, 4}, {15, 2, 4}}, 3000, 12, "35"},
        OptionsCase{
            "four_houses_beside_a_hotel", {{12, 2, 5}, {14, 2, 4}, {15, 2, 4}}, 3000, 14, "25"}),
    [](const auto& info) { return std::string(info.param.what); });

// The jail exit, option 6, stays beside the chosen square's options, giving 1, 5 and 6.
TEST_F(BusinessOpening, AJailedPlayerKeepsTheExitBesideTheSquaresOptions) {
    begin(3);
    lay({{2, offered}});
    s.Jail_count[2] = 3;
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(2));
    EXPECT_EQ(options(), "156");
}

using ChoosingASquare = BusinessTest;

// Choosing another square resets selected_option to 0, unchecks all six options and hides the
// amount field, then enables the new square's options.
TEST_F(ChoosingASquare, ASecondFlagReplacesTheFirstAndClearsTheOption) {
    begin(3);
    lay({{2, offered}, {4, 3}});
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(2));
    ASSERT_TRUE(select(1));
    ASSERT_TRUE(view.value(Control::Posao_op, 1));
    ASSERT_TRUE(view.visible(Control::Cifra));

    ASSERT_TRUE(choose(4));
    EXPECT_EQ(s.chosen_square, 4);
    EXPECT_EQ(view.caption(Control::Odabir_terena), " Roma        ");
    EXPECT_EQ(s.selected_option, 0);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(view.value(Control::Posao_op, i)) << i;
    EXPECT_FALSE(view.visible(Control::Cifra));
    EXPECT_EQ(options(), "15");
}

// Each flag click while the panel is hidden beeps once, two in all, and records no choice.
TEST_F(ChoosingASquare, AFlagWhileThePanelIsHiddenBeepsAndChoosesNothing) {
    begin(3);
    lay({{2, offered}, {13, offered}});
    ASSERT_FALSE(panel_shown());
    const int beeps = view.beeps;
    ASSERT_TRUE(choose(2));
    ASSERT_TRUE(choose(13));
    EXPECT_EQ(view.beeps, beeps + 2);
    EXPECT_EQ(s.chosen_square, 0);
    EXPECT_EQ(view.caption(Control::Odabir_terena), "");
}

// An unselectable flag beeps but leaves the earlier choice, its caption, the checked option 1 and
// the enabled options as they were.
TEST_F(ChoosingASquare, AnUnselectableFlagBeepsAndKeepsTheChoiceAndTheOption) {
    begin(3);
    lay({{2, offered}});
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(2));
    ASSERT_TRUE(select(1));
    const int beeps = view.beeps;

    ASSERT_TRUE(choose(4)); // Roma is the bank's
    ASSERT_TRUE(choose(6)); // so is the highway
    EXPECT_EQ(view.beeps, beeps + 2);
    EXPECT_EQ(s.chosen_square, 2);
    EXPECT_EQ(view.caption(Control::Odabir_terena), " Milano      ");
    EXPECT_EQ(s.selected_option, 1);
    EXPECT_TRUE(view.value(Control::Posao_op, 1));
    EXPECT_EQ(options(), "15");
}

// Owner-marker clicks never choose and never beep, whether the panel is hidden, the square is
// selectable or it is the bank's; they only set Info_square, which ends on the last one clicked,
// 6.
TEST_F(ChoosingASquare, OwnerMarkersNeverBeepAndNeverChoose) {
    begin(3);
    lay({{2, offered}, {4, offered}});
    const int beeps = view.beeps;
    ASSERT_TRUE(game.apply({EventKind::Vlasnik, 2})); // panel hidden
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(game.apply({EventKind::Vlasnik, 4})); // selectable, but a marker only informs
    EXPECT_EQ(s.chosen_square, 0);
    ASSERT_TRUE(choose(2));
    ASSERT_TRUE(game.apply({EventKind::Vlasnik, 4}));
    ASSERT_TRUE(game.apply({EventKind::Vlasnik, 6})); // the bank's
    EXPECT_EQ(view.beeps, beeps);
    EXPECT_EQ(s.chosen_square, 2);
    EXPECT_EQ(view.caption(Control::Odabir_terena), " Milano      ");
    EXPECT_EQ(s.Info_square, 6);
}

} // namespace velkaran::testing
