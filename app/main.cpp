// Velkaran's entry point: the one window with a game seeded from the time of day.
#include <QApplication>

#include "main_window.h"
#include "random.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velkaran::TimeRandom rng;
    velkaran::ui::MainWindow window(rng);
    window.show();
    window.load();
    return app.exec();
}
