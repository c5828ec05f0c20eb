// The window monkey: 20,000 random clicks, keys and ticks on the real widgets, checked after each;
// and again with computers seated among the people, paced at once.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <random>
#include <vector>

#include "computer_seats.h"
#include "invariants.h"
#include "main_window.h"
#include "random.h"
#include "window_harness.h"

using velkaran::Control;
using velkaran::Game;
using velkaran::SeededRandom;
using velkaran::ui::ComputerSeats;
using velkaran::ui::MainWindow;

namespace {

// Every warning Qt gives while the monkey plays; a warning about a widget is a fault of the window.
QStringList warnings;
QtMessageHandler previous_handler = nullptr;

void record_warnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) warnings << text;
    if (previous_handler) previous_handler(type, context, text);
}

// A control the window shows, with what the game calls it.
struct Target {
    Control control;
    int index;
    QWidget* widget;
    double weight;
};

const char* const typed_texts[] = {
    "7", "0", "12", "a", " ", "č", "<b>", "1234567890", "99999999999", "-", "Ž1", "\t",
};
const char* const pasted_texts[] = {
    "",           "abc",        "   ",  "1234567890", "123456789012345678901234567890",
    "2147483648", "4294967346", "č100", "1 2 3",      " 250",
};
const char* const names[] = {"", " ", "Ana", "<b>x", "č", "Čačić", "12345678", "a b c d e f"};

// Types the text key by key, as a keyboard with any letter on it would, "č" included.
void type_text(QWidget* field, const QString& text) {
    for (const QChar ch : text) {
        const Qt::Key key = ch.isDigit()             ? Qt::Key(Qt::Key_0 + ch.digitValue())
                            : ch == QLatin1Char(' ') ? Qt::Key_Space
                                                     : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, field, key, QString(ch), Qt::NoModifier);
    }
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { previous_handler = qInstallMessageHandler(record_warnings); }
    void cleanupTestCase() { qInstallMessageHandler(previous_handler); }

    void twenty_thousand_random_events() { play(20261212, 20000, Computers::none); }

    // Seats switched round the computer's levels at random in the setup panel; the computers
    // act whenever their pace (zero) is due, between the monkey's clicks, and the monkey answers
    // offers.
    void with_computer_seats() { play(20261213, 20000, Computers::random_levels); }

    // The monkey alone at seat 1 against Hard computers at every other seat, whichever number
    // of players it picks.
    void against_hard_computers() { play(20261216, 20000, Computers::hard); }

  private:
    enum class Computers { none, random_levels, hard };
    void play(std::uint64_t seed, int event_count, Computers seated) {
        const bool computers = seated != Computers::none;
        SeededRandom rng(seed);
        SessionUnderTest window;
        QTimer* timer = nullptr;
        QLineEdit* cifra = nullptr;
        std::vector<Target> targets;
        std::size_t cifra_target = 0;
        // A window with a new game; the game has no way back to its setup.
        auto open_window = [&] {
            targets.clear();
            window.open(rng);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            window.session().load();
            window.session().computer_seats().set_pace_ms(0);
            timer = &window->view().timer();
            cifra = window->findChild<QLineEdit*>(QStringLiteral("Cifra"));
            QVERIFY(cifra);
            auto add = [&](Control c, const char* name, int index, double weight,
                           bool indexed = true) {
                const QString object = indexed ? QStringLiteral("%1(%2)").arg(name).arg(index)
                                               : QString::fromLatin1(name);
                QWidget* w = window->findChild<QWidget*>(object);
                QVERIFY2(w, qPrintable(object));
                targets.push_back({c, index, w, weight});
            };
            for (int i = 2; i <= 6; ++i)
                add(Control::Odabir, "Odabir", i, 2);
            for (int i = 1; i <= 6; ++i)
                add(Control::Ime_ID, "Ime_ID", i, 3);
            add(Control::Pocetak, "Pocetak", 0, 3, false);
            if (seated == Computers::hard) {
                // With six seats shown, each click a step round the levels: three make a seat
                // Hard. The monkey's own choice of players then leaves out whom it will.
                QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("Odabir(6)")),
                                  Qt::LeftButton);
                for (int i = 2; i <= 6; ++i)
                    for (int k = 0; k < 3; ++k)
                        QTest::mouseClick(
                            window->findChild<QWidget*>(QStringLiteral("Slicica(%1)").arg(i)),
                            Qt::LeftButton);
                for (int i = 2; i <= 6; ++i)
                    QCOMPARE(window->game().state().Level[i], velkaran::level_hard);
            }
            if (computers) {
                for (int i = 1; i <= 6 && seated == Computers::random_levels; ++i)
                    add(Control::Slicica, "Slicica", i, 8);
                add(Control::Ponuda_da, "Ponuda_da", 0, 4, false);
                add(Control::Ponuda_ne, "Ponuda_ne", 0, 4, false);
            }
            add(Control::Baci_kocke, "Baci_kocke", 0, 8, false);
            add(Control::Slijedeci, "Slijedeci", 0, 8, false);
            for (int p = 1; p <= 6; ++p)
                add(Control::Slika_ID, "Slika_ID", p, 3);
            for (int s = 1; s <= velkaran::square_count; ++s) {
                const auto kind = velkaran::board_table[s].kind;
                if (kind == velkaran::SquareKind::City) add(Control::Zastava, "Zastava", s, 0.3);
                if (kind == velkaran::SquareKind::Facility || kind == velkaran::SquareKind::Utility)
                    add(Control::Nezastava, "Nezastava", s, 0.3);
                if (velkaran::has_contract(s)) add(Control::Vlasnik, "Vlasnik", s, 0.05);
            }
            for (int i = 1; i <= 6; ++i)
                add(Control::Posao_op, "Posao_op", i, i == 5 ? 0.2 : i == 1 ? 15 : 3);
            cifra_target = targets.size();
            add(Control::Cifra, "Cifra", 0, 12, false);
            add(Control::Prihvati_p, "Prihvati_p", 0, 4, false);
        };
        open_window();
        if (QTest::currentTestFailed()) return;

        std::mt19937_64 chooser(seed);
        auto unit = [&] { return std::uniform_real_distribution<double>(0, 1)(chooser); };
        auto below = [&](std::size_t n) { return static_cast<std::size_t>(chooser() % n); };
        // Squares that the open business panel would take are clicked far more than others.
        auto weight_of = [&window](const Target& t) {
            const bool square = t.control == Control::Zastava || t.control == Control::Nezastava;
            return square && window->game().state().Selectable[t.index] == 1 ? 4.0 : t.weight;
        };
        warnings.clear();
        int turns = 0;
        int ticks = 0;
        int clicks = 0;
        int keys = 0;
        int games = 1;
        int ended_at = -1;
        int computer_turns = 0;
        int offers = 0;
        bool offer_seen = false;

        for (int n = 0; n < event_count; ++n) {
            // Stale clicks on a game that stands still for a while, then a new game.
            if (window->game().standing_still() && ended_at < 0) ended_at = n;
            if (ended_at >= 0 && n - ended_at > 300) {
                open_window();
                if (QTest::currentTestFailed()) return;
                ++games;
                ended_at = -1;
            }
            const Game& game = window->game();
            const int current = game.state().Current;
            const bool computer_on_turn = game.state().Computer[current] == 1;
            QString what;
            // The computers think beside the window; their answer is in before the monkey moves,
            // so that a seed plays the same game whatever the thread's timing.
            ComputerSeats& seats = window.session().computer_seats();
            while (seats.thinking())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (computers && seats.waiting() && unit() < 0.6) {
                what = QStringLiteral("the computers");
                // Their event is sent when their pace is due.
                while (seats.waiting() && !seats.thinking())
                    QCoreApplication::processEvents();
            } else if (timer->isActive() && unit() < 0.85) {
                what = QStringLiteral("tick");
                ++ticks;
                QMetaObject::invokeMethod(timer, "timeout");
            } else {
                // Mostly what a player can click; now and then a shown control that is switched
                // off, which the window must swallow.
                const bool stray = unit() < 0.08;
                std::vector<const Target*> open;
                double total = 0;
                for (const Target& t : targets) {
                    if (!t.widget->isVisible() || t.widget->isEnabled() == stray) continue;
                    open.push_back(&t);
                    total += weight_of(t);
                }
                // The amount field takes keys whenever it shows, switched off or not.
                if (cifra->isVisible() && unit() < 0.3) {
                    open.assign(1, &targets[cifra_target]);
                    total = weight_of(targets[cifra_target]);
                }
                if (open.empty()) {
                    what = QStringLiteral("click on the window");
                    QTest::mouseClick(
                        window.get(), Qt::LeftButton, {},
                        QPoint(int(below(window->width())), int(below(window->height()))));
                } else {
                    double pick = unit() * total;
                    const Target* t = open.back();
                    for (const Target* candidate : open) {
                        pick -= weight_of(*candidate);
                        if (pick < 0) {
                            t = candidate;
                            break;
                        }
                    }
                    what = t->widget->objectName();
                    ++(t->control == Control::Cifra || t->control == Control::Ime_ID ? keys
                                                                                     : clicks);
                    if (t->control == Control::Cifra) {
                        const double r = unit();
                        if (r < 0.6) {
                            const QString text =
                                QString::fromUtf8(typed_texts[below(std::size(typed_texts))]);
                            what += QStringLiteral(" typed ") + text;
                            type_text(cifra, text);
                        } else if (r < 0.8) {
                            what += QStringLiteral(" backspace");
                            QTest::keyClick(cifra, Qt::Key_Backspace);
                        } else if (r < 0.9) {
                            what += QStringLiteral(" delete");
                            QTest::keyClick(cifra, Qt::Key_Home);
                            QTest::keyClick(cifra, Qt::Key_Delete);
                        } else {
                            const QString text =
                                QString::fromUtf8(pasted_texts[below(std::size(pasted_texts))]);
                            what += QStringLiteral(" pasted ") + text;
                            QGuiApplication::clipboard()->setText(text);
                            QTest::keyClick(cifra, Qt::Key_A, Qt::ControlModifier);
                            QTest::keyClick(cifra, Qt::Key_V, Qt::ControlModifier);
                        }
                    } else if (t->control == Control::Ime_ID) {
                        auto* field = static_cast<QLineEdit*>(t->widget);
                        const QString text = QString::fromUtf8(names[below(std::size(names))]);
                        what += QStringLiteral(" named ") + text;
                        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                        QTest::keyClick(field, Qt::Key_Backspace);
                        type_text(field, text);
                    } else {
                        QTest::mouseClick(t->widget, Qt::LeftButton);
                    }
                }
            }
            const auto broken = velkaran::check_invariants(game);
            if (!broken.empty())
                QFAIL(qPrintable(QStringLiteral("event %1 (%2): %3")
                                     .arg(n)
                                     .arg(what, QString::fromStdString(broken.front()))));
            // What the player sees switched on is exactly what the game takes.
            for (const Target& t : targets) {
                const bool open = t.widget->isVisible() && t.widget->isEnabled();
                if (open != game.can_click(t.control, t.index))
                    QFAIL(qPrintable(
                        QStringLiteral("event %1 (%2): %3 is %4 on screen")
                            .arg(n)
                            .arg(what, t.widget->objectName(),
                                 open ? QStringLiteral("open") : QStringLiteral("closed"))));
            }
            if (!warnings.isEmpty())
                QFAIL(qPrintable(QStringLiteral("event %1 (%2): Qt warned: %3")
                                     .arg(n)
                                     .arg(what, warnings.join(QStringLiteral("; ")))));
            if (game.offer_waiting() && !offer_seen) ++offers;
            offer_seen = game.offer_waiting();
            if (game.state().Current != current) {
                ++turns;
                computer_turns += computer_on_turn;
            }
        }
        qInfo("%d games, %d ticks, %d clicks, %d typed, %d turns passed, %d by computers, %d "
              "offers",
              games, ticks, clicks, keys, turns, computer_turns, offers);
        // The monkey must have played, not fumbled at a closed window.
        QVERIFY(turns > 50);
        QVERIFY(keys > 50);
        if (computers) {
            // The people at the table are the monkey: it may take thousands of clicks to pay a
            // debt that blocks the computers too, so fewer walks are made.
            QVERIFY(ticks > event_count / 10);
            QVERIFY(computer_turns > 20);
            QVERIFY(offers > 0);
        } else {
            QVERIFY(ticks > event_count / 4);
        }
    }
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
