// The board after the reset: square codes, groups, prices, house prices, rents and the names.
#include <algorithm>
#include <array>

#include "play.h"

namespace velkaran::testing {

namespace {

// The twelve squares without a contract; the tests use it both to skip them and to check their
// sentinel and zero values.
constexpr std::array<int, 12> no_contract_squares{1, 3, 5, 8, 11, 18, 21, 23, 31, 34, 37, 39};

// Linear search over the twelve squares; true when q is one of them.
bool without_contract(int q) {
    return std::find(no_contract_squares.begin(), no_contract_squares.end(), q) !=
           no_contract_squares.end();
}

class BoardTest : public PlayTest {
  protected:
};

// Each no-contract square carries 127 in owner, mortgage and group; each of the other 28 starts
// with owner 0, no mortgage and a group from 1 to 10.
TEST_F(BoardTest, TwentyEightContractsStartWithTheBankAndTwelveSquaresCarry127) {
    int contracts = 0;
    for (int q = 1; q <= 40; ++q) {
        SCOPED_TRACE(q);
        if (without_contract(q)) {
            EXPECT_EQ(s.Owner[q], 127);
            EXPECT_EQ(s.Mortgage[q], 127);
            EXPECT_EQ(s.Group[q], 127);
            continue;
        }
        ++contracts;
        EXPECT_EQ(s.Owner[q], 0);
        EXPECT_EQ(s.Mortgage[q], 0);
        EXPECT_GE(s.Group[q], 1);
        EXPECT_LE(s.Group[q], 10);
    }
    EXPECT_EQ(contracts, 28);
}

TEST_F(BoardTest, GroupsFollowTheBlocksExceptFacilitiesAndUtilities) {
    struct Row {
        int square;
        int group;
    };
    const Row rows[] = {
        {2, 1},  {4, 1},  {7, 2},  {9, 2},  {10, 2}, {12, 3}, {14, 3}, {15, 3},
        {17, 4}, {19, 4}, {20, 4}, {22, 5}, {24, 5}, {25, 5}, {27, 6}, {28, 6},
        {30, 6}, {32, 7}, {33, 7}, {35, 7}, {38, 8}, {40, 8}, {6, 9},  {16, 9},
        {26, 9}, {36, 9}, {13, 10}, {29, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.square);
        EXPECT_EQ(s.Group[r.square], r.group);
    }
    // Groups 1 and 8 have two cities, the others three.
    std::array<int, 11> size{};
    // Counted by group number with index 0 unused; besides the city groups, group 9 holds the four
    // squares 6, 16, 26 and 36, and group 10 the two squares 13 and 29.
    for (int q = 1; q <= 40; ++q)
        if (s.Group[q] >= 1 && s.Group[q] <= 10) ++size[s.Group[q]];
    EXPECT_EQ(size, (std::array<int, 11>{0, 2, 3, 3, 3, 3, 3, 3, 2, 4, 2}));
}

TEST_F(BoardTest, HousePriceStepsUpAtTheCorners) {
    // House price is 50 times the side number, corners included: squares 1 to 10 pay 50, 11 to 20
    // pay 100, 21 to 30 pay 150 and 31 to 40 pay 200.
    const std::pair<int, int> rows[] = {{1, 50},   {2, 50},   {10, 50},  {11, 100}, {12, 100},
                                        {20, 100}, {21, 150}, {22, 150}, {30, 150}, {31, 200},
                                        {32, 200}, {40, 200}};
    for (auto [q, price] : rows) {
        SCOPED_TRACE(q);
        EXPECT_EQ(s.t.House_price[q], price);
    }
}

TEST_F(BoardTest, PricesAndRentsAreThoseOfTheBoard) {
    struct Row {
        int square;
        int price;
        std::array<int, 6> rent;
    };
    // Rent is indexed by building level 0 to 5 first, then square; squares 6, 13, 29 and 36 have a
    // price but zero rent on every level.
    const Row rows[] = {
        {2, 60, {2, 10, 30, 90, 160, 250}},
        {10, 120, {8, 40, 100, 300, 450, 600}},
        {15, 160, {12, 60, 180, 500, 700, 900}},
        {27, 260, {22, 110, 330, 800, 1000, 1200}},
        {35, 320, {28, 150, 450, 1000, 1200, 1400}},
        {40, 400, {50, 200, 600, 1400, 1700, 2000}},
        {6, 200, {0, 0, 0, 0, 0, 0}},
        {13, 150, {0, 0, 0, 0, 0, 0}},
        {29, 150, {0, 0, 0, 0, 0, 0}},
        {36, 200, {0, 0, 0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.square);
        EXPECT_EQ(s.t.Price[r.square], r.price);
        for (int level = 0; level <= 5; ++level) EXPECT_EQ(s.t.Rent[level][r.square], r.rent[level]);
    }
    // Squares without a contract have price 0 and zero rent at every level.
    for (int q : no_contract_squares) {
        SCOPED_TRACE(q);
        EXPECT_EQ(s.t.Price[q], 0);
        for (int level = 0; level <= 5; ++level) EXPECT_EQ(s.t.Rent[level][q], 0);
    }
}

TEST_F(BoardTest, NamesArePaddedToTwelveCharacters) {
    EXPECT_EQ(s.t.Square_name[17], "Liverpool   ");
    EXPECT_EQ(s.t.Square_name[35], "New York    ");
    EXPECT_EQ(s.t.Square_name[6], "Highway     ");
    EXPECT_EQ(s.t.Square_name[13], "Current     ");
    for (int q = 1; q <= 40; ++q) {
        SCOPED_TRACE(q);
        if (!without_contract(q)) {
            // Only contract squares are held to 12 characters; the others trim to empty.
            EXPECT_EQ(s.t.Square_name[q].size(), 12u);
        }
    }
}

TEST_F(BoardTest, ASquareIsFoundByItsTrimmedName) {
    struct Row {
        const char* text;
        int square;
    };
    // Matching trims surrounding spaces from the text but is exact otherwise: case, inner spaces
    // and prefixes all miss, all-blank text finds nothing, and 0 means no square matched.
    const Row rows[] = {
        {"Liverpool", 17},   {"  Liverpool ", 17}, {"New York", 35}, {" New York   ", 35},
        {"Milano", 2},       {"Zagreb", 40},       {"Water", 29},    {"Airport", 36},
        {"NewYork", 0},      {"New  York", 0},     {"Liver", 0},     {"liverpool", 0},
        {"", 0},             {" ", 0},             {"            ", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(find_square_by_name(s.t, r.text), r.square);
    }
    // The search starts where it is told to.
    EXPECT_EQ(find_square_by_name(s.t, "Liverpool", 18), 0);
    // The third argument is the first square searched: starting at 18 gave 0 because the search
    // does not wrap back to Liverpool at 17, while starting at 17 finds it.
    EXPECT_EQ(find_square_by_name(s.t, "Liverpool", 17), 17);
}

TEST_F(BoardTest, ASquareWithoutAContractMatchesNoTextNotEvenTheEmptyOne) {
    for (int q : no_contract_squares) {
        SCOPED_TRACE(q);
        EXPECT_EQ(trim(s.t.Square_name[q]), "");
        // Although these names trim to empty, even empty text searched from the square itself
        // returns 0, so a blank name never matches.
        EXPECT_EQ(find_square_by_name(s.t, "", q), 0);
        EXPECT_EQ(find_square_by_name(s.t, s.t.Square_name[q], q), 0);
    }
    EXPECT_EQ(find_square_by_name(s.t, ""), 0);
}

// The board's sides, as the window lays them out round it: each headed by its corner.
TEST(BoardSides, EachSideRunsFromItsCornerToTheSquareBeforeTheNextCorner) {
    const struct {
        int square;
        int side;
        bool corner;
    } rows[] = {{1, 1, true},  {2, 1, false},  {10, 1, false}, {11, 2, true}, {20, 2, false},
                {21, 3, true}, {30, 3, false}, {31, 4, true},  {40, 4, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.square);
        // Sides run 1 to 10, 11 to 20, 21 to 30 and 31 to 40, each starting at its corner 1, 11,
        // 21 or 31.
        EXPECT_EQ(side_of(r.square), r.side);
        EXPECT_EQ(is_corner(r.square), r.corner);
    }
    const std::array<int, 4> corners{start_square, jail_square, parking_square, policeman_square};
    // corner_of_side maps sides 1 to 4 to the start, jail, parking and policeman squares, in that
    // order.
    for (int side = 1; side <= 4; ++side)
        EXPECT_EQ(corner_of_side(side), corners[side - 1]) << side;
}

TEST(BoardNames, AContractSquareIsFoundByTheBoardTablesName) {
    const std::pair<const char*, int> rows[] = {{"Milano", 2},  {"Bonn", 10},  {"New York", 35},
                                                {"Zagreb", 40}, {"Water", 29}, {"bonn", 0},
                                                {"Bonn ", 0},   {"", 0}};
    // Unlike find_square_by_name, square_named neither trims nor folds case, so 'bonn' and 'Bonn '
    // both give 0.
    for (auto [name, square] : rows)
        EXPECT_EQ(square_named(name), square) << name;
}

} // namespace

} // namespace velkaran::testing
