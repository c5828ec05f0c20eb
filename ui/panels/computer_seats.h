// The computer seats of the window's game: a player for each, its clicks paced for people to see,
// its thinking done beside the window so that the window never stops.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game.h"
#include "policy.h"
#include "qt_view.h"

namespace velkaran::ui {

// Once the game is under way, a computer player of the seat's level sits at every seat the setup
// gave the computer; on another's turn it only pays, answers offers and buys an offered
// contract, and does the rest of its business on its own turn. Whenever the game is idle (no token
// walking), the computers think about their next event on a copy of the game, on a thread of their
// own: the window goes on drawing and taking clicks meanwhile. The event they want is sent a pace
// after the window's last event, through the same path as a click, so people see its panel open,
// its square chosen, its option selected and OK pressed; a think longer than the pace is sent as
// soon as it is done. An event thought out on a game that has moved on since (any event the window
// took, or any change of what the table sees) is thrown away, and the computers think again on the
// game as it stands. When none of them has anything to do, nothing waits or polls: the next event
// the window sends asks them again. With no computer seated, no timer runs and no thread starts.
class ComputerSeats final : public QObject {
    Q_OBJECT
  public:
    using Send = std::function<bool(const Event&)>;
    // The player for a computer seat of a level (level_easy, level_normal, level_hard).
    using PolicyFactory = std::function<std::unique_ptr<ai::Policy>(int seat, int level)>;
    ComputerSeats(const Game& game, QtView& view, Send send, QObject* parent = nullptr);
    ~ComputerSeats() override;

    // The player the window seats at a computer's seat of a level: the computer player, its
    // building, redeeming and offers on its own turn only, as beside people.
    static std::unique_ptr<ai::Policy> table_player(int level);

    // After every event the window sent, taken or not.
    void after_event(const Event& e, bool taken);

    // Milliseconds between the window's last event and a computer's next one.
    void set_pace_ms(int ms);
    int pace_ms() const { return pace_ms_; }
    // Whether a computer's event is due or being thought out: tests wait on this.
    bool waiting() const { return pacer_.isActive() || thinking_; }
    // Whether the computers are thinking now: what wakes the window next is their answer.
    bool thinking() const { return thinking_; }
    // How many seats the computer plays in this game (0 until the game is under way).
    int seated() const;
    // The players of the computer seats from the start of the next game; by default the
    // computer player at the seat's level, its building, redeeming and offers on its own turn
    // only. Tests seat scripted or slow players with it.
    void set_policy_factory(PolicyFactory factory) { factory_ = std::move(factory); }
    // Another player for a computer seat from now on, in place of the computer player: tests
    // script a seat's moves with it. Ignored for a seat the computer does not play. Waits for a
    // think under way, whose answer is thrown away.
    void use_policy(int seat, std::unique_ptr<ai::Policy> policy);
    // Thinks whose answer was thrown away because the game had moved on.
    int thoughts_discarded() const { return discarded_; }
    // Events the computers sent in this game.
    int events_sent() const { return sent_; }

  private:
    void take_seats();
    void think();
    void thought(std::uint64_t version, std::uint64_t table, std::optional<Event> e);
    void act();
    bool idle() const;
    std::uint64_t table() const;

    const Game& game_;
    QtView& view_;
    Send send_;
    PolicyFactory factory_;
    std::array<std::unique_ptr<ai::Policy>, max_players + 1> players_;
    ai::Seats seats_{};
    bool seats_taken_ = false;
    int seated_ = 0;
    int pace_ms_ = 500;
    QTimer pacer_;
    // Events the window took: a think on an older game is stale.
    std::uint64_t version_ = 0;
    // The thread the computers think on, one think at a time.
    QThreadPool thinker_;
    bool thinking_ = false;
    // A newer game is waiting to be thought about once the think under way is done.
    bool think_again_ = false;
    std::optional<Event> ready_;
    std::uint64_t ready_version_ = 0;
    std::uint64_t ready_table_ = 0;
    QElapsedTimer since_event_;
    int discarded_ = 0;
    int sent_ = 0;
};

} // namespace velkaran::ui
