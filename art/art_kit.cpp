// Shared drawing tools of the artwork: the picture cache, turning, fitted lettering and stars.
#include "art_kit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace velkaran::art::kit {

QPixmap cached(const QString& key, QSize size, qreal dpr, const DrawFn& draw)
{
    if (size.isEmpty() || !(dpr > 0))
        return {};
    static QHash<QString, QPixmap> cache;
    // A window drawn at many sizes in turn (its edge dragged, its zoom stepped) would keep every
    // size it ever passed: past a budget the cache starts afresh. What is on the screen stays,
    // held by its widgets.
    static qint64 bytes = 0;
    constexpr qint64 budget = qint64(128) << 20;
    const QString full = key + QString::asprintf("@%dx%d*%g", size.width(), size.height(), dpr);
    if (const auto it = cache.constFind(full); it != cache.constEnd())
        return *it;

    const QSize device(std::max(1, qRound(size.width() * dpr)), std::max(1, qRound(size.height() * dpr)));
    QPixmap pixmap(device);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        draw(p, pixmap.deviceIndependentSize());
    }
    const qint64 cost = qint64(device.width()) * device.height() * 4;
    if (bytes + cost > budget) {
        cache.clear();
        bytes = 0;
    }
    bytes += cost;
    cache.insert(full, pixmap);
    return pixmap;
}

int normal_turn(int turn)
{
    const int quarters = static_cast<int>(std::lround(turn / 90.0));
    return ((quarters % 4) + 4) % 4 * 90;
}

QSizeF turn_painter(QPainter& p, const QSizeF& size, int turn)
{
    turn = normal_turn(turn);
    const QSizeF content = (turn == 90 || turn == 270) ? size.transposed() : size;
    p.translate(size.width() / 2, size.height() / 2);
    p.rotate(turn);
    p.translate(-content.width() / 2, -content.height() / 2);
    return content;
}

qreal snap(const QPainter& p, qreal v)
{
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    return std::round(v * dpr) / dpr;
}

QRectF snap(const QPainter& p, const QRectF& r)
{
    return QRectF(QPointF(snap(p, r.left()), snap(p, r.top())),
                  QPointF(snap(p, r.right()), snap(p, r.bottom())));
}

QFont bold_font(const QString& family)
{
    QFont font(family);
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

TextFit fit_text(const QRectF& box, const QStringList& lines, QFont font, qreal max_pixel_size)
{
    // Squeezing narrower than this makes bold letters run into each other.
    constexpr qreal min_squeeze = 0.78;
    constexpr qreal line_gap = 0.32; // between lines, in capital heights

    const int count = std::max<int>(1, static_cast<int>(lines.size()));
    auto block_of = [&](qreal cap) { return count * cap + (count - 1) * cap * line_gap; };

    // The largest whole pixel size from max_pixel_size down to 4 that fits (4 when none does).
    // Lettering scales with its size, so the metrics at the reference size, scaled, are the
    // metrics at any size: the text is then drawn from that one engine, scaled.
    constexpr int reference_px = 64;
    font.setPixelSize(reference_px);
    const QFontMetricsF fm(font);
    // Each advance is measured once: every measure shapes the line anew.
    QList<qreal> advances;
    qreal ref_widest = 0;
    for (int i = 0; i < count; ++i) {
        advances.append(i < lines.size() ? fm.horizontalAdvance(lines[i]) : 0);
        ref_widest = std::max(ref_widest, advances.back());
    }
    const qreal ref_cap = fm.capHeight();
    const qreal ref_descent = fm.descent();
    const qreal ref_height = block_of(ref_cap) + 0.5 * ref_descent;
    qreal scale = ref_height > 0 ? box.height() / ref_height : 1;
    if (ref_widest > 0)
        scale = std::min(scale, box.width() / (min_squeeze * ref_widest));
    const int high = std::max(4, static_cast<int>(std::floor(max_pixel_size)));
    const int px = std::clamp(static_cast<int>(std::floor(reference_px * scale + 1e-9)), 4, high);
    const qreal k = qreal(px) / reference_px;

    TextFit fit;
    fit.lines = lines;
    fit.centre_x = box.center().x();
    fit.font = font;
    fit.pixel_size = px;
    fit.scale = k;
    const qreal cap = ref_cap * k;
    const qreal block = block_of(cap);
    const qreal widest = ref_widest * k;
    fit.squeeze = widest > 0 ? std::min<qreal>(1, box.width() / widest) : 1;
    const qreal top = box.center().y() - (block + 0.35 * ref_descent * k) / 2;
    for (int i = 0; i < count; ++i)
        fit.baselines.append(top + cap + i * cap * (1 + line_gap));
    fit.advances = advances;
    return fit;
}

static QTransform line_transform(const TextFit& fit, int i)
{
    QTransform t;
    t.translate(fit.centre_x, fit.baselines[i]);
    t.scale(fit.squeeze * fit.scale, fit.scale);
    t.translate(-fit.advances[i] / 2, 0);
    return t;
}

void draw_text(QPainter& p, const TextFit& fit, const QColor& colour)
{
    p.save();
    p.setFont(fit.font);
    p.setPen(colour);
    const QTransform base = p.transform();
    for (int i = 0; i < fit.lines.size(); ++i) {
        p.setTransform(line_transform(fit, i) * base);
        p.drawText(QPointF(0, 0), fit.lines[i]);
    }
    p.restore();
}

QPainterPath text_path(const TextFit& fit)
{
    QPainterPath all;
    for (int i = 0; i < fit.lines.size(); ++i) {
        QPainterPath line;
        line.addText(QPointF(0, 0), fit.font, fit.lines[i]);
        all.addPath(line_transform(fit, i).map(line));
    }
    return all;
}

void draw_outlined_text(QPainter& p, const TextFit& fit, const QBrush& fill, const QColor& outline,
                        qreal outline_width)
{
    const QPainterPath path = text_path(fit);
    p.save();
    p.setPen(QPen(outline, outline_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QPainterPath star_path(QPointF centre, qreal outer, qreal inner, int points, qreal rotation_degrees)
{
    QPainterPath path;
    const qreal start = (rotation_degrees - 90) * M_PI / 180;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a = start + i * M_PI / points;
        const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

} // namespace velkaran::art::kit
