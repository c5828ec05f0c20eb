// The owner, mortgage and building markers of the squares, drawn from the board's state.
#include "business_fixture.h"

namespace velkaran::testing {

namespace {

// The building strip lies on the top row (1 to 11) and the bottom row (21 to 31), stands upright
// on the two sides.
Control strip_of(int q) {
    // For example, 24 lies on a row and gets the horizontal strip, while 12 stands on a side and
    // gets the vertical one, as the hotel table below expects.
    return (q <= 11 || (q >= 21 && q <= 31)) ? Control::Objekti_h : Control::Objekti_v;
}

} // namespace

using Markers = BusinessTest;

// Only cities, facilities and utilities carry owner and mortgage markers, drawn at index 0 in a
// new game, and there are 28 of them. Every other square has no picture, shown by index -1. Among
// the contracts, only cities have a building strip.
TEST_F(Markers, ANewGameShowsNobodyNoMortgageAndBlankStrips) {
    start(4);
    int contracts = 0;
    for (int q = 1; q <= 40; ++q) {
        const SquareKind kind = board_table[q].kind;
        const bool contract =
            kind == SquareKind::City || kind == SquareKind::Facility || kind == SquareKind::Utility;
        if (!contract) {
            EXPECT_EQ(view.picture(Control::Vlasnik, q).index, -1) << q;
            EXPECT_EQ(view.picture(Control::Hipoteka, q).index, -1) << q;
            continue;
        }
        ++contracts;
        EXPECT_EQ(view.picture(Control::Vlasnik, q), (Picture{Control::Vlasnik_im, 0})) << q;
        EXPECT_EQ(view.picture(Control::Hipoteka, q), (Picture{Control::Hipot_im, 0})) << q;
        if (kind == SquareKind::City) {
            EXPECT_EQ(view.picture(Control::Objekti, q), (Picture{strip_of(q), 0})) << q;
        } else {
            EXPECT_EQ(view.picture(Control::Objekti, q).index, -1) << q;
        }
    }
    EXPECT_EQ(contracts, 28);
}

// Player 4 buys offered square 20 with operation 1, and its owner marker takes index 4. Operation
// 4 then mortgages it, which sets the mortgage marker to 1 and keeps the owner marker.
TEST_F(Markers, ABuyerAndAMortgageShowOnTheSquare) {
    begin(4);
    lay({{20, offered}});
    ASSERT_TRUE(open(4));
    ASSERT_TRUE(choose(20));
    ASSERT_TRUE(select(1));
    ASSERT_TRUE(ok());
    EXPECT_EQ(view.picture(Control::Vlasnik, 20), (Picture{Control::Vlasnik_im, 4}));
    EXPECT_EQ(view.picture(Control::Hipoteka, 20), (Picture{Control::Hipot_im, 0}));

    ASSERT_TRUE(choose(20));
    ASSERT_TRUE(select(4));
    ASSERT_TRUE(ok());
    EXPECT_EQ(view.picture(Control::Vlasnik, 20), (Picture{Control::Vlasnik_im, 4}));
    EXPECT_EQ(view.picture(Control::Hipoteka, 20), (Picture{Control::Hipot_im, 1}));
    expect_sound();
}

// Turning player 3's square into an offered one redraws its owner marker at index 0, the same as a
// square held by the bank.
TEST_F(Markers, AnOfferedSquareLooksLikeTheBanks) {
    begin(3);
    lay({{2, 3}, {4, offered}});
    game.Show_owners();
    ASSERT_EQ(view.picture(Control::Vlasnik, 2), (Picture{Control::Vlasnik_im, 3}));
    s.Owner[2] = offered;
    game.Show_owners();
    EXPECT_EQ(view.picture(Control::Vlasnik, 2), (Picture{Control::Vlasnik_im, 0}));
    EXPECT_EQ(view.picture(Control::Vlasnik, 4), (Picture{Control::Vlasnik_im, 0}));
}

struct HotelCase {
    int square;
    std::vector<Holding> country;
    Control strip;
};

class HotelStrip : public BusinessTest, public ::testing::WithParamInterface<HotelCase> {};

// Each case lays a whole country with four houses per city. Operation 2 then raises the chosen
// city to level 5, and the strip shows that level in the orientation strip_of gives.
TEST_P(HotelStrip, ShowsTheHotelLyingOnTheRowsAndStandingOnTheSides) {
    const HotelCase& c = GetParam();
    begin(3);
    lay(c.country);
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(c.square));
    ASSERT_TRUE(select(2));
    ASSERT_TRUE(ok());
    ASSERT_EQ(s.Buildings[c.square], 5);
    EXPECT_EQ(view.picture(Control::Objekti, c.square), (Picture{c.strip, 5}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HotelStrip,
    ::testing::Values(HotelCase{12, {{12, 2, 4}, {14, 2, 4}, {15, 2, 4}}, Control::Objekti_v},
                      HotelCase{24, {{22, 2, 4}, {24, 2, 4}, {25, 2, 4}}, Control::Objekti_h}));

// Drawing buildings for facility 6 and utility 13 leaves them with no strip. Laying the
// neighbouring cities with levels 3 and 2 does not redraw their strips, so those still show level
// 0.
TEST_F(Markers, FacilitiesAndUtilitiesHaveNoBuildingStrip) {
    begin(3);
    lay({{7, 2, 3}, {9, 2, 3}, {10, 2, 3}, {12, 3, 2}, {14, 3, 2}, {15, 3, 2}});
    game.Show_buildings(6);
    game.Show_buildings(13);
    EXPECT_EQ(view.picture(Control::Objekti, 6).index, -1);
    EXPECT_EQ(view.picture(Control::Objekti, 13).index, -1);
    // The neighbouring cities keep the blank strips of the new game until they are redrawn.
    for (int q : {7, 9, 10, 12, 14, 15})
        EXPECT_EQ(view.picture(Control::Objekti, q), (Picture{strip_of(q), 0})) << q;
}

} // namespace velkaran::testing
