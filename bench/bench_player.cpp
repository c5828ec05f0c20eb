// The benchmark's games: every seat played by the benchmark's player, click by click through apply.
#include "bench_player.h"

#include <optional>
#include <string>

#include "state_fields.h"
#include "table.h"

namespace velkaran::bench {

namespace {

// No turn takes this many of its clicks; reaching it means the game cannot go on.
constexpr int click_guard = 2000;
constexpr int tick_guard = 100000;

} // namespace

BenchPlayer::BenchPlayer(Game& game, std::function<void()> tick, std::function<void()> after_click)
    : game_(game), applies_to_(&game), tick_(std::move(tick)),
      after_click_(std::move(after_click)) {}

BenchPlayer::BenchPlayer(const Game& game, std::function<bool(const Event&)> send,
                         std::function<void()> tick, std::function<void()> after_click)
    : game_(game), send_(std::move(send)), tick_(std::move(tick)),
      after_click_(std::move(after_click)) {}

bool BenchPlayer::send(const Event& e) {
    const bool taken = applies_to_ ? applies_to_->apply(e) : send_(e);
    if (after_click_) after_click_();
    return taken;
}

void BenchPlayer::set_up(int players) {
    send({EventKind::Odabir, players});
    send({EventKind::Pocetak});
}

void BenchPlayer::walk() {
    const GameState& s = game_.state();
    const Event tick{EventKind::Timer1}; // built once: a walk is dozens of ticks
    int i = 0;
    if (tick_)
        for (; s.timer_interval != 0 && i < tick_guard; ++i)
            tick_();
    else if (applies_to_)
        for (; s.timer_interval != 0 && i < tick_guard; ++i)
            applies_to_->apply(tick);
    else
        for (; s.timer_interval != 0 && i < tick_guard; ++i)
            send_(tick);
    ticks_ += i;
}

std::optional<Event> BenchPlayer::from_debtor(int& seat) {
    const GameState& s = game_.state();
    for (seat = 1; seat <= s.Players; ++seat)
        if (s.Bankrupt[seat] == 0 && game_.Debt_total(seat) > 0)
            return seats_[seat].next(game_.table(), seat);
    return std::nullopt;
}

int BenchPlayer::play(int turns) {
    const GameState& s = game_.state();
    const Table table = game_.table();
    int passed = 0;
    int clicks = 0;
    while (passed < turns && !game_.standing_still() && clicks < click_guard) {
        if (s.timer_interval != 0) {
            walk();
            continue;
        }
        // The player on turn, unless it waits for another player's debts.
        int seat = s.Current;
        std::optional<Event> e = seats_[seat].next(table, seat);
        if (!e) e = from_debtor(seat);
        if (!e) break;
        // A person's seat clicks as a person.
        if (s.Computer[seat] != 1) e->seat = 0;
        const int before = s.Current;
        if (!send(*e)) break;
        if (s.Current != before) {
            ++passed;
            clicks = 0;
        } else {
            ++clicks;
        }
    }
    return passed;
}

HeadlessResult play_headless(std::uint64_t seed, int players, int turns, bool digest) {
    NullView view;
    SeededRandom rng(seed);
    Game game(view, rng);
    BenchPlayer player(game);
    player.set_up(players);
    HeadlessResult result;
    result.turns = player.play(turns);
    result.standing_still = game.standing_still();
    if (digest) result.state_hash = hash_game(game);
    return result;
}

std::uint64_t hash_game(const Game& g) {
    return game_digest(g);
}

} // namespace velkaran::bench
