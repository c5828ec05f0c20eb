// Shared drawing tools of the artwork: the picture cache, turning, fitted lettering and small motifs.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

namespace velkaran::art::kit {

// Draws a picture in logical pixels; the painter already carries the device pixel ratio.
using DrawFn = std::function<void(QPainter&, const QSizeF&)>;

// The one cache of all pictures: `key` names the picture and its arguments; size and ratio are
// appended here. Pictures are few and small: a window that asks twice gets the very same pixmap
// (same cacheKey) back. Only when the pictures drawn reach 128 MiB (a window shown at many
// sizes in turn) does the cache start afresh.
QPixmap cached(const QString& key, QSize size, qreal dpr, const DrawFn& draw);

// Normalises a turn to 0, 90, 180 or 270.
int normal_turn(int turn);

// Sets the painter up so that what is drawn into a box of the returned size comes out turned by
// `turn` degrees clockwise inside a picture of `size`.
QSizeF turn_painter(QPainter& p, const QSizeF& size, int turn);

// Rounds a logical coordinate to the nearest device pixel edge, so that stripes and bars of flags
// and markers stay sharp at ratio 1 instead of smearing over two pixels.
qreal snap(const QPainter& p, qreal v);
QRectF snap(const QPainter& p, const QRectF& r);

// Lettering laid out to fit a box: as large as allowed, squeezed sideways a little before it
// shrinks, centred on the height of the capitals so rows of strips line up.
// `font` stays at one reference pixel size and is drawn scaled by `scale` to `pixel_size`: every
// pixel size of a font is a font engine of its own (some two million instructions each through
// fontconfig), while one engine scaled by the painter draws any size just as crisply.
struct TextFit {
    QFont font;
    qreal pixel_size = 0;
    qreal scale = 1;
    qreal squeeze = 1;
    QStringList lines;
    QList<qreal> baselines;
    QList<qreal> advances; // at the reference size
    qreal centre_x = 0;
};
TextFit fit_text(const QRectF& box, const QStringList& lines, QFont font, qreal max_pixel_size);
void draw_text(QPainter& p, const TextFit& fit, const QColor& colour);
QPainterPath text_path(const TextFit& fit);
// Filled lettering with an outline, for words on busy backgrounds.
void draw_outlined_text(QPainter& p, const TextFit& fit, const QBrush& fill, const QColor& outline,
                        qreal outline_width);

QFont bold_font(const QString& family);

// A star with `points` points around `centre`.
QPainterPath star_path(QPointF centre, qreal outer, qreal inner, int points, qreal rotation_degrees = 0);

// The mid-grey that markers sit on, so that every player's colour, pale ones included, stands out.
inline const QColor marker_grey{128, 128, 128};

// Motifs used by more than one picture.
void draw_die(QPainter& p, const QRectF& r, int colour, int face);
void draw_house(QPainter& p, const QRectF& r, const QColor& colour);
void draw_hotel(QPainter& p, const QRectF& r, const QColor& colour);
void draw_smiley(QPainter& p, const QRectF& disc, const QColor& colour);
void draw_union_jack(QPainter& p, const QRectF& r);
// A sign worn as a badge on another picture: ringed in white to part it from what is under it.
void draw_sign_badge(QPainter& p, int sign, const QRectF& box, const QColor& colour);

} // namespace velkaran::art::kit
