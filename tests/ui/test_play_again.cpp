// Playing again and closing: the result's "New game" and Ctrl+N set the same table up again, in
// the middle of a game only after a question (Save, leave without saving, Cancel); closing the
// window mid-game asks "Quit this game?".
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>

#include "computer_seats.h"
#include "history_panel.h"
#include "result_panel.h"
#include "story.h"
#include "window_harness.h"

using namespace window_test;

namespace {

// Answers the next question dialog with `answer`, and keeps what it asked; a dialog that never
// comes leaves `asked` empty.
struct Answer {
    QString asked;
    void give(QMessageBox::StandardButton answer) {
        QTimer::singleShot(0, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            asked = box->text();
            // A question without that answer fails the comparison instead of crashing.
            if (QAbstractButton* b = box->button(answer)) {
                b->click();
            } else {
                asked += QStringLiteral(" (without that answer)");
                box->reject();
            }
        });
    }
};

QImage icon_image(QWidget* w) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    return b ? b->icon().pixmap(b->iconSize(), b->devicePixelRatioF()).toImage() : QImage();
}

QImage button_source(Picture p, QWidget* w) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    return QtView::picture_pixmap(p, b->iconSize(), b->devicePixelRatioF()).toImage();
}

} // namespace

class TestPlayAgain : public QObject, public WindowHarness {
    Q_OBJECT

    const velkaran::GameState& state() const { return w_->game().state(); }

    // Two players, "Ann" in seat 1; player 1 buys Roma, player 2 gives up: the result shows.
    void play_a_short_game(bool computer_in_seat_2) {
        click(at("Odabir", 2));
        auto* name = ctl<QLineEdit>(at("Ime_ID", 1));
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("Ann"));
        if (computer_in_seat_2) click(at("Slicica", 2));
        click(QStringLiteral("Pocetak"));
        w_.session().computer_seats().set_pace_ms(3600 * 1000);
        roll(1, 2);
        click(at("Slika_ID", 1));
        click(at("Zastava", 4));
        click(at("Posao_op", 1));
        click(QStringLiteral("Prihvati_p"));
        QCOMPARE(state().Owner[4], 1);
        // Seat 2 gives up, as its player (a person, or the computer's own click).
        const int seat = computer_in_seat_2 ? 2 : 0;
        for (const Event& e : {Event{EventKind::Slika_ID, 2}, Event{EventKind::Posao_op, 5},
                               Event{EventKind::Prihvati_p}})
            QVERIFY(velkaran::testing::GameAccess::game(w_->game()).apply(e.by(seat)));
        // The window hears of the end as after any event.
        w_.session().story().after_event();
        QVERIFY(w_->game().standing_still());
        QVERIFY(w_.session().story().result() && w_.session().story().result()->isVisible());
    }
    void expect_setup_of_the_same_table() {
        QVERIFY(ctl(QStringLiteral("Picture3"))->isVisible());
        QCOMPARE(state().Game_on, 0);
        QVERIFY(ctl<QRadioButton>(at("Odabir", 2))->isChecked());
        QVERIFY(ctl(QStringLiteral("Pocetak"))->isVisible());
        QCOMPARE(ctl<QLineEdit>(at("Ime_ID", 1))->text(), QStringLiteral("Ann"));
        for (int p = 1; p <= 6; ++p) {
            QCOMPARE(ctl(at("Ime_ID", p))->isVisible(), p <= 2);
            QVERIFY(!ctl(at("Picture1", p))->isVisible());
        }
        QVERIFY(!ctl(QStringLiteral("Picture2"))->isVisible());
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QVERIFY(!w_.session().story().result());
        QCOMPARE(state().Owner[4], velkaran::bank);
    }

  private slots:
    void init() { open_window(); }
    void cleanup() { w_.reset(); }

    // After the end, "New game" goes straight back to the setup, and the next game is fresh.
    void new_game_after_the_end() {
        play_a_short_game(false);
        QPushButton* again = w_.session().story().result()->new_game_button();
        QCOMPARE(again->text(), QStringLiteral("New game"));
        Answer answer;
        answer.give(QMessageBox::No);
        QTest::mouseClick(again, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(answer.asked, QString()); // no question once the game is over
        expect_setup_of_the_same_table();

        rng_.dice(1, 2);
        click(QStringLiteral("Pocetak"));
        QCOMPARE(ctl<QLabel>(at("Kapital_l", 1))->text(), QStringLiteral(" 3500"));
        QCOMPARE(ctl<QLabel>(at("Ime", 1))->text(), QStringLiteral(" Ann"));
        QVERIFY(ctl(at("Picture1", 2))->isVisible());
        QVERIFY(ctl(QStringLiteral("Baci_kocke"))->isVisible());
        QVERIFY(ctl(QStringLiteral("Picture2"))->isEnabled());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Tekst_poruke"))->text(), QString());
        // The history starts again with the new game.
        w_.session().story().toggle();
        QVERIFY(w_.session().story().history());
        QCOMPARE(w_.session().story().history()->lines_shown(), state().record.lines.size());
        const QString lines = w_.session().story().history()->text()->toPlainText();
        QVERIFY2(lines.contains(QStringLiteral("The game begins")), qPrintable(lines));
        QVERIFY2(!lines.contains(QStringLiteral("Roma")), "nothing of the old game");
        w_.session().story().toggle();
        roll(1, 2);
        QCOMPARE(state().Position[1], 4);
        QVERIFY(!w_->game().standing_still());
    }

    // Ctrl+N in the middle of a game asks; Cancel plays on, leaving without saving sets the
    // table up again. (Its Save: test_game_files, whose games have a seed to save.)
    void ctrl_n_asks_in_the_middle_of_a_game() {
        start_game(2);
        roll(1, 2);
        Answer no;
        no.give(QMessageBox::Cancel);
        QTest::keyClick(w_.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY2(!no.asked.isEmpty(), "a question is asked");
        QCOMPARE(state().Game_on, 1);
        QCOMPARE(state().Position[1], 4);
        QVERIFY(!ctl(QStringLiteral("Picture3"))->isVisible());

        // The window is the active one again once the question has gone.
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        Answer yes;
        yes.give(QMessageBox::Discard);
        QTest::keyClick(w_.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(yes.asked, no.asked);
        QVERIFY(ctl(QStringLiteral("Picture3"))->isVisible());
        QCOMPARE(state().Game_on, 0);
        QCOMPARE(state().Players, 2);
        for (int p = 1; p <= 2; ++p)
            QVERIFY(!ctl(QStringLiteral("Igrac%1").arg(p * 10 + 1))->isVisible());
        // In the setup Ctrl+N has nothing to do and asks nothing.
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        Answer none;
        none.give(QMessageBox::Yes);
        QTest::keyClick(w_.get(), Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(none.asked, QString());
        QVERIFY(ctl(QStringLiteral("Picture3"))->isVisible());
    }

    // The seats stay as they were set up, and may be switched before the next game's OK; the
    // player panels' pictures follow.
    void the_seats_stay_and_may_change() {
        play_a_short_game(true);
        QTest::mouseClick(w_.session().story().result()->new_game_button(), Qt::LeftButton);
        expect_setup_of_the_same_table();
        QCOMPARE(state().Computer[2], 1);
        QWidget* seat = ctl(at("Slicica", 2));
        // One click in the setup made it the computer at the first level; so it stays.
        QCOMPARE(state().Level[2], velkaran::level_easy);
        QCOMPARE(label_image(seat),
                 QtView::picture_pixmap(Picture{Control::Racunalo, 2}, seat->contentsRect().size(),
                                        seat->devicePixelRatioF(), 0, velkaran::level_easy)
                     .toImage());
        QCOMPARE(ctl<QLineEdit>(at("Ime_ID", 2))->text(), QStringLiteral("Rookie 2"));
        // Round the levels to a person again.
        for (int i = 0; i < 4 && state().Computer[2] == 1; ++i)
            click(at("Slicica", 2));
        QCOMPARE(state().Computer[2], 0);
        click(QStringLiteral("Pocetak"));
        QCOMPARE(w_.session().computer_seats().seated(), 0);
        QCOMPARE(icon_image(ctl(at("Slika_ID", 2))),
                 button_source(Picture{Control::Slika_ID, 2}, ctl(at("Slika_ID", 2))));
        QCOMPARE(ctl<QLabel>(at("Ime", 2))->text(), QStringLiteral(" Player 2"));
    }

    // Closing mid-game asks "Quit this game?"; during the setup or after the end it closes.
    void closing_asks_only_in_the_middle_of_a_game() {
        Answer setup;
        setup.give(QMessageBox::No);
        QVERIFY(w_->close());
        QCoreApplication::processEvents();
        QCOMPARE(setup.asked, QString());

        open_window();
        start_game(2);
        // Mid-game the question also offers to save: Cancel stays, Discard quits unsaved.
        Answer no;
        no.give(QMessageBox::Cancel);
        QVERIFY(!w_->close());
        QCOMPARE(no.asked, QStringLiteral("Quit this game?"));
        QVERIFY(w_->isVisible());
        Answer yes;
        yes.give(QMessageBox::Discard);
        QVERIFY(w_->close());
        QCOMPARE(yes.asked, QStringLiteral("Quit this game?"));

        open_window();
        play_a_short_game(false);
        Answer after;
        after.give(QMessageBox::No);
        QVERIFY(w_->close());
        QCoreApplication::processEvents();
        QCOMPARE(after.asked, QString());
    }
};

QTEST_MAIN(TestPlayAgain)
#include "test_play_again.moc"
