// The arena: seeded games between policies, played through Game::apply, and their outcome.
#include "arena.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "computer_player.h"
#include "game.h"
#include "player_names.h"
#include "policy.h"

namespace velkaran::arena {

namespace {

// A game in which nothing passes the turn for this many events has stalled.
constexpr long long stall_events = 200000;

// Times the decisions of the policy it wraps.
class Timed final : public ai::Policy {
  public:
    // result_ is a reference, so the result must outlive the wrapper; in play_game the result is
    // declared before the policies that own the wrappers.
    Timed(std::unique_ptr<ai::Policy> inner, GameResult& result)
        : inner_(std::move(inner)), result_(result) {}
    std::optional<Event> next(const Table& table, int seat) override {
        // A steady clock, so a change of the wall clock during a decision cannot bend its time.
        const auto t0 = std::chrono::steady_clock::now();
        auto e = inner_->next(table, seat);
        const auto t1 = std::chrono::steady_clock::now();
        ++result_.decisions;
        // One entry per decision, in microseconds; run later sorts all of them for the median and
        // the 99th percentile.
        result_.decision_us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        return e;
    }

  private:
    std::unique_ptr<ai::Policy> inner_;
    GameResult& result_;
};

// The highest capital among players not bankrupt; a tie keeps the lower seat because the
// comparison is strict, and 0 comes back when every player is bankrupt.
int winner_by_capital(const GameState& s) {
    int best = 0;
    for (int p = 1; p <= s.Players; ++p)
        if (s.Bankrupt[p] == 0 && (best == 0 || s.Capital[p] > s.Capital[best])) best = p;
    return best;
}

} // namespace

GameResult play_game(std::uint64_t seed, const std::vector<std::string>& policies, int max_rounds,
                     bool time_decisions, bool own_turn_only, Watch* watch) {
    GameResult result;
    NullView view;
    SeededRandom rng(seed);
    Game game(view, rng);
    const int n = static_cast<int>(policies.size());
    std::vector<std::unique_ptr<ai::Policy>> owned;
    ai::Seats seats{};
    for (int p = 1; p <= n; ++p) {
        // Each seat's policy has its own seed: seed 10 gives seat 2 the seed 72.
        auto policy = players::make_policy(policies[p - 1], seed * 7 + p);
        // A name that make_policy refuses ends the game before it starts, with the empty result
        // and winner 0.
        if (!policy) return result;
        if (auto* computer = dynamic_cast<ai::ComputerPlayer*>(policy.get()))
            computer->business_on_own_turn_only(own_turn_only);
        // The wrapping comes after the dynamic_cast above, since the cast would not find the
        // computer player through a Timed wrapper; only hard-level seats are timed.
        if (time_decisions && players::computer_level(policies[p - 1]) == level_hard)
            policy = std::make_unique<Timed>(std::move(policy), result);
        // seats holds plain pointers; owned keeps the policies alive until the function returns.
        seats[p] = policy.get();
        owned.push_back(std::move(policy));
    }

    // Setup goes in this order: an Odabir event carrying the player count, each computer seat's
    // level events, then Pocetak.
    game.apply({EventKind::Odabir, n});
    // Every seat a computer seat but those of the players who play people; the computer
    // player's seats at their level.
    for (int p = 1; p <= n; ++p) {
        if (seats[p]->plays_a_person()) continue;
        const int level = players::computer_level(policies[p - 1]);
        // A hard seat gets three Razina events, an easy one one; any other level gets none and a
        // Slicica event instead.
        const int clicks = level == level_hard ? 3 : level == level_easy ? 1 : 0;
        if (clicks == 0) game.apply({EventKind::Slicica, p});
        for (int i = 0; i < clicks; ++i)
            game.apply({EventKind::Razina, p});
    }
    game.apply({EventKind::Pocetak});

    const GameState& s = game.state();
    const Event tick{EventKind::Timer1};
    long long since_turn = 0;
    int rounds = 0;
    while (!game.standing_still() && rounds < max_rounds) {
        // While a timer runs, only ticks are applied and no seat is asked for an event.
        if (s.timer_interval != 0) {
            game.apply(tick);
            continue;
        }
        const auto e = ai::next_event(game.table(), seats);
        // No event from any seat, or more than stall_events events without the turn passing, ends
        // the game as stalled.
        if (!e || ++since_turn > stall_events) {
            result.stalled = true;
            break;
        }
        const int before = s.Current;
        if (watch) watch->before(game, *e);
        // A refused event is counted and still counts toward the stall.
        if (!game.apply(*e)) ++result.refused;
        if (s.Current != before) {
            since_turn = 0;
            // A round is counted each time the turn goes back to a lower seat, as from seat 4 to
            // seat 1.
            if (s.Current < before) ++rounds;
        }
    }
    if (watch) watch->over(game);
    result.rounds = rounds;
    result.finished = game.standing_still();
    result.winner = winner_by_capital(s);
    return result;
}

std::uint64_t game_seed(std::uint64_t seed, int g) {
    // Game g's seed depends only on the run's seed and g, so the same g always gives the same game
    // whatever the jobs or the start.
    return seed + static_cast<std::uint64_t>(g) * 0x9E3779B97F4A7C15ULL;
}

std::vector<std::string> seating(const std::vector<std::string>& seats, int g) {
    // The seats rotate, so that no policy keeps the first move.
    const int n = static_cast<int>(seats.size());
    std::vector<std::string> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = seats[(i + g) % n];
    return order;
}

void for_each_game(int games, int jobs, const std::function<void(int k)>& play) {
    // next++ hands each k to exactly one worker; a worker stops at the first k not below games.
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int k = next++; k < games; k = next++)
            play(k);
    };
    std::vector<std::thread> threads;
    // The thread count is clamped to at least 1 and at most the number of games; with 0 games the
    // one thread finds nothing to play.
    for (int j = 0; j < std::clamp(jobs, 1, std::max(1, games)); ++j)
        threads.emplace_back(worker);
    for (auto& t : threads)
        t.join();
}

Totals run(const std::vector<std::string>& seats, int games, std::uint64_t seed, int jobs,
           int max_rounds, bool own_turn_only, int from) {
    Totals totals;
    for (const auto& name : seats)
        if (std::find(totals.names.begin(), totals.names.end(), name) == totals.names.end())
            totals.names.push_back(name);
    totals.won.assign(totals.names.size(), 0);
    totals.played.assign(totals.names.size(), 0);
    const int n = static_cast<int>(seats.size());
    auto policy_index = [&](const std::string& name) {
        return std::find(totals.names.begin(), totals.names.end(), name) - totals.names.begin();
    };

    std::mutex lock;
    std::vector<double> times;
    for_each_game(games, jobs, [&](int k) {
        // The game's place in the whole series, not in this run, picks its seed and seating, so
        // runs started with from add up.
        const int g = from + k;
        const std::vector<std::string> order = seating(seats, g);
        GameResult r = play_game(game_seed(seed, g), order, max_rounds, true, own_turn_only);
        // play runs on several threads at once, so every total and the times are written under the
        // one lock.
        std::lock_guard<std::mutex> hold(lock);
        ++totals.games;
        totals.unfinished += r.finished ? 0 : 1;
        totals.stalled += r.stalled ? 1 : 0;
        totals.refused += r.refused;
        totals.decisions += r.decisions;
        for (int i = 0; i < n; ++i)
            ++totals.played[policy_index(order[i])];
        // r.winner is a 1-based seat, so order[r.winner - 1] names its policy; winner 0 counts no
        // win.
        if (r.winner >= 1) ++totals.won[policy_index(order[r.winner - 1])];
        times.insert(times.end(), r.decision_us.begin(), r.decision_us.end());
    });
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        // The upper middle: of 4 times the one at index 2.
        totals.median_us = times[times.size() / 2];
        // Of 50 times the 99th percentile is index 49, of 1000 index 990.
        totals.p99_us = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    }
    return totals;
}

std::string report(const Totals& t) {
    std::string out;
    char line[256];
    for (std::size_t i = 0; i < t.names.size(); ++i) {
        const double n = static_cast<double>(t.played[i]);
        const double rate = n > 0 ? t.won[i] / n : 0;
        // Half the width of the 95% normal interval: 30 wins of 100 give rate 0.3 and 1.96 *
        // sqrt(0.21 / 100), shown as 30.0% ± 9.0%.
        const double ci = n > 0 ? 1.96 * std::sqrt(rate * (1 - rate) / n) : 0;
        std::snprintf(line, sizeof line, "seat: %s %lld/%lld = %.1f%% \u00b1 %.1f%%\n",
                      t.names[i].c_str(), t.won[i], t.played[i], 100 * rate, 100 * ci);
        out += line;
    }
    std::snprintf(line, sizeof line,
                  "arena: %lld games, %lld unfinished, %lld refused, %lld decisions, median %.1f "
                  "us, p99 %.1f us\n",
                  t.games, t.unfinished, t.refused, t.decisions, t.median_us, t.p99_us);
    out += line;
    if (t.stalled > 0) {
        std::snprintf(line, sizeof line, "arena: %lld games stalled\n", t.stalled);
        out += line;
    }
    return out;
}

// Pieces between commas are kept even when empty: ",a" gives "" and "a", while a trailing comma
// adds nothing and empty text gives no names.
std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const auto comma = text.find(',');
        parts.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return parts;
}

} // namespace velkaran::arena
