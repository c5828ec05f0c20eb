// The pictures of the board ring: corners, name strips, the tax strip and the card-square pictures.
#include "art.h"
#include "art_kit.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace velkaran::art {

using namespace kit;

namespace {

// Draws the board ring's corner pictures, the turned name strips, the property-tax strip and the
// card-square pictures. Each public function passes cached a key string naming the picture and its
// variant, the size and dpr, and a lambda that paints on a QPainter. Corner and card pictures
// first scale the painter to a 100 by 100 grid, so their draw_ helpers work in fixed coordinates
// and paint back to front. Strips instead turn the painter with turn_painter and lay text out in
// the size it returns, fitting it with fit_text before drawing. square_grey backs the strips and
// any unknown corner.
const QColor square_grey(192, 192, 192);
const QString strip_family = QStringLiteral("Liberation Sans");

// Corners and card pictures are drawn on a 100 by 100 grid, scaled to the picture.
void unit_grid(QPainter& p, const QSizeF& s)
{
    // Scales each axis separately: a 60 by 80 picture gives factors 0.6 and 0.8, so grid point
    // (100, 100) lands on its far corner. A picture that is not square stretches the drawing
    // rather than keeping its shape.
    p.scale(s.width() / 100, s.height() / 100);
}

QLinearGradient vertical_gradient(qreal top, qreal bottom, const QColor& a, const QColor& b)
{
    // Both x values are 0, so the colour changes only with y: colour a at top and colour b at
    // bottom, with Qt's default pad spread holding the end colours beyond that span.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

void draw_start(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 100, 100), vertical_gradient(0, 100, QColor(150, 150, 20), QColor(112, 112, 0)));
    draw_outlined_text(p, fit_text(QRectF(8, 8, 84, 34), {"Start"}, bold_font(strip_family), 40),
                       QColor(255, 255, 255), QColor(40, 40, 0), 5);

    // A flat-tailed arrow pointing right: the shaft spans x 8 to 56 between y 58 and 76, and the
    // head widens to y 46 to 88 with its tip at x 93.
    QPolygonF arrow{{8, 58}, {56, 58}, {56, 46}, {93, 67}, {56, 88}, {56, 76}, {8, 76}};
    p.setPen(QPen(QColor(110, 45, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(vertical_gradient(46, 88, QColor(255, 178, 60), QColor(240, 110, 0)));
    p.drawPolygon(arrow);
    p.setPen(QPen(QColor(255, 220, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    // A thin light line just under the shaft's top edge, drawn after the polygon so it sits over
    // the fill as a highlight.
    p.drawLine(QPointF(12, 61.5), QPointF(54, 61.5));
}

void draw_jail(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 100, 100), QColor(205, 190, 175));
    // Bricks in a running bond, each a slightly different red so the wall looks built, not printed.
    const qreal bh = 12.5, bw = 25;
    p.setPen(Qt::NoPen);
    // Eight rows of 12.5 units fill the 100 grid height exactly.
    for (int row = 0; row < 8; ++row) {
        // Even rows start at 0 and odd rows move half a brick (12.5) to the right, which gives the
        // running bond.
        const qreal shift = (row % 2) * bw / 2;
        // Columns -1 to 4 cover the full width for both offsets; bricks that reach past the grid
        // edges fall outside the picture and are not seen.
        for (int col = -1; col < 5; ++col) {
            // The outer "+ 5) % 5" keeps the tone between 0 and 4 even when col is -1 makes the
            // sum negative: row 0, col -1 gives -13 % 5 = -3, then (-3 + 5) % 5 = 2.
            const int tone = ((row * 7 + col * 13) % 5 + 5) % 5;
            // Tone 0 to 4 runs the brick colour from (168, 52, 36) up to (200, 64, 44).
            p.setBrush(QColor(168 + tone * 8, 52 + tone * 3, 36 + tone * 2));
            // Each brick is inset by 1 on every side, so a 2-unit gap of the pale background shows
            // between bricks as mortar.
            p.drawRect(QRectF(col * bw + shift + 1, row * bh + 1, bw - 2, bh - 2));
        }
    }
    // The barred window.
    const QRectF window(24, 10, 52, 46);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(250, 206, 0));
    p.drawRect(window);
    // The dark opening sits 5 inside the yellow frame: 42 by 36, starting at (29, 15).
    const QRectF hole = window.adjusted(5, 5, -5, -5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 25));
    p.drawRect(hole);
    p.setBrush(QColor(250, 206, 0));
    p.setPen(QPen(QColor(30, 30, 30), 1));
    for (int i = 1; i <= 4; ++i) {
        // Bars fall at 1/5 to 4/5 of the opening's width; for i = 1 the centre is 29 + 42/5 =
        // 37.4, so the bar runs from 35.6 to 39.2.
        const qreal x = hole.left() + hole.width() * i / 5;
        p.drawRect(QRectF(x - 1.8, hole.top(), 3.6, hole.height()));
    }
    // One crossbar centred on the opening's middle height, at y 15 + 36/2 = 33.
    p.drawRect(QRectF(hole.left(), hole.center().y() - 1.6, hole.width(), 3.2));

    const QRectF plaque(14, 64, 72, 30);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(250, 240, 205));
    p.drawRoundedRect(plaque, 4, 4);
    // The text box is inset inside the rounded plaque so the letters clear its 2-wide border.
    draw_text(p, fit_text(plaque.adjusted(4, 3, -4, -3), {"Jail"}, bold_font(strip_family), 40), Qt::black);
}

void draw_parking(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 100, 100), QColor(255, 255, 192));
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(vertical_gradient(0, 100, QColor(200, 200, 205), QColor(130, 130, 140)));
    // The post is drawn before the sign; the sign reaches down to y 57 and covers the post's top,
    // which starts at y 50.
    p.drawRect(QRectF(47, 50, 6, 22));
    const QRectF sign(24, 5, 52, 52);
    p.setPen(QPen(QColor(20, 40, 90), 1.5));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(sign, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical_gradient(sign.top(), sign.bottom(), QColor(30, 110, 230), QColor(0, 70, 180)));
    // The blue face is inset 3 inside the white sign, leaving a white border around it.
    p.drawRoundedRect(sign.adjusted(3, 3, -3, -3), 6, 6);
    draw_text(p, fit_text(sign.adjusted(8, 7, -8, -7), {"P"}, bold_font(strip_family), 60), Qt::white);
    draw_text(p, fit_text(QRectF(4, 73, 92, 23), {"Parking"}, bold_font(strip_family), 30), Qt::black);
}

void draw_policeman(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 100, 100), vertical_gradient(0, 100, QColor(40, 175, 60), QColor(10, 125, 35)));
    const QColor ink(12, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Body and shoulders, cut by the words below.
    QPainterPath body;
    body.moveTo(27, 72);
    body.lineTo(29, 50);
    body.quadTo(30, 42, 40, 41);
    body.lineTo(60, 41);
    body.quadTo(70, 42, 71, 50);
    body.lineTo(73, 72);
    body.closeSubpath();
    p.drawPath(body);
    // An arm raised towards the jail.
    QPainterPath arm;
    arm.moveTo(64, 44);
    arm.lineTo(84, 20);
    arm.lineTo(90, 25);
    arm.lineTo(70, 52);
    arm.closeSubpath();
    p.drawPath(arm);
    // A round fist at the raised end of the arm.
    p.drawEllipse(QPointF(88, 20), 5, 5);
    // Head and neck.
    p.drawRect(QRectF(45, 34, 10, 8));
    p.drawEllipse(QPointF(50, 28), 9, 10);
    // The peaked cap: crown, band and visor.
    QPainterPath cap;
    cap.moveTo(37, 10);
    cap.quadTo(50, 2, 63, 10);
    cap.lineTo(60, 20);
    cap.lineTo(40, 20);
    cap.closeSubpath();
    p.drawPath(cap);
    // The visor is drawn after the crown so it overlaps the crown's bottom edge at y 20.
    p.drawEllipse(QRectF(36, 17.5, 30, 6));
    // Buttons and badge catch the light.
    p.setBrush(QColor(250, 210, 40));
    // One star on the cap's crown and one on the chest, both in the gold brush.
    p.drawPath(star_path(QPointF(50, 12.5), 3.2, 1.5, 5));
    p.drawPath(star_path(QPointF(40, 52), 3.0, 1.4, 5));
    p.setBrush(QColor(150, 150, 150));
    // Three grey buttons down the middle of the body.
    for (qreal y : {50.0, 58.0, 66.0})
        p.drawEllipse(QPointF(50, y), 1.4, 1.4);

    // The box starts at y 75, below where the body ends at y 72.
    draw_outlined_text(p, fit_text(QRectF(3, 75, 94, 21), {"To the jail !"}, bold_font(strip_family), 26),
                       QColor(255, 255, 255), QColor(0, 40, 0), 3.5);
}

} // namespace

QPixmap corner(int square, QSize size, qreal dpr)
{
    // The lambda captures only the square number, so the key holds just that number. Squares 1,
    // 11, 21 and 31 get their pictures, and any other number is drawn as a plain grey square under
    // its own key.
    return cached(QString("corner/%1").arg(square), size, dpr, [square](QPainter& p, const QSizeF& s) {
        unit_grid(p, s);
        switch (square) {
        case 1: draw_start(p); break;
        case 11: draw_jail(p); break;
        case 21: draw_parking(p); break;
        case 31: draw_policeman(p); break;
        default: p.fillRect(QRectF(0, 0, 100, 100), square_grey); break;
        }
    });
}

QPixmap name_strip(const QString& text, QSize size, int turn, qreal dpr)
{
    // The turn is passed through normal_turn before it goes into the key, so the key and the
    // painter both use the same turn value.
    turn = normal_turn(turn);
    return cached(QString("strip/%1/%2").arg(turn).arg(text), size, dpr, [text, turn](QPainter& p, const QSizeF& s) {
        // Filled in the unturned size s before turning, so the grey covers the whole picture
        // whatever the turn.
        p.fillRect(QRectF(QPointF(0, 0), s), square_grey);
        // From here on, c gives the width and height in the painter's turned coordinates, and
        // every box below is laid out in it.
        const QSizeF c = turn_painter(p, s, turn);
        const QString name = text.trimmed();
        // The text box leaves 1.5 units on each side and 1 unit at top and bottom.
        const QRectF box(1.5, 1, c.width() - 3, c.height() - 2);
        // A one-row fit is tried first, with 0.86 of the strip height as its last argument against
        // 0.62 for the stacked try below.
        TextFit fit = fit_text(box, {name}, bold_font(strip_family), c.height() * 0.86);
        // A strip tall enough for two rows (the luxury tax) stacks its words when that lets the
        // letters be larger than on one squeezed row.
        if (c.height() >= 17 && name.contains(' ')) {
            // Only the first space splits the name. Everything after it goes on the second row,
            // trimmed, so "A  B C" becomes "A" and "B C".
            const qsizetype cut = name.indexOf(' ');
            const TextFit stacked = fit_text(box, {name.left(cut), name.mid(cut + 1).trimmed()},
                                             bold_font(strip_family), c.height() * 0.62);
            // The stacked layout is kept only when its pixel size is strictly larger, so a tie
            // keeps the single row.
            if (stacked.pixel_size > fit.pixel_size)
                fit = stacked;
        }
        draw_text(p, fit, Qt::black);
    });
}

QPixmap property_tax(QSize size, qreal dpr)
{
    return cached(QStringLiteral("property_tax"), size, dpr, [](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(0, 0), s), square_grey);
        // The painter is always turned 180 degrees, which is why the key carries no turn.
        const QSizeF c = turn_painter(p, s, 180);
        const QRectF box(1.5, 1, c.width() - 3, c.height() - 2);
        // Two fixed rows, using the same 0.62 height factor as the stacked name strips.
        draw_text(p, fit_text(box, {"Property", "Tax"}, bold_font(strip_family), c.height() * 0.62), Qt::black);
    });
}

namespace {

void draw_top_hat(QPainter& p)
{
    const QColor outline(90, 90, 90);
    // The hat stands upside down, its open crown towards us, the rabbit looking out of it.
    QPainterPath crown;
    crown.moveTo(24, 54);
    crown.lineTo(76, 54);
    crown.lineTo(71, 92);
    crown.quadTo(50, 97, 29, 92);
    crown.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    // The gradient runs across x from 24 to 76, with a lighter stop at 0.35 to show a sheen on the
    // left of the crown.
    QLinearGradient sheen(24, 0, 76, 0);
    sheen.setColorAt(0, QColor(20, 20, 20));
    sheen.setColorAt(0.35, QColor(75, 75, 80));
    sheen.setColorAt(1, QColor(10, 10, 10));
    p.setBrush(sheen);
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 20, 30));
    // A red band across the crown, drawn over the crown's fill.
    p.drawRect(QRectF(26, 60, 48, 7));

    const QRectF brim(10, 46, 80, 16);
    const QRectF opening(22, 49, 56, 10);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(15, 15, 15));
    // The brim ellipse is drawn first and the lighter opening ellipse over it, so the opening
    // reads as the inside of the hat.
    p.drawEllipse(brim);
    p.setBrush(QColor(45, 40, 50));
    p.drawEllipse(opening);

    // The rabbit, clipped at the middle of the opening so the near rim hides its neck.
    p.save();
    // Anything below y 54, the middle of the opening, is cut off, so the rabbit's head (y 26 to
    // 54) seems to sink into the hat.
    p.setClipRect(QRectF(0, 0, 100, opening.center().y()));
    p.setPen(QPen(outline, 1.5));
    p.setBrush(Qt::white);
    p.save();
    // Each ear gets its own save, translate and rotate, so the same ellipse tilts -12 or +12
    // degrees about its base at (41, 22) or (59, 22); the ellipse runs from -20 to 8 in y, so 8
    // units of the ear lie below the pivot.
    p.translate(41, 22);
    p.rotate(-12);
    p.drawEllipse(QRectF(-5, -20, 10, 28));
    p.setBrush(QColor(250, 170, 190));
    p.setPen(Qt::NoPen);
    // The inner pink ear, narrower and shorter, drawn in the same turned frame.
    p.drawEllipse(QRectF(-2.4, -16, 4.8, 20));
    p.restore();
    p.save();
    p.translate(59, 22);
    p.rotate(12);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(-5, -20, 10, 28));
    p.setBrush(QColor(250, 170, 190));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(-2.4, -16, 4.8, 20));
    p.restore();
    p.setBrush(Qt::white);
    // The head is drawn after the ears so it covers their lower ends.
    p.drawEllipse(QPointF(50, 40), 15, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(44.5, 37), 2.4, 2.8);
    p.drawEllipse(QPointF(55.5, 37), 2.4, 2.8);
    p.setBrush(QColor(240, 110, 140));
    p.drawEllipse(QPointF(50, 43), 2.6, 2);
    // This restore also removes the clip rectangle set above.
    p.restore();

    // The near half of the brim in front of the rabbit.
    QPainterPath rim;
    rim.addEllipse(brim);
    QPainterPath hole;
    hole.addEllipse(opening);
    QPainterPath lower;
    lower.addRect(QRectF(0, opening.center().y(), 100, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 15, 15));
    // The brim ring minus the opening, kept only below y 54, is painted again over the rabbit, so
    // the front rim hides where the head meets the opening.
    p.drawPath(rim.subtracted(hole).intersected(lower));
}

void draw_jack_in_the_box(QPainter& p)
{
    const QColor line(60, 20, 20);
    p.setPen(QPen(line, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The lid hangs open behind the box.
    p.setBrush(QColor(40, 90, 200));
    // The lid is drawn first so the box and the clown cover it.
    p.drawPolygon(QPolygonF{{30, 62}, {82, 62}, {94, 40}, {42, 40}});
    // Box: top, side and front.
    p.setBrush(QColor(150, 20, 20));
    // The top face, then the side, then the front rectangle, each drawn over the one before.
    p.drawPolygon(QPolygonF{{18, 66}, {70, 66}, {82, 58}, {30, 58}});
    p.setBrush(QColor(170, 25, 25));
    p.drawPolygon(QPolygonF{{70, 66}, {82, 58}, {82, 86}, {70, 95}});
    p.setBrush(QColor(225, 40, 40));
    p.drawRect(QRectF(18, 66, 52, 29));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 40));
    // A star decorates the front face.
    p.drawPath(star_path(QPointF(44, 81), 10, 4.2, 5));

    // The spring, then the clown's ruff, face and two-pointed cap.
    QPainterPath spring;
    spring.moveTo(50, 62);
    // Five zigzags, each going left to y 59 - 4i and then right to y 57 - 4i, so the spring climbs
    // from y 62 to y 41, just under the ruff at y 40.
    for (int i = 0; i < 5; ++i) {
        spring.lineTo(42, 59 - i * 4);
        spring.lineTo(58, 57 - i * 4);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 120, 130), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spring);

    p.setPen(QPen(line, 1.2));
    p.setBrush(QColor(255, 255, 255));
    // The ruff, centred at y 40, behind the face that is drawn next.
    p.drawPath(star_path(QPointF(50, 40), 13, 8, 9));
    p.setBrush(QColor(255, 220, 180));
    p.drawEllipse(QPointF(50, 29), 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(46, 27), 1.6, 2);
    p.drawEllipse(QPointF(54, 27), 1.6, 2);
    p.setBrush(QColor(230, 20, 20));
    p.drawEllipse(QPointF(50, 31), 2.6, 2.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 20, 20), 1.3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from 3 o'clock: the arc
    // runs from 200 to 340 degrees along the lower edge, which makes a smile.
    p.drawArc(QRectF(45, 29, 10, 7), 200 * 16, 140 * 16);

    p.setPen(QPen(line, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The two cap points share the base point (50, 20) and reach out to tips at (22, 10) and (78,
    // 10).
    QPainterPath left;
    left.moveTo(39, 23);
    left.quadTo(36, 8, 22, 10);
    left.quadTo(36, 14, 50, 20);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(61, 23);
    right.quadTo(64, 8, 78, 10);
    right.quadTo(64, 14, 50, 20);
    right.closeSubpath();
    p.setBrush(QColor(40, 90, 200));
    p.drawPath(left);
    p.setBrush(QColor(255, 200, 0));
    p.drawPath(right);
    p.setBrush(QColor(255, 200, 0));
    // Each bobble takes the colour of the other point, so the colours are swapped at the tips.
    p.drawEllipse(QPointF(22, 10), 3, 3);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QPointF(78, 10), 3, 3);
}

void draw_ring(QPainter& p)
{
    // The band: a gold ellipse seen a little from above.
    const QRectF band(20, 40, 60, 50);
    // The gold gradient runs diagonally from the band's top-left corner to its bottom-right
    // corner, with alternating light and dark stops that suggest polished metal.
    QLinearGradient gold(20, 40, 80, 90);
    gold.setColorAt(0, QColor(255, 238, 150));
    gold.setColorAt(0.45, QColor(214, 160, 20));
    gold.setColorAt(0.7, QColor(255, 214, 80));
    gold.setColorAt(1, QColor(160, 110, 10));
    QPainterPath outer;
    outer.addEllipse(band);
    QPainterPath inner;
    // The hole is inset 9 across and 8 down; subtracting it leaves a ring with a see-through
    // centre rather than a hole painted over.
    inner.addEllipse(band.adjusted(9, 8, -9, -8));
    p.setPen(QPen(QColor(120, 80, 0), 1.5));
    p.setBrush(gold);
    p.drawPath(outer.subtracted(inner));

    // The setting and the diamond on top.
    p.setBrush(QColor(200, 150, 20));
    // The setting is drawn before the stone, whose lower point at y 48 overlaps it.
    p.drawPolygon(QPolygonF{{40, 36}, {60, 36}, {56, 46}, {44, 46}});
    const QPolygonF stone{{38, 22}, {62, 22}, {70, 31}, {50, 48}, {30, 31}};
    QLinearGradient ice(30, 20, 70, 48);
    ice.setColorAt(0, QColor(255, 255, 255));
    ice.setColorAt(0.5, QColor(180, 225, 255));
    ice.setColorAt(1, QColor(120, 180, 240));
    p.setPen(QPen(QColor(60, 110, 170), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ice);
    p.drawPolygon(stone);
    p.setPen(QPen(QColor(90, 140, 200), 0.9));
    // Facet lines: the girdle across y 31, two crown facets, and two lines down to the point.
    p.drawLine(QPointF(30, 31), QPointF(70, 31));
    p.drawLine(QPointF(44, 22), QPointF(42, 31));
    p.drawLine(QPointF(56, 22), QPointF(58, 31));
    p.drawLine(QPointF(42, 31), QPointF(50, 48));
    p.drawLine(QPointF(58, 31), QPointF(50, 48));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 200));
    // Four-pointed sparkles beside the stone, with no outline.
    p.drawPath(star_path(QPointF(78, 18), 8, 1.8, 4));
    p.drawPath(star_path(QPointF(20, 26), 5.5, 1.3, 4));
}

} // namespace

QPixmap card_square(int kind, QSize size, qreal dpr)
{
    // Kinds 1 to 3 have pictures; any other kind draws nothing on the grid.
    return cached(QString("card/%1").arg(kind), size, dpr, [kind](QPainter& p, const QSizeF& s) {
        unit_grid(p, s);
        switch (kind) {
        case 1: draw_top_hat(p); break;
        case 2: draw_jack_in_the_box(p); break;
        case 3: draw_ring(p); break;
        default: break;
        }
    });
}

} // namespace velkaran::art
