// The window at any size: the layout scales with it, proportions kept and the leftover
// letterboxed, its controls, fonts and pictures drawn for the new size; the zoom keys; and back
// at the layout's own size every control exactly where it was.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "keyboard.h"
#include "square_focus.h"
#include "story.h"
#include "twips.h"
#include "window_harness.h"

using namespace window_test;
using velkaran::ui::px;

namespace {

// A control's rectangle at a scale, from the layout's twips: both edges rounded.
QRect at_scale(const QRect& twips, double scale) {
    auto p = [scale](int t) { return static_cast<int>(std::lround(t * scale / 15.0)); };
    return QRect(p(twips.x()), p(twips.y()), p(twips.x() + twips.width()) - p(twips.x()),
                 p(twips.y() + twips.height()) - p(twips.y()));
}

struct Look {
    QRect geometry;
    int font_px;
    bool visible;
};

} // namespace

class TestZoom : public QObject, public WindowHarness {
    Q_OBJECT

    void resize_to(QSize size) {
        w_->resize(size);
        QTRY_COMPARE(w_->size(), size);
    }
    // Every control of the window: where it is, its font, whether it shows.
    QMap<QString, Look> looks() const {
        QMap<QString, Look> all;
        const auto widgets = w_->findChildren<QWidget*>();
        for (QWidget* w : widgets)
            // Qt's own parts of a scroll area have names of their own, and no place of ours.
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                all.insert(w->objectName(), {w->geometry(), w->font().pixelSize(), w->isVisible()});
        return all;
    }
    // What a picture label shows, waited for: the pictures are drawn afresh once the window
    // stops changing.
    static bool drawn_for_its_size(QWidget* w) {
        auto* l = qobject_cast<QLabel*>(w);
        const QSize shown = l->pixmap().deviceIndependentSize().toSize();
        const QSize room = l->contentsRect().size();
        return qAbs(shown.width() - room.width()) <= 3 && qAbs(shown.height() - room.height()) <= 3;
    }

    struct Place {
        const char* name;
        QRect twips; // in its parent
    };

  private slots:
    void init() { open_window(); }
    void cleanup() { w_.reset(); }

    void the_layout_grows_with_the_window() {
        start_game(3);
        roll(1, 2);
        click(at("Zastava", 4));  // a city's info panel
        click(at("Slika_ID", 1)); // the business panel
        const double scale = 1.5;
        resize_to(QSize(1053, 1056));
        QCOMPARE(w_->scale(), scale);

        // Controls at their twips, scaled, in their parents: of the ring, the inner board, its
        // panels, and the player panels.
        static const Place places[] = {
            {"Rub_polje(11)", {9390, -15, 1155, 1155}}, {"Hor_polje(2)", {1155, 0, 915, 1155}},
            {"Label1(17)", {9390, 5728, 1155, 915}},    {"Zastava(2)", {300, 720, 615, 420}},
            {"Vlasnik(40)", {870, 615, 255, 255}},      {"Podloga", {1166, 1176, 8205, 8205}},
            {"Baci_kocke", {165, 1290, 1695, 405}},     {"Slijedeci", {255, 1800, 1455, 405}},
            {"Tekst_poruke", {120, 152, 7695, 255}},    {"Posao_podloga", {4545, 4395, 3525, 3690}},
            {"Cifra", {1890, 480, 975, 315}},           {"Info_terena", {0, 5760, 4215, 2415}},
            {"Teren_r", {1080, 360, 855, 255}},         {"Picture1(3)", {7575, 1275, 1695, 1095}},
            {"Slika_ID(1)", {120, 120, 320, 315}},      {"Ponuda", {120, 3840, 4305, 1860}},
        };
        for (const Place& p : places) {
            QWidget* w = ctl(QString::fromLatin1(p.name));
            QVERIFY2(w, p.name);
            QCOMPARE(w->geometry(), at_scale(p.twips, scale));
        }
        // Fonts grow by the same scale: 13 px "Comic Sans MS" 9.75 on the dice buttons, 11 px
        // "Arial" 8.25 on the message bar, the window's own 19 px.
        QCOMPARE(ctl(QStringLiteral("Baci_kocke"))->font().pixelSize(), 20);
        QCOMPARE(ctl(QStringLiteral("Tekst_poruke"))->font().pixelSize(), 17);
        QCOMPARE(ctl(QStringLiteral("Gotovina_l"))->font().pixelSize(), 17);
        QCOMPARE(w_->font().pixelSize(), 29);

        // The tokens stand where the game put them, at the new scale.
        const auto& st = w_->game().state();
        auto standing = [&](int p) {
            const int q = st.Position[p];
            return at_scale(QRect(st.t.Square_x[p][q], st.t.Square_y[p][q], 0, 0), scale).topLeft();
        };
        for (int p = 1; p <= 3; ++p) {
            QWidget* token = ctl(QStringLiteral("Igrac%1").arg(p * 10 + 1));
            QCOMPARE(token->pos(), standing(p));
            QCOMPARE(token->size(), QSize(26, 26)); // 255 twips, 17 px at scale 1
        }
        // The pictures are drawn anew for their size, not stretched: a flag, a corner, a face
        // on a button, a die, a marker, a token.
        for (const char* name : {"Zastava(2)", "Rub_polje(1)", "Prva_kocka", "Vlasnik(4)",
                                 "Igrac11", "Slika_tekuceg", "Vlasnik_p"})
            QTRY_VERIFY2(drawn_for_its_size(ctl(QString::fromLatin1(name))), name);
        auto* face = ctl<QPushButton>(at("Slika_ID", 1));
        QCOMPARE(face->iconSize(), face->size() - QSize(4, 4));
        QCOMPARE(face->icon().availableSizes().value(0), face->iconSize());
        // What a die shows is the die drawn at that size.
        QWidget* die = ctl(QStringLiteral("Prva_kocka"));
        QCOMPARE(label_image(die), source_image({Control::Zuta_kocka, 1}, die));

        // The history opens below the message bar at the same scale, making room for the open
        // info panel; the game goes on at the new size.
        click(QStringLiteral("Tekst_poruke"));
        QWidget* history = ctl(QStringLiteral("Povijest"));
        QCOMPARE(history->geometry(), at_scale(QRect(64, 3660, 4410, 5760 - 45 - 3660), scale));
        QCOMPARE(ctl(QStringLiteral("Povijest_tekst"))->font().pixelSize(), 17);
        click(QStringLiteral("Tekst_poruke"));
        click(QStringLiteral("Slijedeci"));
        roll(2, 1);
        QWidget* token2 = ctl(QStringLiteral("Igrac21"));
        QCOMPARE(st.Position[2], 4);
        QCOMPARE(token2->pos(), standing(2));
    }

    // Back at the layout's own size every control is exactly where it was, with its font, and
    // the pictures are the very same.
    void back_at_its_own_size_every_pixel_is_as_before() {
        start_game(2);
        roll(1, 2);
        click(at("Slika_ID", 1));
        click(QStringLiteral("Tekst_poruke"));
        const QMap<QString, Look> before = looks();
        const QImage board = shot(w_.get());
        for (QSize size : {QSize(1053, 1056), QSize(900, 500), QSize(702, 704)})
            resize_to(size);
        QCOMPARE(w_->scale(), 1.0);
        QCOMPARE(looks().keys(), before.keys());
        // The first control that is not as it was, if any.
        const auto moved = [&] {
            const QMap<QString, Look> after = looks();
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                const Look& a = after[it.key()];
                if (a.geometry != it->geometry || a.font_px != it->font_px ||
                    a.visible != it->visible)
                    return it.key();
            }
            return QString();
        };
        // The panels laid out inside (the history's lines) settle once their layout has run.
        QTRY_VERIFY2(moved().isEmpty(), qPrintable(moved()));
        QTRY_VERIFY(drawn_for_its_size(ctl(at("Zastava", 2))));
        QCOMPARE(shot(w_.get()), board);
    }

    // A window wider than the layout's proportions shows it whole and centred, the grey of the
    // window on both sides.
    void the_leftover_is_letterboxed() {
        resize_to(QSize(1400, 800));
        const double scale = 800.0 / 704;
        QCOMPARE(w_->scale(), scale);
        QWidget* board = ctl(QStringLiteral("Podloga"));
        const QRect corner = ctl(at("Rub_polje", 1))->geometry();
        const QRect far = ctl(at("Rub_polje", 21))->geometry();
        const int left = corner.left();
        const int right = w_->width() - 1 - far.right();
        QVERIFY2(qAbs(left - right) <= 1, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
        QVERIFY(left > 200);
        QCOMPARE(corner.top(), 0);
        QCOMPARE(board->geometry(),
                 at_scale(QRect(1166, 1176, 8205, 8205), scale).translated(left, 0));
        const QImage img = shot(w_.get());
        QCOMPARE(img.pixelColor(left / 2, 400), QColor(224, 224, 224));
        QCOMPARE(img.pixelColor(w_->width() - right / 2, 400), QColor(224, 224, 224));
        // Clicks land where the controls are drawn: a flag of the scaled ring.
        start_game(2);
        roll(1, 2);
        click(at("Zastava", 4));
        QVERIFY(ctl(QStringLiteral("Info_terena"))->isVisible());
        // The keys' ring goes round its square at the new scale.
        QTest::keyClick(w_.get(), Qt::Key_1);
        auto* ring = w_.session().keyboard().square_focus();
        QCOMPARE(ring->geometry(), ctl(at("Hor_polje", ring->square()))->geometry());
        resize_to(QSize(1000, 900));
        QCOMPARE(ring->geometry(), ctl(at("Hor_polje", ring->square()))->geometry());
    }

    // Ctrl+plus and Ctrl+minus step the scale, Ctrl+0 brings back the layout's own size.
    void the_zoom_keys_step_the_scale() {
        QVERIFY(w_->screen()->availableGeometry().height() >= 1500);
        struct Step {
            QKeyCombination keys;
            double scale;
        };
        const Step steps[] = {
            {Qt::CTRL | Qt::Key_Plus, 1.25}, {Qt::CTRL | Qt::Key_Equal, 1.5},
            {Qt::CTRL | Qt::Key_Plus, 1.75}, {Qt::CTRL | Qt::Key_Minus, 1.5},
            {Qt::CTRL | Qt::Key_0, 1.0},     {Qt::CTRL | Qt::Key_Minus, 0.75},
            {Qt::CTRL | Qt::Key_Minus, 0.5}, {Qt::CTRL | Qt::Key_Minus, 0.5},
            {Qt::CTRL | Qt::Key_0, 1.0},
        };
        for (const Step& s : steps) {
            QTest::keyClick(w_.get(), s.keys.key(), s.keys.keyboardModifiers());
            const QSize size(qRound(702 * s.scale), qRound(704 * s.scale));
            QTRY_COMPARE(w_->size(), size);
            QCOMPARE(w_->scale(), s.scale);
        }
        // Keys work from any control that has the focus, a text field included.
        start_game(2);
        roll(1, 2);
        click(at("Slika_ID", 1));
        QWidget* amount = ctl(QStringLiteral("Cifra"));
        amount->setFocus();
        QTest::keyClick(amount, Qt::Key_Plus, Qt::ControlModifier);
        QTRY_COMPARE(w_->scale(), 1.25);
        QCOMPARE(w_->game().state().cifra_text.find('+'), std::string::npos);
        QTest::keyClick(amount, Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(w_->scale(), 1.0);
    }

    // The result covers the inner board at any scale, its lettering and measures grown with it.
    void the_result_follows_the_scale() {
        start_game(2);
        roll(1, 2);
        click(at("Slika_ID", 2));
        click(at("Posao_op", 5));
        click(QStringLiteral("Prihvati_p"));
        QWidget* result = ctl(QStringLiteral("Rezultat"));
        QVERIFY(result->isVisible());
        QWidget* close = ctl(QStringLiteral("Rezultat_zatvori"));
        QCOMPARE(close->size(), QSize(76, 28));
        resize_to(QSize(1404, 1408));
        QCOMPARE(result->geometry(), ctl(QStringLiteral("Podloga"))->geometry());
        QCOMPARE(close->size(), QSize(152, 56));
        QCOMPARE(ctl(QStringLiteral("Rezultat_naslov"))->font().pixelSize(), 38);
        QTRY_VERIFY(drawn_for_its_size(ctl(QStringLiteral("Rezultat_slika"))));
    }
};

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
