// Velkaran's entry point: one session, its game seeded from the time of day, in its one window.
#include <QApplication>
#include <memory>

#include "main_window.h"
#include "random.h"
#include "session.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velkaran"));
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
    return app.exec();
}
