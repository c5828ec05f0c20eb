// The computer seats of the window's game: a player for each, its clicks paced for people to see.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "game.h"
#include "policy.h"
#include "qt_view.h"

namespace velkaran::ui {

// Once the game is under way, a computer player sits at every seat the setup gave the computer.
// Whenever the game is idle (no token walking), the next event any of them wants is sent a pace
// after the window's last event, through the same path as a click: so people see its panel open,
// its square chosen, its option selected and OK pressed. When none of them has anything to do,
// nothing waits or polls: the next event the window sends asks them again. With no computer
// seated, no timer ever runs.
class ComputerSeats final : public QObject {
    Q_OBJECT
  public:
    using Send = std::function<bool(const Event&)>;
    ComputerSeats(Game& game, QtView& view, Send send, QObject* parent = nullptr);
    ~ComputerSeats() override;

    // After every event the window sent, taken or not.
    void after_event(const Event& e, bool taken);

    // Milliseconds between the window's last event and a computer's next one.
    void set_pace_ms(int ms);
    int pace_ms() const { return pace_ms_; }
    // Whether a computer's event is due: tests wait on this.
    bool waiting() const { return pacer_.isActive(); }
    // How many seats the computer plays in this game (0 until the game is under way).
    int seated() const;
    // Another player for a computer seat from now on, in place of the computer player: tests
    // script a seat's moves with it. Ignored for a seat the computer does not play.
    void use_policy(int seat, std::unique_ptr<ai::Policy> policy);

  private:
    void take_seats();
    void act();

    Game& game_;
    QtView& view_;
    Send send_;
    std::array<std::unique_ptr<ai::Policy>, max_players + 1> players_;
    ai::Seats seats_{};
    bool seats_taken_ = false;
    int seated_ = 0;
    int pace_ms_ = 500;
    QTimer pacer_;
};

} // namespace velkaran::ui
