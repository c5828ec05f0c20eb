// Twips to pixels, and the window's fonts asked for by name with their sizes fixed in pixels.
#pragma once

#include <QFont>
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

// The window was laid out for 96 dots per inch; sizes in pixels keep the text inside its
// controls whatever resolution the screen reports.
QFont font_of(const QString& family, double points, bool bold);

// Stand-ins for the fonts the window asks for, so that a machine without them shows their
// metric or look-alike twins. Call once before the first widget is created.
void install_font_substitutes();

} // namespace velkaran::ui
