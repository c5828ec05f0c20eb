// Tests of the game's artwork: sizes, ratios, the cache, and the colours each picture is about.
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QtTest>

#include <functional>
#include <vector>

#include "art.h"

namespace art = velkaran::art;

namespace {

using Maker = std::function<QPixmap(QSize, qreal)>;

// One row of the picture table: the name the test rows carry, the size in device-independent
// pixels that the window asks for, and a maker that draws the picture at a given size and device
// pixel ratio.
struct Picture {
    const char* name;
    QSize size;
    Maker make;
};

// One of every kind of picture, at the size the window asks for.
const std::vector<Picture>& pictures()
{
    // A function-local static is built once, on the first call, and every later call returns the
    // same vector. The data functions can therefore store a plain index as a row's value, and the
    // test functions can look the picture up again by that index.
    static const std::vector<Picture> all{
        {"corner start", {77, 77}, [](QSize s, qreal r) { return art::corner(1, s, r); }},
        {"corner jail", {77, 77}, [](QSize s, qreal r) { return art::corner(11, s, r); }},
        {"corner parking", {77, 77}, [](QSize s, qreal r) { return art::corner(21, s, r); }},
        {"corner policeman", {77, 77}, [](QSize s, qreal r) { return art::corner(31, s, r); }},
        {"strip bottom", {54, 14}, [](QSize s, qreal r) { return art::name_strip("Liverpool", s, 0, r); }},
        {"strip left", {14, 54}, [](QSize s, qreal r) { return art::name_strip("New York", s, 90, r); }},
        {"strip luxury tax", {18, 54}, [](QSize s, qreal r) { return art::name_strip("Luxury Tax", s, 90, r); }},
        {"property tax", {54, 20}, [](QSize s, qreal r) { return art::property_tax(s, r); }},
        {"flag united kingdom", {41, 28}, [](QSize s, qreal r) { return art::flag(4, s, 0, r); }},
        {"flag canada turned", {28, 41}, [](QSize s, qreal r) { return art::flag(6, s, 270, r); }},
        {"facility airport", {40, 40}, [](QSize s, qreal r) { return art::facility(36, s, r); }},
        {"card ring", {32, 32}, [](QSize s, qreal r) { return art::card_square(3, s, r); }},
        {"die blue 6", {32, 32}, [](QSize s, qreal r) { return art::die(2, 6, s, r); }},
        {"die blank", {32, 32}, [](QSize s, qreal r) { return art::die(0, 0, s, r); }},
        {"face button", {21, 20}, [](QSize s, qreal r) { return art::face(3, s, r); }},
        {"token", {17, 17}, [](QSize s, qreal r) { return art::token(5, s, r); }},
        {"owner marker", {17, 17}, [](QSize s, qreal r) { return art::owner_marker(2, s, r); }},
        {"mortgage marker", {17, 17}, [](QSize s, qreal r) { return art::mortgage_marker(1, s, r); }},
        {"buildings", {41, 11}, [](QSize s, qreal r) { return art::buildings(4, false, s, r); }},
        {"buildings upright", {11, 41}, [](QSize s, qreal r) { return art::buildings(5, true, s, r); }},
        {"title", {304, 134}, [](QSize s, qreal r) { return art::title(s, r); }},
        {"sign marker", {17, 17}, [](QSize s, qreal r) { return art::sign_marker(4, art::player_colour(4), s, r); }},
        {"sign token", {17, 17}, [](QSize s, qreal r) { return art::sign_token(2, art::player_colour(2), s, r); }},
        {"sign face", {21, 20}, [](QSize s, qreal r) { return art::sign_face(6, art::player_colour(6), s, r); }},
        {"robot with a sign", {20, 20}, [](QSize s, qreal r) { return art::robot(3, s, r, 2, 3); }},
    };
    return all;
}

// Converting every pixmap to ARGB32 gives all the checks one pixel format with straight alpha,
// whatever the pixmap held natively. The token and sign tests depend on reading alpha this way.
QImage image_of(const QPixmap& pm)
{
    return pm.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The point is given as fractions of the width and height, so one table entry works at every
// ratio. For example, at ratio 2 a 77-pixel corner is 154 pixels wide: fx 0.5 gives x 77, and fx
// 0.99 gives 152.
QColor pixel_at(const QImage& img, qreal fx, qreal fy)
{
    // The clamp keeps a fraction of 1.0, or anything rounding past the edge, on the last column or
    // row instead of outside the image.
    const int x = std::clamp(static_cast<int>(fx * img.width()), 0, img.width() - 1);
    const int y = std::clamp(static_cast<int>(fy * img.height()), 0, img.height() - 1);
    return img.pixelColor(x, y);
}

// Connected regions (4-neighbourhood) of pixels that satisfy `inside`.
int count_regions(const QImage& img, const std::function<bool(QColor)>& inside)
{
    // Holds one flag per pixel, indexed row by row as y times the width plus x, so that no pixel
    // is counted in two regions.
    std::vector<char> seen(static_cast<size_t>(img.width() * img.height()), 0);
    int regions = 0;
    for (int y0 = 0; y0 < img.height(); ++y0)
        for (int x0 = 0; x0 < img.width(); ++x0) {
            // A pixel already taken into a region, or one failing the test, starts nothing. Any
            // other pixel begins a new region, which is then flooded.
            if (seen[static_cast<size_t>(y0 * img.width() + x0)] || !inside(img.pixelColor(x0, y0)))
                continue;
            ++regions;
            std::vector<QPoint> stack{{x0, y0}};
            // The pixel is marked before it is pushed, and so is each neighbour below. This way no
            // pixel goes on the stack twice, and the stack never holds more entries than the image
            // has pixels.
            seen[static_cast<size_t>(y0 * img.width() + x0)] = 1;
            while (!stack.empty()) {
                const QPoint pt = stack.back();
                stack.pop_back();
                // Only the four straight neighbours join a region. Two spots touching only at a
                // corner count as two regions, which the pip and house counts below rely on.
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = pt + d;
                    if (n.x() < 0 || n.y() < 0 || n.x() >= img.width() || n.y() >= img.height())
                        continue;
                    char& mark = seen[static_cast<size_t>(n.y() * img.width() + n.x())];
                    if (!mark && inside(img.pixelColor(n))) {
                        mark = 1;
                        stack.push_back(n);
                    }
                }
            }
        }
    return regions;
}

// Counts the pixels that satisfy `inside`, with no regard to whether they touch each other.
int count_pixels(const QImage& img, const std::function<bool(QColor)>& inside)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += inside(img.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// Walks the size of `a`, so `b` must be at least as large; the only caller checks that the sizes
// match first. Only red and green enter the comparison, and a pixel counts once their summed
// differences pass 120. Black (0,0) against the grey 192 sums to 384 and counts, while a shift of
// 40 in each channel sums to 80 and does not.
int differing_pixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            n += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) > 120 ? 1 : 0;
        }
    return n;
}

// Exact equality of all three channels, so a slightly tinted pixel is not grey.
bool is_grey(QColor c)
{
    return c.red() == c.green() && c.green() == c.blue();
}

// A point given as fractions of the picture, an inclusive hue range in degrees, and an inclusive
// lightness range on QColor's scale of 0 to 255.
struct ColourRow {
    const char* name;
    std::function<QPixmap()> make;
    QPointF at;
    int hue_low, hue_high, light_low, light_high;
};

// Where a picture shows its main colour: a point, a range of hue (-1 for black, white, grey)
// and a range of lightness.
const std::vector<ColourRow>& colour_rows()
{
    // Every maker here draws at ratio 2, so the sampled points land on real pixels of a doubled
    // picture. Rows that ask for a grey set the hue range from -1 to 360, so only the lightness
    // decides them.
    static const std::vector<ColourRow> rows{
        {"start is olive", [] { return art::corner(1, {77, 77}, 2); }, {0.03, 0.5}, 50, 70, 30, 140},
        {"start arrow is orange", [] { return art::corner(1, {77, 77}, 2); }, {0.5, 0.69}, 20, 40, 100, 220},
        {"jail bricks are red", [] { return art::corner(11, {77, 77}, 2); }, {0.1, 0.07}, 0, 20, 60, 160},
        {"parking is pale yellow", [] { return art::corner(21, {77, 77}, 2); }, {0.05, 0.05}, 50, 70, 200, 250},
        {"parking sign is blue", [] { return art::corner(21, {77, 77}, 2); }, {0.33, 0.3}, 200, 230, 60, 180},
        {"policeman on green", [] { return art::corner(31, {77, 77}, 2); }, {0.05, 0.4}, 100, 150, 60, 160},
        {"car on yellow", [] { return art::facility(6, {40, 40}, 2); }, {0.05, 0.05}, 45, 65, 120, 220},
        {"car is red", [] { return art::facility(6, {40, 40}, 2); }, {0.2, 0.62}, 0, 12, 80, 200},
        {"locomotive on green", [] { return art::facility(16, {40, 40}, 2); }, {0.95, 0.1}, 100, 150, 60, 180},
        {"locomotive is black", [] { return art::facility(16, {40, 40}, 2); }, {0.75, 0.6}, -1, 360, 0, 40},
        {"ship on blue", [] { return art::facility(26, {40, 40}, 2); }, {0.05, 0.1}, 200, 230, 80, 200},
        {"ship is green", [] { return art::facility(26, {40, 40}, 2); }, {0.12, 0.6}, 120, 160, 60, 180},
        {"aeroplane on pale cyan", [] { return art::facility(36, {40, 40}, 2); }, {0.05, 0.5}, 180, 200, 190, 250},
        {"aeroplane is white", [] { return art::facility(36, {40, 40}, 2); }, {0.5, 0.5}, -1, 360, 240, 255},
        {"bulb on dark red", [] { return art::facility(13, {40, 40}, 2); }, {0.03, 0.97}, 0, 10, 30, 90},
        {"bulb is yellow", [] { return art::facility(13, {40, 40}, 2); }, {0.5, 0.3}, 40, 65, 150, 250},
        {"tap on red", [] { return art::facility(29, {40, 40}, 2); }, {0.9, 0.1}, 0, 10, 80, 160},
        {"top hat is black", [] { return art::card_square(1, {32, 32}, 2); }, {0.5, 0.85}, -1, 360, 0, 70},
        {"rabbit is white", [] { return art::card_square(1, {32, 32}, 2); }, {0.5, 0.33}, -1, 360, 240, 255},
        {"ring is gold", [] { return art::card_square(3, {32, 32}, 2); }, {0.25, 0.65}, 35, 55, 60, 200},
        {"jack in the box is red", [] { return art::card_square(2, {32, 32}, 2); }, {0.25, 0.9}, 0, 10, 80, 180},
        {"germany black on top", [] { return art::flag(2, {41, 28}, 0, 2); }, {0.5, 0.1}, -1, 360, 0, 10},
        {"germany gold below", [] { return art::flag(2, {41, 28}, 0, 2); }, {0.5, 0.9}, 40, 55, 100, 160},
        {"france blue at the hoist", [] { return art::flag(3, {41, 28}, 0, 2); }, {0.1, 0.5}, 220, 235, 40, 100},
        {"uk blue field", [] { return art::flag(4, {41, 28}, 0, 2); }, {0.2, 0.02}, 215, 235, 20, 80},
        {"uk red cross", [] { return art::flag(4, {41, 28}, 0, 2); }, {0.5, 0.2}, 340, 360, 80, 160},
        {"australia blue fly", [] { return art::flag(5, {41, 28}, 0, 2); }, {0.95, 0.6}, 215, 235, 20, 80},
        {"canada red bands", [] { return art::flag(6, {41, 28}, 0, 2); }, {0.1, 0.5}, 340, 360, 80, 160},
        {"canada red leaf", [] { return art::flag(6, {41, 28}, 0, 2); }, {0.5, 0.5}, 340, 360, 80, 160},
        {"canada white field", [] { return art::flag(6, {41, 28}, 0, 2); }, {0.3, 0.1}, -1, 360, 250, 255},
        {"us blue canton", [] { return art::flag(7, {41, 28}, 0, 2); }, {0.02, 0.02}, 230, 250, 40, 120},
        {"us red stripe below", [] { return art::flag(7, {41, 28}, 0, 2); }, {0.8, 0.98}, 340, 360, 60, 150},
        {"croatia red on top", [] { return art::flag(8, {41, 28}, 0, 2); }, {0.1, 0.1}, 345, 360, 80, 160},
        {"croatia blue below", [] { return art::flag(8, {41, 28}, 0, 2); }, {0.1, 0.9}, 230, 250, 40, 120},
        {"croatia shield chequy red", [] { return art::flag(8, {41, 28}, 0, 2); }, {0.41, 0.32}, 345, 360, 80, 160},
    };
    return rows;
}

} // namespace

// QtTest runs each private slot as a test. A slot named with a trailing _data supplies the rows
// for the slot of the same name without it, and that slot reads each row's columns with QFETCH.
class TestArt : public QObject {
    Q_OBJECT

private slots:
    void size_and_ratio_data();
    void size_and_ratio();
    void cache_returns_the_same_pixmap_data();
    void cache_returns_the_same_pixmap();
    void owner_marker_shows_the_owner_colour_data();
    void owner_marker_shows_the_owner_colour();
    void mortgage_marker();
    void die_colour_and_pips_data();
    void die_colour_and_pips();
    void blank_die_is_grey();
    void token_is_cut_to_a_disc_data();
    void token_is_cut_to_a_disc();
    void face_is_a_coloured_disc_on_white_data();
    void face_is_a_coloured_disc_on_white();
    void flag_of_italy_follows_the_turn_data();
    void flag_of_italy_follows_the_turn();
    void turned_strip_is_the_upright_strip_rotated_data();
    void turned_strip_is_the_upright_strip_rotated();
    void buildings_show_their_level_data();
    void buildings_show_their_level();
    void main_colours_data();
    void main_colours();
    void icon_has_the_usual_sizes();
    void robot_wears_an_antenna_for_each_level_data();
    void robot_wears_an_antenna_for_each_level();
    void sign_is_its_colour_ringed_in_black_data();
    void sign_is_its_colour_ringed_in_black();
    void signs_fit_their_box_each_its_own_way();
    void robot_wears_its_sign_at_the_lower_right();
};

// Gives every picture three ratios, so the 25 pictures make 75 rows, with names such as "token
// @2".
void TestArt::size_and_ratio_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("dpr");
    for (int i = 0; i < static_cast<int>(pictures().size()); ++i)
        for (qreal dpr : {1.0, 2.0, 3.0})
            QTest::addRow("%s @%g", pictures()[static_cast<size_t>(i)].name, dpr) << i << dpr;
}

// Checks that a pixmap's physical size is the asked size times the ratio, while its
// device-independent size stays the asked size. For example, the title at ratio 3 is 912 by 402
// pixels, yet still reports 304 by 134.
void TestArt::size_and_ratio()
{
    QFETCH(int, index);
    QFETCH(qreal, dpr);
    const Picture& picture = pictures()[static_cast<size_t>(index)];
    const QPixmap pm = picture.make(picture.size, dpr);
    QVERIFY(!pm.isNull());
    QCOMPARE(pm.devicePixelRatio(), dpr);
    QCOMPARE(pm.size(), picture.size * dpr);
    QCOMPARE(pm.deviceIndependentSize(), QSizeF(picture.size));
    // Something was drawn: more than one colour.
    const QImage img = image_of(pm);
    // The top-left pixel serves as a reference. Any pixel whose colour or alpha differs from it
    // shows that more than a flat fill was drawn.
    const QRgb first = img.pixel(0, 0);
    QVERIFY(count_pixels(img, [first](QColor c) { return c.rgba() != first; }) > 0);
}

void TestArt::cache_returns_the_same_pixmap_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(pictures().size()); ++i)
        QTest::addRow("%s", pictures()[static_cast<size_t>(i)].name) << i;
}

// Asking twice with the same size and ratio must return pixmaps with one cache key, that is, the
// same pixmap data. A change of ratio or of size must give a new key.
void TestArt::cache_returns_the_same_pixmap()
{
    QFETCH(int, index);
    const Picture& picture = pictures()[static_cast<size_t>(index)];
    const QPixmap once = picture.make(picture.size, 2);
    const QPixmap twice = picture.make(picture.size, 2);
    QCOMPARE(twice.cacheKey(), once.cacheKey());
    // Another ratio or size is another picture.
    const QPixmap other_ratio = picture.make(picture.size, 1.5);
    QVERIFY(other_ratio.cacheKey() != once.cacheKey());
    QCOMPARE(other_ratio.devicePixelRatio(), 1.5);
    // A ratio of 1.5 can give half-pixel widths: 77 times 1.5 is 115.5. Either 115 or 116 is
    // accepted.
    QVERIFY(std::abs(other_ratio.width() - picture.size.width() * 1.5) <= 0.5);
    const QPixmap other_size = picture.make(picture.size * 2, 2);
    QVERIFY(other_size.cacheKey() != once.cacheKey());
    QCOMPARE(other_size.deviceIndependentSize(), QSizeF(picture.size * 2));
}

// Six owners at two ratios make twelve rows.
void TestArt::owner_marker_shows_the_owner_colour_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<qreal>("dpr");
    for (int owner = 1; owner <= 6; ++owner)
        for (qreal dpr : {1.0, 2.0})
            QTest::addRow("player %d @%g", owner, dpr) << owner << dpr;
}

// The centre must equal the player's colour exactly, so the disc is flat there and not shaded.
// Owner 0 serves as the reference for the surrounding grey.
void TestArt::owner_marker_shows_the_owner_colour()
{
    QFETCH(int, owner);
    QFETCH(qreal, dpr);
    const QImage img = image_of(art::owner_marker(owner, QSize(17, 17), dpr));
    const QImage nobody = image_of(art::owner_marker(0, QSize(17, 17), dpr));
    QCOMPARE(pixel_at(img, 0.5, 0.5), art::player_colour(owner));
    // The grey around the disc is the grey of nobody's marker.
    QCOMPARE(pixel_at(img, 0.02, 0.02), pixel_at(nobody, 0.5, 0.5));
    // A black outline separates the disc from the grey.
    QVERIFY(count_pixels(img, [](QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; }) > 0);
}

// Code 0 must be a single grey across the whole marker, neither near black nor near white. Code 1
// keeps that grey in the corner and adds one black letter.
void TestArt::mortgage_marker()
{
    for (qreal dpr : {1.0, 2.0, 3.0}) {
        const QImage plain = image_of(art::mortgage_marker(0, QSize(17, 17), dpr));
        const QColor grey = plain.pixelColor(0, 0);
        QVERIFY(is_grey(grey));
        QVERIFY(grey.red() > 64 && grey.red() < 192);
        QCOMPARE(count_pixels(plain, [grey](QColor c) { return c != grey; }), 0);

        const QImage marked = image_of(art::mortgage_marker(1, QSize(17, 17), dpr));
        const int black = count_pixels(marked, [](QColor c) { return c.red() < 20 && c.green() < 20 && c.blue() < 20; });
        // The letter must cover more than an eighth of the marker. At ratio 1 that means more than
        // 36 of its 289 pixels.
        QVERIFY2(black > marked.width() * marked.height() / 8, "the H is bold");
        QCOMPARE(marked.pixelColor(0, 0), grey);
        // One connected letter, not specks.
        QCOMPARE(count_regions(marked, [](QColor c) { return c.red() < 20; }), 1);
    }
    // Offered or unknown codes show as nobody's.
    QCOMPARE(art::owner_marker(7, QSize(17, 17), 1).cacheKey(), art::owner_marker(0, QSize(17, 17), 1).cacheKey());
}

// Colour 1 is named yellow and colour 2 blue in the row names. Each colour is tried with all six
// faces.
void TestArt::die_colour_and_pips_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("face");
    for (int colour = 1; colour <= 2; ++colour)
        for (int face = 1; face <= 6; ++face)
            QTest::addRow("%s %d", colour == 1 ? "yellow" : "blue", face) << colour << face;
}

// The three sample points sit at an eighth of the side from the top, the left and the right edge.
// This puts them on the face's body between the pips for every face from 1 to 6.
void TestArt::die_colour_and_pips()
{
    QFETCH(int, colour);
    QFETCH(int, face);
    const QImage img = image_of(art::die(colour, face, QSize(32, 32), 2));
    // The face between the pips, near its edges.
    for (QPointF at : {QPointF(0.5, 0.12), QPointF(0.12, 0.5), QPointF(0.88, 0.5)}) {
        const QColor c = pixel_at(img, at.x(), at.y());
        if (colour == 1)
            QVERIFY2(c.red() > 180 && c.green() > 140 && c.blue() < 100, qPrintable(c.name()));
        else
            QVERIFY2(c.blue() > c.red() + 80 && c.blue() > c.green() + 30, qPrintable(c.name()));
    }
    // Light pips, each ringed in black: as many light spots as the face says.
    QCOMPARE(count_regions(img, [](QColor c) { return std::min({c.red(), c.green(), c.blue()}) > 190; }), face);
    // Only fully opaque pixels count as the dark ring, so transparent pixels, whose colour
    // channels may read as zero, are not taken for black.
    QVERIFY(count_pixels(img, [](QColor c) { return c.alpha() == 255 && c.red() < 30 && c.green() < 30 && c.blue() < 30; }) > 0);
}

void TestArt::blank_die_is_grey()
{
    // Channels within 8 of each other count as grey here, allowing a little shading. No region of
    // near-white pixels may appear, meaning the blank die has no pips.
    const QImage img = image_of(art::die(0, 0, QSize(32, 32), 2));
    const QColor centre = pixel_at(img, 0.5, 0.5);
    QVERIFY(std::abs(centre.red() - centre.blue()) < 8 && std::abs(centre.red() - centre.green()) < 8);
    QCOMPARE(count_regions(img, [](QColor c) { return std::min({c.red(), c.green(), c.blue()}) > 240; }), 0);
    // The face ignored: the blank die is one picture.
    QCOMPARE(art::die(0, 4, QSize(32, 32), 2).cacheKey(), art::die(0, 0, QSize(32, 32), 2).cacheKey());
}

// Ratios 1 and 3 are used, so the disc's edge is checked both coarse and fine.
void TestArt::token_is_cut_to_a_disc_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<qreal>("dpr");
    for (int player = 1; player <= 6; ++player)
        for (qreal dpr : {1.0, 3.0})
            QTest::addRow("player %d @%g", player, dpr) << player << dpr;
}

void TestArt::token_is_cut_to_a_disc()
{
    QFETCH(int, player);
    QFETCH(qreal, dpr);
    const QImage img = image_of(art::token(player, QSize(17, 17), dpr));
    // The last column's index also serves as the last row's, since the token is drawn square at 17
    // by 17.
    const int last = img.width() - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(img.pixelColor(corner).alpha(), 0);
    QCOMPARE(pixel_at(img, 0.5, 0.5).alpha(), 255);
    QCOMPARE(pixel_at(img, 0.5, 0.15).alpha(), 255); // the disc reaches the edges
}

// An even and an odd width are used, so the disc is checked both when it can centre on a pixel
// boundary and when it cannot.
void TestArt::face_is_a_coloured_disc_on_white_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QSize>("size");
    for (int player = 1; player <= 6; ++player) {
        QTest::addRow("player %d 20x20", player) << player << QSize(20, 20);
        QTest::addRow("player %d 21x20", player) << player << QSize(21, 20);
    }
}

// All four corners must be pure white. Low-saturation player colours, below 40 on the 0 to 255
// scale, are checked by saturation alone, because their hue means little. The other colours are
// compared by hue around the circle: hues 355 and 5 differ by 350, which is counted as 10 and
// passes.
void TestArt::face_is_a_coloured_disc_on_white()
{
    QFETCH(int, player);
    QFETCH(QSize, size);
    const QImage img = image_of(art::face(player, size, 2));
    const int lx = img.width() - 1, ly = img.height() - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(lx, 0), QPoint(0, ly), QPoint(lx, ly)})
        QCOMPARE(img.pixelColor(corner), QColor(Qt::white));
    // Between the eyes, the face has the player's colour (shaded, so compare the hue).
    const QColor skin = pixel_at(img, 0.5, 0.3);
    const QColor want = art::player_colour(player);
    if (want.hslSaturation() < 40) {
        QVERIFY2(skin.hslSaturation() < 40, qPrintable(skin.name()));
    } else {
        const int diff = std::abs(skin.hslHue() - want.hslHue());
        QVERIFY2(std::min(diff, 360 - diff) < 15, qPrintable(skin.name() + " vs " + want.name()));
    }
    // Players can be told apart.
    QVERIFY(art::face(player, size, 2).cacheKey() != art::face(player % 6 + 1, size, 2).cacheKey());
}

// The 90 and 270 turns take the transposed size 28 by 41, because the flag lies in a column. The
// points are fractions, so they follow the transposed shape.
void TestArt::flag_of_italy_follows_the_turn_data()
{
    QTest::addColumn<int>("turn");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("green_at");
    QTest::addColumn<QPointF>("red_at");
    // Turned clockwise: the hoist (green) goes to the top on the left column, to the bottom on the
    // right column, to the right on the top row.
    QTest::newRow("bottom row") << 0 << QSize(41, 28) << QPointF(0.15, 0.5) << QPointF(0.85, 0.5);
    QTest::newRow("left column") << 90 << QSize(28, 41) << QPointF(0.5, 0.15) << QPointF(0.5, 0.85);
    QTest::newRow("top row") << 180 << QSize(41, 28) << QPointF(0.85, 0.5) << QPointF(0.15, 0.5);
    QTest::newRow("right column") << 270 << QSize(28, 41) << QPointF(0.5, 0.85) << QPointF(0.5, 0.15);
}

// At each ratio, the green point must lean clearly green, the red point clearly red, and the
// middle must be near white, whatever the turn.
void TestArt::flag_of_italy_follows_the_turn()
{
    QFETCH(int, turn);
    QFETCH(QSize, size);
    QFETCH(QPointF, green_at);
    QFETCH(QPointF, red_at);
    for (qreal dpr : {1.0, 2.0}) {
        const QImage img = image_of(art::flag(1, size, turn, dpr));
        const QColor green = pixel_at(img, green_at.x(), green_at.y());
        const QColor red = pixel_at(img, red_at.x(), red_at.y());
        const QColor white = pixel_at(img, 0.5, 0.5);
        QVERIFY2(green.green() > green.red() + 80 && green.green() > green.blue() + 40, qPrintable(green.name()));
        QVERIFY2(red.red() > red.green() + 100 && red.red() > red.blue() + 100, qPrintable(red.name()));
        QVERIFY2(std::min({white.red(), white.green(), white.blue()}) > 240, qPrintable(white.name()));
    }
}

// Turn 0 is the reference that the other three turns are compared against, so it has no row of its
// own.
void TestArt::turned_strip_is_the_upright_strip_rotated_data()
{
    QTest::addColumn<int>("turn");
    QTest::newRow("top row") << 180;
    QTest::newRow("left column") << 90;
    QTest::newRow("right column") << 270;
}

// Only turn 180 keeps the flat 54 by 14 shape; the quarter turns use 14 by 54. Each name is drawn
// at ratio 3, so the strips are 162 by 42 or 42 by 162.
void TestArt::turned_strip_is_the_upright_strip_rotated()
{
    QFETCH(int, turn);
    const QSize flat(54, 14);
    const QSize size = turn == 180 ? flat : flat.transposed();
    for (const char* name : {"Liverpool", "Roma", "New York"}) {
        const QImage upright = image_of(art::name_strip(name, flat, 0, 3));
        const QImage turned = image_of(art::name_strip(name, size, turn, 3));
        // The expected image is the upright strip rotated by the turn. The wrong image is rotated
        // half a turn further, so it has the same size but shows the letters upside down relative
        // to the expected one.
        const QImage expected = upright.transformed(QTransform().rotate(turn));
        const QImage wrong = upright.transformed(QTransform().rotate(turn + 180));
        QCOMPARE(turned.size(), expected.size());
        // Letters are hinted differently when drawn through a turn, so compare with the strip
        // turned the right way and the wrong way round: the right way must be far closer.
        const int right_way = differing_pixels(turned, expected);
        const int wrong_way = differing_pixels(turned, wrong);
        // At ratio 3 the strip has 6804 pixels, so fewer than 425 of them may differ from the
        // correctly turned strip.
        QVERIFY2(right_way < turned.width() * turned.height() / 16, qPrintable(QString::number(right_way)));
        QVERIFY2(right_way * 3 < wrong_way, qPrintable(QString("%1 vs %2").arg(right_way).arg(wrong_way)));
        // Black letters on the square's grey.
        QCOMPARE(turned.pixelColor(0, 0), QColor(192, 192, 192));
        // More than 50 pixels with little red show that letters were drawn at all, on top of the
        // grey corner checked just above.
        QVERIFY(count_pixels(turned, [](QColor c) { return c.red() < 40; }) > 50);
    }
}

// Levels 0 to 5, each lying and upright, make twelve rows.
void TestArt::buildings_show_their_level_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("vertical");
    for (int level = 0; level <= 5; ++level)
        for (bool vertical : {false, true})
            QTest::addRow("level %d %s", level, vertical ? "upright" : "lying") << level << vertical;
}

// Level 0 must be pure white. Levels 1 to 4 must show as many separate green shapes as the level
// and no red. Level 5 must show a single red shape and no green.
void TestArt::buildings_show_their_level()
{
    QFETCH(int, level);
    QFETCH(bool, vertical);
    const QSize size = vertical ? QSize(11, 41) : QSize(41, 11);
    for (qreal dpr : {1.0, 3.0}) {
        const QImage img = image_of(art::buildings(level, vertical, size, dpr));
        QCOMPARE(img.pixelColor(0, 0), QColor(Qt::white));
        auto green = [](QColor c) { return c.green() > c.red() + 50 && c.green() > c.blue() + 50; };
        auto red = [](QColor c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; };
        if (level == 0) {
            QCOMPARE(count_pixels(img, [](QColor c) { return c != QColor(Qt::white); }), 0);
        } else if (level <= 4) {
            if (dpr > 1) // at ratio 1 the narrow gaps between four houses may blur shut
                QCOMPARE(count_regions(img, green), level);
            QCOMPARE(count_pixels(img, red), 0);
        } else {
            QCOMPARE(count_regions(img, red), 1);
            QCOMPARE(count_pixels(img, green), 0);
        }
    }
    // The upright strip is the lying one turned a quarter clockwise: a house's roof points right.
    if (level >= 1 && level <= 4 && vertical) {
        const QImage img = image_of(art::buildings(level, true, size, 3));
        // Non-white pixels are tallied by half. With a width of 33 at ratio 3, columns 0 to 15
        // count as left and 16 to 32 as right, so any tie favours the right side.
        int left = 0, right = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) != QColor(Qt::white))
                    (x < img.width() / 2 ? left : right) += 1;
        QVERIFY2(left > right, "the house body, wider than its roof, lies on the left");
    }
}

// Stores the row's index together with its point and ranges, and names the row by the ColourRow's
// name so that a failure names the colour being checked.
void TestArt::main_colours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("hue_low");
    QTest::addColumn<int>("hue_high");
    QTest::addColumn<int>("lightness_low");
    QTest::addColumn<int>("lightness_high");
    for (size_t i = 0; i < colour_rows().size(); ++i) {
        const ColourRow& row = colour_rows()[i];
        QTest::newRow(row.name) << static_cast<int>(i) << row.at << row.hue_low << row.hue_high << row.light_low
                                << row.light_high;
    }
}

void TestArt::main_colours()
{
    QFETCH(int, index);
    QFETCH(QPointF, at);
    QFETCH(int, hue_low);
    QFETCH(int, hue_high);
    QFETCH(int, lightness_low);
    QFETCH(int, lightness_high);
    const QImage img = image_of(colour_rows()[static_cast<size_t>(index)].make());
    const QColor c = pixel_at(img, at.x(), at.y());
    const int hue = c.hslHue(); // -1 for greys
    // Both ranges are inclusive. A grey pixel's hue of -1 passes only the rows that start their
    // hue range at -1.
    QVERIFY2(hue >= hue_low && hue <= hue_high, qPrintable(c.name() + " hue " + QString::number(hue)));
    QVERIFY2(c.lightness() >= lightness_low && c.lightness() <= lightness_high,
             qPrintable(c.name() + " lightness " + QString::number(c.lightness())));
}

// The icon must offer the four usual square sizes from 16 to 64. A 32-pixel request must report 32
// by 32 device-independent pixels, whatever the screen's ratio.
void TestArt::icon_has_the_usual_sizes()
{
    const QIcon icon = art::icon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 32, 48, 64})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    QCOMPARE(icon.pixmap(32, 32).deviceIndependentSize(), QSizeF(32, 32));
}

// The robot's level is the number of balls on the antennas above its head: counted along the row
// through their middles, as runs of the outline's dark colour between white, at the size of the
// setup's picture and larger, at both ratios; the levels' pictures all differ.
void TestArt::robot_wears_an_antenna_for_each_level_data()
{
    // Six seats at two sides, 20 and 48 pixels, make twelve rows. Each test function then also
    // runs both ratios.
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("side");
    for (int seat = 1; seat <= 6; ++seat)
        for (int side : {20, 48})
            QTest::addRow("seat %d, %d px", seat, side) << seat << side;
}

// The list of seen images starts afresh for each ratio, so pictures are only compared with others
// of the same ratio.
void TestArt::robot_wears_an_antenna_for_each_level()
{
    QFETCH(int, seat);
    QFETCH(int, side);
    for (const qreal dpr : {1.0, 2.0}) {
        QList<QImage> seen;
        for (int level = 0; level <= 3; ++level) {
            const QImage img = velkaran::art::robot(seat, QSize(side, side), dpr, level).toImage();
            // The balls' middles stand a tenth of the head's box down from its top.
            const qreal margin = std::max(1.0, 0.04 * side);
            // The margin is at least one pixel. At side 20 it is 1, giving a row at 2.8 scaled by
            // the ratio: row 3 at ratio 1 and row 6 at ratio 2. At side 48 the margin is 1.92,
            // giving 6.336: row 6 at ratio 1 and row 13 at ratio 2.
            const int y = qRound((margin + 0.1 * (side - 2 * margin)) * dpr);
            int runs = 0;
            bool in_run = false;
            for (int x = 0; x < img.width(); ++x) {
                // A run is a stretch of consecutive pixels that are not near white. Each start of
                // such a stretch counts once.
                const bool ink = qGray(img.pixel(x, y)) < 253; // anything but the white around
                if (ink && !in_run) ++runs;
                in_run = ink;
            }
            // Level 0 must still cross exactly one stretch on that row. Levels 1 to 3 must cross
            // one stretch per level.
            QCOMPARE(runs, std::max(level, 1));
            if (level > 0) {
                // Level 0 is never added to the seen list. Each of levels 1 to 3 must therefore
                // differ only from the levels above 0 drawn before it.
                QVERIFY2(!seen.contains(img), qPrintable(QString::number(level)));
                seen << img;
            }
        }
    }
}

// Every sign below sign_count is tried at three ratios.
void TestArt::sign_is_its_colour_ringed_in_black_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<qreal>("dpr");
    for (int sign = 0; sign < art::sign_count; ++sign)
        for (qreal dpr : {1.0, 2.0, 3.0})
            QTest::addRow("sign %d @%g", sign, dpr) << sign << dpr;
}

// The sign's number also picks its colour, so sign 0 takes player_colour(0). The black test
// accepts smoothed edge pixels that are opaque enough and dark in every channel. The filled test
// wants the exact colour, fully opaque.
void TestArt::sign_is_its_colour_ringed_in_black()
{
    QFETCH(int, sign);
    QFETCH(qreal, dpr);
    const QColor colour = art::player_colour(sign);
    const QSize size(17, 17);
    // Darker than the grey and than every player's colour: the outline, smoothed or not.
    auto black = [](QColor c) { return c.alpha() > 100 && std::max({c.red(), c.green(), c.blue()}) < 90; };
    auto filled = [colour](QColor c) { return c.rgb() == colour.rgb() && c.alpha() == 255; };
    // The marker: the sign in its flat colour, ringed in black, on the markers' grey all round.
    const QImage marker = image_of(art::sign_marker(sign, colour, size, dpr));
    // The grey comes from the corner of nobody's owner marker. This ties the sign marker's
    // background to the owner markers' background.
    const QColor grey = image_of(art::owner_marker(0, size, dpr)).pixelColor(0, 0);
    // A fraction of 0.99 lands on the last pixel through pixel_at, so all four corners are
    // checked.
    for (QPointF corner : {QPointF(0, 0), QPointF(0.99, 0), QPointF(0, 0.99), QPointF(0.99, 0.99)})
        QCOMPARE(pixel_at(marker, corner.x(), corner.y()), grey);
    const int area = marker.width() * marker.height();
    // More than a tenth of the pixels must be dark: at ratio 1 that is more than 28 of 289.
    QVERIFY2(count_pixels(marker, black) > area / 10, "a ring a pixel wide at least");
    if (sign != 0) // nobody's dash is the grey itself
        QVERIFY2(count_pixels(marker, filled) > area / 40, qPrintable(colour.name()));
    // The token: the same outline, transparent round it; the face: on white.
    const QImage token = image_of(art::sign_token(sign, colour, size, dpr));
    // The token's lower-left corner must be fully transparent, while its outline is as dark and as
    // large as the marker's.
    QCOMPARE(token.pixelColor(0, token.height() - 1).alpha(), 0);
    QVERIFY(count_pixels(token, black) > area / 10);
    const QImage face = image_of(art::sign_face(sign, colour, QSize(20, 20), dpr));
    QCOMPARE(face.pixelColor(0, 0), QColor(Qt::white));
    QVERIFY(count_pixels(face, black) > 0);
}

// Every sign reaches across most of its box, none beyond it, and each covers the box its own
// way: no two cover the same pixels.
void TestArt::signs_fit_their_box_each_its_own_way()
{
    // The box is 100 by 100 and sits 10 pixels in from each side of a 120-pixel image, so a path
    // that strayed outside would still show. Bounds may pass the box by 0.01 to allow for
    // floating-point edges.
    const QRectF box(10, 10, 100, 100);
    QList<QImage> seen;
    for (int sign = 0; sign < art::sign_count; ++sign) {
        const QRectF bounds = art::sign_path(sign, box).boundingRect();
        QVERIFY2(box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(bounds), qPrintable(QString::number(sign)));
        QVERIFY2(std::max(bounds.width(), bounds.height()) > 0.85 * box.width(), qPrintable(QString::number(sign)));
        // Each sign is drawn on a fresh white image. The painter's scope ends before the pixels
        // are read, so the drawing is finished when they are counted.
        QImage img(120, 120, QImage::Format_ARGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawPath(art::sign_path(sign, box));
        }
        // Of the box's 10000 pixels, a sign must cover more than 1500 and fewer than 8000.
        const int covered = count_pixels(img, [](QColor c) { return c.red() < 128; });
        // From a dash (a third of the box) to a triangle (three quarters): thin and whole.
        QVERIFY2(covered > 1500 && covered < 8000, qPrintable(QStringLiteral("%1: %2").arg(sign).arg(covered)));
        // The whole image is compared, so two signs count as different only if at least one pixel
        // of their coverage differs.
        QVERIFY2(!seen.contains(img), qPrintable(QString::number(sign)));
        seen << img;
    }
    // Numbers outside the seven are nobody's dash.
    QCOMPARE(art::sign_path(9, box), art::sign_path(0, box));
}

void TestArt::robot_wears_its_sign_at_the_lower_right()
{
    // Each seat's robot is drawn at 48 pixels, ratio 1 and level 2, once without and once with a
    // sign. The sign is given the seat's own number, so its colour is the seat's player colour.
    for (int seat = 1; seat <= 6; ++seat) {
        const QSize size(48, 48);
        const QImage plain = image_of(art::robot(seat, size, 1, 2));
        const QImage badged = image_of(art::robot(seat, size, 1, 2, seat));
        QVERIFY(plain != badged);
        // Under the badge: the sign's colour and its black ring, in the lower right quarter.
        const QImage corner = badged.copy(24, 24, 24, 24);
        // The lower-right 24-pixel quarter must hold more than 20 pixels of the exact sign colour
        // and more than 20 near-black ones.
        QVERIFY(count_pixels(corner, [seat](QColor c) { return c.rgb() == art::player_colour(seat).rgb(); }) > 20);
        QVERIFY(count_pixels(corner, [](QColor c) { return std::max({c.red(), c.green(), c.blue()}) < 40; }) > 20);
        // The antennas still stand above the head.
        QVERIFY(count_pixels(badged.copy(0, 0, 48, 8), [](QColor c) { return qGray(c.rgb()) < 200; }) > 0);
    }
}

// QTEST_MAIN supplies main, which creates the application and runs TestArt's slots. The moc
// include that follows provides the meta-object code for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestArt)
#include "test_art.moc"
