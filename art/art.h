// The game's artwork, drawn by our own QPainter code for any device pixel ratio and cached.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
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
// robot of no level (one antenna, smiling).
QPixmap robot(int seat, QSize size, qreal dpr, int level = 0);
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

} // namespace velkaran::art
