// Draws every picture of the game onto contact sheets (ratio 1 blown up 4x, and ratio 3) to look at.
#include "art.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <functional>

using namespace velkaran::art;

namespace {

// Lays the pictures out in rows on a light background, each on a grey mat like the board's.
void draw_sheet(QPainter& p, qreal dpr)
{
    // The background covers the whole sheet in logical units; with the image's device pixel ratio
    // set, the same rectangle fills 1400x1000 pixels at ratio 1 and 4200x3000 at ratio 3.
    p.fillRect(QRect(0, 0, 1400, 1000), QColor(236, 236, 236));
    // A cursor for the next picture's top-left corner, plus the tallest picture placed so far in
    // the current row, so the next row clears it.
    qreal x = 10, y = 10, row_height = 0;
    // Each picture gets a mat 2 units wider on every side, then the cursor moves on by its width
    // plus 8: 4 for the two mat edges and 4 of gap. The logical size is used, so a ratio-3 pixmap
    // takes the same room as a ratio-1 one.
    auto put = [&](const QPixmap& pm, QColor mat = QColor(192, 192, 192)) {
        const QSizeF s = pm.deviceIndependentSize();
        p.fillRect(QRectF(x - 2, y - 2, s.width() + 4, s.height() + 4), mat);
        p.drawPixmap(QPointF(x, y), pm);
        x += s.width() + 8;
        row_height = std::max(row_height, s.height());
    };
    // Returns to the left margin and drops by the tallest picture of the row plus 10, then starts
    // the new row's height at zero.
    auto next_row = [&] {
        x = 10;
        y += row_height + 10;
        row_height = 0;
    };

    for (int c : {1, 11, 21, 31})
        put(corner(c, QSize(77, 77), dpr));
    put(title(QSize(304, 134), dpr));
    for (int s : {16, 32, 48, 64})
        put(icon().pixmap(s, s));
    next_row();

    const QStringList names{"Milano", "Roma", "Highway", "Hamburg", "Berlin", "Bonn", "Luck", "Possible",
                            "Liverpool", "Glasgow", "London", "Brisbane", "Canberra", "Sydney", "Montreal",
                            "New York", "Current", "Zagreb"};
    for (const QString& n : names)
        put(name_strip(n, QSize(54, 14), 0, dpr));
    next_row();
    // Turned strips get their size swapped for 90 and 270 degrees, so a 54x14 strip stands as
    // 14x54.
    for (const char* n : {"Milano", "Liverpool", "New York"})
        put(name_strip(n, QSize(54, 14), 180, dpr));
    for (const char* n : {"Lyon", "Liverpool", "Railway"})
        put(name_strip(n, QSize(14, 54), 270, dpr));
    for (const char* n : {"Boston", "New York", "Zadar"})
        put(name_strip(n, QSize(14, 54), 90, dpr));
    // This strip is 18 wide rather than 14, presumably to fit its longer two-word text.
    put(name_strip("Luxury Tax", QSize(18, 54), 90, dpr));
    put(property_tax(QSize(54, 20), dpr));
    next_row();

    for (int g = 1; g <= 8; ++g)
        put(flag(g, QSize(41, 28), 0, dpr));
    for (int g = 1; g <= 8; ++g)
        put(flag(g, QSize(28, 41), 90, dpr));
    next_row();
    for (int g = 1; g <= 8; ++g)
        put(flag(g, QSize(28, 41), 270, dpr));
    for (int g = 1; g <= 8; ++g)
        put(flag(g, QSize(41, 28), 180, dpr));
    next_row();
    for (int g = 1; g <= 8; ++g)
        put(flag(g, QSize(123, 84), 0, dpr));
    next_row();

    for (int s : {6, 16, 26, 36, 13, 29})
        put(facility(s, QSize(40, 40), dpr));
    for (int k = 1; k <= 3; ++k)
        put(card_square(k, QSize(32, 32), dpr));
    for (int k = 1; k <= 3; ++k)
        put(card_square(k, QSize(32, 32), dpr), QColor(255, 255, 255));
    next_row();

    // The die with face 0 on colour 0 is put on the same grey as the default mat.
    put(die(0, 0, QSize(32, 32), dpr), QColor(192, 192, 192));
    for (int c = 1; c <= 2; ++c)
        for (int f = 1; f <= 6; ++f)
            put(die(c, f, QSize(32, 32), dpr));
    next_row();

    for (int pl = 1; pl <= 6; ++pl)
        put(face(pl, QSize(20, 20), dpr));
    for (int pl = 1; pl <= 6; ++pl)
        put(face(pl, QSize(21, 20), dpr));
    for (int pl = 1; pl <= 6; ++pl)
        put(token(pl, QSize(17, 17), dpr), QColor(255, 255, 255));
    for (int pl = 1; pl <= 6; ++pl)
        put(token(pl, QSize(17, 17), dpr), QColor(60, 90, 60));
    next_row();
    for (int pl = 1; pl <= 6; ++pl)
        for (int level = 1; level <= 3; ++level)
            put(robot(pl, QSize(20, 20), dpr, level));
    for (int level = 1; level <= 3; ++level)
        put(robot(level, QSize(48, 48), dpr, level));
    next_row();
    for (int o = 0; o <= 6; ++o)
        put(owner_marker(o, QSize(17, 17), dpr));
    for (int m = 0; m <= 1; ++m)
        put(mortgage_marker(m, QSize(17, 17), dpr));
    for (int l = 0; l <= 5; ++l)
        put(buildings(l, false, QSize(41, 11), dpr));
    next_row();
    // The signs, each in its player's colour (nobody's dash in the markers' grey): markers,
    // tokens on the board's grey and on a dark flag, faces, and robots wearing them.
    for (int k = 0; k < sign_count; ++k)
        put(sign_marker(k, player_colour(k), QSize(17, 17), dpr));
    // Markers start at sign 0 (nobody), but tokens, faces and robots start at 1, since only a
    // player wears a sign.
    for (int k = 1; k < sign_count; ++k)
        put(sign_token(k, player_colour(k), QSize(17, 17), dpr));
    for (int k = 1; k < sign_count; ++k)
        put(sign_token(k, player_colour(k), QSize(17, 17), dpr), QColor(60, 90, 60));
    for (int k = 1; k < sign_count; ++k)
        put(sign_face(k, player_colour(k), QSize(20, 20), dpr));
    next_row();
    for (int k = 1; k < sign_count; ++k)
        put(robot(k, QSize(20, 20), dpr, 2, k));
    for (int k = 0; k < sign_count; ++k)
        put(sign_marker(k, player_colour(k), QSize(48, 48), dpr));
    // The robot's level cycles with the sign: k=1 gives level 2, k=2 gives 3, k=3 gives 1.
    for (int k = 1; k < sign_count; ++k)
        put(robot(k, QSize(48, 48), dpr, k % 3 + 1, k));
    next_row();
    for (int l = 0; l <= 5; ++l)
        put(buildings(l, true, QSize(11, 41), dpr));
    for (int l = 0; l <= 5; ++l)
        put(buildings_turned(l, 270, QSize(11, 41), dpr));
    for (int l = 0; l <= 5; ++l)
        put(buildings_turned(l, 180, QSize(41, 11), dpr));
    next_row();
}

void save_sheet(qreal dpr, int blow_up, const QString& path)
{
    // The buffer is in device pixels, so at ratio 3 it is 4200x3000; the ratio set next keeps the
    // painter's coordinates logical.
    QImage image(QSize(1400, 1000) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    {
        QPainter p(&image);
        draw_sheet(p, dpr);
    }
    // Fast transformation is nearest-neighbour, so each pixel becomes a sharp 4x4 block: 1400x1000
    // becomes 5600x4000, with no smoothing to hide the edges.
    if (blow_up > 1)
        image = image.scaled(image.size() * blow_up, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image.save(path);
}

} // namespace

int main(int argc, char** argv)
{
    // A GUI application is needed before any pixmap or font can be made.
    QGuiApplication app(argc, argv);
    // The first argument names the output folder, and /tmp is used without one.
    const QString dir = argc > 1 ? QString(argv[1]) : QStringLiteral("/tmp");
    save_sheet(1, 1, dir + "/art_sheet_dpr1.png");
    // The same ratio-1 drawing is saved twice, once as drawn and once blown up 4x.
    save_sheet(1, 4, dir + "/art_sheet_dpr1_x4.png");
    save_sheet(3, 1, dir + "/art_sheet_dpr3.png");
    return 0;
}
