// The game's artwork, drawn by our own QPainter code for any device pixel ratio and cached.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;
class QSizeF;

namespace velkaran::art {

// Every function returns a pixmap of `size` device-independent pixels drawn at `dpr` device
// pixels per pixel (setDevicePixelRatio(dpr) is set on it), from a cache keyed by its arguments.
// `turn` is the rotation in degrees (0, 90, 180, 270) for pictures that read from outside the
// board: 0 on the bottom row, 180 on the top row, 90 on the left column, 270 on the right column
// (the text's baseline faces the board's outer edge).

// Corner pictures: square 1 (Start), 11 (Jail), 21 (Parking), 31 (To the jail !).
QPixmap corner(int square, QSize size, qreal dpr);
// Name strip: black bold letters on grey (192, 192, 192), turned by `turn`.
QPixmap name_strip(const QString& text, QSize size, int turn, qreal dpr);
// "Property Tax" in two lines on square 5, upside down like its row.
QPixmap property_tax(QSize size, qreal dpr);
// Flag of country group 1..8 (Italy, Germany, France, United Kingdom, Australia, Canada,
// United States, Croatia), turned by `turn` (flags of the side columns stand on end).
QPixmap flag(int group, QSize size, int turn, qreal dpr);
// Facility and utility pictures for squares 6, 16, 26, 36, 13, 29.
QPixmap facility(int square, QSize size, qreal dpr);
// Card-square pictures: 1 top hat with a rabbit (deck 1), 2 jack-in-the-box (deck 2), 3 gold ring.
QPixmap card_square(int kind, QSize size, qreal dpr);
// Dice: colour 0 blank (face ignored), 1 yellow, 2 blue; face 1..6 with black-ringed pips.
QPixmap die(int colour, int face, QSize size, qreal dpr);
// Player p's smiling face, a disc in the player's colour on white.
QPixmap face(int player, QSize size, qreal dpr);
// The computer playing seat p: a robot head in the seat's colour on white, in place of the face.
// Its level (1 easy, 2 normal, 3 hard) shows as as many antennas and in its face; 0 draws the
// robot of no level (one antenna, smiling). A `sign` of 0 to 6 (see below) is worn as a badge
// in the seat's colour at the lower right; -1 draws the robot alone.
QPixmap robot(int seat, QSize size, qreal dpr, int level = 0, int sign = -1);
// Player p's token: the face cut to a disc, transparent outside it.
QPixmap token(int player, QSize size, qreal dpr);
// Owner marker: 0 nobody (plain mid-grey), 1..6 a disc in the player's colour with a black outline.
QPixmap owner_marker(int owner, QSize size, qreal dpr);
// Mortgage marker: 0 plain mid-grey, 1 a black letter H on mid-grey.
QPixmap mortgage_marker(int mortgaged, QSize size, qreal dpr);
// Building strip for level 0..5 (0 blank white, 1..4 green houses, 5 a red hotel); `vertical`
// for the two side columns, where the houses stand on end.
QPixmap buildings(int level, bool vertical, QSize size, qreal dpr);
// The same strip turned like the strips of its side (0 bottom, 180 top, 90 left, 270 right), so
// that the roofs point into the board on every side; `vertical` above is turn 90.
QPixmap buildings_turned(int level, int turn, QSize size, qreal dpr);
// The game's title picture of the setup panel.
QPixmap title(QSize size, qreal dpr);
// The window's icon.
QIcon icon();
// One size of it, as the window's icon holds it (ratio 1); other sizes are drawn the same way,
// for the desktop's icon theme.
QPixmap icon_picture(int side);
// Paints the icon into a square of `size` on any paint device (a pixmap, or an SVG file for the
// desktop's scalable icon); the painter should antialias like the cache does.
void draw_icon(QPainter& p, const QSizeF& size);

// Player colours, 1..6: red, blue, green, yellow, light cyan, grey.
QColor player_colour(int player);

// Signs: seven shapes that tell things apart by their outlines alone, where colours can't be
// told apart, crisp and distinct even a dozen pixels wide. 0 a dash, 1 a triangle pointing up,
// 2 a five-pointed star, 3 a cross, 4 a crescent, 5 a triangle pointing down, 6 a saltire (an
// X). Any other number draws the dash. Each is filled with the colour it is given and ringed
// with a contrasting outline (black, light on the darkest colours).
constexpr int sign_count = 7;
// The sign's outline, fitted to `box` (the shapes are laid out in a square).
QPainterPath sign_path(int sign, const QRectF& box);
// Paints the sign, outline included, inside `box`, filled flat.
void draw_sign(QPainter& p, int sign, const QRectF& box, const QColor& colour);
// A square marker: the sign on the markers' mid-grey, as an owner marker shows a disc.
QPixmap sign_marker(int sign, const QColor& colour, QSize size, qreal dpr);
// A token: the sign shaded like a piece, transparent outside its outline.
QPixmap sign_token(int sign, const QColor& colour, QSize size, qreal dpr);
// A face: the shaded sign on white, as a face is a disc on white.
QPixmap sign_face(int sign, const QColor& colour, QSize size, qreal dpr);

} // namespace velkaran::art
