// The computer seats of the window's game: their players, their thinking beside the window, and
// the pace of their clicks.
#include "computer_seats.h"

#include <QtGlobal>
#include <algorithm>

#include "computer_player.h"
#include "random.h"
#include "table_digest.h"
#include "thinking_copy.h"

namespace velkaran::ui {

using Copy = ai::ThinkingCopy;

ComputerSeats::ComputerSeats(const Game& game, QtView& view, Send send, QObject* parent)
    : QObject(parent), game_(game), view_(view), send_(std::move(send)) {
    pacer_.setSingleShot(true);
    connect(&pacer_, &QTimer::timeout, this, [this] { act(); });
    factory_ = [](int, int level) { return table_player(level); };
    thinker_.setMaxThreadCount(1);
    thinker_.setExpiryTimeout(-1);
    // The face of a computer seat shows its robot at the seat's level.
    view_.set_computer_levels([this](int p) {
        if (p < 1 || p > max_players || game_.state().Computer[p] != 1) return 0;
        const int level = game_.state().Level[p];
        return level != 0 ? level : level_normal;
    });
}

std::unique_ptr<ai::Policy> ComputerSeats::table_player(int level) {
    // Beside people a computer's building, redeeming and offers wait for its own turn: on
    // another's turn it only pays, answers and buys an offered contract.
    auto player = std::make_unique<ai::ComputerPlayer>(level);
    player->business_on_own_turn_only(true);
    return player;
}

ComputerSeats::~ComputerSeats() {
    // A think under way uses the players: it ends before they go.
    thinker_.waitForDone();
    view_.set_computer_levels({});
}

void ComputerSeats::set_pace_ms(int ms) {
    pace_ms_ = std::max(0, ms);
    if (pacer_.isActive()) pacer_.start(pace_ms_);
}

int ComputerSeats::seated() const {
    return seated_;
}

bool ComputerSeats::idle() const {
    return game_.state().timer_interval == 0 && !game_.standing_still();
}

std::uint64_t ComputerSeats::table() const {
    return ai::public_digest(game_.state());
}

void ComputerSeats::after_event(const Event&, bool taken) {
    // A refused event changed nothing: whatever was due stays due, and nothing new is.
    if (!taken) return;
    ++version_;
    if (!seats_taken_) {
        if (game_.state().Game_on != 1) return;
        take_seats();
    }
    if (seated_ == 0) return;
    pacer_.stop();
    ready_.reset();
    // A walk's ticks come from the game's own timer; the tick that ends it asks again.
    if (!idle()) return;
    since_event_.start();
    think();
}

void ComputerSeats::use_policy(int seat, std::unique_ptr<ai::Policy> policy) {
    if (!seats_taken_ || seat < 1 || seat > max_players || !players_[seat]) return;
    thinker_.waitForDone();
    players_[seat] = std::move(policy);
    seats_[seat] = players_[seat].get();
    // Whatever the old player thought is not the new one's.
    if (thinking_ || ready_) {
        ready_.reset();
        pacer_.stop();
        think_again_ = true;
        if (!thinking_) think();
    }
}

// The seats are the setup's to give: once the game is under way they stay as they are.
void ComputerSeats::take_seats() {
    seats_taken_ = true;
    const GameState& s = game_.state();
    for (int p = 1; p <= s.Players; ++p) {
        if (s.Computer[p] != 1) continue;
        players_[p] = factory_(p, s.Level[p] != 0 ? s.Level[p] : level_normal);
        seats_[p] = players_[p].get();
        ++seated_;
        // The player panel's picture button shows the robot, like the setup panel did.
        view_.set_picture(Control::Slika_ID, p, {Control::Slika_ID, p});
    }
}

// Starts a think on a copy of the game as it stands; while one is under way, another follows it.
void ComputerSeats::think() {
    if (thinking_) {
        think_again_ = true;
        return;
    }
    think_again_ = false;
    thinking_ = true;
    auto copy = std::make_shared<Copy>(game_);
    const std::uint64_t version = version_;
    const std::uint64_t seen = table();
    const ai::Seats seats = seats_;
    thinker_.start([this, copy, version, seen, seats] {
        std::optional<Event> e = ai::next_event(copy->game.table(), seats);
        QMetaObject::invokeMethod(
            this, [this, version, seen, e] { thought(version, seen, e); }, Qt::QueuedConnection);
    });
}

// A think's answer, back on the window's thread.
void ComputerSeats::thought(std::uint64_t version, std::uint64_t seen, std::optional<Event> e) {
    thinking_ = false;
    const bool stale = think_again_ || version != version_ || seen != table();
    if (stale) {
        ++discarded_;
        think_again_ = false;
        if (idle()) think();
        return;
    }
    // Nothing to do: the next event the window takes asks again.
    if (!e) return;
    ready_ = e;
    ready_version_ = version;
    ready_table_ = seen;
    // The pace runs from the last event: a long think has used up part of it.
    const qint64 spent = since_event_.isValid() ? since_event_.elapsed() : 0;
    pacer_.start(static_cast<int>(std::max<qint64>(0, pace_ms_ - spent)));
}

void ComputerSeats::act() {
    if (!ready_) return;
    const Event e = *ready_;
    ready_.reset();
    // The game moved on without the window hearing of it (a test set the table): think again.
    if (ready_version_ != version_ || ready_table_ != table() || !idle()) {
        ++discarded_;
        if (idle()) think();
        return;
    }
    // A refused event would be asked for again and again: it stops the computers until a person
    // acts, and says so, for it is a fault of the computer player.
    ++sent_;
    if (!send_(e)) qWarning("a computer's event was refused: %s", to_line(e).c_str());
}

} // namespace velkaran::ui
