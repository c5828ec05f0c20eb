// The computer's face: a friendly robot head in its seat's colour, on white like the people's
// faces.
#include "art.h"
#include "art_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>

namespace velkaran::art {

using namespace kit;

namespace {

qreal luminance(const QColor& c) {
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

// The head in a square of side d at `box`, coordinates in parts of d. Everything is bold enough
// to read at 18 pixels, where the setup panel shows it: a dark visor with two bright eyes tells
// a robot from a smiling person even at a glance, on every seat's colour. Its strength shows as
// antennas, one for each level, standing out against the white above the head; the face follows
// suit, a broad grin at the first level, a smile at the second, a firm straight mouth under
// narrowed eyes at the third. Level 0 is the robot of no level: one antenna and the smile.
void draw_robot(QPainter& p, const QRectF& box, const QColor& colour, int level) {
    const qreal d = box.width();
    auto at = [&](qreal x, qreal y) { return box.topLeft() + QPointF(x * d, y * d); };
    auto rect = [&](qreal x0, qreal y0, qreal x1, qreal y1) {
        return QRectF(at(x0, y0), at(x1, y1));
    };
    const QColor line = colour.darker(260);
    const qreal pen = std::max(0.055 * d, 0.7);
    const int antennas = std::clamp(level, 1, 3);

    p.save();
    // Antennas: stalks and balls in the outline's colour so they show above any head; two or
    // three fan out from the crown so that each ball stands clear of its neighbour.
    struct Antenna {
        qreal foot, tip;
    };
    static constexpr Antenna one[] = {{0.5, 0.5}};
    static constexpr Antenna two[] = {{0.42, 0.31}, {0.58, 0.69}};
    static constexpr Antenna three[] = {{0.38, 0.2}, {0.5, 0.5}, {0.62, 0.8}};
    const Antenna* stalks = antennas == 1 ? one : antennas == 2 ? two : three;
    const qreal ball = (antennas == 3 ? 0.068 : 0.075) * d;
    for (int i = 0; i < antennas; ++i) {
        const Antenna& a = stalks[i];
        p.setPen(QPen(line, std::max(0.07 * d, 0.8), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(at(a.foot, 0.27), at(a.tip, 0.11));
        p.setPen(QPen(line, pen));
        p.setBrush(colour.lighter(130));
        p.drawEllipse(at(a.tip, 0.1), ball, ball);
    }

    // Ears: bolts on both sides.
    p.setBrush(colour.darker(150));
    p.drawRoundedRect(rect(0.04, 0.44, 0.15, 0.7), 0.03 * d, 0.03 * d);
    p.drawRoundedRect(rect(0.85, 0.44, 0.96, 0.7), 0.03 * d, 0.03 * d);

    // The head, shaded like the people's faces so the two kinds sit well together.
    const QRectF head = rect(0.12, 0.25, 0.88, 0.93);
    QRadialGradient shade(at(0.36, 0.36), 0.8 * d);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(0.55, colour);
    shade.setColorAt(1, colour.darker(125));
    p.setBrush(shade);
    p.drawRoundedRect(head, 0.14 * d, 0.14 * d);

    // Visor and eyes; the third level's eyes narrowed to slits.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 34, 44));
    p.drawRoundedRect(rect(0.2, 0.38, 0.8, 0.62), 0.1 * d, 0.1 * d);
    const QColor glow = luminance(colour) > 0.6 ? QColor(120, 230, 255) : QColor(255, 255, 255);
    p.setBrush(glow);
    const qreal eye = 0.075 * d;
    if (level == 3) {
        for (qreal x : {0.36, 0.64}) {
            // Slanted inward, like a frown of concentration.
            const qreal inward = x < 0.5 ? 1 : -1;
            QPolygonF slit;
            slit << at(x - 0.11, 0.46 - 0.035 * inward) << at(x + 0.11, 0.46 + 0.035 * inward)
                 << at(x + 0.11, 0.56 + 0.01 * inward) << at(x - 0.11, 0.56 - 0.01 * inward);
            p.drawPolygon(slit);
        }
    } else {
        p.drawEllipse(at(0.36, 0.5), eye, eye);
        p.drawEllipse(at(0.64, 0.5), eye, eye);
    }

    // A grille for a mouth: friendly, and still a machine's.
    const QColor ink = luminance(colour) < 0.2 ? QColor(255, 255, 255) : QColor(25, 25, 25);
    QPainterPath mouth;
    if (level == 3) {
        mouth.moveTo(at(0.34, 0.76));
        mouth.lineTo(at(0.66, 0.76));
    } else if (level == 1) {
        mouth.moveTo(at(0.28, 0.7));
        mouth.quadTo(at(0.5, 0.9), at(0.72, 0.7));
    } else {
        mouth.moveTo(at(0.32, 0.72));
        mouth.quadTo(at(0.5, 0.86), at(0.68, 0.72));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, std::max(0.07 * d, 0.8), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(mouth);
    p.restore();
}

} // namespace

QPixmap robot(int seat, QSize size, qreal dpr, int level, int sign) {
    if (sign >= sign_count) sign = 0;
    const QString key = sign < 0 ? QString("robot/%1/%2").arg(seat).arg(level)
                                 : QString("robot/%1/%2/%3").arg(seat).arg(level).arg(sign);
    return cached(key, size, dpr, [seat, level, sign](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(0, 0), s), Qt::white);
        const qreal side = std::min(s.width(), s.height());
        const qreal margin = std::max(1.0, 0.04 * side);
        const qreal d = side - 2 * margin;
        const QRectF box((s.width() - d) / 2, (s.height() - d) / 2, d, d);
        if (sign < 0) {
            draw_robot(p, box, player_colour(seat), level);
            return;
        }
        // The head steps up and left to make room for the badge over its lower right corner,
        // where a chin and an ear would be: the antennas, the visor and the eyes stay in sight.
        const qreal head = 0.8 * d;
        draw_robot(p, QRectF(box.topLeft(), QSizeF(head, head)), player_colour(seat), level);
        const qreal badge = 0.56 * side;
        draw_sign_badge(
            p, sign,
            QRectF(QPointF(s.width(), s.height()) - QPointF(badge, badge), QSizeF(badge, badge)),
            player_colour(seat));
    });
}

} // namespace velkaran::art
