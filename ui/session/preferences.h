// What a person chooses once for every game, kept between runs the Qt way (QSettings): the players'
// shapes, the window's size and the computers' pace.
#pragma once

#include <QSize>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>
#include <utility>

#include "pace.h"

namespace velkaran::ui {

// Read once, when made; each remember_* writes its one value at once, so that a game ended any
// way keeps it. Nothing is written but what a player changed: with no change, no file is made.
//
// The file is an outside input, as a game file is: a hand may have edited it into anything. It is
// read only when it is a plain file no larger than a settings file ever grows (a folder, a pipe, a
// device or a huge file is never opened, and never written either), and each value is taken only
// when it makes sense; anything else stands for the default, quietly.
class Preferences {
  public:
    // Where QSettings keeps the application's settings on this desktop:
    // $XDG_CONFIG_HOME/<organisation>/<application>.conf (~/.config without XDG_CONFIG_HOME),
    // from the names main gives the application. Read afresh at each call, so that a test may
    // point XDG_CONFIG_HOME at a folder of its own.
    static QString default_file();
    explicit Preferences(QString file = default_file());

    // The shapes beside the players' colours: off unless a player switched them on.
    bool shapes() const { return shapes_; }
    void remember_shapes(bool on);
    // The window's size (its client area) as a player last left it; none: the layout's own.
    std::optional<QSize> window_size() const { return window_size_; }
    void remember_window_size(QSize size);
    // The computers' pace as a player last chose it; none: normal. Instant is never kept: it holds
    // only in a game with no person left, and gives way to fast as soon as one plays, so the
    // pace a player passed on the way to it (fast) stays the one kept.
    std::optional<Pace::Speed> pace() const { return pace_; }
    void remember_pace(Pace::Speed speed);

    QString file() const { return file_; }
    // What was found where the file should be.
    enum class Found { nothing, read, refused };
    Found found() const { return found_; }

    // A settings file holds a few short lines; anything larger was not written by the game.
    static constexpr qint64 largest_file = 64 * 1024;
    // No screen is wider or taller than this many pixels.
    static constexpr int largest_side = 16384;

  private:
    // Whether the file may be read and written: there is none yet, or a plain file of a settings
    // file's size.
    bool file_fits() const;
    void read();
    // Writes the values together, into the file as it stands.
    void write(std::initializer_list<std::pair<QString, QVariant>> values);

    QString file_;
    Found found_ = Found::nothing;
    bool shapes_ = false;
    std::optional<QSize> window_size_;
    std::optional<Pace::Speed> pace_;
};

} // namespace velkaran::ui
