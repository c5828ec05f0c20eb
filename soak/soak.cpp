// The soak's games: random games played with the checks after every event, and their replays.
#include "soak.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "checks.h"
#include "random_player.h"

namespace velkaran::soak {

std::uint64_t game_seed(std::uint64_t run_seed, std::uint64_t index) {
    return split_mix(run_seed * 0x100000001b3ULL + index);
}

namespace {

// The whole of both games once more where the run stops: every item of every log, which the
// checks after each event compare only as they grow.
void compare_whole(const Table& table, Outcome& out) {
    if (!table.copy || out.differed) return;
    for (const auto& d : game_differences(table.game, table.copy->game)) {
        out.differed = true;
        out.violations.push_back("at the end, the game saved after event " +
                                 std::to_string(out.saved_after) + " and opened differs: " + d);
    }
}

Outcome play(Table& table, std::uint64_t seed, const Options& options) {
    Chooser chooser(seed);
    const Style style(chooser);
    std::deque<Event> plan;
    Outcome out;
    out.seed = seed;
    const GameState& s = table.game.state();
    int last_current = s.Current;
    int last_bankrupt = 0;
    int since_pass = 0;
    int offer_waits = 0;
    while (static_cast<int>(out.events.size()) < options.max_events) {
        std::optional<Event> computer;
        if (table.computers_seated() && chooser.chance(style.computer_pace))
            computer = ai::next_event(table.game.table(), table.seats);
        if (!step(table, computer ? *computer : next_event(table.game, chooser, style, plan), out))
            return out;
        if (computer) ++out.computer_events;
        const EventKind kind = out.events.back().kind;
        if (table.taken && (kind == EventKind::Ponuda_da || kind == EventKind::Ponuda_ne))
            ++out.answers;
        if (computer && !table.taken)
            out.violations.push_back("event " + std::to_string(out.events.size() - 1) +
                                     ": the computer's " + to_line(*computer) + " was refused");
        offer_waits = table.game.offer_waiting() ? offer_waits + 1 : 0;
        if (offer_waits > 500)
            out.violations.push_back("an offer waited 500 events for its answer");
        if (!out.violations.empty()) return out;
        int bankrupt = 0;
        for (int p = 1; p <= s.Players; ++p)
            bankrupt += s.Bankrupt[p];
        out.bankruptcies = bankrupt;
        if (bankrupt != last_bankrupt || s.Current != last_current) {
            if (s.Current != last_current) ++out.turns;
            last_current = s.Current;
            last_bankrupt = bankrupt;
            since_pass = 0;
        }
        if (table.game.standing_still() && !out.ended) {
            // Stale clicks after the end: a standing game must refuse them or take them soundly.
            // A game that ended before its moment to be saved is saved now.
            out.ended = true;
            if (!table.copy && !save_and_open(table, out)) return out;
            const std::size_t after = out.events.size() + 300;
            while (out.events.size() < after) {
                const Event e = chooser.chance(0.5) ? chooser.any_event()
                                                    : next_event(table.game, chooser, style, plan);
                if (!step(table, e, out)) return out;
            }
            compare_whole(table, out);
            return out;
        }
        if (s.Game_on == 1 && ++since_pass >= options.stuck_stretch) {
            if (!turn_can_pass(table.game, table.rng)) {
                out.stuck = true;
                return out;
            }
            since_pass = 0;
        }
    }
    compare_whole(table, out);
    // A game left running must still be able to go on.
    if (s.Game_on == 1) out.stuck = !turn_can_pass(table.game, table.rng);
    return out;
}

Outcome replay(Table& table, std::uint64_t seed, const std::vector<Event>& events,
               bool check_stuck) {
    Outcome out;
    out.seed = seed;
    for (const Event& e : events)
        if (!step(table, e, out)) return out;
    if (!table.copy && table.save_from == static_cast<int>(events.size()) &&
        !save_and_open(table, out))
        return out;
    compare_whole(table, out);
    out.ended = table.game.standing_still();
    if (check_stuck && !out.ended && table.game.state().Game_on == 1)
        out.stuck = !turn_can_pass(table.game, table.rng);
    return out;
}

} // namespace

Outcome play_random_game(std::uint64_t seed, const Options& options) {
    Table table(seed);
    // The moment to save at, drawn apart from the game's own choices, so that a game plays the
    // same clicks with the save as without it: from a random event on, the first moment of a
    // kind drawn at random (a walk, an offer, debts, a business panel, ...), for the rare ones
    // would seldom come at a random event alone; failing that, a few hundred events later; and a
    // game that ends sooner is saved as it ends.
    const std::uint64_t draw = split_mix(seed ^ 0x5a7edULL);
    const auto events = static_cast<std::uint64_t>(std::max(2, options.max_events));
    table.save_from = static_cast<int>(draw % (events / 2));
    table.save_wanted = static_cast<SaveMoment>((draw >> 32) % static_cast<int>(SaveMoment::count_));
    table.save_patience = options.max_events / 4;
    Outcome out = play(table, seed, options);
    out.fingerprint = fingerprint(table.game);
    return out;
}

Outcome replay_game(std::uint64_t seed, const std::vector<Event>& events, bool check_stuck,
                    int save_at) {
    Table table(seed);
    table.save_from = save_at;
    Outcome out = replay(table, seed, events, check_stuck);
    out.fingerprint = fingerprint(table.game);
    return out;
}

} // namespace velkaran::soak
