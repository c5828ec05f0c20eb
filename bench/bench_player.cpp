// The benchmark's player: every move is a click the window could deliver, sent through apply.
#include "bench_player.h"

#include <algorithm>
#include <span>
#include <string>

#include "rent.h"

namespace velkaran::bench {

namespace {

// A player keeps this much cash when buying or building, so that rent rarely turns into debt.
constexpr Amount reserve = 150;
// No game needs this many actions for one turn; reaching it means the player cannot go on.
constexpr int action_guard = 200;
constexpr int tick_guard = 100000;

} // namespace

BenchPlayer::BenchPlayer(Game& game, std::function<void()> tick, std::function<void()> after_click)
    : PanelClicks(game), game_(game), tick_(std::move(tick)), after_click_(std::move(after_click)) {
}

bool BenchPlayer::send(const Event& e) {
    const bool taken = game_.apply(e);
    if (after_click_) after_click_();
    return taken;
}

void BenchPlayer::set_up(int players) {
    click(EventKind::Odabir, players);
    click(EventKind::Pocetak);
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

int BenchPlayer::play(int turns) {
    const GameState& s = game_.state();
    int passed = 0;
    int idle_steps = 0;
    while (passed < turns && !game_.standing_still() && idle_steps < action_guard) {
        const int before = s.Current;
        const bool acted = step();
        if (s.Current != before) {
            ++passed;
            idle_steps = 0;
        } else {
            idle_steps = acted ? idle_steps + 1 : action_guard;
        }
    }
    return passed;
}

// One action: whatever blocks the game first (debts, the jail), else a roll, else "Next".
bool BenchPlayer::step() {
    const GameState& s = game_.state();
    if (game_.Debts_outstanding() > 0) {
        for (int d = 1; d <= s.Players; ++d)
            if (s.Bankrupt[d] == 0 && game_.Debt_total(d) > 0) return settle(d);
        return false; // only bankrupt players owe: nothing a player can do
    }
    const int p = s.Current;
    if (s.Bankrupt[p] == 0 && s.Jail_count[p] == jail_tries_spent &&
        !game_.can_click(Control::Baci_kocke, 0))
        return leave_jail(p);
    if (click(EventKind::Baci_kocke)) {
        walk();
        if (s.Bankrupt[p] == 0 && game_.Debts_outstanding() == 0) {
            buy_offered(p);
            build_one(p);
        }
        return true;
    }
    return click(EventKind::Slijedeci);
}

// Objects first, from the most built city, then mortgages; false when nothing is left to sell.
bool BenchPlayer::sell_something(int p) {
    const GameState& s = game_.state();
    for (int level = 5; level >= 1; --level)
        for (int q = 1; q <= square_count; ++q)
            if (s.Owner[q] == p && s.Buildings[q] == level && on(p, q, option_sell_object))
                return true;
    for (int q = 1; q <= square_count; ++q)
        if (s.Owner[q] == p && s.Mortgage[q] == 0 && on(p, q, option_mortgage)) return true;
    return false;
}

bool BenchPlayer::settle(int debtor) {
    // Every transaction settles the debtor's debts it can; when nothing is left, bankruptcy.
    if (sell_something(debtor)) return true;
    return reopen(debtor) && transact(option_bankruptcy);
}

bool BenchPlayer::leave_jail(int p) {
    const GameState& s = game_.state();
    while (s.Exit_card[p] == 0 && s.Cash[p] < 50)
        if (!sell_something(p)) break;
    if (!reopen(p)) return false;
    if (!transact(option_leave_jail) && !transact(option_bankruptcy)) return false;
    walk();
    return true;
}

void BenchPlayer::buy_offered(int p) {
    const GameState& s = game_.state();
    const int q = s.Position[p];
    if (s.Owner[q] != offered || s.Cash[p] < s.t.Price[q] + reserve) return;
    on(p, q, option_buy);
}

// One house on the first city of a whole country where the business panel allows it.
void BenchPlayer::build_one(int p) {
    const GameState& s = game_.state();
    for (const Country& c : countries()) {
        if (c.size == 0 || !holds_country(s, c.squares[0], p)) continue;
        const auto cities = std::span(c.squares).first(c.size);
        if (std::any_of(cities.begin(), cities.end(), [&](int q) { return s.Mortgage[q] != 0; }))
            continue;
        for (int q : cities) {
            if (s.Cash[p] < s.t.House_price[q] * 5 + reserve) continue;
            if (on(p, q, option_build)) return;
        }
    }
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
