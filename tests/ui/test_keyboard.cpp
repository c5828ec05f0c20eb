// The game from the keyboard alone: setup, a purchase, a mortgage and "Next" by keys; keys the game
// refuses change nothing; Escape leaves a selected business undone; the focus is always visible.
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "keyboard.h"
#include "square_focus.h"
#include "window_harness.h"

using namespace window_test;
using velkaran::GameState;

namespace {

// What a key could change: a refused key must leave every bit of it as it was.
QString fingerprint(const GameState& s, const velkaran::Game& g, const QtView& v) {
    QStringList parts;
    for (int i = 1; i <= 40; ++i)
        parts << QString::number(s.Owner[i]) + "/" + QString::number(s.Mortgage[i]) + "/" +
                     QString::number(s.Buildings[i]);
    for (int p = 1; p <= 6; ++p)
        parts << QString::number(s.Cash[p]) + "/" + QString::number(s.Capital[p]) + "/" +
                     QString::number(s.Position[p]);
    parts << QString::number(s.Players) << QString::number(s.Current) << QString::number(s.Game_on)
          << QString::number(s.Dialog_player) << QString::number(s.chosen_square)
          << QString::number(s.selected_option) << QString::number(s.Info_square)
          << QString::number(s.timer_interval) << QString::fromStdString(s.cifra_text)
          << QString::number(g.visible(Control::Posao_podloga, 0)) << QString::number(v.beeps());
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestKeyboard : public QObject, public WindowHarness {
    Q_OBJECT

    // A key as the player presses it: to whatever has the focus in the window.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = w_->focusWidget() ? w_->focusWidget() : w_.get();
        QTest::keyClick(target, key, mods);
    }
    void type(const QString& text) {
        QWidget* target = w_->focusWidget() ? w_->focusWidget() : w_.get();
        QTest::keyClicks(target, text);
    }
    QString focus_name() const {
        return w_->focusWidget() ? w_->focusWidget()->objectName() : QString();
    }
    const GameState& st() const { return w_->game().state(); }
    void start_by_keys(int players) {
        press(Qt::Key(Qt::Key_0 + players));
        press(Qt::Key_Return);
        QCOMPARE(st().Game_on, 1);
    }

  private slots:
    void init() {
        open_window();
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }
    void cleanup() { w_.reset(); }

    void keys_play_from_setup_to_a_purchase_a_mortgage_and_next() {
        press(Qt::Key_3);
        QCOMPARE(st().Players, 3);
        QVERIFY(ctl<QRadioButton>(at("Odabir", 3))->isChecked());
        // Tab reaches the first name; typing replaces it; Enter starts the game.
        for (int n = 0; n < 10 && focus_name() != at("Ime_ID", 1); ++n)
            press(Qt::Key_Tab);
        QCOMPARE(focus_name(), at("Ime_ID", 1));
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Ann"));
        press(Qt::Key_Return);
        QCOMPARE(st().Game_on, 1);
        QCOMPARE(ctl<QLabel>(at("Ime", 1))->text(), QStringLiteral(" Ann"));
        QCOMPARE(focus_name(), QStringLiteral("Baci_kocke"));

        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        QCOMPARE(st().Position[1], 4);
        QCOMPARE(focus_name(), QStringLiteral("Slijedeci"));

        // 1 opens Ann's business with the ring on her own square; Enter chooses it.
        press(Qt::Key_1);
        QVERIFY(ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QCOMPARE(focus_name(), QStringLiteral("Fokus_polja"));
        QCOMPARE(w_->keyboard().square_focus()->square(), 4);
        press(Qt::Key_Return);
        QCOMPARE(st().chosen_square, 4);
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), at("Posao_op", 1));
        press(Qt::Key_Space);
        QCOMPARE(st().selected_option, 1);
        press(Qt::Key_Return);
        QCOMPARE(st().Owner[4], 1);
        QCOMPARE(st().Cash[1], 2940);

        // Typing "ro" takes the ring past Railway back to Roma, which Ann now mortgages.
        type(QStringLiteral("ro"));
        QCOMPARE(focus_name(), QStringLiteral("Fokus_polja"));
        QCOMPARE(w_->keyboard().square_focus()->square(), 4);
        press(Qt::Key_Return);
        QCOMPARE(st().chosen_square, 4);
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), at("Posao_op", 4));
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        QCOMPARE(st().Mortgage[4], 1);
        QCOMPARE(st().Cash[1], 2970);

        press(Qt::Key_Escape);
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());
        press(Qt::Key_Space);
        QCOMPARE(st().Current, 2);
        QCOMPARE(w_->view().beeps(), 0);
    }

    void arrows_follow_the_board_and_enter_chooses_like_a_click() {
        start_by_keys(2);
        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        press(Qt::Key_1);
        auto* ring = w_->keyboard().square_focus();
        struct Step {
            Qt::Key key;
            int from, to;
        };
        // Along each side the arrow that points clockwise goes clockwise, past squares
        // without a contract and round the corners.
        const Step steps[] = {
            {Qt::Key_Right, 4, 6},   {Qt::Key_Left, 6, 4}, {Qt::Key_Right, 10, 12},
            {Qt::Key_Down, 12, 13},  {Qt::Key_Up, 12, 10}, {Qt::Key_Left, 22, 24},
            {Qt::Key_Right, 22, 20}, {Qt::Key_Up, 40, 2},  {Qt::Key_Down, 32, 30},
        };
        for (const Step& s : steps) {
            ring->set_square(s.from);
            press(s.key);
            QCOMPARE(ring->square(), s.to);
            // The ring stands over its square, and a reader hears the square's name.
            QVERIFY(ring->accessibleName().contains(
                QString::fromLatin1(velkaran::board_table[s.to].name.data(),
                                    int(velkaran::board_table[s.to].name.size()))));
        }
        // A square the panel may not take beeps, exactly as its click does.
        ring->set_square(6);
        const int beeps = w_->view().beeps();
        press(Qt::Key_Return);
        QCOMPARE(w_->view().beeps(), beeps + 1);
        QCOMPARE(st().chosen_square, 0);
        QCOMPARE(st().Info_square, 6);
    }

    void refused_keys_change_nothing_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("key");
        // stage 0: the setup; 1: a token walking; 2: after the walk, business closed.
        QTest::newRow("1 in the setup") << 0 << int(Qt::Key_1);
        QTest::newRow("Escape in the setup") << 0 << int(Qt::Key_Escape);
        QTest::newRow("Enter in the setup before a number") << 0 << int(Qt::Key_Return);
        QTest::newRow("Space while the token walks") << 1 << int(Qt::Key_Space);
        QTest::newRow("Enter while the token walks") << 1 << int(Qt::Key_Return);
        QTest::newRow("1 while the token walks") << 1 << int(Qt::Key_1);
        QTest::newRow("a player who is not playing") << 2 << int(Qt::Key_5);
        QTest::newRow("Escape with no business open") << 2 << int(Qt::Key_Escape);
    }
    void refused_keys_change_nothing() {
        QFETCH(int, stage);
        QFETCH(int, key);
        if (stage >= 1) {
            start_by_keys(2);
            rng_.dice(1, 2);
            press(Qt::Key_Space);
            QMetaObject::invokeMethod(&w_->view().timer(), "timeout");
            if (stage == 2) walk();
        }
        const QString before = fingerprint(st(), w_->game(), w_->view());
        press(Qt::Key(key));
        QCOMPARE(fingerprint(st(), w_->game(), w_->view()), before);
    }

    void escape_leaves_a_selected_business_undone() {
        start_by_keys(2);
        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        press(Qt::Key_1);
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
        QCOMPARE(st().selected_option, 1);
        const int cash = st().Cash[1];
        press(Qt::Key_Escape);
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QCOMPARE(st().Owner[4], 7);
        QCOMPARE(st().Cash[1], cash);
        // The focus comes home to the button that is shown.
        QCOMPARE(focus_name(), QStringLiteral("Slijedeci"));
    }

    void the_focus_shows() {
        start_by_keys(2);
        // A focused button carries a dotted rectangle inside its face.
        auto* roll = ctl(QStringLiteral("Baci_kocke"));
        QVERIFY(roll->hasFocus());
        const QImage focused = shot(roll);
        QVERIFY(dark_pixels(focused.copy(4, 4, focused.width() - 8, focused.height() - 8)) > 0);
        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        press(Qt::Key_1);
        // The ring: black outside, yellow within, on every side of the square.
        auto* ring = w_->keyboard().square_focus();
        QCOMPARE(ring->geometry(), ctl(at("Hor_polje", 4))->geometry());
        const QImage window = shot(w_.get());
        const QRect r = ring->geometry();
        for (const QPoint p :
             {QPoint(r.center().x(), r.top() + 1), QPoint(r.center().x(), r.bottom() - 1),
              QPoint(r.left() + 1, r.center().y()), QPoint(r.right() - 1, r.center().y())}) {
            QCOMPARE(window.pixelColor(p), QColor(255, 255, 0));
        }
        QCOMPARE(window.pixelColor(r.topLeft()), QColor(Qt::black));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
