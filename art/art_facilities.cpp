// The pictures of the four facilities and the two utilities.
#include "art.h"
#include "art_kit.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>

namespace velkaran::art {

using namespace kit;

namespace {

// Draws the pictures for six squares on a 100 by 100 grid: a car, a locomotive, a ship and an
// aeroplane for squares 6, 16, 26 and 36, a light bulb for 13 and a tap for 29. Any other square
// is filled grey. facility scales the painter to the grid and passes the key, size and dpr to
// cached, then picks the helper by square number. Each helper paints its own full background first
// and then its parts back to front. They share vertical, for top-to-bottom gradients, and wheel,
// for round tyres with hubs.
QLinearGradient vertical(qreal top, qreal bottom, const QColor& a, const QColor& b)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

void wheel(QPainter& p, QPointF c, qreal r, const QColor& tyre, const QColor& hub)
{
    // No outline is drawn, and the painter is left with no pen and the hub brush, so any drawing
    // after a wheel must set its own.
    p.setPen(Qt::NoPen);
    p.setBrush(tyre);
    p.drawEllipse(c, r, r);
    p.setBrush(hub);
    // The hub is 0.45 of the tyre radius: a radius of 10 gives a hub radius of 4.5.
    p.drawEllipse(c, r * 0.45, r * 0.45);
}

void draw_car(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 100, 100), vertical(0, 100, QColor(255, 236, 80), QColor(250, 200, 0)));
    p.setPen(Qt::NoPen);
    // A translucent dark ellipse under the car serves as its shadow on the ground.
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QRectF(8, 80, 86, 10));

    const QColor line(110, 0, 0);
    QPainterPath body;
    body.moveTo(6, 74);
    body.lineTo(6, 62);
    body.quadTo(7, 55, 18, 54);
    body.lineTo(28, 53);
    body.lineTo(38, 36);
    body.quadTo(40, 33, 46, 33);
    body.lineTo(66, 33);
    body.quadTo(71, 33, 74, 37);
    body.lineTo(84, 53);
    body.quadTo(95, 55, 95, 64);
    body.lineTo(95, 74);
    body.closeSubpath();
    p.setPen(QPen(line, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(vertical(33, 76, QColor(255, 70, 60), QColor(200, 10, 10)));
    p.drawPath(body);

    p.setPen(QPen(line, 1.2));
    p.setBrush(QColor(185, 225, 255));
    // Two side windows split by a pillar between x 53 and 58.
    p.drawPolygon(QPolygonF{{33, 53}, {41, 39}, {53, 39}, {53, 53}});
    p.drawPolygon(QPolygonF{{58, 53}, {58, 39}, {68, 39}, {77, 53}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 200));
    // A headlight at the front right and an orange light at the rear left.
    p.drawEllipse(QRectF(88, 58, 6, 5));
    p.setBrush(QColor(255, 120, 30));
    p.drawRect(QRectF(6, 59, 3, 5));

    // The wheels, centred at y 75, are drawn last so they cover the body's bottom edge at y 74.
    wheel(p, QPointF(27, 75), 10, QColor(25, 25, 25), QColor(180, 180, 190));
    wheel(p, QPointF(74, 75), 10, QColor(25, 25, 25), QColor(180, 180, 190));
}

void draw_locomotive(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 100, 100), vertical(0, 100, QColor(80, 190, 90), QColor(20, 130, 45)));
    // Rails and sleepers.
    p.fillRect(QRectF(0, 86, 100, 3), QColor(90, 70, 50));
    // The rail sits at y 83 to 86 on the sleeper strip at 86 to 89; the wheels reach down to y 84
    // and stand on it.
    p.fillRect(QRectF(0, 83, 100, 3), QColor(170, 170, 170));

    // Smoke first, so the chimney stands in front of it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 245, 230));
    p.drawEllipse(QPointF(24, 15), 6, 5);
    p.drawEllipse(QPointF(34, 10), 7, 6);
    p.drawEllipse(QPointF(47, 8), 6, 5);

    const QColor black(18, 18, 18), steel(85, 85, 95);
    p.setBrush(black);
    // Every black part uses the one brush set above, with no pen.
    p.drawRoundedRect(QRectF(14, 40, 52, 24), 5, 5);                 // boiler
    p.drawPolygon(QPolygonF{{19, 24}, {31, 24}, {29, 28}, {28, 42}, {22, 42}, {21, 28}}); // chimney
    p.drawRoundedRect(QRectF(39, 33, 10, 10), 4, 4);                 // dome
    p.drawRect(QRectF(62, 28, 26, 44));                              // cab
    p.drawRect(QRectF(58, 23, 34, 6));                               // cab roof
    p.drawRect(QRectF(10, 62, 82, 9));                               // frame
    p.drawPolygon(QPolygonF{{10, 64}, {10, 72}, {2, 80}, {10, 80}}); // cow-catcher
    p.setBrush(QColor(255, 220, 110));
    p.drawRect(QRectF(68, 33, 13, 12));                              // cab window
    p.setBrush(QColor(210, 30, 30));
    p.drawRect(QRectF(8, 64, 4, 6));                                 // buffer beam
    p.setBrush(QColor(255, 240, 150));
    p.drawEllipse(QPointF(12, 46), 3, 3);                            // lamp
    p.setBrush(steel);
    for (qreal x : {26.0, 40.0, 54.0})
        p.drawRect(QRectF(x, 40, 2.5, 24));                          // boiler bands

    wheel(p, QPointF(27, 75), 9, black, steel);
    wheel(p, QPointF(49, 75), 9, black, steel);
    // The trailing wheel is smaller but centred 2 lower, so its bottom is also at 77 + 7 = 84,
    // level with the driving wheels at 75 + 9.
    wheel(p, QPointF(77, 77), 7, black, steel);
    p.setPen(QPen(steel, 2.5, Qt::SolidLine, Qt::RoundCap));
    // The rod is drawn last and runs 3 below the two driving-wheel centres.
    p.drawLine(QPointF(27, 78), QPointF(49, 78));                    // coupling rod
}

void draw_ship(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 100, 100), vertical(0, 100, QColor(70, 150, 240), QColor(20, 80, 190)));
    const QColor line(0, 70, 30);
    p.setPen(QPen(line, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Funnel, deckhouse, hull.
    p.setBrush(QColor(20, 150, 60));
    // The funnel reaches down to y 42, and the deckhouse drawn after it (y 40 to 56) hides its
    // base.
    p.drawPolygon(QPolygonF{{50, 20}, {62, 20}, {64, 42}, {50, 42}});
    p.setBrush(QColor(15, 15, 15));
    p.drawRect(QRectF(50, 20, 12, 5));
    p.setBrush(QColor(120, 215, 140));
    p.drawRect(QRectF(26, 40, 50, 16));
    p.drawRect(QRectF(34, 32, 16, 8));
    p.setBrush(vertical(56, 78, QColor(40, 190, 80), QColor(0, 120, 45)));
    // The hull, from y 55 down, overlaps the deckhouse's bottom edge.
    p.drawPolygon(QPolygonF{{4, 55}, {96, 55}, {86, 78}, {14, 78}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 90, 35));
    // A darker band along the bottom of the hull.
    p.drawPolygon(QPolygonF{{11, 71}, {89, 71}, {86, 78}, {14, 78}});
    p.setBrush(Qt::white);
    // Six portholes spaced 12 apart along y 63.
    for (qreal x : {22.0, 34.0, 46.0, 58.0, 70.0, 82.0})
        p.drawEllipse(QPointF(x, 63), 2.6, 2.6);
    p.setBrush(QColor(255, 255, 255, 220));
    for (qreal x : {30.0, 40.0, 60.0, 70.0})
        p.drawRect(QRectF(x - 2.5, 44, 5, 5));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRect(QRectF(37, 34, 10, 4));

    // Waves.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 240, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Two rows of waves at y 84 and 93, the second moved 8 to the right. Each row has six crests
    // 16 wide, from x -4 + shift to 92 + shift, so row 0 spans -4 to 92 and row 1 spans 4 to 100.
    for (int row = 0; row < 2; ++row) {
        QPainterPath wave;
        const qreal y = 84 + row * 9;
        const qreal shift = row * 8;
        wave.moveTo(-4 + shift, y);
        for (int i = 0; i < 6; ++i)
            wave.quadTo(4 + shift + i * 16, y - 5, 12 + shift + i * 16, y);
        p.drawPath(wave);
    }
}

void draw_aeroplane(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 100, 100), vertical(0, 100, QColor(215, 250, 255), QColor(170, 230, 245)));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The clouds are drawn before the painter is turned, so they stay level.
    p.drawEllipse(QRectF(8, 70, 24, 10));
    p.drawEllipse(QRectF(16, 64, 16, 12));
    p.drawEllipse(QRectF(66, 14, 26, 9));

    // Seen from above, climbing to the upper right.
    p.translate(50, 50);
    p.rotate(45);
    const QColor line(70, 100, 130);
    p.setPen(QPen(line, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    // The wings and tail go first, then the engines, then the fuselage over their roots.
    p.drawPolygon(QPolygonF{{-3, -12}, {-44, 8}, {-44, 14}, {-3, 4}});  // left wing
    p.drawPolygon(QPolygonF{{3, -12}, {44, 8}, {44, 14}, {3, 4}});      // right wing
    p.drawPolygon(QPolygonF{{-2, 26}, {-16, 36}, {-16, 40}, {-2, 35}}); // tail
    p.drawPolygon(QPolygonF{{2, 26}, {16, 36}, {16, 40}, {2, 35}});
    p.setBrush(QColor(200, 210, 220));
    p.drawRoundedRect(QRectF(-22, 0, 6, 13), 3, 3);                   // engines
    p.drawRoundedRect(QRectF(16, 0, 6, 13), 3, 3);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-6, -44, 12, 86), 6, 6);                 // fuselage
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 170));
    p.drawPolygon(QPolygonF{{-3.2, -36}, {3.2, -36}, {2.2, -32}, {-2.2, -32}}); // cockpit
}

void draw_bulb(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 100, 100), QColor(128, 0, 0));
    // A radial glow centred on the bulb fades from alpha 200 to fully clear at radius 46, over the
    // dark red ground.
    QRadialGradient glow(QPointF(50, 38), 46);
    glow.setColorAt(0, QColor(255, 230, 90, 200));
    glow.setColorAt(1, QColor(255, 200, 0, 0));
    p.fillRect(QRectF(0, 0, 100, 100), glow);

    p.setPen(QPen(QColor(255, 225, 90), 3, Qt::SolidLine, Qt::RoundCap));
    // Seven rays at angles -90 + (i - 3) * 32: i = 3 points straight up, and the ends are -186 and
    // 6 degrees, roughly level. Each ray runs 30 to 38 units out from (50, 38), beyond the glass,
    // which is 24 wide on each side.
    for (int i = 0; i < 7; ++i) {
        p.save();
        p.translate(50, 38);
        p.rotate(-90 + (i - 3) * 32);
        p.drawLine(QPointF(30, 0), QPointF(38, 0));
        p.restore();
    }

    // The glass runs from a neck 20 wide at y 66 out to the sides at x 26 and 74 and up to its top
    // at y 14.
    QPainterPath glass;
    glass.moveTo(40, 66);
    glass.cubicTo(40, 56, 26, 52, 26, 38);
    glass.cubicTo(26, 24, 37, 14, 50, 14);
    glass.cubicTo(63, 14, 74, 24, 74, 38);
    glass.cubicTo(74, 52, 60, 56, 60, 66);
    glass.closeSubpath();
    QRadialGradient light(QPointF(45, 32), 34);
    light.setColorAt(0, QColor(255, 255, 235));
    light.setColorAt(0.6, QColor(255, 240, 120));
    light.setColorAt(1, QColor(250, 200, 40));
    p.setPen(QPen(QColor(140, 90, 0), 2));
    p.setBrush(light);
    p.drawPath(glass);

    QPainterPath filament;
    filament.moveTo(44, 64);
    filament.lineTo(44, 44);
    for (int i = 0; i < 4; ++i)
        filament.lineTo(46 + i * 3, i % 2 ? 44 : 39);
    filament.lineTo(56, 44);
    filament.lineTo(56, 64);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 110, 0), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(filament);

    QLinearGradient metal(38, 0, 62, 0);
    metal.setColorAt(0, QColor(130, 130, 140));
    metal.setColorAt(0.4, QColor(235, 235, 240));
    metal.setColorAt(1, QColor(110, 110, 120));
    p.setPen(QPen(QColor(60, 60, 70), 1.3));
    p.setBrush(metal);
    // Three screw rings at y 65, 71 and 77, each 6 tall, end at y 83, where the dark contact
    // starts.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(39, 65 + i * 6, 22, 6), 2.5, 2.5);
    p.setBrush(QColor(40, 40, 45));
    p.drawRoundedRect(QRectF(45, 83, 10, 6), 2, 2);
}

void draw_tap(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 100, 100), vertical(0, 100, QColor(230, 40, 40), QColor(180, 0, 0)));
    // The chrome gradient is fixed from y 30 to 50 and shared by the pipe, the spout and the stem.
    // The stem (y 18 to 30) lies wholly above it, so the pad spread gives it the lightest colour
    // throughout.
    QLinearGradient chrome(0, 30, 0, 50);
    chrome.setColorAt(0, QColor(250, 250, 255));
    chrome.setColorAt(0.5, QColor(180, 185, 195));
    chrome.setColorAt(1, QColor(110, 115, 125));
    const QPen line(QColor(50, 50, 60), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    p.setPen(line);
    p.setBrush(QColor(150, 150, 160));
    p.drawRect(QRectF(2, 28, 8, 24));                       // wall plate
    p.setBrush(chrome);
    p.drawRect(QRectF(10, 34, 24, 12));                     // pipe
    QPainterPath spout;
    // The outer edge runs along y 30 and curves down to the mouth at y 58, between x 68 and 80;
    // the inner edge returns along y 46.
    spout.moveTo(34, 30);
    spout.lineTo(62, 30);
    spout.quadTo(80, 30, 80, 48);
    spout.lineTo(80, 58);
    spout.lineTo(68, 58);
    spout.lineTo(68, 50);
    spout.quadTo(68, 46, 62, 46);
    spout.lineTo(34, 46);
    spout.closeSubpath();
    p.drawPath(spout);
    p.setBrush(QColor(130, 135, 145));
    p.drawRect(QRectF(66, 57, 16, 4));                      // mouth
    p.setBrush(chrome);
    p.drawRect(QRectF(44, 18, 8, 12));                      // stem
    p.setBrush(QColor(40, 110, 230));
    p.drawRoundedRect(QRectF(30, 11, 36, 9), 4.5, 4.5);     // handle
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(48, 15.5), 2.5, 2.5);

    // Drops falling from the spout.
    auto drop = [&](QPointF tip, qreal size) {
        QPainterPath d;
        d.moveTo(tip);
        d.cubicTo(tip + QPointF(size * 0.9, size * 1.1), tip + QPointF(size * 0.9, size * 2),
                  tip + QPointF(0, size * 2));
        d.cubicTo(tip + QPointF(-size * 0.9, size * 2), tip + QPointF(-size * 0.9, size * 1.1), tip);
        p.drawPath(d);
    };
    p.setPen(QPen(QColor(0, 60, 140), 1.2));
    p.setBrush(QColor(110, 190, 255));
    drop(QPointF(74, 64), 5);
    drop(QPointF(74, 80), 4);
}

} // namespace

QPixmap facility(int square, QSize size, qreal dpr)
{
    return cached(QString("facility/%1").arg(square), size, dpr, [square](QPainter& p, const QSizeF& s) {
        // The same 100-unit grid used for the board's corner pictures.
        p.scale(s.width() / 100, s.height() / 100);
        switch (square) {
        case 6: draw_car(p); break;
        case 16: draw_locomotive(p); break;
        case 26: draw_ship(p); break;
        case 36: draw_aeroplane(p); break;
        case 13: draw_bulb(p); break;
        case 29: draw_tap(p); break;
        default: p.fillRect(QRectF(0, 0, 100, 100), QColor(192, 192, 192)); break;
        }
    });
}

} // namespace velkaran::art
