// The story in the window: the history from the message bar, the result panel, the chart's lines.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "art.h"
#include "capital_chart.h"
#include "history_panel.h"
#include "result_panel.h"
#include "story.h"
#include "window_harness.h"

using namespace window_test;
using velkaran::Capitals;
using velkaran::ui::CapitalChart;

class TestHistory : public QObject, public WindowHarness {
    Q_OBJECT

    QWidget* history() const { return ctl(QStringLiteral("Povijest")); }
    QString history_text() const {
        return ctl<QPlainTextEdit>(QStringLiteral("Povijest_tekst"))->toPlainText();
    }
    QWidget* result() const { return ctl(QStringLiteral("Rezultat")); }
    void press_escape() { QTest::keyClick(w_.get(), Qt::Key_Escape); }
    // The rectangle of a control of the inner board, in the board's pixels.
    QRect on_board(const QString& name) const {
        QWidget* w = ctl(name);
        return QRect(w->mapTo(ctl(QStringLiteral("Podloga")), QPoint(0, 0)), w->size());
    }

  private slots:
    void init() { open_window(); }
    void cleanup() { w_.reset(); }

    void the_bar_opens_the_history_which_follows_the_game_and_closes_again() {
        buy_roma();
        QVERIFY(!history() || !history()->isVisible());
        click(QStringLiteral("Tekst_poruke"));
        QVERIFY(history()->isVisible());
        QVERIFY(history_text().contains(QStringLiteral("Round 1 · Player 1: bought Roma for 60")));

        // It leaves the dice, the message bar and the business panel in sight, and the game
        // goes on while it is open: player 2 walks onto Roma and pays, and the lines appear.
        for (const char* name : {"Picture2", "Poruke", "Posao_podloga"})
            QVERIFY2(!on_board(QStringLiteral("Povijest")).intersects(on_board(name)), name);
        click(QStringLiteral("Slijedeci"));
        roll(2, 1);
        QVERIFY(history()->isVisible());
        const QString text = history_text();
        QVERIFY(
            text.endsWith(QStringLiteral("Round 1 · Player 2: paid 4 rent for Roma to Player 1\n"
                                         "Round 1 · Player 2: Pay a rent of 4 to the player "
                                         "Player 1.")));
        QCOMPARE(text.count(QLatin1Char('\n')) + 1,
                 static_cast<int>(w_->game().state().record.lines.size()));

        // An offer waiting for its answer shows above the history, where the two overlap.
        QWidget* offer = ctl(QStringLiteral("Ponuda"));
        const QRect overlap =
            on_board(QStringLiteral("Ponuda")) & on_board(QStringLiteral("Povijest"));
        QVERIFY(!overlap.isEmpty());
        w_->view().set_visible(Control::Ponuda, 0, true);
        QWidget* top = ctl(QStringLiteral("Podloga"))->childAt(overlap.center());
        QVERIFY(top == offer || offer->isAncestorOf(top));
        w_->view().set_visible(Control::Ponuda, 0, false);

        // A second click closes it; so does Escape.
        click(QStringLiteral("Poruke"));
        QVERIFY(!history()->isVisible());
        click(QStringLiteral("Tekst_poruke"));
        QVERIFY(history()->isVisible());
        press_escape();
        QVERIFY(!history()->isVisible());
        // With both open, Escape closes the business panel first, then the history.
        click(QStringLiteral("Tekst_poruke"));
        click(at("Slika_ID", 2));
        press_escape();
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QVERIFY(history()->isVisible());
        press_escape();
        QVERIFY(!history()->isVisible());
        // Escape with the history closed is the business panel's, as before.
        click(at("Slika_ID", 2));
        QVERIFY(ctl(QStringLiteral("Posao_podloga"))->isVisible());
        press_escape();
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());
    }

    // The history tells the game from its start: the first line is there as soon as the setup's
    // OK is pressed, and every roll adds its line as the game goes on.
    void the_history_begins_at_the_setup_and_tells_every_roll() {
        start_game(3);
        const QString begins = QStringLiteral(
            "Round 1 · The game begins: Player 1, Player 2 and Player 3, 3000 each.");
        click(QStringLiteral("Tekst_poruke"));
        QVERIFY(history()->isVisible());
        QCOMPARE(history_text(), begins);

        roll(2, 1);
        QCOMPARE(history_text(),
                 begins + QStringLiteral("\nRound 1 · Player 1 rolled 2 and 1 and walked to Roma"));
        click(QStringLiteral("Slijedeci"));
        roll(3, 3);
        roll(1, 2);
        QVERIFY(history_text().endsWith(
            QStringLiteral("\nRound 1 · Player 2 rolled 3 and 3, a double, and walked to Hamburg"
                           "\nRound 1 · Player 2 rolled 1 and 2 and walked to Bonn")));
        QCOMPARE(history_text().count(QLatin1Char('\n')) + 1,
                 static_cast<int>(w_->game().state().record.lines.size()));
    }

    void a_long_history_scrolls_with_the_newest_line_in_view() {
        start_game(2);
        auto& s = w_->game().state();
        for (int turn = 0; turn < 20; ++turn) {
            s.Position[s.Current] = 36;
            roll(1, 2); // onto the luxury tax: two lines
            click(QStringLiteral("Slijedeci"));
        }
        click(QStringLiteral("Tekst_poruke"));
        auto* text = ctl<QPlainTextEdit>(QStringLiteral("Povijest_tekst"));
        QScrollBar* bar = text->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        const int before = bar->maximum();
        s.Position[s.Current] = 36;
        roll(1, 2);
        QVERIFY(bar->maximum() > before);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void the_result_panel_shows_the_winner_and_the_standings() {
        buy_roma();
        const auto& s = w_->game().state();
        QVERIFY(!result() || !result()->isVisible());
        click(at("Slika_ID", 2));
        click(at("Posao_op", 5));
        click(QStringLiteral("Prihvati_p"));
        QVERIFY(w_->game().standing_still());
        QVERIFY(result()->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Rezultat_naslov"))->text(),
                 QStringLiteral("Player 1 wins the game!"));
        // The winner's face, as the player panel shows it.
        QWidget* face = ctl(QStringLiteral("Rezultat_slika"));
        QVERIFY(face->isVisible());
        QCOMPARE(label_image(face),
                 velkaran::art::face(1, face->size(), face->devicePixelRatioF()).toImage());

        auto* table = ctl<QTableWidget>(QStringLiteral("Poredak"));
        QCOMPARE(table->rowCount(), 2);
        const QStringList first{
            QStringLiteral("1"),        QStringLiteral("Player 1"), QString::number(s.Capital[1]),
            QString::number(s.Cash[1]), QStringLiteral("1"),        QStringLiteral("0"),
            QStringLiteral("0")};
        const QStringList second{QStringLiteral("2"), QStringLiteral("Player 2"),
                                 QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("0")};
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(table->item(0, c)->text(), first[c]);
            QCOMPARE(table->item(1, c)->text(), second[c]);
        }
        QCOMPARE(s.Capital[1], 3500 - 60 + 30);

        // Closed to look at the board, opened again from the message bar: its history ends with
        // the result.
        QTest::mouseClick(ctl(QStringLiteral("Rezultat_zatvori")), Qt::LeftButton);
        QVERIFY(!result()->isVisible());
        QVERIFY(!history() || !history()->isVisible());
        click(QStringLiteral("Tekst_poruke"));
        QVERIFY(result()->isVisible());
        const QString told =
            result()->findChild<QPlainTextEdit*>(QStringLiteral("Povijest_tekst"))->toPlainText();
        QVERIFY(told.endsWith(QStringLiteral("Round 1 · Player 1: won the game with a capital of "
                                             "3470")));
        // Like the history, it begins with the game's start and tells the roll.
        QVERIFY(told.startsWith(
            QStringLiteral("Round 1 · The game begins: Player 1 and Player 2, 3500 each.\n"
                           "Round 1 · Player 1 rolled 1 and 2 and walked to Roma\n"
                           "Round 1 · Player 1: bought Roma for 60\n")));
        press_escape();
        QVERIFY(!result()->isVisible());
    }

    void the_standings_put_the_last_bankrupt_above_the_first() {
        start_game(3);
        roll(1, 2);
        click(at("Slika_ID", 3));
        click(at("Posao_op", 5));
        click(QStringLiteral("Prihvati_p"));
        click(at("Slika_ID", 2));
        click(at("Posao_op", 5));
        click(QStringLiteral("Prihvati_p"));
        QVERIFY(result()->isVisible());
        auto* table = ctl<QTableWidget>(QStringLiteral("Poredak"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Player 1"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Player 2"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("Player 3"));
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("3"));
    }

    // Each player's line in that player's colour, and a capital that rises runs upward.
    void the_chart_draws_each_player_in_colour() {
        CapitalChart chart;
        chart.resize(420, 220);
        std::vector<Capitals> rounds;
        for (int r = 0; r <= 6; ++r) {
            Capitals c{};
            c[1] = 1000 + 400 * r; // rises
            c[2] = 3500 - 500 * r; // falls
            c[3] = 1800;           // stays
            rounds.push_back(c);
        }
        chart.set_data(rounds, 3, {QString(), "Ana", "Ivo", "Eva"});
        const QImage img = chart.grab().toImage();
        const QRectF plot = chart.plot_area();
        for (int p = 1; p <= 3; ++p) {
            const QColor colour = CapitalChart::line_colour(p);
            QVERIFY(colour != CapitalChart::line_colour(p % 3 + 1));
            // The mean height of the line's pixels in the left and the right fifth of the plot.
            double left_y = 0, right_y = 0;
            int left_n = 0, right_n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = qCeil(plot.left()) + 3; x < qFloor(plot.right()) - 3; ++x) {
                    if (!close_colour(img.pixelColor(x, y), colour, 30)) continue;
                    if (x < plot.left() + plot.width() / 5) left_y += y, ++left_n;
                    if (x > plot.right() - plot.width() / 5) right_y += y, ++right_n;
                }
            QVERIFY2(left_n > 5 && right_n > 5, qPrintable(QStringLiteral("player %1").arg(p)));
            left_y /= left_n;
            right_y /= right_n;
            if (p == 1) QVERIFY(right_y < left_y - 40);
            if (p == 2) QVERIFY(right_y > left_y + 40);
            if (p == 3) QVERIFY(qAbs(right_y - left_y) < 3);
        }
        // The legend names each colour beside the plot.
        bool legend[4] = {};
        for (int y = 0; y < img.height(); ++y)
            for (int x = qCeil(plot.right()) + 4; x < img.width(); ++x)
                for (int p = 1; p <= 3; ++p)
                    if (close_colour(img.pixelColor(x, y), CapitalChart::line_colour(p), 20))
                        legend[p] = true;
        QVERIFY(legend[1] && legend[2] && legend[3]);
    }
};

QTEST_MAIN(TestHistory)
#include "test_history.moc"
