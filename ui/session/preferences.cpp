// The player's settings on disk: where QSettings keeps them, the file looked at before it is read,
// each value taken only when it makes sense, and each change written at once.
#include "preferences.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

#include "main_window.h"

namespace velkaran::ui {

namespace {

const QString shapes_key = QStringLiteral("shapes");
const QString pace_key = QStringLiteral("pace");
const QString width_key = QStringLiteral("window/width");
const QString height_key = QStringLiteral("window/height");

// The paces a player can keep, by the words the pace control shows.
constexpr Pace::Speed kept_paces[] = {Pace::Slow, Pace::Normal, Pace::Fast};

// A side of the window as written, in pixels: a plain whole number within the window's bounds.
std::optional<int> side(const QSettings& settings, const QString& key, int least) {
    bool number = false;
    const int n = settings.value(key).toString().toInt(&number);
    if (!number || n < least || n > Preferences::largest_side) return std::nullopt;
    return n;
}

} // namespace

QString Preferences::default_file() {
    // QSettings' own place for a user's settings of an organisation's application on Unix; its
    // defaults when main names neither.
    QString organisation = QCoreApplication::organizationName();
    if (organisation.isEmpty()) organisation = QStringLiteral("Unknown Organization");
    QString application = QCoreApplication::applicationName();
    if (application.isEmpty()) application = QStringLiteral("Unknown Application");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + organisation + QLatin1Char('/') + application +
           QStringLiteral(".conf");
}

Preferences::Preferences(QString file) : file_(std::move(file)) {
    if (!QFileInfo::exists(file_)) return;
    if (!file_fits()) {
        found_ = Found::refused;
        return;
    }
    found_ = Found::read;
    read();
}

bool Preferences::file_fits() const {
    const QFileInfo info(file_);
    if (!info.exists()) return true;
    // A folder, a pipe or a device (a pipe would keep the read waiting for ever, /dev/zero would
    // never end) is no settings file, nor is one far larger than a settings file grows.
    return info.isFile() && info.size() <= largest_file;
}

void Preferences::read() {
    const QSettings settings(file_, QSettings::IniFormat);
    // Only the words the game writes: anything else (a number, "yes", a list) is not a choice.
    const QString shapes = settings.value(shapes_key).toString();
    shapes_ = shapes == QLatin1String("true");
    const QSize least = MainWindow::layout_size() / 2; // the window's own smallest size
    const std::optional<int> width = side(settings, width_key, least.width());
    const std::optional<int> height = side(settings, height_key, least.height());
    if (width && height) window_size_ = QSize(*width, *height);
    const QString pace = settings.value(pace_key).toString();
    for (Pace::Speed s : kept_paces)
        if (pace == Pace::word(s)) pace_ = s;
}

void Preferences::write(std::initializer_list<std::pair<QString, QVariant>> values) {
    // Looked at again: what was refused stays refused, and a file swapped since is not read now.
    if (found_ == Found::refused || !file_fits()) return;
    QSettings settings(file_, QSettings::IniFormat);
    for (const auto& [key, value] : values)
        settings.setValue(key, value);
    // At once, not when the program ends: a game closed by a signal keeps it too. A file that
    // cannot be written (a read-only folder) leaves the game as it is.
    settings.sync();
}

void Preferences::remember_shapes(bool on) {
    shapes_ = on;
    write({{shapes_key, on}});
}

void Preferences::remember_window_size(QSize size) {
    if (!size.isValid() || size.width() > largest_side || size.height() > largest_side) return;
    window_size_ = size;
    write({{width_key, size.width()}, {height_key, size.height()}});
}

void Preferences::remember_pace(Pace::Speed speed) {
    if (std::find(std::begin(kept_paces), std::end(kept_paces), speed) == std::end(kept_paces))
        return;
    pace_ = speed;
    write({{pace_key, Pace::word(speed)}});
}

} // namespace velkaran::ui
