// The benchmark's games: every seat played by the benchmark's player, click by click through apply.
#include "bench_player.h"

#include <optional>
#include <string>

#include "table.h"

namespace velkaran::bench {

namespace {

// No turn takes this many of its clicks; reaching it means the game cannot go on.
constexpr int click_guard = 2000;
constexpr int tick_guard = 100000;

} // namespace

BenchPlayer::BenchPlayer(Game& game, std::function<void()> tick, std::function<void()> after_click)
    : game_(game), tick_(std::move(tick)), after_click_(std::move(after_click)) {}

bool BenchPlayer::send(const Event& e) {
    const bool taken = game_.apply(e);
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
    else
        for (; s.timer_interval != 0 && i < tick_guard; ++i)
            game_.apply(tick);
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

HeadlessResult play_headless(std::uint64_t seed, int players, int turns) {
    NullView view;
    SeededRandom rng(seed);
    Game game(view, rng);
    BenchPlayer player(game);
    player.set_up(players);
    HeadlessResult result;
    result.turns = player.play(turns);
    result.standing_still = game.standing_still();
    result.state_hash = hash_state(game.state());
    return result;
}

namespace {

// FNV-1a over the values, one at a time: a plain digest that any change of a field alters.
class Digest {
  public:
    void add(long long v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xff;
            h_ *= 0x100000001b3ULL;
        }
    }
    void add(const std::string& text) {
        add(static_cast<long long>(text.size()));
        for (const char c : text)
            add(static_cast<long long>(c));
    }
    template <typename T, std::size_t N> void add(const std::array<T, N>& values) {
        for (const auto& v : values)
            add(v);
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

} // namespace

std::uint64_t hash_state(const GameState& s) {
    Digest d;
    d.add(s.t.Square_name);
    d.add(s.t.Price);
    d.add(s.t.House_price);
    d.add(s.t.Rent);
    d.add(s.t.Square_x);
    d.add(s.t.Square_y);
    d.add(s.t.Axis_table);
    d.add(s.Owner);
    d.add(s.Mortgage);
    d.add(s.Group);
    d.add(s.Buildings);
    d.add(s.Selectable);
    d.add(s.Position);
    d.add(s.Next_square);
    d.add(s.Token_x);
    d.add(s.Token_y);
    d.add(s.Cash);
    d.add(s.Capital);
    d.add(s.Debt);
    d.add(s.Exit_card);
    d.add(s.Jail_count);
    d.add(s.Bankrupt);
    for (long long v : {s.Players, s.Current, s.Rolls, s.Dice_sum, s.Direction, s.Axis, s.Game_on,
                        s.Dialog_player, s.Info_square})
        d.add(v);
    d.add(s.Deck1);
    d.add(s.Deck2);
    for (long long v : {s.timer_interval, s.chosen_square, s.selected_option})
        d.add(v);
    d.add(s.cifra_text);
    d.add(s.name_field);
    d.add(s.name);
    return d.value();
}

} // namespace velkaran::bench
