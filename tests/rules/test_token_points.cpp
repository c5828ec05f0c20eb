// Where each player's token rests on each square, the first-axis table, and drawing a token.
#include <cstdlib>

#include "play.h"

namespace velkaran::testing {

namespace {

// The fixture adds nothing to PlayTest; the tests read its state `s`, its `view` and its `game`,
// and call `square_point`, `token` and `player1_point`.
class TokenPointsTest : public PlayTest {
  protected:
};

// Samples the first and last square of each side and the corner between, so both ends of every
// side are pinned. For example, player 1 on square 2 is at x 1784 and on square 10 at x 9112,
// which is 1784 + 8 × 916.
TEST_F(TokenPointsTest, CheckTableForPlayersOneAndSix) {
    struct Row {
        int square;
        Point one;
        Point six;
    };
    const Row rows[] = {
        {1, {698, 570}, {186, 314}},       {2, {1784, 288}, {1208, 224}},
        {10, {9112, 288}, {8536, 224}},    {11, {9698, 698}, {9954, 186}},
        {12, {9986, 1784}, {10050, 1208}}, {20, {9986, 9112}, {10050, 8536}},
        {21, {9578, 9698}, {10090, 9954}}, {22, {8526, 9986}, {9102, 10050}},
        {30, {1198, 9986}, {1774, 10050}}, {31, {570, 9578}, {314, 10090}},
        {32, {320, 8526}, {256, 9102}},    {40, {320, 1198}, {256, 1774}},
    };
    // SCOPED_TRACE adds the square to any failure message, because one row checks two players at
    // once.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.square);
        EXPECT_EQ(square_point(1, r.square), r.one);
        EXPECT_EQ(square_point(6, r.square), r.six);
    }
}

TEST_F(TokenPointsTest, AllSixTokensOnTheStartStandInTwoRowsOfThree) {
    // Index 0 is unused so that `expected[p]` reads by player number. The columns are 256 apart
    // (698, 442, 186) and the two rows are 256 apart (570, 314).
    const Point expected[7] = {{0, 0},     {698, 570}, {442, 570}, {186, 570},
                               {698, 314}, {442, 314}, {186, 314}};
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(square_point(p, 1), expected[p]);
        // The board reset drew every token there.
        EXPECT_EQ(token(p), expected[p]);
    }
}

// Player 6 stands 512 twips behind player 1 in the direction of play and 64 further out and back
// on a side; in a corner two rows of three, 256 apart.
Point player6_point(int s) {
    // The corner squares must be tested before the side ranges, since 1 is also below 11. For
    // example, square 1 gives (698 − 512, 570 − 256) = (186, 314), and square 12 gives (9986 + 64,
    // 1784 − 576) = (10050, 1208), both matching the rows above.
    const Point one = player1_point(s);
    if (s == 1) return {one.x - 512, one.y - 256};
    if (s == 11) return {one.x + 256, one.y - 512};
    if (s == 21) return {one.x + 512, one.y + 256};
    if (s == 31) return {one.x - 256, one.y + 512};
    if (s < 11) return {one.x - 512 - 64, one.y - 64};
    if (s < 21) return {one.x + 64, one.y - 512 - 64};
    if (s < 31) return {one.x + 512 + 64, one.y + 64};
    return {one.x - 64, one.y + 512 + 64};
}

TEST_F(TokenPointsTest, EverySquareForPlayersOneAndSix) {
    for (int q = 1; q <= 40; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(square_point(1, q), player1_point(q));
        EXPECT_EQ(square_point(6, q), player6_point(q));
    }
}

// The list leaves out every pair with a corner at either end, and also 40, whose next square would
// be 41. Together, the sum of 916 and one equal coordinate mean exactly one axis moves by 916.
TEST_F(TokenPointsTest, AlongASideOnlyOneCoordinateChangesBy916) {
    for (int p = 1; p <= 6; ++p)
        for (int q : {2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26,
                      27, 28, 29, 32, 33, 34, 35, 36, 37, 38, 39}) {
            SCOPED_TRACE(::testing::Message() << "player " << p << " square " << q);
            const Point a = square_point(p, q);
            const Point b = square_point(p, q + 1);
            EXPECT_EQ(std::abs(b.x - a.x) + std::abs(b.y - a.y), 916);
            EXPECT_TRUE(a.x == b.x || a.y == b.y);
        }
}

// Each unordered pair of players is checked once (o > p) on all four corners. Being apart by 255
// on either axis is enough.
TEST_F(TokenPointsTest, TokensInACornerDoNotCoverEachOther) {
    for (int q : {1, 11, 21, 31})
        for (int p = 1; p <= 6; ++p)
            for (int o = p + 1; o <= 6; ++o) {
                SCOPED_TRACE(::testing::Message() << "square " << q << " players " << p << "," << o);
                const Point a = square_point(p, q);
                const Point b = square_point(o, q);
                // Tokens are 255 twips wide and high.
                EXPECT_TRUE(std::abs(a.x - b.x) >= 255 || std::abs(a.y - b.y) >= 255);
            }
}

// The bounds are the extremes in the sample table: player 6 sits at x 186 on square 1 and at x
// 10090 on square 21.
TEST_F(TokenPointsTest, EveryPointLiesOnTheBoard) {
    for (int p = 1; p <= 6; ++p)
        for (int q = 1; q <= 40; ++q) {
            SCOPED_TRACE(::testing::Message() << "player " << p << " square " << q);
            const Point a = square_point(p, q);
            EXPECT_GE(a.x, 186);
            EXPECT_LE(a.x, 10090);
            EXPECT_GE(a.y, 186);
            EXPECT_LE(a.y, 10090);
        }
}

TEST_F(TokenPointsTest, AxisTableForwardAndBackward) {
    for (int q = 1; q <= 40; ++q) {
        SCOPED_TRACE(q);
        // The backward ranges are the forward ones shifted up by one square, since stepping back
        // onto square q leaves the square after it.
        const bool forward_y = (q >= 1 && q <= 10) || (q >= 21 && q <= 30);
        const bool backward_y = (q >= 2 && q <= 11) || (q >= 22 && q <= 31);
        EXPECT_EQ(s.t.Axis_table[q], forward_y ? 1 : 0);
        EXPECT_EQ(s.t.Axis_table[82 + q], backward_y ? 1 : 0);
    }
    // The middle column and the entries of square 0 are never written.
    for (int i = 41; i <= 81; ++i) EXPECT_EQ(s.t.Axis_table[i], 0) << i;
    // Index 0 and index 82 are square 0 of the forward half and of the backward half.
    EXPECT_EQ(s.t.Axis_table[0], 0);
    EXPECT_EQ(s.t.Axis_table[82], 0);
    // Onto square 2 forward y first; back onto square 1 x first.
    EXPECT_EQ(s.t.Axis_table[2], 1);
    EXPECT_EQ(s.t.Axis_table[83], 0);
}

TEST_F(TokenPointsTest, DrawingMovesOnlyTheTokensOfPlayersOneToSix) {
    const int moves = view.token_moves;
    // Player numbers 0 and 7 lie outside 1 to 6. Neither call counts as a token move, and neither
    // disturbs the tokens on the start square.
    game.crtaj(0, 5000, 5000);
    game.crtaj(7, 5000, 5000);
    EXPECT_EQ(view.token_moves, moves);
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(token(p), square_point(p, 1));
    EXPECT_EQ(view.token(0), (std::pair{-1, -1}));
    EXPECT_EQ(view.token(7), (std::pair{-1, -1}));

    // A valid player is drawn exactly once, at the given point, without snapping to a square.
    game.crtaj(4, 1234, 4321);
    EXPECT_EQ(view.token_moves, moves + 1);
    EXPECT_EQ(token(4), (Point{1234, 4321}));
    // Drawing does not show a hidden token.
    EXPECT_FALSE(view.visible(Control::Igrac, 4));
}

} // namespace

} // namespace velkaran::testing
