// Draws the window's icon into the desktop's hicolor icon theme: PNGs at the theme's usual sizes
// and a scalable SVG, from the same painter code as the window's own icon.
#include "art.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>

namespace {

// The scalable icon is the large picture (the little board with a die); below 24 pixels the icon
// becomes a bare die, which a desktop takes from the PNGs instead.
constexpr int svg_side = 256;

bool write_png(const QString& theme, const QString& app_id, int side) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(side);
    return QDir().mkpath(dir) &&
           velkaran::art::icon_picture(side).save(dir + '/' + app_id + ".png", "PNG");
}

bool write_svg(const QString& theme, const QString& app_id) {
    const QString dir = theme + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(dir)) return false;
    QSvgGenerator svg;
    svg.setFileName(dir + '/' + app_id + ".svg");
    svg.setSize(QSize(svg_side, svg_side));
    svg.setViewBox(QRect(0, 0, svg_side, svg_side));
    svg.setTitle(QStringLiteral("Velkaran"));
    svg.setDescription(QStringLiteral("A little game board with a die in the middle"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    velkaran::art::draw_icon(p, QSizeF(svg_side, svg_side));
    return p.end();
}

} // namespace

int main(int argc, char** argv) {
    // Run by the build, with no screen to show anything on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s THEME_DIR APP_ID [SIDE...]\n", argv[0]);
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]);
    const QString app_id = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        if (side <= 0 || !write_png(theme, app_id, side)) {
            std::fprintf(stderr, "cannot write the %s px icon under %s\n", argv[i], argv[1]);
            return 1;
        }
    }
    if (!write_svg(theme, app_id)) {
        std::fprintf(stderr, "cannot write the scalable icon under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
