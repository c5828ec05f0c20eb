// The window children: first frame, timed ticks with their repaint, idle timers, peak memory.
#include "window_runs.h"

#include <time.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_player.h"
#include "computer_seats.h"
#include "help_window.h"
#include "main_window.h"
#include "session.h"

namespace velkaran::bench {

namespace {

double cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// CPU time of the calling thread alone: the window's, without the computers' thinking beside it.
double thread_cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long peak_rss_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// The window of the same size as the game's, holding `n` labels with a word each: what Qt
// itself costs for that many widgets.
class BareWindow : public QWidget {
  public:
    BareWindow(int n, QSize size) {
        setWindowTitle(QStringLiteral("Bare"));
        setFixedSize(size);
        const int columns = 20;
        for (int i = 0; i < n; ++i) {
            auto* label = new QLabel(QStringLiteral("w%1").arg(i), this);
            label->setGeometry((i % columns) * 34, (i / columns) * 20, 32, 18);
        }
    }
};

// Counts the timer events delivered to any object of the process.
class TimerCounter : public QObject {
  public:
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            ++count;
            std::fprintf(stderr, "timer event to %s \"%s\"\n", watched->metaObject()->className(),
                         qPrintable(watched->objectName()));
        }
        return false;
    }
};

// Runs the event loop for `seconds` without a timer of its own (a timer would be counted):
// pending events are processed, then the thread sleeps a little.
int idle_timer_events(double seconds) {
    TimerCounter counter;
    qApp->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        ::usleep(5000);
    }
    qApp->removeEventFilter(&counter);
    return counter.count;
}

void report(const char* name, double value) {
    std::printf("%s %.6g\n", name, value);
    std::fflush(stdout);
}

// Reports the first frame of `window` once its first paint has gone through.
class FirstFrame : public QObject {
  public:
    explicit FirstFrame(QWidget* window) : window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The paint of the children and the flush follow in the same pass; report after it.
            QTimer::singleShot(0, qApp, [] {
                std::printf("painted\n");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

  private:
    QWidget* window_;
    bool seen_ = false;
};

int widget_count(QWidget* window) {
    return static_cast<int>(window->findChildren<QWidget*>().size());
}

// The game's window on seeded dice, shown and loaded with its first events handled: where the
// seeded window runs start. The game's timer is the one they drive or watch.
struct SeededWindow {
    explicit SeededWindow(std::uint64_t seed)
        : rng(seed), session(rng), window(session.window()), game(window.game()),
          timer(window.view().timer()) {
        window.show();
        session.load();
        QCoreApplication::processEvents();
    }
    SeededRandom rng;
    ui::Session session;
    ui::MainWindow& window;
    const Game& game;
    QTimer& timer;
};

} // namespace

bool seat_computers(ui::Session& session, const std::vector<int>& levels) {
    ui::MainWindow& window = session.window();
    auto widget = [&](const QString& name) { return window.findChild<QWidget*>(name); };
    const int players = static_cast<int>(levels.size());
    qobject_cast<QAbstractButton*>(widget(QStringLiteral("Odabir(%1)").arg(players)))->click();
    for (int p = 1; p <= players; ++p)
        for (int k = 0; k < levels[p - 1]; ++k) {
            QWidget* seat = widget(QStringLiteral("Slicica(%1)").arg(p));
            const QPointF at(seat->width() / 2.0, seat->height() / 2.0);
            QMouseEvent press(QEvent::MouseButtonPress, at, seat->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(seat, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, seat->mapToGlobal(at),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(seat, &release);
        }
    bool seated = true;
    for (int p = 1; p <= players; ++p)
        if (session.game().state().Level[p] != levels[p - 1]) {
            std::fprintf(stderr, "seat %d is not at level %d\n", p, levels[p - 1]);
            seated = false;
        }
    return seated;
}

int child_first_frame(int argc, char** argv, bool game, int bare_children, QSize size) {
    QApplication app(argc, argv);
    if (game) {
        TimeRandom rng;
        ui::Session session(rng);
        ui::MainWindow& window = session.window();
        FirstFrame frame(&window);
        window.show();
        session.load();
        report("children", widget_count(&window));
        report("width", window.width());
        report("height", window.height());
        return app.exec();
    }
    BareWindow window(bare_children, size);
    FirstFrame frame(&window);
    window.show();
    report("children", widget_count(&window));
    return app.exec();
}

int child_game_window(int argc, char** argv, std::uint64_t seed, int turns, int segments) {
    QApplication app(argc, argv);
    SeededWindow seeded(seed);
    auto& [rng, session, window, game, timer] = seeded;

    // Ticks are driven here, one at a time, so the game's own timer is kept stopped.
    double tick_cpu = 0;
    long long tick_count = 0;
    auto tick = [&] {
        const double start = cpu_ms();
        session.send(Event{EventKind::Timer1});
        timer.stop();
        QCoreApplication::processEvents();
        tick_cpu += cpu_ms() - start;
        ++tick_count;
    };
    auto after_click = [&] {
        timer.stop();
        QCoreApplication::processEvents();
    };
    BenchPlayer player(
        game, [&session = session](const Event& e) { return session.send(e); }, tick, after_click);
    player.set_up(bench_players);

    std::vector<double> per_segment;
    long long all_ticks = 0;
    for (int i = 0; i < segments && !game.standing_still(); ++i) {
        tick_cpu = 0;
        tick_count = 0;
        player.play(turns);
        if (tick_count > 0) per_segment.push_back(tick_cpu / static_cast<double>(tick_count));
        all_ticks += tick_count;
    }
    std::sort(per_segment.begin(), per_segment.end());
    if (!per_segment.empty()) report("tick_ms", per_segment[per_segment.size() / 2]);
    report("ticks", static_cast<double>(all_ticks));
    report("game_widgets", widget_count(&window));

    // The last turn ended with the token at rest: from here on no timer should run.
    report("idle_timer_events", idle_timer_events(idle_seconds));
    report("peak_rss_kib", static_cast<double>(peak_rss_kib()));
    return 0;
}

int child_computers_window(int argc, char** argv, std::uint64_t seed, int bound) {
    QApplication app(argc, argv);
    SeededWindow seeded(seed);
    auto& [rng, session, window, game, timer] = seeded;
    ui::ComputerSeats& seats = session.computer_seats();

    // Three Hard computers, chosen as a person chooses them.
    if (!seat_computers(session, {level_hard, level_hard, level_hard})) return 1;
    seats.set_pace_ms(0);
    qobject_cast<QAbstractButton*>(window.findChild<QWidget*>(QStringLiteral("Pocetak")))->click();

    // Time the window's thread spends waiting for anything to do is not time it is blocked.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QElapsedTimer clock;
    clock.start();
    qint64 asleep_since = -1;
    qint64 asleep_ns = 0;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                     [&] { asleep_since = clock.nsecsElapsed(); });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] {
        if (asleep_since >= 0) asleep_ns += clock.nsecsElapsed() - asleep_since;
        asleep_since = -1;
    });

    // The walks' ticks are driven one at a time, like the game's timer would deliver them; the
    // computers' thinks are waited for. Each pass is one stretch of the window's thread.
    qint64 longest_ns = 0;
    double longest_cpu = 0;
    double end_cpu = 0;
    // The longest think, by the clock from the pass that saw it start to the one that saw it end:
    // what the window would have stood still for had it thought on its own thread.
    qint64 think_since = -1;
    qint64 longest_think_ns = 0;
    long long steps = 0;
    long long ticks = 0;
    const qint64 game_start = clock.nsecsElapsed();
    for (; steps < bound && !game.standing_still(); ++steps) {
        const qint64 start = clock.nsecsElapsed();
        const double cpu_start = thread_cpu_ms();
        const qint64 asleep_before = asleep_ns;
        if (timer.isActive()) {
            QMetaObject::invokeMethod(&timer, "timeout");
            QCoreApplication::processEvents();
            ++ticks;
        } else if (seats.waiting()) {
            QCoreApplication::processEvents(seats.thinking() ? QEventLoop::WaitForMoreEvents
                                                             : QEventLoop::AllEvents);
        } else {
            break;
        }
        const qint64 busy_ns = clock.nsecsElapsed() - start - (asleep_ns - asleep_before);
        const double busy_cpu = thread_cpu_ms() - cpu_start;
        // The pass that ends the game shows the result and its chart, as it does for people: it
        // is counted apart.
        if (game.standing_still()) {
            end_cpu = busy_cpu;
        } else {
            longest_ns = std::max(longest_ns, busy_ns);
            longest_cpu = std::max(longest_cpu, busy_cpu);
        }
        if (seats.thinking() && think_since < 0) think_since = clock.nsecsElapsed();
        if (!seats.thinking() && think_since >= 0) {
            longest_think_ns = std::max(longest_think_ns, clock.nsecsElapsed() - think_since);
            think_since = -1;
        }
    }
    const qint64 game_ns = clock.nsecsElapsed() - game_start;
    report("computer_think_max_ms", longest_cpu);
    report("computer_think_max_wall_ms", static_cast<double>(longest_ns) / 1e6);
    report("computer_think_longest_ms", static_cast<double>(longest_think_ns) / 1e6);
    report("computer_game_end_ms", end_cpu);
    report("computer_game_ms", static_cast<double>(game_ns) / 1e6);
    report("computer_game_lines", static_cast<double>(game.state().record.lines.size()));
    report("computer_game_ticks", static_cast<double>(ticks));
    report("computer_game_clicks", seats.events_sent());
    // At the window's own pace: a tick every walk interval, a click half a second after the last.
    report("computer_game_paced_s",
           (ticks * walk_interval_ms + seats.events_sent() * 500.0) / 1000.0);
    report("computer_game_rounds", game.state().Round);
    report("computer_game_ended", game.standing_still() ? 1 : 0);
    return 0;
}

int child_bare_window(int argc, char** argv, int bare_children, QSize size) {
    QApplication app(argc, argv);
    BareWindow window(bare_children, size);
    window.show();
    QCoreApplication::processEvents();
    report("idle_timer_events", idle_timer_events(idle_seconds));
    report("peak_rss_kib", static_cast<double>(peak_rss_kib()));
    return 0;
}

int child_guide(int argc, char** argv) {
    QApplication app(argc, argv);
    SeededRandom rng(bench_seed);
    ui::Session session(rng);
    session.window().show();
    session.load();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    session.show_help();
    report("guide_open_ms", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    clock.restart();
    session.help()->zoom_by(1);
    report("guide_zoom_ms", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return 0;
}

int child_headless_game(std::uint64_t seed, int turns) {
    // The game alone: the signature's digest of its end, which grows with the record, is not
    // the game's work.
    const HeadlessResult r = play_headless(seed, bench_players, turns, false);
    std::printf("turns %d\nstill %d\n", r.turns, r.standing_still ? 1 : 0);
    return 0;
}

} // namespace velkaran::bench
