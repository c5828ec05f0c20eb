// The window's pictures for a before-and-after comparison of a change meant to leave them alone.
#include "screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>

#include "art.h"
#include "bench_player.h"
#include "computer_seats.h"
#include "main_window.h"
#include "pace.h"
#include "rent.h"
#include "session.h"
#include "twips.h"
#include "window_runs.h"

namespace velkaran::bench {

namespace {

// Lets the event loop run for `ms`, so that the pictures drawn after a resize are in place.
void settle(int ms) {
    // Processes events in slices of at most 10 ms until the time is up, rather than sleeping, so
    // pending resizes and repaints get handled.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool save(const QPixmap& pm, const QString& dir, const QString& name) {
    // Prints each name with "saved" or "FAILED", so a failing picture shows in the output as well
    // as in the exit status.
    const bool ok = pm.save(dir + QLatin1Char('/') + name);
    std::printf("%s %s\n", qPrintable(name), ok ? "saved" : "FAILED");
    return ok;
}

// What the window's screen holds of it: the flushed frame, not a fresh render.
QPixmap flushed(QWidget& window) {
    return window.windowHandle()->screen()->grabWindow(window.winId());
}

} // namespace

int child_screenshots(int argc, char** argv, const char* dir) {
    QApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(dir);
    QDir().mkpath(out);
    SeededRandom rng(bench_seed);
    ui::Session session(rng);
    ui::MainWindow& window = session.window();
    bool painted = false;
    // An event filter that notes the window's first paint without consuming any event.
    struct Watch : QObject {
        bool* seen;
        explicit Watch(bool* s) : seen(s) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) *seen = true;
            return false;
        }
    } watch(&painted);
    window.installEventFilter(&watch);
    window.show();
    session.load();
    // Waits for the first paint after load, then runs one more pass of events before the filter is
    // removed and the first pictures are taken.
    while (!painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    window.removeEventFilter(&watch);
    // The flushed frame and a fresh render of the same moment, so that the two can be compared.
    bool ok = save(flushed(window), out, QStringLiteral("first.png"));
    ok &= save(window.grab(), out, QStringLiteral("first_grab.png"));

    const Game& game = window.game();
    QTimer& timer = window.view().timer();
    // The window's own timer is stopped after each event, so only the player drives the ticks;
    // processing events afterwards lets each tick and click repaint before the next one.
    auto tick = [&] {
        session.send(Event{EventKind::Timer1});
        timer.stop();
        QCoreApplication::processEvents();
    };
    auto after_click = [&] {
        timer.stop();
        QCoreApplication::processEvents();
    };
    // The read-only constructor: the player reads window.game(), but its clicks go through the
    // session, as the window's own clicks do.
    BenchPlayer player(
        game, [&session](const Event& e) { return session.send(e); }, tick, after_click);
    player.set_up(bench_players);
    settle(50);
    ok &= save(flushed(window), out, QStringLiteral("setup_done.png"));
    int turns = 0;
    // Turns are cumulative: after 3 turns the player is asked for 17 more to reach 20. Each
    // picture is named after its target step, even if fewer turns were played.
    for (int step : {3, 20, 60, 150, 400, 1000}) {
        if (game.standing_still()) break;
        turns += player.play(step - turns);
        settle(50);
        ok &= save(flushed(window), out, QStringLiteral("turns_%1.png").arg(step));
    }
    // Grows the window by half: a 702 by 704 window becomes 1053 by 1056.
    window.resize(window.size() * 3 / 2);
    settle(400);
    ok &= save(window.grab(), out, QStringLiteral("zoom.png"));
    for (int side : {16, 20, 24, 32, 40, 48, 64, 100, 128, 256})
        ok &= save(art::icon().pixmap(QSize(side, side)), out,
                   QStringLiteral("icon_%1.png").arg(side));
    // Letters beyond the fonts' own, in every font the window asks for: they come from the
    // fonts' stand-ins and fallbacks, which must stay the same.
    QWidget letters;
    auto* column = new QVBoxLayout(&letters);
    const QString text = QStringLiteral("Player \u0160\u010d\u0107\u0111 \u03a9\u03bb \u0416\u0434 "
                                        "\u4e2d\u6587 \u2605 \u20ac \u05d0 \u0639");
    // Three families, five sizes, and plain or bold give thirty labels, all owned by letters
    // through their parent.
    for (const char* family : {"Comic Sans MS", "Arial", "MS Sans Serif"})
        for (double points : {7.5, 8.25, 9.0, 9.75, 14.25})
            for (bool bold : {false, true}) {
                auto* label = new QLabel(text, &letters);
                label->setFont(ui::font_of(QString::fromLatin1(family), points, bold));
                column->addWidget(label);
            }
    ok &= save(letters.grab(), out, QStringLiteral("letters.png"));
    std::printf("turns %d standing_still %d\n", turns, game.standing_still() ? 1 : 0);
    // Returns zero only when every picture was saved.
    return ok ? 0 : 1;
}

int child_game_in_progress(int argc, char** argv, const char* file, std::uint64_t seed) {
    QApplication app(argc, argv);
    SeededRandom rng(seed);
    ui::Session session(rng);
    ui::MainWindow& window = session.window();
    window.show();
    session.load();
    QCoreApplication::processEvents();
    // Seats four computers at the listed levels; if seating fails, the child exits with 1 and
    // takes no picture.
    if (!seat_computers(session, {level_hard, level_normal, level_hard, level_easy})) return 1;
    qobject_cast<QAbstractButton*>(window.findChild<QWidget*>(QStringLiteral("Pocetak")))->click();
    // Nobody is left to follow the clicks: the pace's last step, as Ctrl+P reaches it.
    session.pace().set(ui::Pace::Instant);

    const Game& game = session.game();
    const GameState& s = game.state();
    ui::ComputerSeats& seats = session.computer_seats();
    QTimer& timer = window.view().timer();
    // The country built up, 0 none: every city of it held by one player with two objects or more.
    auto built_up = [&] {
        // Skips countries with no squares, and countries whose first square's owner does not hold
        // the whole country; the first remaining country whose every square has two or more
        // buildings gives its group.
        for (const Country& c : countries()) {
            if (c.size == 0 || !holds_country(s, c.squares[0], s.Owner[c.squares[0]])) continue;
            bool all = true;
            for (int i = 0; i < c.size; ++i)
                all = all && s.Buildings[c.squares[i]] >= 2;
            if (all) return c.group;
        }
        return 0;
    };
    auto shown = [&](const char* name) {
        const QWidget* w = window.findChild<QWidget*>(QLatin1String(name));
        return w && w->isVisible();
    };
    int country = 0;
    // Makes at most two million passes; the loop stops early when the game stands still or nothing
    // is left to wait for.
    for (long long pass = 0; pass < 2000000 && !game.standing_still(); ++pass) {
        if (timer.isActive()) {
            // Fires the timer's timeout at once instead of waiting for its interval, then lets the
            // window react.
            QMetaObject::invokeMethod(&timer, "timeout");
            QCoreApplication::processEvents();
        } else if (seats.waiting()) {
            // While a computer is thinking, the loop blocks until an event arrives instead of
            // spinning.
            QCoreApplication::processEvents(seats.thinking() ? QEventLoop::WaitForMoreEvents
                                                             : QEventLoop::AllEvents);
        } else {
            break;
        }
        // Checks for a built-up country only when no timer runs, no offer is waiting and
        // Posao_podloga is hidden, so the picture is not taken mid-move or with that panel open.
        if (!timer.isActive() && !game.offer_waiting() && !shown("Posao_podloga") &&
            (country = built_up()) != 0)
            break;
    }
    // Running out of passes, or of things to wait for, without a built-up country is a failure,
    // reported with the round reached.
    if (country == 0) {
        std::fprintf(stderr, "no country was built up (round %d)\n", s.Round);
        return 1;
    }
    // Taken at once: the computers play on whenever the event loop runs.
    const bool ok = window.grab().save(QString::fromLocal8Bit(file));
    std::printf("%s %s: %s built up in round %d; players", file, ok ? "saved" : "FAILED",
                country_name(country).c_str(), s.Round);
    for (int p = 1; p <= s.Players; ++p)
        std::printf(" %s (level %d)", trim(s.name[p]).c_str(), s.Level[p]);
    std::printf("\n");
    return ok ? 0 : 1;
}

} // namespace velkaran::bench
