// The info panels of a square: city prices and rents, owner and mortgage pictures, one at a time.
#include <array>
#include <ostream>

#include "business_fixture.h"

namespace velkaran::testing {

using InfoPanel = BusinessTest;

// Only the player count is chosen here (Odabir_Click(3)) and the game is not begun. Each of the
// three picture clicks is still taken by apply, yet Info_square stays 0 and no panel or caption is
// filled.
TEST_F(InfoPanel, ShowsNothingBeforeTheGameStarts) {
    game.Odabir_Click(3);
    // Beeps are counted from here, so any sound made by the Odabir click is left out of the
    // comparisons below.
    const int beeps = view.beeps;
    ASSERT_TRUE(game.apply({EventKind::Vlasnik, 2}));
    ASSERT_TRUE(game.apply({EventKind::Nezastava, 16}));
    // The Vlasnik and Nezastava clicks together add exactly one beep. Which of the two beeps is
    // not told apart here.
    EXPECT_EQ(view.beeps, beeps + 1); // the picture chooses nothing: the business panel is closed
    // The flag click adds one more beep, which makes two in all since the count was taken.
    ASSERT_TRUE(game.apply({EventKind::Zastava, 4}));
    EXPECT_EQ(view.beeps, beeps + 2);
    // Info_square 0 means no square's info is shown. Both captions are expected to be the empty
    // string.
    EXPECT_EQ(s.Info_square, 0);
    EXPECT_FALSE(view.visible(Control::Info_terena));
    EXPECT_FALSE(view.visible(Control::Info_sredstva));
    EXPECT_EQ(view.caption(Control::Grad_ID), "");
    EXPECT_EQ(view.caption(Control::Sredstvo_SR), "");
}

// The expected texts are compared exactly as the view holds them, so the leading spaces and the
// padding belong to each expectation.
struct CityCase {
    int square;
    const char* name;
    std::array<const char*, 3> costs; // contract, house, hotel
    std::array<const char*, 7> rents; // ground, group, 1 to 4 houses, hotel
    // Printing only the square lets a failing parameter show up by its square number in the test
    // output.
    friend std::ostream& operator<<(std::ostream& os, const CityCase& c) { return os << c.square; }
};

class CityPanel : public BusinessTest, public ::testing::WithParamInterface<CityCase> {};

// The flag click on a city shows its panel. With no owner and no mortgage after begin(3), both the
// owner picture and the mortgage picture are expected at index 0.
TEST_P(CityPanel, ShowsTheNamePricesAndRents) {
    const CityCase& c = GetParam();
    begin(3);
    ASSERT_TRUE(game.apply({EventKind::Zastava, c.square}));
    EXPECT_TRUE(view.visible(Control::Info_terena));
    EXPECT_EQ(s.Info_square, c.square);
    EXPECT_EQ(view.caption(Control::Grad_ID), c.name);
    EXPECT_EQ(view.picture(Control::Vlasnik_ID), (Picture{Control::Vlasnik_im, 0}));
    EXPECT_EQ(view.picture(Control::Hipoteka_ID), (Picture{Control::Hipot_im, 0}));
    // The controls are listed in the same order as CityCase::costs, so index i pairs each caption
    // with its price.
    const std::array cost_controls{Control::Teren_v, Control::Kuca_v, Control::Hotel_v};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(view.caption(cost_controls[i]), c.costs[i]) << i;
    // These seven controls follow the order of CityCase::rents: ground, group, one to four houses,
    // hotel.
    const std::array rent_controls{Control::Teren_r, Control::Grupa_r, Control::Kuca1_r,
                                   Control::Kuca2_r, Control::Kuca3_r, Control::Kuca4_r,
                                   Control::Hotel_r};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(view.caption(rent_controls[i]), c.rents[i]) << i;
}

// Three cities are checked: the first on the board (2), New York (35) and the last square (40).
INSTANTIATE_TEST_SUITE_P(
    Table, CityPanel,
    ::testing::Values(CityCase{2,
                               " Milano      ",
                               {"  60", "  50", "  250"},
                               {"  2", "  4", "  10", "  30", "  90", "  160", "  250"}},
                      CityCase{35,
                               " New York    ",
                               {"  320", "  200", "  1000"},
                               {"  28", "  56", "  150", "  450", "  1000", "  1200", "  1400"}},
                      CityCase{40,
                               " Zagreb      ",
                               {"  400", "  200", "  1000"},
                               {"  50", "  100", "  200", "  600", "  1400", "  1700", "  2000"}}));

// City, facility and utility squares each use their own panel and controls, so every case names
// the four controls to read as well as the expected name and owner picture.
struct MarkerCase {
    const char* what;
    Holding holding;
    Control panel, name_label, owner_image, mortgage_image;
    const char* name;
    // This is the owner's seat number, which the owner image shows as its picture index. It is 0
    // for a square still offered.
    int owner_picture;
    friend std::ostream& operator<<(std::ostream& os, const MarkerCase& c) { return os << c.what; }
};

class InfoMarkers : public BusinessTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(InfoMarkers, ShowTheOwnerAndMortgageOfTheSquare) {
    const MarkerCase& c = GetParam();
    begin(4);
    // The holding is laid on the board first, and then the owner click on its square opens the
    // panel that matches its kind.
    lay({c.holding});
    ASSERT_TRUE(game.apply({EventKind::Vlasnik, c.holding.square}));
    EXPECT_TRUE(view.visible(c.panel));
    EXPECT_EQ(view.caption(c.name_label), c.name);
    EXPECT_EQ(view.picture(c.owner_image), (Picture{Control::Vlasnik_im, c.owner_picture}));
    // The mortgage picture index is the holding's own mortgaged field. For example, {4, 3, 0, 1}
    // expects index 1.
    EXPECT_EQ(view.picture(c.mortgage_image), (Picture{Control::Hipot_im, c.holding.mortgaged}));
}

INSTANTIATE_TEST_SUITE_P(Table, InfoMarkers,
                         ::testing::Values(MarkerCase{"offered_city",
                                                      {2, offered},
                                                      Control::Info_terena,
                                                      Control::Grad_ID,
                                                      Control::Vlasnik_ID,
                                                      Control::Hipoteka_ID,
                                                      " Milano      ",
                                                      0},
                                           MarkerCase{"mortgaged_city_of_player_3",
                                                      {4, 3, 0, 1},
                                                      Control::Info_terena,
                                                      Control::Grad_ID,
                                                      Control::Vlasnik_ID,
                                                      Control::Hipoteka_ID,
                                                      " Roma        ",
                                                      3},
                                           MarkerCase{"facility_of_player_4",
                                                      {16, 4},
                                                      Control::Info_sredstva,
                                                      Control::Sredstvo_SR,
                                                      Control::Vlasnik_SR,
                                                      Control::Hipoteka_SR,
                                                      " Railway     ",
                                                      4},
                                           MarkerCase{"offered_facility",
                                                      {36, offered},
                                                      Control::Info_sredstva,
                                                      Control::Sredstvo_SR,
                                                      Control::Vlasnik_SR,
                                                      Control::Hipoteka_SR,
                                                      " Airport     ",
                                                      0},
                                           MarkerCase{"mortgaged_utility_of_player_1",
                                                      {29, 1, 0, 1},
                                                      Control::Info_VS,
                                                      Control::Naziv_VS,
                                                      Control::Vlasnik_VS,
                                                      Control::Hipoteka_VS,
                                                      " Water       ",
                                                      1},
                                           MarkerCase{"offered_utility",
                                                      {13, offered},
                                                      Control::Info_VS,
                                                      Control::Naziv_VS,
                                                      Control::Vlasnik_VS,
                                                      Control::Hipoteka_VS,
                                                      " Current     ",
                                                      0}),
                         [](const auto& info) { return std::string(info.param.what); });

// Three kinds of click (flag, unmortgaged picture, owner) land on squares of three panel kinds.
// After each click, only the panel for that square's kind is visible.
TEST_F(InfoPanel, OnlyThePanelOfTheLastSquareShows) {
    begin(3);
    // The lambda reads the visibility in a fixed order: city, facility, utility.
    auto shown = [this] {
        return std::array{view.visible(Control::Info_terena), view.visible(Control::Info_sredstva),
                          view.visible(Control::Info_VS)};
    };
    ASSERT_TRUE(game.apply({EventKind::Zastava, 2}));
    EXPECT_EQ(shown(), (std::array{true, false, false}));
    ASSERT_TRUE(game.apply({EventKind::Nezastava, 6}));
    EXPECT_EQ(shown(), (std::array{false, true, false}));
    ASSERT_TRUE(game.apply({EventKind::Nezastava, 13}));
    EXPECT_EQ(shown(), (std::array{false, false, true}));
    // The owner click on square 40 brings back the city panel and replaces its caption with
    // Zagreb's, so the panel is refilled and not merely shown again.
    ASSERT_TRUE(game.apply({EventKind::Vlasnik, 40}));
    EXPECT_EQ(shown(), (std::array{true, false, false}));
    EXPECT_EQ(view.caption(Control::Grad_ID), " Zagreb      ");
    EXPECT_EQ(s.Info_square, 40);
}

// When player 2's business panel is open, a flag click on player 3's London both shows London's
// info and selects square 20. This differs from the first test, where the panel is closed and
// picture clicks beep.
TEST_F(InfoPanel, AFlagOfASelectableSquareShowsItsPanelAndChoosesItWithoutABeep) {
    begin(3);
    lay({{20, 3}});
    ASSERT_TRUE(open(2));
    // Beeps are counted only after open(2), so just the flag click's sounds are compared.
    const int beeps = view.beeps;
    ASSERT_TRUE(game.apply({EventKind::Zastava, 20}));
    EXPECT_EQ(view.beeps, beeps);
    EXPECT_EQ(view.caption(Control::Grad_ID), " London      ");
    EXPECT_EQ(view.picture(Control::Vlasnik_ID), (Picture{Control::Vlasnik_im, 3}));
    // chosen_square is where the open business panel keeps the square picked by the click.
    EXPECT_EQ(s.chosen_square, 20);
}

} // namespace velkaran::testing
