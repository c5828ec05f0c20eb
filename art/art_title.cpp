// The game's title picture for the setup panel and the window's icon.
#include "art.h"
#include "art_kit.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QFontMetricsF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>

namespace velkaran::art {

using namespace kit;

namespace {

// The colours of the little board around the title: the players' colours and a few of the flags'.
const std::array<QColor, 8> tile_colours{
    QColor(226, 36, 36), QColor(252, 212, 24), QColor(40, 96, 230), QColor(30, 168, 64),
    QColor(245, 130, 20), QColor(150, 236, 252), QColor(150, 60, 170), QColor(255, 255, 255),
};

// Stacks `count` coins upward from `base`, each lifted by `thick` = 0.7 × ry, so each later coin
// covers the top of the one below. With ry = 5 and count 4, the coins' bottoms sit at y 108,
// 104.5, 101 and 97.5.
void draw_coin_stack(QPainter& p, QPointF base, qreal rx, qreal ry, int count)
{
    const qreal thick = ry * 0.7;
    for (int i = 0; i < count; ++i) {
        const QPointF c = base - QPointF(0, i * thick);
        QPainterPath side;
        side.addRect(QRectF(c.x() - rx, c.y() - thick, 2 * rx, thick));
        side.addEllipse(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
        // Winding fill makes the band and the lower ellipse one shape; simplified() then drops
        // their inner edges, so the pen traces only the outer rim.
        side.setFillRule(Qt::WindingFill);
        QLinearGradient edge(c.x() - rx, 0, c.x() + rx, 0);
        edge.setColorAt(0, QColor(190, 130, 10));
        edge.setColorAt(0.4, QColor(255, 220, 90));
        edge.setColorAt(1, QColor(170, 110, 0));
        p.setPen(QPen(QColor(110, 70, 0), 1));
        p.setBrush(edge);
        p.drawPath(side.simplified());
        // The top face sits a whole thickness above `c`, capping the band just drawn.
        const QRectF top(c.x() - rx, c.y() - thick - ry, 2 * rx, 2 * ry);
        QRadialGradient face(top.center() - QPointF(rx * 0.3, ry * 0.3), rx);
        face.setColorAt(0, QColor(255, 240, 160));
        face.setColorAt(1, QColor(230, 170, 20));
        p.setBrush(face);
        p.drawEllipse(top);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(170, 110, 0), 0.8));
        p.drawEllipse(top.adjusted(rx * 0.2, ry * 0.2, -rx * 0.2, -ry * 0.2));
    }
}

// Everything is laid out in a fixed 304 × 134 space; title() scales the painter to the real size
// before calling this.
void draw_title_picture(QPainter& p)
{
    // A little board: a ring of coloured squares around a cream field.
    const QRectF board(0, 0, 304, 134);
    p.fillRect(board, QColor(40, 40, 40));
    // Eight tile rows fill the height: 134 / 8 = 16.75, while the 18 columns are 304 / 18 ≈ 16.89
    // wide.
    const qreal tile = 134.0 / 8;
    int k = 0;
    auto put = [&](qreal x, qreal y, qreal w, qreal h) {
        // The 0.75 inset on every side leaves 1.5-unit dark seams between tiles. `k` keeps
        // counting across all four sides, so the colours run on unbroken around the ring.
        p.fillRect(QRectF(x + 0.75, y + 0.75, w - 1.5, h - 1.5), tile_colours[static_cast<size_t>(k++ % 8)]);
    };
    const int across = 18;
    const qreal tw = 304.0 / across;
    // The top runs left to right, the right side top to bottom, the bottom right to left and the
    // left side bottom to top. That makes 18 + 6 + 18 + 6 = 48 tiles, exactly six rounds of the
    // eight colours.
    for (int i = 0; i < across; ++i)
        put(i * tw, 0, tw, tile);
    for (int i = 1; i < 7; ++i)
        put(304 - tw, i * tile, tw, tile);
    for (int i = across - 1; i >= 0; --i)
        put(i * tw, 134 - tile, tw, tile);
    for (int i = 6; i >= 1; --i)
        put(0, i * tile, tw, tile);

    const QRectF field(tw, tile, 304 - 2 * tw, 134 - 2 * tile);
    QRadialGradient cream(field.center() - QPointF(0, 20), field.width() * 0.7);
    cream.setColorAt(0, QColor(255, 252, 238));
    cream.setColorAt(1, QColor(238, 226, 190));
    p.fillRect(field, cream);

    // The name, in bold letters each in a player's colour, outlined and casting a shadow.
    const TextFit fit = fit_text(QRectF(field.left() + 8, field.top() + 6, field.width() - 16, 52), {"Velkaran"},
                           bold_font(QStringLiteral("DejaVu Sans")), 64);
    // Letters are placed one by one so each can take its own colour; the outline and the
    // shadow are drawn around all of them together.
    const QString text = QStringLiteral("Velkaran");
    // fit.font is still at the reference pixel size, so these advances and glyphs are at that
    // size; `place` then scales them the same way line_transform does.
    const QFontMetricsF fm(fit.font);
    std::array<QPainterPath, 8> glyphs;
    qreal x = 0;
    for (int i = 0; i < 8; ++i) {
        glyphs[static_cast<size_t>(i)].addText(QPointF(x, 0), fit.font, text.mid(i, 1));
        x += fm.horizontalAdvance(text.mid(i, 1));
    }
    QTransform place;
    place.translate(fit.centre_x, fit.baselines[0]);
    place.scale(fit.squeeze * fit.scale, fit.scale);
    // The word is centred on the summed single-letter advances, matching how the letters were laid
    // out one by one.
    place.translate(-x / 2, 0);
    QPainterPath word;
    for (QPainterPath& g : glyphs) {
        g = place.map(g);
        word.addPath(g);
    }
    // The order matters: the shadow first, then a 4.5-wide stroke, then the fills. The fills cover
    // the stroke's inner half, leaving about 2.25 units of outline outside each letter.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(word.translated(2.5, 3));
    p.setPen(QPen(QColor(45, 25, 10), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(word);
    const std::array<QColor, 8> letters{QColor(226, 36, 36), QColor(40, 96, 230), QColor(30, 168, 64),
                                        QColor(250, 190, 0), QColor(245, 120, 20), QColor(226, 36, 36),
                                        QColor(40, 96, 230), QColor(30, 168, 64)};
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const QRectF b = glyphs[i].boundingRect();
        // Each letter's gradient spans its own bounds, so every letter runs from lighter at its
        // top to darker at its foot.
        QLinearGradient shade(0, b.top(), 0, b.bottom());
        shade.setColorAt(0, letters[i].lighter(135));
        shade.setColorAt(1, letters[i].darker(115));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawPath(glyphs[i]);
    }

    // Below the name: two dice, a line of houses and a hotel, a stack of coins.
    p.save();
    // Moving to the die's centre before turning spins it in place; its box is centred on the
    // origin.
    p.translate(48, 96);
    p.rotate(-14);
    draw_die(p, QRectF(-13, -13, 26, 26), 1, 5);
    p.restore();
    p.save();
    p.translate(76, 99);
    p.rotate(10);
    draw_die(p, QRectF(-12, -12, 24, 24), 2, 3);
    p.restore();

    for (int i = 0; i < 4; ++i)
        draw_house(p, QRectF(112 + i * 16, 88, 12, 16), QColor(20, 160, 40));
    draw_hotel(p, QRectF(178, 86, 30, 18), QColor(214, 24, 24));
    p.setPen(QPen(QColor(120, 100, 60), 1.2));
    // A ground line just under the houses, whose feet end at 88 + 16 = 104.
    p.drawLine(QPointF(106, 105), QPointF(214, 105));

    draw_coin_stack(p, QPointF(244, 108), 14, 5, 4);
    draw_coin_stack(p, QPointF(266, 110), 11, 4, 2);
}

} // namespace

QPixmap title(QSize size, qreal dpr)
{
    return cached(QStringLiteral("title"), size, dpr, [](QPainter& p, const QSizeF& s) {
        // The two axes scale separately, so a size not in the 304:134 proportion stretches the
        // picture.
        p.scale(s.width() / 304, s.height() / 134);
        draw_title_picture(p);
    });
}

void draw_icon(QPainter& p, const QSizeF& s)
{
    const qreal d = std::min(s.width(), s.height());
    // Below 24 pixels the board would be unreadable, so the die alone fills the icon.
    if (d < 24) {
        draw_die(p, QRectF(QPointF(0, 0), s), 1, 5);
        return;
    }
    // Larger icons show a little board with a die in the middle.
    const QRectF board(QPointF(0, 0), QSizeF(d, d));
    const int n = 5;
    // A 5 × 5 grid: at d = 32 each cell is 6.4 wide. Only the 16 edge cells are coloured.
    const qreal t = d / n;
    p.fillRect(board, QColor(40, 40, 40));
    int k = 0;
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col)
            if (row == 0 || col == 0 || row == n - 1 || col == n - 1)
                p.fillRect(QRectF(col * t, row * t, t, t).adjusted(0.5, 0.5, -0.5, -0.5),
                           tile_colours[static_cast<size_t>(k++ % 7)]);
    p.fillRect(QRectF(t, t, d - 2 * t, d - 2 * t), QColor(250, 245, 228));
    draw_die(p, QRectF(t * 1.15, t * 1.15, d - 2.3 * t, d - 2.3 * t), 1, 5);
}

QPixmap icon_picture(int side)
{
    // Icons are always drawn at ratio 1; cached() appends the side to the key, so each size is
    // kept apart.
    return cached(QStringLiteral("icon"), QSize(side, side), 1.0, draw_icon);
}

QIcon icon()
{
    // Built once, on the first call, from six drawn sizes; every later call returns that same
    // icon.
    static const QIcon made = [] {
        QIcon i;
        for (int side : {16, 24, 32, 48, 64, 128})
            i.addPixmap(icon_picture(side));
        return i;
    }();
    return made;
}

} // namespace velkaran::art
