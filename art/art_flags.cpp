// The national flags of the eight country groups, drawn for any size and turn.
#include "art.h"
#include "art_kit.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace velkaran::art {

using namespace kit;

namespace {

// Bands along the width (vertical stripes) or the height, their edges on device pixels.
void vertical_bands(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours)
{
    // Draws the flags of eight country groups into a rectangle in the painter's turned
    // coordinates. flag normalises the turn, builds a key from the group and the turn, turns the
    // painter with turn_painter and picks a helper by group, with grey for unknown groups. Striped
    // flags go through vertical_bands or horizontal_bands, which pass the inner band edges through
    // snap. draw_union_jack is in the kit namespace and serves both group 4 and the Australian
    // canton. ensign_blue and jack_red are shared by the Union Jack and Australia.
    const qreal n = static_cast<qreal>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        // The outer edges use the rectangle itself, and each inner edge is computed by the same
        // expression for the band on both sides of it, so neighbouring bands meet with no gap or
        // overlap. In a width of 100 with three colours, the inner edges at 33.3 and 66.7 go
        // through snap.
        const qreal x0 = i == 0 ? r.left() : snap(p, r.left() + r.width() * i / n);
        const qreal x1 = i + 1 == n ? r.right() : snap(p, r.left() + r.width() * (i + 1) / n);
        p.fillRect(QRectF(QPointF(x0, r.top()), QPointF(x1, r.bottom())), c);
        ++i;
    }
}

void horizontal_bands(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours)
{
    const qreal n = static_cast<qreal>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        // For example, the 13 stripes of the United States in a height of 65 give inner edges
        // every 5 units before snapping.
        const qreal y0 = i == 0 ? r.top() : snap(p, r.top() + r.height() * i / n);
        const qreal y1 = i + 1 == n ? r.bottom() : snap(p, r.top() + r.height() * (i + 1) / n);
        p.fillRect(QRectF(QPointF(r.left(), y0), QPointF(r.right(), y1)), c);
        ++i;
    }
}

const QColor ensign_blue(1, 33, 105);
const QColor jack_red(200, 16, 46);

void draw_italy(QPainter& p, const QRectF& r)
{
    vertical_bands(p, r, {QColor(0, 146, 70), QColor(255, 255, 255), QColor(206, 43, 55)});
}

void draw_germany(QPainter& p, const QRectF& r)
{
    horizontal_bands(p, r, {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)});
}

void draw_france(QPainter& p, const QRectF& r)
{
    vertical_bands(p, r, {QColor(0, 38, 150), QColor(255, 255, 255), QColor(237, 41, 57)});
}

void draw_australia(QPainter& p, const QRectF& r)
{
    // The blue field first, then the Union Jack over the top-left quarter as the canton.
    p.fillRect(r, ensign_blue);
    const qreal w = r.width(), h = r.height();
    draw_union_jack(p, QRectF(r.topLeft(), QSizeF(w / 2, h / 2)));
    // Maps fractions of the flag's width and height to painter points.
    auto at = [&](qreal x, qreal y) { return r.topLeft() + QPointF(x * w, y * h); };
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The Commonwealth Star under the canton and the Southern Cross in the fly.
    p.drawPath(star_path(at(0.25, 0.75), 0.15 * h, 0.065 * h, 7));
    for (QPointF c : {QPointF(0.75, 0.84), QPointF(0.75, 0.17), QPointF(0.62, 0.44), QPointF(0.87, 0.37)})
        p.drawPath(star_path(at(c.x(), c.y()), 0.085 * h, 0.038 * h, 7));
    // The smallest star in the fly has five points.
    p.drawPath(star_path(at(0.80, 0.57), 0.05 * h, 0.024 * h, 5));
    p.restore();
}

// The maple leaf, outline points of its left half from the stem up to the top point, in a box
// from -1860 to 1860 across and -2000 to 2030 down; the right half mirrors it.
constexpr std::array<std::array<int, 2>, 19> maple_half{{
    {-90, 2030}, {-45, 1167}, {-156, 1069}, {-1015, 1220}, {-899, 900}, {-919, 827}, {-1860, 65},
    {-1648, -34}, {-1614, -113}, {-1800, -685}, {-1258, -570}, {-1185, -608}, {-1080, -855},
    {-657, -401}, {-546, -458}, {-750, -1510}, {-423, -1321}, {-332, -1348}, {0, -2000},
}};

void draw_canada(QPainter& p, const QRectF& r)
{
    const QColor red(216, 6, 33);
    p.fillRect(r, Qt::white);
    // Each red side bar is a quarter of the width, and its inner edge is snapped.
    const qreal q = r.width() / 4;
    p.fillRect(QRectF(r.topLeft(), QPointF(snap(p, r.left() + q), r.bottom())), red);
    p.fillRect(QRectF(QPointF(snap(p, r.right() - q), r.top()), r.bottomRight()), red);

    // Takes the smaller of two fits: 0.84 of the height over the leaf's height of 4030, and 0.92
    // of the white centre (2q) over its width of 3720. A 200 by 100 flag gives 84/4030 ≈ 0.0208
    // against 92/3720 ≈ 0.0247, so the height decides.
    const qreal scale = std::min(0.84 * r.height() / 4030, 0.92 * 2 * q / 3720);
    // The leaf's box runs from -2000 to 2030 down, so its middle is at +15; moving up by 15 ×
    // scale centres the box on the flag.
    const QPointF centre = r.center() + QPointF(0, -15 * scale);
    QPolygonF leaf;
    for (const auto& pt : maple_half)
        leaf << centre + QPointF(pt[0] * scale, pt[1] * scale);
    // Walks back from the second-to-last point with x negated, so the shared top point (0, -2000)
    // is not added twice and the mirrored stem point closes the outline.
    for (auto it = maple_half.rbegin() + 1; it != maple_half.rend(); ++it)
        leaf << centre + QPointF(-(*it)[0] * scale, (*it)[1] * scale);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPolygon(leaf);
    p.restore();
}

void draw_united_states(QPainter& p, const QRectF& r)
{
    const QColor red(178, 34, 52), blue(60, 59, 110);
    horizontal_bands(p, r, {red, Qt::white, red, Qt::white, red, Qt::white, red, Qt::white, red,
                            Qt::white, red, Qt::white, red});
    // The canton is 0.4 of the width and 7 of 13 stripes tall. Its bottom uses the same height × 7
    // / 13 value as horizontal_bands, so after snapping it lines up with a stripe edge.
    const QRectF canton(r.topLeft(), QPointF(snap(p, r.left() + 0.4 * r.width()),
                                             snap(p, r.top() + r.height() * 7 / 13)));
    p.fillRect(canton, blue);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Fifty stars in rows of six and five; when they would be specks, dots read better.
    const qreal radius = canton.height() / 10 * 0.42;
    // The star radius is measured in device pixels: a canton 13 units tall at dpr 1 gives 13 / 10
    // × 0.42 ≈ 0.55, which is below 2.2, so dots are drawn.
    const bool dots = radius * p.device()->devicePixelRatioF() < 2.2;
    for (int row = 0; row < 9; ++row) {
        const qreal y = canton.top() + canton.height() * (row + 1) / 10;
        // Even rows use k = 0, 2, …, 10 (six stars) and odd rows k = 1, …, 9 (five). Five rows of
        // six and four of five make 50, placed at (k + 1)/12 of the width.
        for (int k = row % 2; k < 11; k += 2) {
            const QPointF c(canton.left() + canton.width() * (k + 1) / 12, y);
            if (dots)
                p.drawEllipse(c, radius * 0.75, radius * 0.75);
            else
                p.drawPath(star_path(c, radius, radius * 0.4, 5));
        }
    }
    p.restore();
}

void draw_croatia(QPainter& p, const QRectF& r)
{
    const QColor red(230, 20, 40), blue(23, 23, 150);
    horizontal_bands(p, r, {red, Qt::white, blue});
    const qreal w = r.width(), h = r.height();
    // The chequy shield: 5 by 5 squares, red first, a rounded point below; a crown of five small
    // blue shields above it.
    const qreal sw = std::min(0.26 * w, 0.5 * h);
    const qreal sq = sw / 5;
    const QPointF top_left(r.center().x() - sw / 2, r.top() + 0.27 * h);
    // The sides run straight for 3.6 squares, and two curves meet 2.2 squares lower, so the shield
    // is 5.8 squares deep.
    const qreal straight = 3.6 * sq;
    QPainterPath shield;
    shield.moveTo(top_left);
    shield.lineTo(top_left + QPointF(sw, 0));
    shield.lineTo(top_left + QPointF(sw, straight));
    shield.quadTo(top_left + QPointF(sw, straight + 1.9 * sq), top_left + QPointF(sw / 2, straight + 2.2 * sq));
    shield.quadTo(top_left + QPointF(0, straight + 1.9 * sq), top_left + QPointF(0, straight));
    shield.closeSubpath();

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(shield);
    p.setClipPath(shield, Qt::IntersectClip);
    // Six rows cover the 5.8-square depth, and the clip trims them to the shield. Squares with an
    // even row + col are red, so the top-left square is red.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 5; ++col)
            if ((row + col) % 2 == 0)
                p.fillRect(QRectF(top_left + QPointF(col * sq, row * sq), QSizeF(sq, sq)), red);
    p.restore();

    p.save();
    // The outline width scales with the square but is never below 0.3.
    p.setPen(QPen(red.darker(150), std::max(0.3, 0.12 * sq)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
    const qreal cw = sw / 5;
    const QColor crown_colours[] = {QColor(70, 140, 230), QColor(20, 40, 140), QColor(70, 140, 230),
                                    QColor(20, 40, 140), QColor(70, 140, 230)};
    for (int i = 0; i < 5; ++i) {
        // Each piece's bottom stays at the shield top, since its height shrinks by the same lift
        // that moves its top down. The outer pieces come out 0.25 of a width shorter and the
        // middle one 0.15 taller.
        const qreal lift = (i == 0 || i == 4) ? 0.25 * cw : (i == 2 ? -0.15 * cw : 0);
        const QRectF small(top_left.x() + i * cw, top_left.y() - 1.15 * cw + lift, cw, 1.15 * cw - lift);
        QPainterPath piece;
        piece.moveTo(small.topLeft());
        piece.lineTo(small.topRight());
        piece.lineTo(small.right(), small.top() + 0.5 * small.height());
        piece.quadTo(small.bottomRight(), QPointF(small.center().x(), small.bottom()));
        // Each crown piece has straight sides for half its height and then curves to a point at
        // its bottom centre.
        piece.quadTo(small.bottomLeft(), QPointF(small.left(), small.top() + 0.5 * small.height()));
        piece.closeSubpath();
        p.setBrush(crown_colours[i]);
        p.setPen(QPen(QColor(200, 170, 40), std::max(0.2, 0.08 * cw)));
        p.drawPath(piece);
    }
    p.restore();
}

} // namespace

namespace kit {

void draw_union_jack(QPainter& p, const QRectF& r)
{
    p.save();
    // The clip keeps the square-capped diagonals and the full-length crosses inside r, which
    // matters when the jack is only a canton.
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, ensign_blue);
    // All widths are in units of one thirtieth of the height: 6 for the white diagonals, 2 for the
    // red ones, 10 for the white cross and 6 for the red cross.
    const qreal u = r.height() / 30;
    const QPointF c = r.center();

    p.setPen(QPen(Qt::white, 6 * u, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());

    // The red diagonals are counterchanged: each arm lies on the anticlockwise side of its white
    // diagonal, so the broad white is uppermost next to the hoist.
    p.setPen(Qt::NoPen);
    p.setBrush(jack_red);
    for (QPointF corner : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}) {
        const QLineF arm(c, corner);
        const QPointF d = (corner - c) / arm.length();
        // d is the unit direction from the centre to the corner, and n = (d.y, -d.x) is
        // perpendicular to it, giving the side on which each red strip lies.
        const QPointF n(d.y(), -d.x());
        // The strip runs 4 units past the corner so its end is cut by the clip rather than falling
        // short of the edge.
        const QPointF far = corner + d * 4 * u;
        p.drawPolygon(QPolygonF{c, far, far + n * 2 * u, c + n * 2 * u});
    }

    // The crosses are drawn last over the diagonals: the red cross, 6 wide, sits centred on the
    // white one, 10 wide, leaving 2 units of white on each side.
    p.fillRect(QRectF(c.x() - 5 * u, r.top(), 10 * u, r.height()), Qt::white);
    p.fillRect(QRectF(r.left(), c.y() - 5 * u, r.width(), 10 * u), Qt::white);
    p.fillRect(QRectF(c.x() - 3 * u, r.top(), 6 * u, r.height()), jack_red);
    p.fillRect(QRectF(r.left(), c.y() - 3 * u, r.width(), 6 * u), jack_red);
    p.restore();
}

} // namespace kit

QPixmap flag(int group, QSize size, int turn, qreal dpr)
{
    // The turn is normalised before it goes into the key, so the key and the painter use the same
    // value.
    turn = normal_turn(turn);
    return cached(QString("flag/%1/%2").arg(group).arg(turn), size, dpr, [group, turn](QPainter& p, const QSizeF& s) {
        const QSizeF c = turn_painter(p, s, turn);
        const QRectF r(QPointF(0, 0), c);
        switch (group) {
        case 1: draw_italy(p, r); break;
        case 2: draw_germany(p, r); break;
        case 3: draw_france(p, r); break;
        case 4: draw_union_jack(p, r); break;
        case 5: draw_australia(p, r); break;
        case 6: draw_canada(p, r); break;
        case 7: draw_united_states(p, r); break;
        case 8: draw_croatia(p, r); break;
        // Any group outside 1 to 8 is filled with plain grey.
        default: p.fillRect(r, QColor(192, 192, 192)); break;
        }
    });
}

} // namespace velkaran::art
