// What helps a newcomer: "How to play" on F1, the tooltips of the terse captions, the setup's
// word on computer seats, and the computers' pace with its key and control.
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QtTest>

#include "computer_seats.h"
#include "help_window.h"
#include "pace.h"
#include "window_harness.h"

using velkaran::ui::HelpWindow;
using velkaran::ui::Pace;
using namespace window_test;

namespace {

// Every visible widget of the window but `except` and what lies inside it, with its rectangle in
// the window's coordinates.
QList<QPair<QWidget*, QRect>> placed(QWidget* window, QWidget* except) {
    QList<QPair<QWidget*, QRect>> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w == except || except->isAncestorOf(w) || w->isAncestorOf(except)) continue;
        if (!w->isVisibleTo(window) || w->isWindow()) continue;
        out.append({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    return out;
}

// The widgets the rectangle of `w` overlaps, apart from its containers.
QStringList covered_by(QWidget* window, QWidget* w) {
    const QRect mine(w->mapTo(window, QPoint(0, 0)), w->size());
    QStringList hit;
    for (const auto& [other, rect] : placed(window, w))
        if (rect.intersects(mine)) hit << other->objectName();
    return hit;
}

} // namespace

class TestNewcomerHelp : public QObject, public WindowHarness {
    Q_OBJECT

  private slots:
    void init() { open_window(); }
    void cleanup() { w_.reset(); }

    void f1_opens_how_to_play() {
        QVERIFY(!w_.session().help());
        QTest::keyClick(w_.get(), Qt::Key_F1);
        HelpWindow* help = w_.session().help();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("How to play"));
        QTextBrowser* text = help->text();
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->accessibleName(), QStringLiteral("How to play"));
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        const QString guide = text->toPlainText();
        for (const char* part : {"The goal",
                                 "A turn",
                                 "Buying",
                                 "Countries and building",
                                 "Rent",
                                 "Cards",
                                 "The jail",
                                 "Mortgages",
                                 "Debts and bankruptcy",
                                 "Trading with the computer",
                                 "Keys",
                                 "F1",
                                 "Ctrl+N",
                                 "Ctrl+P",
                                 "Ctrl+H",
                                 "\"Roll\"",
                                 "\"Next\"",
                                 "\"Buy a contract\"",
                                 "\"Buy an object from the bank\"",
                                 "\"Exit from the  jail\"",
                                 "\"Bankrupt\"",
                                 "\"Sell\"",
                                 "\"Keep\""})
            QVERIFY2(guide.contains(QLatin1String(part)), part);
        // It does not stop the game: the window still takes clicks.
        QVERIFY(!help->isModal());
        click(at("Odabir", 2));
        QVERIFY(ctl<QRadioButton>(at("Odabir", 2))->isChecked());
        // F1 again, with the guide open, keeps one guide.
        help->close();
        QTest::keyClick(w_.get(), Qt::Key_F1);
        QCOMPARE(w_.session().help(), help);
        QVERIFY(help->isVisible());
    }

    void terse_captions_have_tooltips() {
        const struct {
            QString object;
            const char* words;
        } tips[] = {
            {at("Posao_op", 2), "house"},
            {at("Posao_op", 2), "hotel"},
            {at("Posao_op", 6), "50"},
            {at("Posao_op", 6), "licence"},
            {at("Hipoteka", 2), "mortgaged"},
            {at("Hipoteka", 40), "mortgaged"},
            {at("Kapital_l", 1), "Capital: cash plus what the player owns"},
            {at("Kapital_l", 6), "Capital"},
        };
        for (const auto& t : tips) {
            QWidget* w = ctl(t.object);
            QVERIFY2(w, qPrintable(t.object));
            QVERIFY2(w->toolTip().contains(QLatin1String(t.words)),
                     qPrintable(t.object + QStringLiteral(": ") + w->toolTip()));
        }
        QCOMPARE(ctl<QRadioButton>(at("Posao_op", 2))->text(),
                 QStringLiteral("Buy an object from the bank"));
        QCOMPARE(ctl<QRadioButton>(at("Posao_op", 6))->text(),
                 QStringLiteral("Exit from the  jail"));
    }

    // The setup says how a seat goes to the computer, with the seats, and covers no control.
    void the_setup_says_how_a_seat_goes_to_the_computer() {
        QLabel* hint = ctl<QLabel>(QStringLiteral("Uputa_sjedala"));
        QVERIFY(hint);
        QVERIFY2(!hint->isVisible(), "no seats yet, no word about them");
        click(at("Odabir", 6));
        QVERIFY(hint->isVisible());
        QVERIFY(hint->text().contains(QStringLiteral("computer")));
        QVERIFY(hint->text().contains(QStringLiteral("picture")));
        // It names the steps in the order the clicks go round them: each click on a seat's
        // picture is the next level, and the one after Hard is a person again.
        const struct {
            int computer;
            int level;
            const char* word;
        } steps[] = {{1, velkaran::level_easy, "Easy"},
                     {1, velkaran::level_normal, "Normal"},
                     {1, velkaran::level_hard, "Hard"},
                     {0, 0, "person"}};
        qsizetype said_at = -1;
        for (const auto& step : steps) {
            click(at("Slicica", 3));
            const auto& s = w_->game().state();
            QCOMPARE(s.Computer[3], step.computer);
            if (step.computer == 1) QCOMPARE(s.Level[3], step.level);
            const qsizetype at_word = hint->text().indexOf(QLatin1String(step.word), said_at + 1);
            QVERIFY2(at_word > said_at, step.word);
            said_at = at_word;
        }
        // "How to play" tells the same round, in the same order.
        w_.session().show_help();
        const QString guide = w_.session().help()->text()->toPlainText();
        const qsizetype paragraph = guide.indexOf(QStringLiteral("Starting a game"));
        QVERIFY(paragraph >= 0);
        said_at = paragraph;
        for (const auto& step : steps) {
            const qsizetype at_word = guide.indexOf(QLatin1String(step.word), said_at + 1);
            QVERIFY2(at_word > said_at, step.word);
            said_at = at_word;
        }
        QVERIFY(!guide.contains(QStringLiteral("a second click gives it back")));
        w_.session().help()->close();
        QWidget* setup = ctl(QStringLiteral("Picture3"));
        QVERIFY(setup->rect().contains(hint->geometry()));
        // With all six seats shown it lies on nothing but its panel.
        QVERIFY2(covered_by(w_.get(), hint).isEmpty(),
                 qPrintable(covered_by(w_.get(), hint).join(QLatin1Char(' '))));
        // The whole sentence shows inside its place.
        const QFontMetrics metrics(hint->font());
        const QRect needed = metrics.boundingRect(
            hint->contentsRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, hint->text());
        QVERIFY2(hint->contentsRect().contains(needed), "the sentence fits");
        click(QStringLiteral("Pocetak"));
        QVERIFY(!hint->isVisible());
    }

    // The pace: a control under the dice panel in a game a computer plays, Ctrl+P going round
    // slow, normal, fast, and instant only once no person is left; the message bar says it.
    void the_pace_of_the_computers() {
        QPushButton* pace = ctl<QPushButton>(QStringLiteral("Tempo"));
        QVERIFY(pace);
        start_game(2);
        QVERIFY2(!pace->isVisible(), "with people only nothing shows");
        QCOMPARE(w_.session().computer_seats().pace_ms(), 500);

        open_window();
        pace = ctl<QPushButton>(QStringLiteral("Tempo"));
        click(at("Odabir", 3));
        click(at("Slicica", 3));
        click(QStringLiteral("Pocetak"));
        QVERIFY(pace->isVisible());
        QVERIFY2(covered_by(w_.get(), pace).isEmpty(),
                 qPrintable(covered_by(w_.get(), pace).join(QLatin1Char(' '))));
        QCOMPARE(w_.session().pace().speed(), Pace::Normal);
        QCOMPARE(pace->text(), QStringLiteral("Computers: normal"));
        QCOMPARE(w_.session().computer_seats().pace_ms(), 500);
        auto* bar = ctl<QLabel>(QStringLiteral("Tekst_poruke"));
        const struct {
            Pace::Speed speed;
            int ms;
            const char* said;
        } round[] = {{Pace::Fast, 150, " The computers play fast."},
                     {Pace::Slow, 1200, " The computers play slow."},
                     {Pace::Normal, 500, " The computers play normal."},
                     {Pace::Fast, 150, " The computers play fast."}};
        for (const auto& r : round) {
            QTest::keyClick(w_.get(), Qt::Key_P, Qt::ControlModifier);
            QCOMPARE(w_.session().pace().speed(), r.speed);
            QCOMPARE(w_.session().computer_seats().pace_ms(), r.ms);
            QCOMPARE(bar->text(), QLatin1String(r.said));
            QCOMPARE(pace->text(), QStringLiteral("Computers: ") + Pace::word(r.speed));
        }
        // Instant waits for the people to leave: the control's choice falls back to fast.
        w_.session().pace().set(Pace::Instant);
        QCOMPARE(w_.session().pace().speed(), Pace::Fast);
        // Player 1 (the person) and player 2 give up: only the computer is left.
        for (int p : {1, 2}) {
            velkaran::GameState& s = velkaran::testing::GameAccess::state(w_->game());
            s.Bankrupt[p] = 1;
        }
        QVERIFY(w_.session().pace().instant_allowed());
        QTest::keyClick(w_.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(w_.session().pace().speed(), Pace::Instant);
        QCOMPARE(w_.session().computer_seats().pace_ms(), 0);
        QCOMPARE(bar->text(), QStringLiteral(" The computers play instant."));
        // A walk the game starts then ticks as fast as it can be drawn.
        QTimer& timer = w_->view().timer();
        w_->view().set_timer_interval(velkaran::walk_interval_ms);
        QCOMPARE(timer.interval(), 1);
        // A click on the control goes round as the key does, and the walk is the game's own again.
        QTest::mouseClick(pace, Qt::LeftButton);
        QCOMPARE(w_.session().pace().speed(), Pace::Slow);
        QCOMPARE(w_.session().computer_seats().pace_ms(), 1200);
        QCOMPARE(timer.interval(), velkaran::walk_interval_ms);
        w_->view().set_timer_interval(0);
    }
};

QTEST_MAIN(TestNewcomerHelp)
#include "test_newcomer_help.moc"
