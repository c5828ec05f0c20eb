// The players' pictures, the dice and the square markers (owner, mortgage, buildings).
#include "art.h"
#include "art_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <array>

namespace velkaran::art {

using namespace kit;

namespace {

// Weighs the channels by the Rec. 709 coefficients, straight on the encoded values, from 0 for
// black to 1 for white. draw_smiley compares it with 0.2 to choose the ink of the features.
qreal luminance(const QColor& c)
{
    return (0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF());
}

} // namespace

// Seats 1 to 6 have fixed colours. Any other number, 0 included, falls back to the markers' grey.
QColor player_colour(int player)
{
    switch (player) {
    case 1: return QColor(226, 36, 36);
    case 2: return QColor(40, 96, 230);
    case 3: return QColor(30, 168, 64);
    case 4: return QColor(252, 212, 24);
    case 5: return QColor(150, 236, 252);
    case 6: return QColor(184, 184, 184);
    default: return marker_grey;
    }
}

namespace kit {

// Every point is a fraction of the disc's width d, placed through at(), so the disc's height is
// never read. save and restore keep this pen and brush from reaching the caller.
void draw_smiley(QPainter& p, const QRectF& disc, const QColor& colour)
{
    const qreal d = disc.width();
    auto at = [&](qreal x, qreal y) { return disc.topLeft() + QPointF(x * d, y * d); };
    p.save();
    // The highlight sits above and left of the centre, and the radius of 0.75 d reaches the far
    // rim from there.
    QRadialGradient shade(at(0.36, 0.3), 0.75 * d);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(0.55, colour);
    shade.setColorAt(1, colour.darker(125));
    p.setBrush(shade);
    // The outline grows with the disc but never drops below 0.7 pixels, so small tokens keep an
    // edge.
    p.setPen(QPen(colour.darker(260), std::max(0.06 * d, 0.7)));
    // Half the pen's width is 0.03 d, so this inset keeps the whole stroke inside the disc's
    // rectangle.
    const qreal inset = 0.03 * d;
    p.drawEllipse(disc.adjusted(inset, inset, -inset, -inset));

    // Dark features read best on pale faces, light ones on deep blue.
    const QColor ink = luminance(colour) < 0.2 ? QColor(255, 255, 255) : QColor(25, 25, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const qreal ew = 0.12 * d, eh = 0.18 * d;
    p.drawEllipse(QRectF(at(0.35, 0.38) - QPointF(ew / 2, eh / 2), QSizeF(ew, eh)));
    p.drawEllipse(QRectF(at(0.65, 0.38) - QPointF(ew / 2, eh / 2), QSizeF(ew, eh)));

    QPainterPath smile;
    smile.moveTo(at(0.26, 0.58));
    // The control point lies below both ends, so the curve sags into a smile.
    smile.quadTo(at(0.5, 0.88), at(0.74, 0.58));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.085 * d, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
    p.restore();
}

void draw_die(QPainter& p, const QRectF& r, int colour, int face)
{
    // The die is a square of the shorter side, centred in r, so a rectangle that is not square
    // still gives a square die.
    const qreal s = std::min(r.width(), r.height());
    const QRectF body(r.center() - QPointF(s / 2, s / 2), QSizeF(s, s));
    auto at = [&](qreal x, qreal y) { return body.topLeft() + QPointF(x * s, y * s); };

    // Colour 1 is yellow, 2 is blue, and anything else is the blank grey.
    QColor base = colour == 1 ? QColor(255, 208, 0) : colour == 2 ? QColor(30, 104, 226) : QColor(184, 184, 184);
    p.save();
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, base.lighter(colour == 1 ? 115 : 135));
    shade.setColorAt(1, base.darker(112));
    p.setBrush(shade);
    // The blank die's edge is darkened less (160) than a coloured die's edge (230).
    p.setPen(QPen(base.darker(colour == 0 ? 160 : 230), std::max(0.045 * s, 0.8)));
    const qreal m = 0.04 * s;
    p.drawRoundedRect(body.adjusted(m, m, -m, -m), 0.2 * s, 0.2 * s);

    if (colour == 1 || colour == 2) {
        constexpr qreal lo = 0.27, mid = 0.5, hi = 0.73;
        std::array<QPointF, 7> spots{};
        int n = 0;
        auto add = [&](qreal x, qreal y) { spots[static_cast<size_t>(n++)] = QPointF(x, y); };
        // Odd faces add the centre, 2 and up add one diagonal, 4 and up add the other diagonal,
        // and 6 adds the middle pair. For example, face 5 gives the centre and four corners, and
        // face 6 gives six spots with no centre.
        if (face % 2 == 1)
            add(mid, mid);
        if (face >= 2) {
            add(hi, lo);
            add(lo, hi);
        }
        if (face >= 4) {
            add(lo, lo);
            add(hi, hi);
        }
        if (face == 6) {
            add(lo, mid);
            add(hi, mid);
        }
        const qreal pr = 0.105 * s;
        for (int i = 0; i < n; ++i) {
            const QPointF c = at(spots[static_cast<size_t>(i)].x(), spots[static_cast<size_t>(i)].y());
            // The gradient's centre is moved up and left of each pip, so every pip looks domed.
            QRadialGradient pip(c - QPointF(0.3 * pr, 0.3 * pr), 1.3 * pr);
            pip.setColorAt(0, QColor(255, 255, 255));
            pip.setColorAt(1, QColor(215, 215, 225));
            p.setBrush(pip);
            p.setPen(QPen(QColor(10, 10, 10), 0.04 * s));
            p.drawEllipse(c, pr, pr);
        }
    }
    p.restore();
}

// The path runs clockwise from the roof's apex. The eaves stand 0.08 w out beyond the walls, at
// 0.42 h.
void draw_house(QPainter& p, const QRectF& r, const QColor& colour)
{
    const qreal w = r.width(), h = r.height();
    auto at = [&](qreal x, qreal y) { return r.topLeft() + QPointF(x * w, y * h); };
    // A broad body under a low roof: narrow bodies under wide roofs read as arrows when small.
    QPainterPath house;
    house.moveTo(at(0.5, 0.0));
    house.lineTo(at(0.98, 0.42));
    house.lineTo(at(0.9, 0.42));
    house.lineTo(at(0.9, 1.0));
    house.lineTo(at(0.1, 1.0));
    house.lineTo(at(0.1, 0.42));
    house.lineTo(at(0.02, 0.42));
    house.closeSubpath();
    p.save();
    // Miter joins keep the roof's peak pointed. The pen is 9% of the shorter side.
    p.setPen(QPen(colour.darker(210), std::min(w, h) * 0.09, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(colour);
    p.drawPath(house);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(200));
    // Draws the dark door first, then a pale window to its left.
    p.drawRect(QRectF(at(0.42, 0.64), at(0.62, 1.0)));
    p.setBrush(QColor(255, 245, 200));
    p.drawRect(QRectF(at(0.2, 0.55), at(0.34, 0.72)));
    p.restore();
}

void draw_hotel(QPainter& p, const QRectF& r, const QColor& colour)
{
    const qreal w = r.width(), h = r.height();
    auto at = [&](qreal x, qreal y) { return r.topLeft() + QPointF(x * w, y * h); };
    p.save();
    // The pen width comes from the height alone, so wide hotels keep the same line as narrow ones.
    const qreal line = h * 0.09;
    p.setPen(QPen(colour.darker(230), line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(colour);
    p.drawRect(QRectF(at(0.05, 0.2), at(0.95, 1.0)));
    // A flat roof slab, a shade darker and a little wider than the block.
    p.setBrush(colour.darker(150));
    p.drawRect(QRectF(at(0.0, 0.02), at(1.0, 0.24)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200));
    // Two windows stand on each side, leaving the middle free for the door at 0.44 to 0.56.
    for (qreal x : {0.14, 0.28, 0.62, 0.76})
        p.drawRect(QRectF(at(x, 0.38), at(x + 0.1, 0.62)));
    p.setBrush(colour.darker(230));
    p.drawRect(QRectF(at(0.44, 0.52), at(0.56, 1.0)));
    p.restore();
}

} // namespace kit

QPixmap face(int player, QSize size, qreal dpr)
{
    return cached(QString("face/%1").arg(player), size, dpr, [player](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(0, 0), s), Qt::white);
        // The margin is 6% of the shorter side and at least one pixel, so the outline never
        // touches the edge. At 40 by 40 the margin is 2.4 and the disc 35.2 wide.
        const qreal margin = std::max(1.0, 0.06 * std::min(s.width(), s.height()));
        const qreal d = std::min(s.width(), s.height()) - 2 * margin;
        draw_smiley(p, QRectF((s.width() - d) / 2, (s.height() - d) / 2, d, d), player_colour(player));
    });
}

QPixmap token(int player, QSize size, qreal dpr)
{
    // Unlike face, no white ground is painted, and the disc takes the whole shorter side.
    return cached(QString("token/%1").arg(player), size, dpr, [player](QPainter& p, const QSizeF& s) {
        const qreal d = std::min(s.width(), s.height());
        draw_smiley(p, QRectF((s.width() - d) / 2, (s.height() - d) / 2, d, d), player_colour(player));
    });
}

QPixmap owner_marker(int owner, QSize size, qreal dpr)
{
    // Offered squares (7) and anything else outside 1..6 show as nobody's.
    if (owner < 1 || owner > 6)
        owner = 0;
    return cached(QString("owner/%1").arg(owner), size, dpr, [owner](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(0, 0), s), marker_grey);
        if (owner == 0)
            return;
        // The disc's radius is 0.36 of the shorter side, and its outline is at least one pixel
        // wide.
        const qreal d = std::min(s.width(), s.height());
        const qreal r = 0.36 * d;
        p.setPen(QPen(Qt::black, std::max(1.0, 0.08 * d)));
        p.setBrush(player_colour(owner));
        p.drawEllipse(QPointF(s.width() / 2, s.height() / 2), r, r);
    });
}

QPixmap mortgage_marker(int mortgaged, QSize size, qreal dpr)
{
    // Any value other than 1 becomes 0, so all plain markers share one cache key.
    mortgaged = mortgaged == 1 ? 1 : 0;
    return cached(QString("mortgage/%1").arg(mortgaged), size, dpr, [mortgaged](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(0, 0), s), marker_grey);
        if (mortgaged == 0)
            return;
        // The H is built from bars on pixel edges: sharper than any font at 17 pixels.
        const qreal w = s.width(), h = s.height();
        // Each bar is 17% of the shorter side and at least one pixel thick.
        const qreal bar = std::max(1.0, 0.17 * std::min(w, h));
        const qreal left = 0.24 * w, right = 0.76 * w, top = 0.18 * h, bottom = 0.82 * h;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(snap(p, QRectF(QPointF(left, top), QPointF(left + bar, bottom))));
        p.drawRect(snap(p, QRectF(QPointF(right - bar, top), QPointF(right, bottom))));
        p.drawRect(snap(p, QRectF(QPointF(left, h / 2 - bar / 2), QPointF(right, h / 2 + bar / 2))));
    });
}

QPixmap die(int colour, int face, QSize size, qreal dpr)
{
    // Both arguments are normalised before they form the key, so calls that draw alike share one
    // pixmap. A blank die is always keyed face 0, and a coloured face is clamped, so face 9 draws
    // six.
    if (colour != 1 && colour != 2)
        colour = 0;
    face = colour == 0 ? 0 : std::clamp(face, 1, 6);
    return cached(QString("die/%1/%2").arg(colour).arg(face), size, dpr, [colour, face](QPainter& p, const QSizeF& s) {
        draw_die(p, QRectF(QPointF(0, 0), s), colour, face);
    });
}

QPixmap buildings_turned(int level, int turn, QSize size, qreal dpr)
{
    // Level and turn are normalised first, so the cache key stays within the drawn cases.
    level = std::clamp(level, 0, 5);
    turn = normal_turn(turn);
    return cached(QString("buildings/%1/%2").arg(level).arg(turn), size, dpr, [level, turn](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(0, 0), s), Qt::white);
        if (level == 0)
            return;
        // From here on, drawing uses the width and height that turn_painter returns, not s.
        const QSizeF c = turn_painter(p, s, turn);
        // The buildings fill 80% of the height and are centred vertically.
        const qreal h = c.height() * 0.8;
        const qreal top = (c.height() - h) / 2;
        if (level == 5) {
            // The hotel takes 60% of the width, but never more than 2.6 times its height.
            const qreal w = std::min(c.width() * 0.6, h * 2.6);
            draw_hotel(p, QRectF((c.width() - w) / 2, top, w, h), QColor(214, 24, 24));
            return;
        }
        // Four houses must still stand apart, so they narrow before they touch.
        const qreal w = std::min(h * 1.05, (c.width() - 5 * 0.2 * h) / 4);
        // For a 100 by 20 strip: h is 16, w is min(16.8, 21), so 16.8, and gap is min(4.8, 6.56),
        // so 4.8. Three houses then span 60 and start at 20.
        const qreal gap = std::min(h * 0.3, (c.width() - 4 * w) / 5);
        const qreal total = level * w + (level - 1) * gap;
        for (int i = 0; i < level; ++i)
            draw_house(p, QRectF((c.width() - total) / 2 + i * (w + gap), top, w, h), QColor(20, 160, 40));
    });
}

QPixmap buildings(int level, bool vertical, QSize size, qreal dpr)
{
    // Vertical strips map to turn 90 and horizontal ones to turn 0.
    return buildings_turned(level, vertical ? 90 : 0, size, dpr);
}

} // namespace velkaran::art
