// The computers' pace: how long a computer seat waits before its next click, chosen by the
// players with a key (Ctrl+P) or a small button on the board; both go round the paces.
#pragma once

#include <QObject>
#include <functional>

#include "game.h"

class QPushButton;
class QWidget;

namespace velkaran::ui {

// Slow, normal (the computers' own half second) and fast; instant once no person is left in the
// game, when nobody needs to follow the clicks: then the computers click at once and the tokens
// walk as fast as the window can draw them. The control shows only in a game a computer plays.
class Pace final : public QObject {
    Q_OBJECT
  public:
    enum Speed { Slow, Normal, Fast, Instant };
    // `apply(ms, walk_ms)`: the wait before a computer's click, and the interval of a walk's
    // ticks (0: the game's own). `say`: a line for the message bar.
    using Apply = std::function<void(int click_ms, int walk_ms)>;
    using Say = std::function<void(const QString&)>;
    Pace(QWidget* board, const Game& game, Apply apply, Say say);

    Speed speed() const { return speed_; }
    // Sets the pace (instant only when no person is left) and says so, unless `say` is false (a
    // game taken up again at the pace it was left at).
    void set(Speed s, bool say = true);
    // The key: the next pace, round to slow again.
    void next();
    // After every event: the control shows in a game with a computer, and instant falls back to
    // fast when it no longer applies (a new game with a person).
    void after_event();
    // Applies the pace again, e.g. to new computer seats.
    void reapply();
    bool instant_allowed() const;
    QPushButton* control() const { return control_; }
    static int click_ms(Speed s);
    static QString word(Speed s);

  signals:
    // A player went on to the next pace, by the key or the control (never a pace the game set).
    void chosen(Speed s);

  private:
    const Game& game_;
    Apply apply_;
    Say say_;
    Speed speed_ = Normal;
    QPushButton* control_ = nullptr;
    void show_speed();
};

} // namespace velkaran::ui
