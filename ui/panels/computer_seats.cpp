// The computer seats of the window's game: their players, and the pace of their clicks.
#include "computer_seats.h"

#include <QtGlobal>
#include <algorithm>

namespace velkaran::ui {

ComputerSeats::ComputerSeats(Game& game, QtView& view, Send send, QObject* parent)
    : QObject(parent), game_(game), view_(view), send_(std::move(send)) {
    pacer_.setSingleShot(true);
    connect(&pacer_, &QTimer::timeout, this, [this] { act(); });
    view_.set_computer_seats(
        [this](int p) { return p >= 1 && p <= max_players && game_.state().Computer[p] == 1; });
}

ComputerSeats::~ComputerSeats() {
    view_.set_computer_seats({});
}

void ComputerSeats::set_pace_ms(int ms) {
    pace_ms_ = std::max(0, ms);
    if (pacer_.isActive()) pacer_.start(pace_ms_);
}

int ComputerSeats::seated() const {
    return seated_;
}

void ComputerSeats::after_event(const Event&, bool taken) {
    // A refused event changed nothing: whatever was due stays due, and nothing new is.
    if (!taken) return;
    if (!seats_taken_) {
        if (game_.state().Game_on != 1) return;
        take_seats();
    }
    if (seated_ == 0) return;
    // A walk's ticks come from the game's own timer; the tick that ends it asks again.
    if (game_.state().timer_interval != 0 || game_.standing_still()) {
        pacer_.stop();
        return;
    }
    pacer_.start(pace_ms_);
}

void ComputerSeats::use_policy(int seat, std::unique_ptr<ai::Policy> policy) {
    if (!seats_taken_ || seat < 1 || seat > max_players || !players_[seat]) return;
    players_[seat] = std::move(policy);
    seats_[seat] = players_[seat].get();
}

// The seats are the setup's to give: once the game is under way they stay as they are.
void ComputerSeats::take_seats() {
    seats_taken_ = true;
    const GameState& s = game_.state();
    for (int p = 1; p <= s.Players; ++p) {
        if (s.Computer[p] != 1) continue;
        players_[p] = ai::make_policy("computer");
        seats_[p] = players_[p].get();
        ++seated_;
        // The player panel's picture button shows the robot, like the setup panel did.
        view_.set_picture(Control::Slika_ID, p, {Control::Slika_ID, p});
    }
}

void ComputerSeats::act() {
    if (game_.state().timer_interval != 0 || game_.standing_still()) return;
    const std::optional<Event> e = ai::next_event(game_, seats_);
    if (!e) return;
    // A refused event would be asked for again and again: it stops the computers until a person
    // acts, and says so, for it is a fault of the computer player.
    if (!send_(*e)) qWarning("a computer's event was refused: %s", to_line(*e).c_str());
}

} // namespace velkaran::ui
