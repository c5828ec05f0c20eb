// Velkaran's entry point: the one window with a game seeded from the time of day.
#include <QApplication>

#include "main_window.h"
#include "random.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velkaran"));
    // The panels' colours live in the palette, which every desktop's Fusion honours.
    QApplication::setStyle(QStringLiteral("Fusion"));
    velkaran::TimeRandom rng;
    velkaran::ui::MainWindow window(rng);
    window.show();
    // The load places the window on the screen, so it runs once the window is there.
    window.load();
    return app.exec();
}
