// Velkaran's entry point: the command line, then one session, its game seeded from the time of
// day or taken up from the saved game the command line names, in its one window.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "board.h"
#include "main_window.h"
#include "random.h"
#include "session.h"

namespace {

// A printf format: the fewest and the most players.
constexpr char usage[] =
    "Usage: velkaran [FILE]\n"
    "A board game of buying cities, building and collecting rent, for %d to %d players.\n"
    "\n"
    "  FILE       a saved game (.velkaran) to take up where it was left\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// The options Qt itself takes, each with a value: the window's platform and display, its style.
bool qt_option(std::string_view arg) {
    return arg == "-platform" || arg == "-display" || arg == "-style";
}

} // namespace

int main(int argc, char** argv) {
    // The command line is read before any window exists, so that --help, --version and a
    // mistake need no display.
    const char* file = nullptr;
    bool options_over = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!options_over && (arg == "--help" || arg == "-h")) {
            std::printf(usage, velkaran::min_players, velkaran::max_players);
            return 0;
        }
        if (!options_over && arg == "--version") {
            std::puts("velkaran " VELKARAN_VERSION);
            return 0;
        }
        if (!options_over && arg == "--") {
            options_over = true;
        } else if (!options_over && qt_option(arg) && i + 1 < argc) {
            ++i;
        } else if ((options_over || arg.empty() || arg[0] != '-') && !file) {
            file = argv[i];
        } else {
            std::fprintf(stderr, "velkaran: %s '%s' (try 'velkaran --help')\n",
                         file && (options_over || arg.empty() || arg[0] != '-')
                             ? "only one saved game can be opened, not also"
                             : "unknown option",
                         argv[i]);
            return 2;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velkaran"));
    // With the application's name, where a player's settings are kept:
    // $XDG_CONFIG_HOME/Velkaran/Velkaran.conf (~/.config without it).
    QApplication::setOrganizationName(QStringLiteral("Velkaran"));
    // Ties the window to its menu entry, and so to the entry's icon, on a Wayland desktop (X11
    // desktops match the window's class, the name above, against the entry's StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velkaran.Velkaran"));
    // The panels' colours live in the palette, which every desktop's Fusion honours.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // For the end-to-end tests: VELKARAN_SEED plays the same game every time, from a fixed seed
    // instead of the time of day.
    bool seeded = false;
    const qulonglong seed = qEnvironmentVariable("VELKARAN_SEED").toULongLong(&seeded);
    std::unique_ptr<velkaran::Random> rng;
    if (seeded)
        rng = std::make_unique<velkaran::SeededRandom>(seed);
    else
        rng = std::make_unique<velkaran::TimeRandom>();
    velkaran::ui::Session session(*rng);
    session.window().show();
    // The load places the window on the screen, so it runs once the window is there.
    session.load();
    // The file is opened once the window stands, so that a refusal shows over it; the new game
    // stays when the file cannot be opened.
    if (file)
        QTimer::singleShot(0, &session.window(), [&session, file] {
            session.open_file(QString::fromLocal8Bit(file));
        });
    return app.exec();
}
