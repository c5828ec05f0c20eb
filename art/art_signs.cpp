// The signs: seven shapes told apart by their outlines alone, drawn in any colour.
#include "art.h"
#include "art_kit.h"

#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace velkaran::art {

using namespace kit;

namespace {

// Each sign is laid out in a square from -1 to 1 each way, y downwards. The seven were chosen by
// how little they overlap once scaled to one area and centred: a disc, a square and a diamond
// blur into one another at a dozen pixels, while thin arms, points and a hollow bite stay apart.
QPainterPath unit_path(int sign) {
    QPainterPath path;
    auto polygon = [&path](std::initializer_list<QPointF> points) {
        path.addPolygon(QPolygonF(QList<QPointF>(points)));
        path.closeSubpath();
    };
    switch (sign) {
    case 1: // a triangle, point up
        polygon({{0, -0.96}, {0.86, 0.8}, {-0.86, 0.8}});
        break;
    case 2: // a five-pointed star, a little below the middle so that it looks centred
        path = star_path(QPointF(0, 0.08), 1.0, 0.37, 5);
        break;
    case 3: { // a cross of thin arms
        constexpr qreal t = 0.22, e = 0.96;
        for (const QRectF& arm : {QRectF(-t, -e, 2 * t, 2 * e), QRectF(-e, -t, 2 * e, 2 * t)}) {
            QPainterPath bar;
            bar.addRect(arm);
            path = path.united(bar);
        }
        break;
    }
    case 4: { // a crescent: a disc with a bite taken from its upper right
        // Drawn as two arcs meeting at the horns (a subtracted disc would come out as a polygon).
        constexpr qreal big = 0.94, small = 0.74;
        const QPointF bite(0.46, -0.22);
        const qreal d = std::hypot(bite.x(), bite.y());
        // The horns lie where the circles cross, at `half` degrees either side of the bite's
        // direction seen from the middle; Qt counts angles anticlockwise with y downwards.
        const qreal towards = std::atan2(-bite.y(), bite.x()) * 180 / M_PI;
        const qreal half =
            std::acos((big * big - small * small + d * d) / (2 * d * big)) * 180 / M_PI;
        auto on_big = [&](qreal degrees) {
            const qreal a = degrees * M_PI / 180;
            return QPointF(big * std::cos(a), -big * std::sin(a));
        };
        auto seen_from_bite = [&](QPointF p) {
            return std::atan2(-(p.y() - bite.y()), p.x() - bite.x()) * 180 / M_PI;
        };
        const QPointF first = on_big(towards + half), second = on_big(towards - half);
        path.moveTo(first);
        path.arcTo(QRectF(-big, -big, 2 * big, 2 * big), towards + half, 360 - 2 * half);
        // Back along the bite's edge, the way that passes the disc's middle.
        const qreal from = seen_from_bite(second), to = seen_from_bite(first);
        const qreal anticlockwise = std::fmod(to - from + 720, 360.0);
        auto off_middle = [&](qreal sweep) {
            const qreal middle = from + sweep / 2 - (towards + 180);
            return std::abs(std::remainder(middle, 360.0));
        };
        const qreal sweep = off_middle(anticlockwise) < off_middle(anticlockwise - 360)
                                ? anticlockwise
                                : anticlockwise - 360;
        path.arcTo(QRectF(bite - QPointF(small, small), QSizeF(2 * small, 2 * small)), from, sweep);
        path.closeSubpath();
        break;
    }
    case 5: // a triangle, point down
        polygon({{0, 0.96}, {0.86, -0.8}, {-0.86, -0.8}});
        break;
    case 6: { // a saltire: two thin bars crossed corner to corner, square-ended inside the box
        constexpr qreal a = 0.22;
        const qreal l = std::sqrt(2.0) - a;
        for (const qreal turn : {45.0, -45.0}) {
            QPainterPath bar;
            bar.addRect(QRectF(-l, -a, 2 * l, 2 * a));
            path = path.united(QTransform().rotate(turn).map(bar));
        }
        break;
    }
    default: // 0: a dash, nobody's
        polygon({{-0.92, -0.27}, {0.92, -0.27}, {0.92, 0.27}, {-0.92, 0.27}});
        break;
    }
    return path;
}

qreal device_ratio(const QPainter& p) {
    return p.device() ? p.device()->devicePixelRatioF() : 1.0;
}

// The dash and the cross are all straight edges across and down: with an outline a whole
// number of device pixels wide and their corners where its both sides fall on pixel edges, they
// stay sharp at any ratio instead of smearing over two pixels. The other signs slant, and are
// smoothed anyway.
bool on_grid(int sign) {
    return sign == 0 || sign == 3;
}

// Bold enough to ring the sign at a dozen pixels, never under one pixel.
qreal outline_width(const QPainter& p, qreal side, bool whole_pixels) {
    const qreal dpr = device_ratio(p);
    if (whole_pixels) return std::max(1.0, std::round(0.085 * side * dpr)) / dpr;
    return std::max(1.0, 0.085 * side);
}

// The corners moved to where the outline's both sides fall on pixel edges, for a painter that
// only scales and moves (a turned one is left alone).
QPainterPath on_the_grid(QPainterPath path, const QPainter& p, qreal pen) {
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxScale) return path;
    const qreal offset = std::fmod(std::round(pen * t.m11()), 2.0) == 1.0 ? 0.5 : 0.0;
    auto snap = [offset](qreal v, qreal scale, qreal shift) {
        return (std::round(v * scale + shift - offset) + offset - shift) / scale;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        path.setElementPositionAt(i, snap(e.x, t.m11(), t.dx()), snap(e.y, t.m22(), t.dy()));
    }
    return path;
}

// Pale colours are ringed in black; the darkest (none of the players' today) would lose a black
// ring in their own fill, so they take a light one.
QColor outline_for(const QColor& fill) {
    const qreal y = 0.2126 * fill.redF() + 0.7152 * fill.greenF() + 0.0722 * fill.blueF();
    return y < 0.08 ? QColor(235, 235, 235) : QColor(0, 0, 0);
}

// The square, centred in `box`, that the sign's path fills: the outline, centred on the path,
// then ends at the box's edge.
QRectF inner_square(const QRectF& box, qreal pen) {
    const qreal side = std::min(box.width(), box.height()) - pen;
    return QRectF(box.center() - QPointF(side, side) / 2, QSizeF(side, side));
}

enum class Fill { Flat, Shaded };

void paint_sign(QPainter& p, int sign, const QRectF& box, const QColor& colour, Fill fill) {
    const qreal pen = outline_width(p, std::min(box.width(), box.height()), on_grid(sign));
    const QRectF inner = inner_square(box, pen);
    p.save();
    p.setPen(QPen(outline_for(colour), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (fill == Fill::Shaded) {
        // Lit from the upper left like the faces, so that a token still looks like a piece.
        QRadialGradient shade(inner.topLeft() + QPointF(0.36, 0.3) * inner.width(),
                              0.75 * inner.width());
        shade.setColorAt(0, colour.lighter(140));
        shade.setColorAt(0.55, colour);
        shade.setColorAt(1, colour.darker(118));
        p.setBrush(shade);
    } else {
        p.setBrush(colour);
    }
    const QPainterPath path = sign_path(sign, inner);
    p.drawPath(on_grid(sign) ? on_the_grid(path, p, pen) : path);
    p.restore();
}

} // namespace

QPainterPath sign_path(int sign, const QRectF& box) {
    if (sign < 0 || sign >= sign_count) sign = 0;
    QTransform to_box;
    to_box.translate(box.center().x(), box.center().y());
    to_box.scale(box.width() / 2, box.height() / 2);
    return to_box.map(unit_path(sign));
}

void draw_sign(QPainter& p, int sign, const QRectF& box, const QColor& colour) {
    paint_sign(p, sign, box, colour, Fill::Flat);
}

QPixmap sign_marker(int sign, const QColor& colour, QSize size, qreal dpr) {
    if (sign < 0 || sign >= sign_count) sign = 0;
    return cached(QString("sign-marker/%1/%2").arg(sign).arg(colour.rgba()), size, dpr,
                  [sign, colour](QPainter& p, const QSizeF& s) {
                      p.fillRect(QRectF(QPointF(0, 0), s), marker_grey);
                      // A pixel of the grey shows round the sign, as round the owners' discs.
                      const qreal d = std::min(s.width(), s.height()) - 2;
                      draw_sign(p, sign, QRectF((s.width() - d) / 2, (s.height() - d) / 2, d, d),
                                colour);
                  });
}

QPixmap sign_token(int sign, const QColor& colour, QSize size, qreal dpr) {
    if (sign < 0 || sign >= sign_count) sign = 0;
    return cached(QString("sign-token/%1/%2").arg(sign).arg(colour.rgba()), size, dpr,
                  [sign, colour](QPainter& p, const QSizeF& s) {
                      const qreal d = std::min(s.width(), s.height());
                      paint_sign(p, sign, QRectF((s.width() - d) / 2, (s.height() - d) / 2, d, d),
                                 colour, Fill::Shaded);
                  });
}

QPixmap sign_face(int sign, const QColor& colour, QSize size, qreal dpr) {
    if (sign < 0 || sign >= sign_count) sign = 0;
    return cached(QString("sign-face/%1/%2").arg(sign).arg(colour.rgba()), size, dpr,
                  [sign, colour](QPainter& p, const QSizeF& s) {
                      p.fillRect(QRectF(QPointF(0, 0), s), Qt::white);
                      const qreal side = std::min(s.width(), s.height());
                      const qreal d = side - 2 * std::max(1.0, 0.06 * side);
                      paint_sign(p, sign, QRectF((s.width() - d) / 2, (s.height() - d) / 2, d, d),
                                 colour, Fill::Shaded);
                  });
}

namespace kit {

void draw_sign_badge(QPainter& p, int sign, const QRectF& box, const QColor& colour) {
    const qreal side = std::min(box.width(), box.height());
    const qreal pen = outline_width(p, side, on_grid(sign));
    p.save();
    p.setPen(QPen(Qt::white, pen + 2 * std::max(1.0, 0.1 * side), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(sign_path(sign, inner_square(box, pen)));
    p.restore();
    paint_sign(p, sign, box, colour, Fill::Flat);
}

} // namespace kit

} // namespace velkaran::art
