// The window as a player meets it: its controls in place, set up and played through real clicks.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>
#include <memory>

#include "art.h"
#include "main_window.h"
#include "random.h"

using velkaran::Control;
using velkaran::Event;
using velkaran::EventKind;
using velkaran::Picture;
using velkaran::ScriptedRandom;
using velkaran::ui::MainWindow;
using velkaran::ui::QtView;

namespace {

// Twips to pixels as a ruler would: the nearest pixel of each edge.
QRect expected_rect(int x, int y, int w, int h) {
    // Each edge is rounded on its own at 15 twips to the pixel, and the width is not, so controls
    // whose twip edges meet also meet in pixels. For example, y = 152 and h = 255 give top 10.13 →
    // 10 and bottom 407 / 15 = 27.13 → 27, so the height is 17. A negative edge such as y = -15
    // becomes -1.
    const int left = qRound(x / 15.0);
    const int top = qRound(y / 15.0);
    return QRect(left, top, qRound((x + w) / 15.0) - left, qRound((y + h) / 15.0) - top);
}

// Renders the widget as it currently draws into an image, so tests can compare what is on screen
// rather than widget state.
QImage shot(QWidget* w) { return w->grab().toImage(); }

// Samples the single pixel at the middle of the rendered widget. The marker tests read the owner
// colour from there.
QColor centre_colour(QWidget* w) {
    const QImage img = shot(w);
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

// Each of the three channels must differ by strictly less than the tolerance. With the default of
// 24, a red of 200 matches 177 through 223 but not 224.
bool close_colour(const QColor& a, const QColor& b, int tolerance = 24) {
    return qAbs(a.red() - b.red()) < tolerance && qAbs(a.green() - b.green()) < tolerance &&
           qAbs(a.blue() - b.blue()) < tolerance;
}

// The same picture to the eye: the style may shade a switched-off button a shade differently,
// but no text or picture may fade.
bool same_look(const QImage& a, const QImage& b) {
    // Images of different sizes never match. Otherwise every pixel is checked with the looser
    // tolerance of 40, and the first pixel outside it ends the scan.
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!close_colour(a.pixelColor(x, y), b.pixelColor(x, y), 40)) return false;
    return true;
}

// Counts pixels whose grey level is below 60. A marker with nothing drawn on a light ground gives
// 0, and a drawn letter gives several.
int dark_pixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 60) ++n;
    return n;
}

// The bounding box of the strongly red pixels: the hotel.
QRect red_box(const QImage& img) {
    // A default QRect is null, and uniting it with the first 1×1 rect yields that rect. If no
    // pixel passes the red test, the result stays invalid, which the hotel test checks with
    // isValid(). A pixel counts only with red above 160 and both green and blue below 100.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 100 && c.blue() < 100) box |= QRect(x, y, 1, 1);
        }
    return box;
}

// What a label shows as an image, at its own size.
QImage label_image(QWidget* w) {
    // A widget that is not a QLabel yields a null image. Comparing that with a real picture fails
    // instead of crashing.
    auto* l = qobject_cast<QLabel*>(w);
    return l ? l->pixmap().toImage() : QImage();
}

// Asks the view for the picture it would draw, at the target's contents size and device pixel
// ratio. The result can then be compared pixel for pixel with label_image on any screen scale.
QImage source_image(Picture p, QWidget* target) {
    return QtView::picture_pixmap(p, target->contentsRect().size(), target->devicePixelRatioF())
        .toImage();
}

} // namespace

// Every private slot below is run by Qt Test as a separate test case, with init() before it and
// cleanup() after it. Each case therefore gets a new window and a new scripted dice source, and
// all input goes through simulated mouse and key events on controls found by object name.
class TestWindow : public QObject {
    Q_OBJECT

    ScriptedRandom rng_;
    // Owned here so cleanup() can destroy the window between cases and init() can build a new one.
    std::unique_ptr<MainWindow> w_;

    // findChild searches all descendants, not just direct children. It returns nullptr when no
    // object has that name or when the object is not a T, so callers verify the pointer before
    // use.
    template <typename T = QWidget>
    T* ctl(const QString& name) const {
        return w_->findChild<T*>(name);
    }
    // Builds the indexed names the controls carry, e.g. at("Odabir", 3) gives "Odabir(3)".
    static QString at(const char* name, int i) { return QStringLiteral("%1(%2)").arg(name).arg(i); }

    // A missing control fails the check with its name as the message instead of clicking a null
    // pointer. The click is a left-button press and release at the widget's centre.
    void click(const QString& name) {
        QWidget* w = ctl(name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // Must run while the setup panel is showing, as it is right after init(). Choosing the player
    // count first is needed because the start button stays hidden until a count is chosen.
    void start_game(int players) {
        click(at("Odabir", players));
        click(QStringLiteral("Pocetak"));
        QVERIFY(!ctl(QStringLiteral("Picture3"))->isVisible());
    }
    // Ticks through the window's own timer connection until the token stands.
    void walk() {
        // Emitting the timeout signal directly runs the connected slots at once, so a walk takes
        // no real 50 ms waits. The 2000-tick cap stops a timer that never stops from hanging the
        // test. The check afterwards fails the case in that event.
        QTimer& timer = w_->view().timer();
        for (int ticks = 0; timer.isActive() && ticks < 2000; ++ticks)
            QMetaObject::invokeMethod(&timer, "timeout");
        QVERIFY(!timer.isActive());
    }
    void roll(int d1, int d2) {
        // The dice values are queued before the click, so the roll the button triggers shows
        // exactly these two numbers. Rolling 1 and 2 moves player 1 from square 1 to square 4.
        rng_.dice(d1, d2);
        click(QStringLiteral("Baci_kocke"));
        walk();
    }
    // Player 1 of two walks to Roma (square 4, price 60) and buys it from the bank.
    void buy_roma() {
        // The click order matters: the player's panel opens the business panel, the flag picks the
        // square, option 1 selects buying, and the accept button carries it out.
        start_game(2);
        roll(1, 2);
        QCOMPARE(w_->game().state().Position[1], 4);
        click(at("Slika_ID", 1));
        click(at("Zastava", 4));
        click(at("Posao_op", 1));
        click(QStringLiteral("Prihvati_p"));
        QCOMPARE(w_->game().state().Owner[4], 1);
    }

  private slots:
    void init() {
        // The scripted source is reset before the window is built from it, so no queued dice leak
        // from the previous case.
        rng_ = ScriptedRandom();
        w_ = std::make_unique<MainWindow>(rng_);
        w_->show();
        // Waiting for exposure makes grabs and isVisible() reflect a real shown window before
        // load() arranges the controls.
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_->load();
    }
    // Destroying the window here means no timer or dialog state survives into the next case.
    void cleanup() { w_.reset(); }

    void window_frame() {
        QCOMPARE(w_->windowTitle(), QStringLiteral("Velkaran v1.0"));
        // Equal minimum and maximum sizes make the window fixed at 702×704 pixels.
        QCOMPARE(w_->minimumSize(), QSize(702, 704));
        QCOMPARE(w_->maximumSize(), QSize(702, 704));
        QCOMPARE(w_->size(), QSize(702, 704));
        QVERIFY(!(w_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w_->palette().color(QPalette::Window), QColor(224, 224, 224));
        QVERIFY(!w_->windowIcon().isNull());
        // The load moves the window to 2085, -100 twips.
        QCOMPARE(w_->pos(), QPoint(139, -7));
        // After load nothing is animating, so no token walk is pending.
        QVERIFY(!w_->view().timer().isActive());
    }

    // Each row names a control, the object name of the widget it must sit in, and its geometry in
    // twips relative to that parent.
    void controls_in_place_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("twips");
        const QString window = QStringLiteral("Velkaran");
        struct Row {
            const char* name;
            const char* parent;
            int x, y, w, h;
        };
        // The ring squares, the markers on one square of each side, and the panels are all listed
        // with parent-relative coordinates, so a control in the wrong parent fails even if its
        // numbers match. Rub_polje(11) sits at y = -15 twips, which is -1 pixel.
        static const Row rows[] = {
            // the ring
            {"Rub_polje(1)", "Velkaran", 0, 0, 1155, 1155},
            {"Rub_polje(11)", "Velkaran", 9390, -15, 1155, 1155},
            {"Rub_polje(21)", "Velkaran", 9390, 9390, 1155, 1155},
            {"Rub_polje(31)", "Velkaran", 0, 9390, 1155, 1155},
            {"Hor_polje(2)", "Velkaran", 1155, 0, 915, 1155},
            {"Hor_polje(10)", "Velkaran", 8475, 0, 915, 1155},
            {"Label1(12)", "Velkaran", 9390, 1140, 1155, 915},
            {"Label1(17)", "Velkaran", 9390, 5728, 1155, 915},
            {"Label1(20)", "Velkaran", 9390, 8475, 1155, 915},
            {"Hor_polje(22)", "Velkaran", 8475, 9390, 915, 1155},
            {"Hor_polje(30)", "Velkaran", 1155, 9390, 915, 1155},
            {"Label1(32)", "Velkaran", 0, 8475, 1155, 915},
            {"Label1(40)", "Velkaran", 0, 1155, 1155, 915},
            // what lies on the squares, one of each side
            {"Zastava(2)", "Hor_polje(2)", 300, 720, 615, 420},
            {"Objekti(2)", "Hor_polje(2)", 300, 540, 615, 160},
            {"Vlasnik(2)", "Hor_polje(2)", 0, 840, 255, 255},
            {"Hipoteka(2)", "Hor_polje(2)", 0, 540, 255, 255},
            {"Zastava(12)", "Label1(12)", 0, 300, 420, 615},
            {"Objekti(12)", "Label1(12)", 420, 300, 160, 615},
            {"Vlasnik(12)", "Label1(12)", 0, 15, 255, 255},
            {"Hipoteka(12)", "Label1(12)", 285, 15, 255, 255},
            {"Zastava(24)", "Hor_polje(24)", 0, 0, 615, 420},
            {"Objekti(24)", "Hor_polje(24)", 0, 420, 615, 160},
            {"Vlasnik(22)", "Hor_polje(22)", 615, 0, 255, 285},
            {"Hipoteka(22)", "Hor_polje(22)", 615, 285, 255, 255},
            {"Zastava(40)", "Label1(40)", 735, 0, 420, 615},
            {"Objekti(40)", "Label1(40)", 570, 0, 160, 615},
            {"Vlasnik(40)", "Label1(40)", 870, 615, 255, 255},
            {"Hipoteka(40)", "Label1(40)", 570, 615, 255, 255},
            // the inner board and its panels
            {"Podloga", "Velkaran", 1166, 1176, 8205, 8205},
            {"Picture2", "Podloga", 120, 90, 2115, 2385},
            {"Picture3", "Podloga", 675, 90, 6660, 3720},
            {"Poruke", "Podloga", 64, 3000, 8055, 615},
            {"Posao_podloga", "Podloga", 4545, 4395, 3525, 3690},
            {"Info_terena", "Podloga", 0, 5760, 4215, 2415},
            {"Info_sredstva", "Podloga", 0, 5760, 3495, 2415},
            {"Info_VS", "Podloga", 0, 6600, 2535, 1575},
            // dice panel
            {"Slika_tekuceg", "Picture2", 120, 150, 300, 300},
            {"Ime_tekuceg", "Picture2", 585, 150, 1335, 255},
            {"Prva_kocka", "Picture2", 330, 600, 480, 480},
            {"Druga_kocka", "Picture2", 1065, 600, 480, 480},
            {"Baci_kocke", "Picture2", 165, 1290, 1695, 405},
            {"Slijedeci", "Picture2", 255, 1800, 1455, 405},
            // setup panel
            {"Image52", "Picture3", 75, 75, 4560, 2010},
            {"Frame1", "Picture3", 240, 2100, 2655, 1455},
            {"Odabir(2)", "Frame1", 210, 450, 495, 405},
            {"Odabir(3)", "Frame1", 210, 840, 495, 405},
            {"Odabir(4)", "Frame1", 1125, 450, 495, 405},
            {"Odabir(5)", "Frame1", 1125, 840, 495, 405},
            {"Odabir(6)", "Frame1", 1980, 615, 495, 405},
            {"Slicica(1)", "Picture3", 4740, 150, 300, 300},
            {"Slicica(6)", "Picture3", 4740, 1965, 300, 300},
            {"Ime_ID(1)", "Picture3", 5160, 150, 1335, 285},
            {"Ime_ID(4)", "Picture3", 5145, 1245, 1335, 285},
            {"Ime_ID(6)", "Picture3", 5160, 1965, 1335, 285},
            {"Pocetak", "Picture3", 5025, 2820, 1215, 690},
            // message bar
            {"Tekst_poruke", "Poruke", 120, 152, 7695, 255},
            // business panel
            {"Vlasnik_p", "Posao_podloga", 30, 60, 300, 300},
            {"Ime_l", "Posao_podloga", 405, 60, 1335, 255},
            {"Odabir_terena", "Posao_podloga", 2070, 135, 1215, 375},
            {"Label10", "Posao_podloga", 45, 480, 975, 255},
            {"Gotovina_l", "Posao_podloga", 1020, 465, 990, 255},
            {"Label12", "Posao_podloga", 30, 795, 990, 255},
            {"Dug_l", "Posao_podloga", 1020, 780, 990, 255},
            {"Frame5", "Posao_podloga", 60, 1095, 3343, 2445},
            {"Shape1", "Frame5", 105, 285, 2895, 1335},
            {"Label13", "Frame5", 255, 315, 1560, 255},
            {"Posao_op(1)", "Frame5", 165, 555, 1575, 195},
            {"Posao_op(2)", "Frame5", 165, 840, 2655, 165},
            {"Posao_op(3)", "Frame5", 165, 1125, 2535, 165},
            {"Posao_op(4)", "Frame5", 165, 1365, 1215, 195},
            {"Shape2", "Frame5", 90, 1695, 1935, 615},
            {"Posao_op(6)", "Frame5", 165, 1785, 1695, 195},
            {"Posao_op(5)", "Frame5", 165, 2010, 1215, 195},
            {"Cifra", "Frame5", 1890, 480, 975, 315},
            {"Prihvati_p", "Posao_podloga", 2265, 2835, 855, 495},
            // info panels
            {"Grad_ID", "Info_terena", 120, 120, 1215, 375},
            {"Vlasnik_ID", "Info_terena", 1560, 120, 300, 300},
            {"Hipoteka_ID", "Info_terena", 1560, 480, 300, 300},
            {"Teren_v", "Frame2", 960, 360, 735, 255},
            {"Hotel_v", "Frame2", 960, 840, 735, 255},
            {"Teren_r", "Frame3", 1080, 360, 855, 255},
            {"Hotel_r", "Frame3", 1080, 1800, 855, 255},
            {"Sredstvo_SR", "Info_sredstva", 120, 120, 1575, 375},
            {"Vlasnik_SR", "Info_sredstva", 1800, 120, 300, 300},
            {"Hipoteka_SR", "Info_sredstva", 1800, 480, 300, 300},
            {"Naziv_VS", "Info_VS", 120, 120, 1095, 375},
            {"Vlasnik_VS", "Info_VS", 1320, 120, 300, 300},
            {"Hipoteka_VS", "Info_VS", 1320, 480, 300, 300},
            // player panels
            {"Picture1(1)", "Velkaran", 4035, 1290, 1695, 1095},
            {"Picture1(2)", "Velkaran", 5805, 1290, 1695, 1095},
            {"Picture1(3)", "Velkaran", 7575, 1275, 1695, 1095},
            {"Picture1(4)", "Velkaran", 4035, 2460, 1695, 1095},
            {"Picture1(5)", "Velkaran", 5805, 2460, 1695, 1095},
            {"Picture1(6)", "Velkaran", 7575, 2460, 1695, 1095},
            {"Slika_ID(1)", "Picture1(1)", 120, 120, 320, 315},
            {"Kapital_l(1)", "Picture1(1)", 480, 120, 990, 255},
            {"Kapital_l(3)", "Picture1(3)", 105, 120, 990, 255},
            {"Kapital_l(4)", "Picture1(4)", 135, 120, 990, 255},
            {"Ime(1)", "Picture1(1)", 120, 600, 1335, 255},
            {"Ime(4)", "Picture1(4)", 585, 600, 1335, 255},
        };
        // The control's name doubles as the row tag, so a failing row reports which control is out
        // of place.
        for (const Row& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.parent)
                                  << QRect(r.x, r.y, r.w, r.h);
        Q_UNUSED(window);
    }
    void controls_in_place() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, twips);
        QWidget* w = ctl(name);
        QVERIFY2(w, qPrintable(name));
        // The parent is compared by object name, so the control must sit in exactly that widget,
        // not just somewhere inside it.
        QCOMPARE(w->parentWidget()->objectName(), parent);
        // For example, Rub_polje(21) at 9390 twips gives x = 626 and width (10545 / 15 = 703) -
        // 626 = 77 pixels.
        QCOMPARE(w->geometry(),
                 expected_rect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void every_square_and_token_present() {
        // Every square control, every contract's markers, and the six tokens above everything.
        for (int s = 1; s <= 40; ++s) {
            // Squares 1, 11, 21 and 31 are corners. Squares 2–10 and 22–30 are the horizontal top
            // and bottom rows, and the remaining side squares are Label1, e.g. square 17 expects
            // "Label1(17)".
            const char* kind = s % 10 == 1                     ? "Rub_polje"
                               : (s < 11 || (s > 21 && s < 31)) ? "Hor_polje"
                                                                : "Label1";
            QVERIFY2(ctl(at(kind, s)), qPrintable(at(kind, s)));
            // Owner and mortgage markers are required only where has_contract holds. Other squares
            // are not checked for them.
            if (velkaran::has_contract(s)) {
                QVERIFY2(ctl(at("Vlasnik", s)), qPrintable(at("Vlasnik", s)));
                QVERIFY2(ctl(at("Hipoteka", s)), qPrintable(at("Hipoteka", s)));
            }
            // Comparing the bools checks both directions: a city must have a flag and a building
            // strip, and any other square must have neither.
            const bool city = velkaran::board_table[s].kind == velkaran::SquareKind::City;
            QCOMPARE(ctl(at("Zastava", s)) != nullptr, city);
            QCOMPARE(ctl(at("Objekti", s)) != nullptr, city);
        }
        // These six squares carry a Nezastava control. Only its presence is checked here.
        for (int s : {6, 13, 16, 26, 29, 36}) QVERIFY(ctl(at("Nezastava", s)));
        const QObjectList& top = w_->children();
        for (int p = 1; p <= 6; ++p) {
            // Tokens are named Igrac11, Igrac21 … Igrac61, i.e. p * 10 + 1 for players 1 to 6,
            // each 17 pixels square.
            QWidget* token = ctl(QStringLiteral("Igrac%1").arg(p * 10 + 1));
            QVERIFY(token);
            QCOMPARE(token->size(), QSize(17, 17));
            // Later children lie above earlier ones: the tokens come after the panels.
            QVERIFY(top.indexOf(token) > top.indexOf(ctl(at("Picture1", 6))));
            // Being transparent to the mouse lets a click on a token reach the square or marker
            // beneath it.
            QVERIFY(token->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
    }

    void picture_buttons_lie_above_their_labels() {
        // In panels 3 and 4 the capital label runs under the picture button; the button must
        // take the click and show the whole face, and the amount must stay readable.
        start_game(6);
        for (int p = 1; p <= 6; ++p) {
            QWidget* panel = ctl(at("Picture1", p));
            auto* button = ctl<QPushButton>(at("Slika_ID", p));
            const QRect r = button->geometry();
            // childAt returns the topmost child under a point. The button's corners and centre
            // must resolve to the button, not to the overlapping capital label. QRect's right and
            // bottom edges are the last pixel inside the rect.
            for (const QPoint& corner : {r.topLeft(), r.topRight(), r.center(), r.bottomLeft()})
                QCOMPARE(panel->childAt(corner), static_cast<QWidget*>(button));
            auto* capital = ctl<QLabel>(at("Kapital_l", p));
            // The text's bounding box is aligned within the label's contents the same way the
            // label aligns it. It is then moved by the label's position, which is in panel
            // coordinates like the button's geometry, so the two rects can be compared directly.
            const QRect text = capital->fontMetrics().boundingRect(capital->text());
            const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, capital->alignment(),
                                                   text.size(), capital->contentsRect())
                                    .translated(capital->pos());
            QVERIFY2(!drawn.intersects(r), qPrintable(at("Kapital_l", p)));
        }
    }

    // After load only the setup panel, with its picture, frame and count buttons, and the board
    // layer are shown. The start button and the name fields wait for a count, and every game panel
    // and token stays hidden.
    void shown_after_load_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        const std::pair<const char*, bool> rows[] = {
            {"Picture3", true},      {"Image52", true},       {"Frame1", true},
            {"Odabir(2)", true},     {"Odabir(6)", true},     {"Pocetak", false},
            {"Slicica(1)", false},   {"Ime_ID(1)", false},    {"Ime_ID(6)", false},
            {"Picture1(1)", false},  {"Picture1(6)", false},  {"Picture2", false},
            {"Poruke", false},       {"Posao_podloga", false}, {"Info_terena", false},
            {"Info_sredstva", false}, {"Info_VS", false},     {"Igrac11", false},
            {"Igrac61", false},      {"Podloga", true},       {"Zastava(2)", true},
            {"Nezastava(6)", true},  {"Vlasnik(40)", true},   {"Rub_polje(31)", true},
        };
        // The control name is also the row tag.
        for (const auto& [name, shown] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << shown;
    }
    void shown_after_load() {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QWidget* w = ctl(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->isVisible(), shown);
    }

    void empty_board_after_load() {
        // No player count is preselected.
        for (int i = 2; i <= 6; ++i) QVERIFY(!ctl<QRadioButton>(at("Odabir", i))->isChecked());
        // Square 1 is skipped, and squares without a contract have no markers to compare.
        for (int s = 2; s <= 40; ++s) {
            if (!velkaran::has_contract(s)) continue;
            QWidget* owner = ctl(at("Vlasnik", s));
            // Frame 0 of each marker picture is the empty look. It is rendered at the label's own
            // size so QCOMPARE can match the images exactly.
            QCOMPARE(label_image(owner), source_image({Control::Vlasnik_im, 0}, owner));
            QWidget* mortgage = ctl(at("Hipoteka", s));
            QCOMPARE(label_image(mortgage), source_image({Control::Hipot_im, 0}, mortgage));
            if (QWidget* strip = ctl(at("Objekti", s))) {
                // The same rows that use Hor_polje take the horizontal strip picture, and the side
                // columns take the vertical one.
                const bool lying = s < 11 || (s > 21 && s < 31);
                const Control set = lying ? Control::Objekti_h : Control::Objekti_v;
                QCOMPARE(label_image(strip), source_image({set, 0}, strip));
            }
        }
        QWidget* die = ctl(QStringLiteral("Prva_kocka"));
        QCOMPARE(label_image(die), source_image({Control::Prazna_kocka, 0}, die));
        // Before a game no info panel opens; a flag click only beeps.
        click(at("Zastava", 2));
        QVERIFY(!ctl(QStringLiteral("Info_terena"))->isVisible());
        QCOMPARE(w_->view().beeps(), 1);
    }

    void setup_three_players() {
        // Choosing 5 and then 3 shows that the count buttons are exclusive: the second choice
        // unchecks the first, and only three name fields and pictures stay shown.
        click(at("Odabir", 5));
        click(at("Odabir", 3));
        QVERIFY(ctl<QRadioButton>(at("Odabir", 3))->isChecked());
        QVERIFY(!ctl<QRadioButton>(at("Odabir", 5))->isChecked());
        QVERIFY(ctl(QStringLiteral("Pocetak"))->isVisible());
        for (int p = 1; p <= 6; ++p) {
            QCOMPARE(ctl(at("Ime_ID", p))->isVisible(), p <= 3);
            QCOMPARE(ctl(at("Slicica", p))->isVisible(), p <= 3);
        }
        auto* field = ctl<QLineEdit>(at("Ime_ID", 1));
        QCOMPARE(field->text(), QStringLiteral("Player 1"));
        QCOMPARE(field->maxLength(), 8);
        // Ctrl+A selects the default text so the typed name replaces it instead of being appended.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("Ann"));
        QCOMPARE(field->text(), QStringLiteral("Ann"));
        click(QStringLiteral("Pocetak"));

        // Starting hides the setup panel and shows exactly as many player panels and tokens as the
        // chosen count.
        QVERIFY(!ctl(QStringLiteral("Picture3"))->isVisible());
        for (int p = 1; p <= 6; ++p) {
            QCOMPARE(ctl(at("Picture1", p))->isVisible(), p <= 3);
            QCOMPARE(ctl(QStringLiteral("Igrac%1").arg(p * 10 + 1))->isVisible(), p <= 3);
        }
        for (int p = 1; p <= 3; ++p) {
            // Amounts and names are shown with one leading space.
            QCOMPARE(ctl<QLabel>(at("Kapital_l", p))->text(), QStringLiteral(" 3000"));
            // Shown, but no business before the first walk has ended.
            QVERIFY(!ctl(at("Picture1", p))->isEnabled());
        }
        QCOMPARE(ctl<QLabel>(at("Ime", 1))->text(), QStringLiteral(" Ann"));
        QCOMPARE(ctl<QLabel>(at("Ime", 2))->text(), QStringLiteral(" Player 2"));
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ime_tekuceg"))->text(), QStringLiteral(" Ann"));
        QVERIFY(ctl(QStringLiteral("Picture2"))->isVisible());
        QVERIFY(ctl(QStringLiteral("Baci_kocke"))->isVisible());
        QVERIFY(!ctl(QStringLiteral("Slijedeci"))->isVisible());
        QVERIFY(ctl(QStringLiteral("Poruke"))->isVisible());
        // The message bar is shown but empty at the start.
        QCOMPARE(ctl<QLabel>(QStringLiteral("Tekst_poruke"))->text(), QString());
        // The first player's panel takes no click yet.
        click(at("Slika_ID", 1));
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());
    }

    // Markup typed into a name must appear literally, which the plain-text format guarantees.
    void names_show_as_typed() {
        click(at("Odabir", 2));
        auto* first = ctl<QLineEdit>(at("Ime_ID", 1));
        QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(first, QStringLiteral("<b>Ann"));
        auto* second = ctl<QLineEdit>(at("Ime_ID", 2));
        QTest::keyClick(second, Qt::Key_A, Qt::ControlModifier);
        // Deleting the selection leaves the second field empty, so the game falls back to its
        // default name for player 2.
        QTest::keyClick(second, Qt::Key_Backspace);
        QCOMPARE(second->text(), QString());
        click(QStringLiteral("Pocetak"));

        for (const char* name : {"Ime(1)", "Ime_tekuceg"}) {
            auto* label = ctl<QLabel>(QString::fromLatin1(name));
            QCOMPARE(label->text(), QStringLiteral(" <b>Ann"));
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        // An empty field gives the default name, whose "č" the label's font must carry.
        auto* name2 = ctl<QLabel>(at("Ime", 2));
        QCOMPARE(name2->text(), QStringLiteral(" Igrač 2"));
        // inFontUcs4 asks whether the label's font has a glyph for that code point.
        QVERIFY(QFontMetrics(name2->font()).inFontUcs4(0x010D));
    }

    void name_field_stops_at_eight_characters() {
        click(at("Odabir", 2));
        auto* field = ctl<QLineEdit>(at("Ime_ID", 1));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // The field's maximum length of 8 drops everything after the eighth character, so the
        // 11-letter name becomes "Bartholo".
        QTest::keyClicks(field, QStringLiteral("Bartholomew"));
        QCOMPARE(field->text(), QStringLiteral("Bartholo"));
        click(QStringLiteral("Pocetak"));
        QCOMPARE(ctl<QLabel>(at("Ime", 1))->text(), QStringLiteral(" Bartholo"));
    }

    void roll_walks_the_token_tick_by_tick() {
        start_game(2);
        QWidget* token = ctl(QStringLiteral("Igrac11"));
        const auto& t = w_->game().state().t;
        // The token starts on the pixel of the table's Square_x/Square_y entry [1][1], divided by
        // 15 and rounded.
        QCOMPARE(token->pos(), QPoint(qRound(t.Square_x[1][1] / 15.0), qRound(t.Square_y[1][1] / 15.0)));

        rng_.dice(1, 2);
        click(QStringLiteral("Baci_kocke"));
        QWidget* die1 = ctl(QStringLiteral("Prva_kocka"));
        QWidget* die2 = ctl(QStringLiteral("Druga_kocka"));
        // Rolling 1 and 2 shows frame 1 of the first die's picture and frame 2 of the second's,
        // both at their labels' sizes.
        QCOMPARE(label_image(die1), source_image({Control::Zuta_kocka, 1}, die1));
        QCOMPARE(label_image(die2), source_image({Control::Plava_kocka, 2}, die2));
        QTimer& timer = w_->view().timer();
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), 50);
        // As soon as the dice are thrown, the roll button gives way to the next-turn button, even
        // though the walk has not run yet.
        QVERIFY(!ctl(QStringLiteral("Baci_kocke"))->isVisible());
        QVERIFY(ctl(QStringLiteral("Slijedeci"))->isVisible());

        // Each tick moves the one token to the point the game keeps for it, one step at a time:
        // 192 twips, plus at most a snap of less than 192 onto a waypoint's coordinate.
        const auto& st = w_->game().state();
        // The starting position is kept so the size of a single tick's move can be measured.
        const QPoint before = token->pos();
        // Switched off, the panels look exactly as before: nothing fades while a token walks.
        const char* const steady[] = {"Slika_tekuceg", "Prva_kocka", "Ime_tekuceg", "Baci_kocke",
                                      "Slijedeci", "Slika_ID(1)", "Kapital_l(2)", "Ime(1)"};
        QList<QImage> looks;
        // The controls are grabbed before the first tick so their look can be compared once the
        // dice panel is disabled.
        for (const char* name : steady) looks << shot(ctl(QString::fromLatin1(name)));
        // One tick only: a single emitted timeout moves the token one step.
        QMetaObject::invokeMethod(&timer, "timeout");
        QVERIFY(!ctl(QStringLiteral("Picture2"))->isEnabled());
        for (int i = 0; i < looks.size(); ++i)
            QVERIFY2(same_look(shot(ctl(QString::fromLatin1(steady[i]))), looks[i]), steady[i]);
        // After the tick the widget stands on the game's token coordinates converted at 15 twips
        // per pixel.
        QCOMPARE(token->pos(), QPoint(qRound(st.Token_x[1] / 15.0), qRound(st.Token_y[1] / 15.0)));
        const QPoint step = token->pos() - before;
        QVERIFY(step != QPoint());
        // 192 twips is 12.8 pixels, and a snap of under 192 twips adds less than that again, about
        // 25.6 pixels together. That bounds the Manhattan step at 26.
        QVERIFY2(step.manhattanLength() <= 26,
                 qPrintable(QStringLiteral("step %1,%2").arg(step.x()).arg(step.y())));
        QVERIFY(timer.isActive());
        // While the token walks nothing of the players reacts.
        QVERIFY(!ctl(at("Picture1", 1))->isEnabled());
        QVERIFY(!ctl(QStringLiteral("Picture2"))->isEnabled());
        // While the walk runs, a click on the player's picture must not open the business panel.
        click(at("Slika_ID", 1));
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());

        walk();
        // A roll of 1 and 2 ends on square 4.
        QCOMPARE(token->pos(), QPoint(qRound(t.Square_x[1][4] / 15.0), qRound(t.Square_y[1][4] / 15.0)));
        // Once the walk stops, both player panels and the dice panel accept input again.
        QVERIFY(ctl(at("Picture1", 1))->isEnabled());
        QVERIFY(ctl(at("Picture1", 2))->isEnabled());
        QVERIFY(ctl(QStringLiteral("Picture2"))->isEnabled());
        QCOMPARE(w_->game().state().Owner[4], 7);

        // Passing the turn names the second player and offers the roll button again.
        click(QStringLiteral("Slijedeci"));
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ime_tekuceg"))->text(), QStringLiteral(" Player 2"));
        QVERIFY(ctl(QStringLiteral("Baci_kocke"))->isVisible());
    }

    void buy_an_offered_city_through_the_business_panel() {
        start_game(2);
        roll(1, 2);
        QWidget* marker = ctl(at("Vlasnik", 4));
        // The marker's colour before the purchase is kept to show that buying changes it.
        const QColor nobody = centre_colour(marker);

        click(at("Slika_ID", 1));
        QVERIFY(ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ime_l"))->text(), QStringLiteral(" Player 1"));
        QCOMPARE(ctl<QLabel>(QStringLiteral("Gotovina_l"))->text(), QStringLiteral(" 3500"));
        // No business option is available until a square is chosen.
        QVERIFY(!ctl(at("Posao_op", 1))->isEnabled());

        click(at("Zastava", 4));
        // The square's name is padded to a fixed width after the leading space.
        QCOMPARE(ctl<QLabel>(QStringLiteral("Odabir_terena"))->text(), QStringLiteral(" Roma        "));
        QVERIFY(ctl(QStringLiteral("Info_terena"))->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Teren_v"))->text(), QStringLiteral("  60"));
        QVERIFY(ctl(at("Posao_op", 1))->isEnabled());

        click(at("Posao_op", 1));
        auto* amount = ctl<QLineEdit>(QStringLiteral("Cifra"));
        QVERIFY(amount->isVisible());
        // Choosing to buy opens the amount field already filled with the city's price of 60.
        QCOMPARE(amount->text(), QStringLiteral(" 60"));
        QVERIFY(ctl<QRadioButton>(at("Posao_op", 1))->isChecked());

        click(QStringLiteral("Prihvati_p"));
        QCOMPARE(ctl<QLabel>(at("Kapital_l", 1))->text(), QStringLiteral(" 3470"));
        // The panel opens afresh: new cash, no square chosen, no option selected.
        QVERIFY(ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Gotovina_l"))->text(), QStringLiteral(" 3440"));
        QCOMPARE(ctl<QLabel>(QStringLiteral("Odabir_terena"))->text(), QString());
        for (int i = 1; i <= 6; ++i) QVERIFY(!ctl<QRadioButton>(at("Posao_op", i))->isChecked());
        QVERIFY(!amount->isVisible());

        const QColor owned = centre_colour(marker);
        QVERIFY(owned != nobody);
        // The owner marker on the board and the one in the info panel both take player 1's colour,
        // each within a tolerance of 24 per channel.
        QVERIFY2(close_colour(owned, velkaran::art::player_colour(1)), qPrintable(owned.name()));
        QWidget* info_owner = ctl(QStringLiteral("Vlasnik_ID"));
        QVERIFY(close_colour(centre_colour(info_owner), velkaran::art::player_colour(1)));
        // A valid purchase through the panel never beeps.
        QCOMPARE(w_->view().beeps(), 0);
    }

    void mortgage_shows_the_h() {
        buy_roma();
        QWidget* marker = ctl(at("Hipoteka", 4));
        // Cropping to the contents rect keeps any frame drawn around the label out of the
        // dark-pixel count, so an unmortgaged marker counts 0.
        QCOMPARE(dark_pixels(shot(marker).copy(marker->contentsRect())), 0);
        click(at("Zastava", 4));
        QVERIFY(ctl(at("Posao_op", 4))->isEnabled());
        click(at("Posao_op", 4));
        // Mortgaging takes no amount, so the amount field stays hidden.
        QVERIFY(!ctl(QStringLiteral("Cifra"))->isVisible());
        click(QStringLiteral("Prihvati_p"));
        QCOMPARE(w_->game().state().Mortgage[4], 1);
        // Once the mortgage is set, both the board marker and the info panel's marker draw dark
        // strokes.
        QVERIFY(dark_pixels(shot(marker).copy(marker->contentsRect())) > 5);
        QCOMPARE(ctl<QLabel>(at("Kapital_l", 1))->text(), QStringLiteral(" 3470"));
        QCOMPARE(ctl<QLabel>(QStringLiteral("Gotovina_l"))->text(), QStringLiteral(" 3470"));
        QVERIFY(dark_pixels(shot(ctl(QStringLiteral("Hipoteka_ID")))) > 5);
    }

    // Each row gives a city square and whether its building strip stands upright. The two side
    // columns are upright and the top and bottom rows are not.
    void hotel_strip_follows_the_side_data() {
        QTest::addColumn<int>("square");
        QTest::addColumn<bool>("upright");
        QTest::newRow("Lyon, right side") << 12 << true;
        QTest::newRow("Canberra, bottom row") << 24 << false;
        QTest::newRow("Milano, top row") << 2 << false;
        QTest::newRow("Zagreb, left side") << 40 << true;
    }
    void hotel_strip_follows_the_side() {
        QFETCH(int, square);
        QFETCH(bool, upright);
        start_game(2);
        roll(1, 2);
        // Setup only: player 1 holds the whole country with four houses on every city.
        auto& st = w_->game().state();
        // This picks the block of five squares holding the chosen one, e.g. square 12 gives (11 /
        // 5) * 5 + 1 = 11, so squares 11–15 are scanned; square 40 gives 36–40. Only squares of
        // the same group in that block are given to player 1 with four buildings.
        const int first = (square - 1) / 5 * 5 + 1;
        for (int t = first; t < first + 5; ++t)
            if (st.Group[t] == st.Group[square]) {
                st.Owner[t] = 1;
                st.Buildings[t] = 4;
            }
        click(at("Slika_ID", 1));
        click(at("Zastava", square));
        // Building becomes available only because the whole group is owned with four buildings on
        // each city.
        QVERIFY(ctl(at("Posao_op", 2))->isEnabled());
        click(at("Posao_op", 2));
        click(QStringLiteral("Prihvati_p"));
        // Accepting option 2 raises the count from 4 to 5, which the strip draws as the red hotel.
        QCOMPARE(st.Buildings[square], 5);

        QWidget* strip = ctl(at("Objekti", square));
        const QRect hotel = red_box(shot(strip));
        QVERIFY2(hotel.isValid(), "no red hotel drawn");
        // The red area is taller than wide exactly when the strip itself is upright.
        QCOMPARE(hotel.height() > hotel.width(), upright);
        QCOMPARE(strip->height() > strip->width(), upright);
    }

    void amount_field_takes_digits_only_and_caps_at_cash() {
        start_game(2);
        roll(1, 2);
        click(at("Slika_ID", 1));
        click(at("Zastava", 4));
        click(at("Posao_op", 1));
        auto* amount = ctl<QLineEdit>(QStringLiteral("Cifra"));
        // Up to 10 characters, counting the leading space.
        QCOMPARE(amount->maxLength(), 10);
        QCOMPARE(amount->text(), QStringLiteral(" 60"));
        // Letters, the space and the minus sign are all rejected, so the text stays " 60".
        QTest::keyClicks(amount, QStringLiteral("a -x"));
        QCOMPARE(amount->text(), QStringLiteral(" 60"));
        QTest::keyClicks(amount, QStringLiteral("5"));
        QCOMPARE(amount->text(), QStringLiteral(" 605"));
        QTest::keyClick(amount, Qt::Key_Backspace);
        QTest::keyClick(amount, Qt::Key_Backspace);
        // Two backspaces take " 605" back to " 6".
        QCOMPARE(amount->text(), QStringLiteral(" 6"));
        // Beyond the cash the text turns into the cash.
        QTest::keyClicks(amount, QStringLiteral("9999"));
        // Typing 9999 would give 69999, more than the 3500 in cash, so the field shows the cash
        // instead.
        QCOMPARE(amount->text(), QStringLiteral(" 3500"));
        // Keys that type nothing stay the field's own, and what they change reaches the game.
        QTest::keyClick(amount, Qt::Key_Home);
        QCOMPARE(amount->cursorPosition(), 0);
        QTest::keyClick(amount, Qt::Key_Delete);
        // Delete at position 0 removes the leading space. The game's copy of the text follows it
        // exactly, without the space.
        QCOMPARE(amount->text(), QStringLiteral("3500"));
        QCOMPARE(w_->game().state().cifra_text, std::string("3500"));
        // A paste goes the other way, as a whole new text, and is capped too.
        amount->selectAll();
        // insert replaces the whole selection, so the field sees " 77777"-sized text at once. It
        // is capped at the cash and regains its leading space.
        amount->insert(QStringLiteral("77777"));
        QCOMPARE(amount->text(), QStringLiteral(" 3500"));
        QCOMPARE(w_->game().state().cifra_text, std::string(" 3500"));
        click(QStringLiteral("Prihvati_p"));
        // Paying the full 3500 for Roma leaves a capital of 30.
        QCOMPARE(ctl<QLabel>(at("Kapital_l", 1))->text(), QStringLiteral(" 30"));
        QCOMPARE(w_->view().beeps(), 0);
    }

    void info_panels_take_turns() {
        start_game(2);
        click(at("Zastava", 2));
        QVERIFY(ctl(QStringLiteral("Info_terena"))->isVisible());
        // A flag click after the start opens the city's info panel even with the business panel
        // closed.
        QCOMPARE(ctl<QLabel>(QStringLiteral("Grad_ID"))->text(), QStringLiteral(" Milano      "));
        // The prices and rents of Milano as the info panel prints them, each with two leading
        // spaces.
        const std::pair<const char*, const char*> values[] = {
            {"Teren_v", "  60"}, {"Kuca_v", "  50"},  {"Hotel_v", "  250"}, {"Teren_r", "  2"},
            {"Grupa_r", "  4"},  {"Kuca1_r", "  10"}, {"Kuca2_r", "  30"},  {"Kuca3_r", "  90"},
            {"Kuca4_r", "  160"}, {"Hotel_r", "  250"}};
        for (const auto& [name, text] : values)
            QCOMPARE(ctl<QLabel>(QString::fromLatin1(name))->text(), QString::fromLatin1(text));
        // The business panel is closed: the flag shows the panel and beeps.
        QCOMPARE(w_->view().beeps(), 1);

        click(at("Nezastava", 6));
        // Only one info panel shows at a time: opening the one for another kind of square hides
        // the city panel.
        QVERIFY(!ctl(QStringLiteral("Info_terena"))->isVisible());
        QVERIFY(ctl(QStringLiteral("Info_sredstva"))->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Sredstvo_SR"))->text(), QStringLiteral(" Highway     "));
        QCOMPARE(w_->view().beeps(), 2);

        // An owner marker only shows: no beep.
        click(at("Vlasnik", 13));
        // The owner marker opens a third kind of info panel and hides the previous one.
        QVERIFY(!ctl(QStringLiteral("Info_sredstva"))->isVisible());
        QVERIFY(ctl(QStringLiteral("Info_VS"))->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Naziv_VS"))->text(), QStringLiteral(" Current     "));
        QCOMPARE(w_->view().beeps(), 2);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot as a
// test. The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
