// The window right after load: its frame, every control in place, what shows and what hides.
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

#include "window_harness.h"

using namespace window_test;

// WindowHarness is a second base: the window w_ and the lookup helpers such as ctl and at come
// from it. QObject is needed so QtTest can find the private slots.
class TestWindowLayout : public QObject, public WindowHarness {
    Q_OBJECT

  private slots:
    // QtTest runs init before each slot, so every check below starts from a freshly loaded window
    // with zero beeps and no game started.
    void init() { open_window(); }
    // Dropping the window after each slot means the next slot's init builds a new one instead of
    // reusing clicks or a game left over from this slot.
    void cleanup() { w_.reset(); }

    void window_frame() {
        // The title is compared as an exact string, version suffix included.
        QCOMPARE(w_->windowTitle(), QStringLiteral("Velkaran v1.0"));
        // It opens at the layout's own size, and may be resized (down to half) and maximised.
        QCOMPARE(w_->minimumSize(), QSize(351, 352));
        // QWIDGETSIZE_MAX on both axes is Qt's unlimited size, so nothing caps growth when the
        // window is maximised.
        QCOMPARE(w_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // The minimum checked above is exactly half of this opening size: 702 / 2 = 351 and 704 /
        // 2 = 352.
        QCOMPARE(w_->size(), QSize(702, 704));
        // Each title-bar button is tested as its own flag bit, so other flags may be set alongside
        // them.
        QVERIFY(w_->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(w_->windowFlags() & Qt::WindowMinimizeButtonHint);
        // The background comes from the palette's Window role and must be the fixed grey 224, 224,
        // 224, not the platform default.
        QCOMPARE(w_->palette().color(QPalette::Window), QColor(224, 224, 224));
        QVERIFY(!w_->windowIcon().isNull());
        // The load moves the window to 2085, -100 twips.
        QCOMPARE(w_->pos(), QPoint(139, -7));
        // The walk timer exists from load but must stay idle until a roll starts it.
        QVERIFY(!w_->view().timer().isActive());
    }

    // Each row gives a control's object name, its direct parent's object name and its rectangle in
    // twips relative to that parent.
    void controls_in_place_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("twips");
        // x, y, w and h are left, top, width and height in twips, in the same order as QRect's
        // constructor.
        struct Row {
            const char* name;
            const char* parent;
            int x, y, w, h;
        };
        // One or two members stand for each repeated group. For example, Rub_polje 1, 11, 21 and
        // 31 cover the four corners, and one square per side covers the flags and markers.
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
        // The control name doubles as the row tag, so a failing row is reported under the control
        // it concerns.
        for (const Row& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.parent)
                                  << QRect(r.x, r.y, r.w, r.h);
    }
    void controls_in_place() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, twips);
        // A null result from ctl fails here with the name as the message, before the next lines
        // would dereference it.
        QWidget* w = ctl(name);
        QVERIFY2(w, qPrintable(name));
        // geometry() is relative to the parent widget, so the parent must match for the rectangle
        // comparison to mean the right place.
        QCOMPARE(w->parentWidget()->objectName(), parent);
        // expected_rect receives the twips values and gives the pixel rectangle the widget must
        // have.
        QCOMPARE(w->geometry(), expected_rect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void every_square_and_token_present() {
        // Every square control, every contract's markers, and the six tokens above everything.
        for (int s = 1; s <= 40; ++s) {
            // Corners are 1, 11, 21 and 31 (s % 10 == 1). Squares 2–10 and 22–30 are Hor_polje,
            // and the rest are Label1. For example, 24 gives Hor_polje(24) and 17 gives
            // Label1(17).
            const char* kind = s % 10 == 1                      ? "Rub_polje"
                               : (s < 11 || (s > 21 && s < 31)) ? "Hor_polje"
                                                                : "Label1";
            QVERIFY2(ctl(at(kind, s)), qPrintable(at(kind, s)));
            // Markers are required only where has_contract holds. Their absence on other squares
            // is not checked.
            if (velkaran::has_contract(s)) {
                QVERIFY2(ctl(at("Vlasnik", s)), qPrintable(at("Vlasnik", s)));
                QVERIFY2(ctl(at("Hipoteka", s)), qPrintable(at("Hipoteka", s)));
            }
            // Comparing presence with the bool makes the flag and building strip required on City
            // squares and forbidden on all others.
            const bool city = velkaran::board_table[s].kind == velkaran::SquareKind::City;
            QCOMPARE(ctl(at("Zastava", s)) != nullptr, city);
            QCOMPARE(ctl(at("Objekti", s)) != nullptr, city);
        }
        // These six squares must carry a Nezastava control. No other square is checked for one.
        for (int s : {6, 13, 16, 26, 29, 36})
            QVERIFY(ctl(at("Nezastava", s)));
        // children() holds only the window's direct children. indexOf returns -1 for anything
        // else, so both the tokens and Picture1(6) must be parented to w_ itself.
        const QObjectList& top = w_->children();
        for (int p = 1; p <= 6; ++p) {
            // Token names are Igrac followed by p * 10 + 1, so player 1 is Igrac11 and player 6 is
            // Igrac61.
            QWidget* token = ctl(QStringLiteral("Igrac%1").arg(p * 10 + 1));
            QVERIFY(token);
            QCOMPARE(token->size(), QSize(17, 17));
            // Later children lie above earlier ones: the tokens come after the panels.
            QVERIFY(top.indexOf(token) > top.indexOf(ctl(at("Picture1", 6))));
            // A mouse-transparent token lets a click on it reach the square or flag underneath.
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
            // r is in panel coordinates because the button's geometry is parent-relative. childAt
            // must return the button at each of these points, so the button lies above the
            // overlapping label there.
            for (const QPoint& corner : {r.topLeft(), r.topRight(), r.center(), r.bottomLeft()})
                QCOMPARE(panel->childAt(corner), static_cast<QWidget*>(button));
            auto* capital = ctl<QLabel>(at("Kapital_l", p));
            // Only the text's size is used. alignedRect places it inside the label's contents by
            // the label's alignment, and translated moves it into panel coordinates to match r.
            const QRect text = capital->fontMetrics().boundingRect(capital->text());
            const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, capital->alignment(),
                                                    text.size(), capital->contentsRect())
                                    .translated(capital->pos());
            // Only the drawn text must stay clear of the button; the label's own rectangle may
            // still run under it.
            QVERIFY2(!drawn.intersects(r), qPrintable(at("Kapital_l", p)));
        }
    }

    void shown_after_load_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        // Each row pairs a control with whether it shows straight after load: the setup panel and
        // board show, while the game panels and tokens stay hidden.
        const std::pair<const char*, bool> rows[] = {
            {"Picture3", true},       {"Image52", true},        {"Frame1", true},
            {"Odabir(2)", true},      {"Odabir(6)", true},      {"Pocetak", false},
            {"Slicica(1)", false},    {"Ime_ID(1)", false},     {"Ime_ID(6)", false},
            {"Picture1(1)", false},   {"Picture1(6)", false},   {"Picture2", false},
            {"Poruke", false},        {"Posao_podloga", false}, {"Info_terena", false},
            {"Info_sredstva", false}, {"Info_VS", false},       {"Igrac11", false},
            {"Igrac61", false},       {"Podloga", true},        {"Zastava(2)", true},
            {"Nezastava(6)", true},   {"Vlasnik(40)", true},    {"Rub_polje(31)", true},
        };
        for (const auto& [name, shown] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << shown;
    }
    void shown_after_load() {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QWidget* w = ctl(name);
        QVERIFY2(w, qPrintable(name));
        // isVisible needs the widget and every ancestor shown, so a shown child inside a hidden
        // panel still counts as hidden.
        QCOMPARE(w->isVisible(), shown);
    }

    void empty_board_after_load() {
        // At load no player count is chosen, so none of the five Odabir radio buttons is checked.
        for (int i = 2; i <= 6; ++i)
            QVERIFY(!ctl<QRadioButton>(at("Odabir", i))->isChecked());
        for (int s = 2; s <= 40; ++s) {
            // Squares without a contract have no owner or mortgage marker, so they are skipped
            // rather than looked up.
            if (!velkaran::has_contract(s)) continue;
            QWidget* owner = ctl(at("Vlasnik", s));
            // source_image gives frame 0 of the named picture set as it should appear on this very
            // control. The marker's current picture must match it exactly.
            QCOMPARE(label_image(owner), source_image({Control::Vlasnik_im, 0}, owner));
            QWidget* mortgage = ctl(at("Hipoteka", s));
            QCOMPARE(label_image(mortgage), source_image({Control::Hipot_im, 0}, mortgage));
            // Only city squares have a strip. ctl returns null elsewhere, and the check is
            // skipped.
            if (QWidget* strip = ctl(at("Objekti", s))) {
                // This is the same row test as the kind choice above: squares 2–10 and 22–30 use
                // the horizontal set, and side squares use the vertical one.
                const bool lying = s < 11 || (s > 21 && s < 31);
                const Control set = lying ? Control::Objekti_h : Control::Objekti_v;
                QCOMPARE(label_image(strip), source_image({set, 0}, strip));
            }
        }
        QWidget* die = ctl(QStringLiteral("Prva_kocka"));
        // Only the first die is checked; before any roll it must show the Prazna_kocka frame 0.
        QCOMPARE(label_image(die), source_image({Control::Prazna_kocka, 0}, die));
        // Before a game no info panel opens; a flag click only beeps.
        click(at("Zastava", 2));
        QVERIFY(!ctl(QStringLiteral("Info_terena"))->isVisible());
        // The count starts at zero in the fresh window, so exactly one beep means this single
        // click made it.
        QCOMPARE(w_->view().beeps(), 1);
    }
};

QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
