// The story in the window: the history from the message bar, the result panel, the chart's lines.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>
#include <memory>
#include <string_view>

#include "art.h"
#include "capital_chart.h"
#include "history_lines.h"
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
        // The rent and the bar's message about it are one line of the history; the record
        // keeps both.
        QVERIFY(
            text.endsWith(QStringLiteral("Round 1 · Player 2: paid 4 rent for Roma to Player 1")));
        QVERIFY(!text.contains(QStringLiteral("Pay a rent of 4")));
        const auto& record = w_->game().state().record.lines;
        QCOMPARE(record.back().message(),
                 std::string_view(" Pay a rent of 4 to the player Player 1."));
        QCOMPARE(text.count(QLatin1Char('\n')) + 1,
                 static_cast<int>(w_.session().story().history()->lines_shown()));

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
        auto& s = velkaran::testing::GameAccess::state(w_->game());
        for (int turn = 0; turn < 40; ++turn) {
            s.Position[s.Current] = 36;
            roll(1, 2); // onto the luxury tax: one line of the history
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

    // Passing the start is three lines of the record after the roll's: the bar's message on the
    // way, the 200 and the message on arrival. An open history shows the first at once, and tells
    // the event in one line once the money comes.
    void passing_the_start_is_one_line_of_the_history() {
        start_game(2);
        auto& s = velkaran::testing::GameAccess::state(w_->game());
        s.Position[1] = 38;
        click(QStringLiteral("Tekst_poruke"));
        const auto before = s.record.lines.size();
        rng_.dice(2, 2);
        click(QStringLiteral("Baci_kocke"));
        QMetaObject::invokeMethod(&w_->view().timer(), "timeout");
        bool shown_on_the_way = false;
        for (int ticks = 0; w_->view().timer().isActive() && ticks < 2000; ++ticks) {
            QMetaObject::invokeMethod(&w_->view().timer(), "timeout");
            shown_on_the_way |= history_text().endsWith(
                QStringLiteral("Player 1: You've got 200 for the going through the start from the "
                               "bank."));
        }
        QVERIFY(shown_on_the_way);
        QCOMPARE(s.Position[1], 2);
        QCOMPARE(s.record.lines.size(), before + 4);
        QCOMPARE(s.record.lines[before].kind, velkaran::LineKind::Rolled);
        const QString text = history_text();
        QVERIFY2(text.endsWith(QStringLiteral("Round 1 · Player 1: got 200 from the bank for the "
                                              "start")),
                 qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("start")), 1);
        // Closed and opened again, or read in a fresh panel, it is the same.
        click(QStringLiteral("Tekst_poruke"));
        click(QStringLiteral("Tekst_poruke"));
        QCOMPARE(history_text(), text);
        velkaran::ui::HistoryPanel fresh(nullptr);
        fresh.catch_up(s);
        QCOMPARE(fresh.text()->toPlainText(), text);
    }

    // Which lines of the record are one line of the history.
    void a_message_and_its_amount_fold_into_one_line_data() {
        using velkaran::LineKind;
        QTest::addColumn<QList<QVariantList>>(
            "record"); // kind (-1 message), round, actor, amount, text
        QTest::addColumn<QStringList>("history");
        auto msg = [](int round, int actor, const char* text) {
            return QVariantList{-1, round, actor, 0, QString::fromUtf8(text)};
        };
        auto paid = [](int round, int actor, int amount) {
            return QVariantList{static_cast<int>(LineKind::Paid), round, actor, amount, QString()};
        };
        auto bankrupt = [](int round, int actor) {
            return QVariantList{static_cast<int>(LineKind::Bankrupt), round, actor, 0, QString()};
        };
        QTest::newRow("rent and its message")
            << QList<QVariantList>{paid(1, 1, 44), msg(1, 1, " Pay a rent of 44 to the player B.")}
            << QStringList{"Round 1 · A: paid 44 to the bank for a card"};
        QTest::newRow("a message of another amount")
            << QList<QVariantList>{paid(1, 1, 4), msg(1, 1, " Pay a rent of 44 to the player B.")}
            << QStringList{"Round 1 · A: paid 4 to the bank for a card",
                           "Round 1 · A: Pay a rent of 44 to the player B."};
        QTest::newRow("another player's message")
            << QList<QVariantList>{paid(1, 1, 44), msg(1, 2, " Pay 44.")}
            << QStringList{"Round 1 · A: paid 44 to the bank for a card", "Round 1 · B: Pay 44."};
        QTest::newRow("another round")
            << QList<QVariantList>{msg(1, 1, " Pay 44."), paid(2, 1, 44)}
            << QStringList{"Round 1 · A: Pay 44.", "Round 2 · A: paid 44 to the bank for a card"};
        QTest::newRow("a message on each side")
            << QList<QVariantList>{msg(1, 1, " Got 200 on the way."), paid(1, 1, 200),
                                   msg(1, 1, " Have got 200.")}
            << QStringList{"Round 1 · A: paid 200 to the bank for a card"};
        QTest::newRow("one message for one amount")
            << QList<QVariantList>{paid(1, 1, 200), msg(1, 1, " Have got 200."), paid(1, 1, 200),
                                   msg(1, 1, " Pay 200.")}
            << QStringList{"Round 1 · A: paid 200 to the bank for a card",
                           "Round 1 · A: paid 200 to the bank for a card"};
        QTest::newRow("a line between")
            << QList<QVariantList>{paid(1, 1, 50), bankrupt(1, 1), msg(1, 1, " Pay 50.")}
            << QStringList{"Round 1 · A: paid 50 to the bank for a card",
                           "Round 1 · A: went bankrupt", "Round 1 · A: Pay 50."};
        const QVariantList no_sale{static_cast<int>(LineKind::WontSell), 1, 1, 250, QString()};
        QTest::newRow("a sale at no price and its message, which names no amount")
            << QList<QVariantList>{no_sale, msg(1, 1, " A won't sell Zadar.")}
            << QStringList{"Round 1 · A: won't sell ? to the bank, who offered 250"};
        QTest::newRow("a message of no sale by another player")
            << QList<QVariantList>{no_sale, msg(1, 2, " B won't sell Zadar.")}
            << QStringList{"Round 1 · A: won't sell ? to the bank, who offered 250",
                           "Round 1 · B: B won't sell Zadar."};
        auto walk = [](LineKind kind, int round, int actor) {
            return QVariantList{static_cast<int>(kind), round, actor, 0, QString()};
        };
        QTest::newRow("the policeman and his message")
            << QList<QVariantList>{walk(LineKind::SentByPoliceman, 1, 1),
                                   msg(1, 1, " A policeman put a player in a jail.")}
            << QStringList{"Round 1 · A met the policeman and was sent to the jail"};
        QTest::newRow("the third double and its message")
            << QList<QVariantList>{walk(LineKind::ThirdDouble, 2, 2),
                                   msg(2, 2,
                                       " To the jail! A player threw 3 times the same dices!")}
            << QStringList{"Round 2 · B rolled 0 and 0, a third double, and was sent to the jail"};
        QTest::newRow("one message for the policeman")
            << QList<QVariantList>{walk(LineKind::SentByPoliceman, 1, 1),
                                   msg(1, 1, " A policeman put a player in a jail."),
                                   msg(1, 1, " Pay debts!")}
            << QStringList{"Round 1 · A met the policeman and was sent to the jail",
                           "Round 1 · A: Pay debts!"};
        QTest::newRow("another player's message after the policeman")
            << QList<QVariantList>{walk(LineKind::SentByPoliceman, 1, 1), msg(1, 2, " Pay 10.")}
            << QStringList{"Round 1 · A met the policeman and was sent to the jail",
                           "Round 1 · B: Pay 10."};
        QTest::newRow("a card to the jail keeps its message")
            << QList<QVariantList>{walk(LineKind::CardToJail, 1, 1), msg(1, 1, " Go to the jail.")}
            << QStringList{"Round 1 · A drew a card and was sent to the jail",
                           "Round 1 · A: Go to the jail."};
        QTest::newRow("messages alone")
            << QList<QVariantList>{msg(1, 1, " Pay debts!"), msg(1, 1, " Pay 10.")}
            << QStringList{"Round 1 · A: Pay debts!", "Round 1 · A: Pay 10."};
    }
    void a_message_and_its_amount_fold_into_one_line() {
        QFETCH(QList<QVariantList>, record);
        QFETCH(QStringList, history);
        auto s = std::make_unique<velkaran::GameState>();
        s->name[1] = std::string(1, 'A');
        s->name[2] = std::string(1, 'B');
        velkaran::ui::HistoryLines folded;
        QStringList told;
        // Line by line, as a game writes them, and the history's lines as they stand at the end.
        for (const QVariantList& row : record) {
            velkaran::RecordLine& l = s->record.lines.append();
            l.kind = row[0].toInt() < 0 ? velkaran::LineKind::Message
                                        : static_cast<velkaran::LineKind>(row[0].toInt());
            l.round = row[1].toInt();
            l.actor = static_cast<std::int8_t>(row[2].toInt());
            l.amount = row[3].toInt();
            l.set_message(row[4].toString().toStdString());
            folded.catch_up(*s);
        }
        for (const auto& line : folded.lines())
            told << line.text;
        QCOMPARE(told, history);
        QCOMPARE(folded.read(), static_cast<std::size_t>(record.size()));
        // All at once, the same.
        velkaran::ui::HistoryLines at_once;
        at_once.catch_up(*s);
        QCOMPARE(at_once.lines().size(), folded.lines().size());
    }

    void an_amount_is_named_as_a_whole_number() {
        using velkaran::ui::names_amount;
        QVERIFY(names_amount(" Pay a rent of 44.", 44));
        QVERIFY(!names_amount(" Pay a rent of 44.", 4));
        QVERIFY(!names_amount(" Pay a rent of 144.", 44));
        QVERIFY(names_amount("200", 200));
        QVERIFY(names_amount(" for a 50.", 50));
    }

    // The history makes room for an open info panel: it ends above it, and takes the whole
    // height again once no info panel is open.
    void the_history_never_covers_an_info_panel_data() {
        QTest::addColumn<QString>("square");
        QTest::addColumn<QString>("panel");
        QTest::newRow("city") << at("Zastava", 4) << QStringLiteral("Info_terena");
        QTest::newRow("facility") << at("Nezastava", 6) << QStringLiteral("Info_sredstva");
        QTest::newRow("utility") << at("Nezastava", 13) << QStringLiteral("Info_VS");
    }
    void the_history_never_covers_an_info_panel() {
        QFETCH(QString, square);
        QFETCH(QString, panel);
        start_game(2);
        click(QStringLiteral("Tekst_poruke"));
        const QRect whole = on_board(QStringLiteral("Povijest"));
        click(square);
        QVERIFY(ctl(panel)->isVisible());
        QVERIFY(history()->isVisible());
        const QRect room = on_board(QStringLiteral("Povijest"));
        QVERIFY2(!room.intersects(on_board(panel)), qPrintable(panel));
        QCOMPARE(room.top(), whole.top());
        QVERIFY(room.bottom() >= on_board(panel).top() - 6);
        // Opened with the info panel already in sight, it makes room the same way.
        click(QStringLiteral("Tekst_poruke"));
        click(QStringLiteral("Tekst_poruke"));
        QCOMPARE(on_board(QStringLiteral("Povijest")), room);
        // The info panel closes when the turn passes: the history takes its whole height again.
        roll(1, 2);
        click(QStringLiteral("Slijedeci"));
        if (!ctl(panel)->isVisible()) QCOMPARE(on_board(QStringLiteral("Povijest")), whole);
    }

    // The standings are as tall as their rows, and the chart follows right below them.
    void the_chart_follows_the_standings_with_no_band_between_data() {
        QTest::addColumn<int>("players");
        QTest::newRow("2") << 2;
        QTest::newRow("6") << 6;
    }
    void the_chart_follows_the_standings_with_no_band_between() {
        QFETCH(int, players);
        start_game(players);
        roll(1, 2);
        for (int p = players; p >= 2; --p) {
            click(at("Slika_ID", p));
            click(at("Posao_op", 5));
            click(QStringLiteral("Prihvati_p"));
        }
        QVERIFY(result()->isVisible());
        auto* table = ctl<QTableWidget>(QStringLiteral("Poredak"));
        QWidget* chart = ctl(QStringLiteral("Kapital_graf"));
        const int last_row_bottom = table->viewport()->mapTo(result(), QPoint(0, 0)).y() +
                                    table->rowViewportPosition(players - 1) +
                                    table->rowHeight(players - 1);
        const int table_bottom = table->geometry().bottom();
        QVERIFY2(table_bottom - last_row_bottom <= 2 * table->frameWidth() + 1,
                 qPrintable(QStringLiteral("%1 below %2").arg(table_bottom).arg(last_row_bottom)));
        QVERIFY(chart->geometry().top() - table_bottom <= 8);
        QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    }

    // The chart's amounts are named: "capital" reads up the left edge, beside the numbers.
    void the_chart_names_its_capital_axis() {
        CapitalChart chart;
        chart.resize(420, 220);
        std::vector<Capitals> rounds(3, Capitals{0, 1000, 2000});
        chart.set_data(rounds, 2, {QString(), "Ana", "Ivo"});
        const QImage img = chart.grab().toImage();
        const QFontMetrics fm(chart.font());
        const QRectF plot = chart.plot_area();
        // The strip left of the numbers holds letters standing on end: taller than wide.
        QRect ink;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < fm.height() + 2; ++x)
                if (qGray(img.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.height() > 2 * ink.width(),
                 qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
        QVERIFY(ink.top() > plot.top() - 2 && ink.bottom() < plot.bottom() + 2);
        QVERIFY(plot.left() > ink.right() + fm.horizontalAdvance(QStringLiteral("2000")));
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
