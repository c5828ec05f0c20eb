// Twips to pixels, and the window's fonts asked for by name with their sizes fixed in pixels.
#pragma once

#include <algorithm>

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

namespace velkaran::ui {

constexpr int twips_per_pixel = 15;

// Nearest pixel, halves away from zero, so that -15 twips is -1 pixel and 1166 twips is 78.
constexpr int px(int twips) {
    const int doubled = 2 * twips;
    return doubled >= 0 ? (doubled + twips_per_pixel) / (2 * twips_per_pixel)
                        : -((-doubled + twips_per_pixel) / (2 * twips_per_pixel));
}

// A control's rectangle: both edges are rounded, not the width, so that neighbours that touch in
// twips still touch in pixels.
constexpr QRect twips_rect(int x, int y, int w, int h) {
    const int left = px(x);
    const int top = px(y);
    return QRect(left, top, px(x + w) - left, px(y + h) - top);
}

// The window's zoom: its scale (1 is the layout's own size, 702 x 704 pixels) and where the
// layout's top-left corner lies in the window, whose leftover is letterboxed around it.
struct Zoom {
    double scale = 1.0;
    QPoint origin;
};

// Twips to pixels at a scale; at scale 1 exactly px().
inline int px(int twips, double scale) {
    if (scale == 1.0) return px(twips);
    const double pixels = twips * scale / twips_per_pixel;
    return static_cast<int>(pixels >= 0 ? pixels + 0.5 : pixels - 0.5);
}

// A control's rectangle at a scale, both edges rounded as above.
inline QRect twips_rect(const QRect& twips, double scale) {
    const int left = px(twips.x(), scale);
    const int top = px(twips.y(), scale);
    return QRect(left, top, px(twips.x() + twips.width(), scale) - left,
                 px(twips.y() + twips.height(), scale) - top);
}

// A font's pixel size at a scale.
inline int scaled_size(int pixels, double scale) {
    return scale == 1.0 ? pixels : std::max(1, static_cast<int>(pixels * scale + 0.5));
}

// The window was laid out for 96 dots per inch; sizes in pixels keep the text inside its
// controls whatever resolution the screen reports.
QFont font_of(const QString& family, double points, bool bold);

// Stand-ins for the fonts the window asks for, so that a machine without them shows their
// metric or look-alike twins. Call once before the first widget is created.
void install_font_substitutes();

} // namespace velkaran::ui
