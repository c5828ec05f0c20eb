// The soak's checks after every event: refused events leave no trace, offers move only what was
// accepted, the invariants hold and the record only grows.
#include "checks.h"

#include <array>
#include <exception>
#include <string>

#include "invariants.h"
#include "player_names.h"
#include "state_fields.h"

namespace velkaran::soak {

// A hash of everything a game changes as it runs (the fixed tables left out), through the one
// list of the state's fields.
std::uint64_t fingerprint(const GameState& s) {
    return state_fingerprint(s);
}
std::uint64_t fingerprint(const Game& g) {
    return game_fingerprint(g);
}

const char* moment_name(SaveMoment m) {
    static constexpr std::array<const char*, static_cast<int>(SaveMoment::count_)> names{
        "setup", "calm", "walk", "offer", "debts", "business panel", "ended"};
    return names.at(static_cast<std::size_t>(m));
}

namespace {

// Whether the event would reach the game now: its control can be clicked (or the timer runs),
// and whoever sends it may act so; a computer's answer to an offer needs no button.
bool reaches_game(const Game& game, const Event& e) {
    // Indexed by the event's kind; "New game" has no control of its own (a button of the result and
    // Ctrl+N), which the window offers a person whenever a game is on.
    static constexpr std::array<Control, 18> control_of{
        Control::Odabir,    Control::Ime_ID,     Control::Pocetak,  Control::Baci_kocke,
        Control::Slijedeci, Control::Picture2,   Control::Slika_ID, Control::Zastava,
        Control::Nezastava, Control::Vlasnik,    Control::Posao_op, Control::Cifra,
        Control::Cifra,     Control::Prihvati_p, Control::Slicica,  Control::Ponuda_da,
        Control::Ponuda_ne, Control::Slicica,
    };
    if (e.kind == EventKind::Timer1) return game.state().timer_interval != 0;
    if (e.kind == EventKind::Nova_igra) return e.seat == 0 && game.state().Game_on == 1;
    if (!game.may_act(e)) return false;
    if (e.kind == EventKind::Ponuda_da || e.kind == EventKind::Ponuda_ne ||
        e.kind == EventKind::Ponuda_cijena)
        return true;
    if (e.kind == EventKind::Ponuda_trazi) return game.can_click(Control::Ponuda_trazi, 0);
    // A single control has no index: whatever index the event carries is not looked at.
    const Control c = control_of.at(static_cast<std::size_t>(e.kind));
    const bool indexed = c == Control::Odabir || c == Control::Ime_ID || c == Control::Slika_ID ||
                         c == Control::Zastava || c == Control::Nezastava ||
                         c == Control::Vlasnik || c == Control::Posao_op || c == Control::Slicica;
    return game.can_click(c, indexed ? e.index : 0);
}

// The money and the contracts of a game: what an offer may move, and a refusal may not.
std::uint64_t economy(const GameState& s) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    auto mix_all = [&h](const auto& values) {
        for (const auto& v : values)
            h = (h ^ static_cast<std::uint64_t>(v)) * 0x100000001b3ULL;
    };
    for (const auto* a : {&s.Owner, &s.Mortgage, &s.Buildings})
        mix_all(*a);
    mix_all(s.Cash);
    mix_all(s.Capital);
    for (const auto& row : s.Debt)
        mix_all(row);
    return h;
}

// What an event did to offers and contracts between computers and people.
void check_offers(const GameState& before, const Event& e, bool taken, const GameState& after,
                  const std::string& at, Outcome& out) {
    if (taken && e.kind == EventKind::Ponuda_ne && economy(before) != economy(after))
        out.violations.push_back(at + "a declined offer changed the money or the contracts");
    for (int q = 1; q <= square_count; ++q) {
        const int from = before.Owner[q];
        const int to = after.Owner[q];
        if (from == to || from < 1 || from > max_players || to < 1 || to > max_players) continue;
        if (before.Computer[from] == 1 || after.Computer[to] != 1) continue;
        // The person sells with "Sell", or asked a price that the computer pays.
        const bool asked = before.Offer_asked != 0 && e.seat == before.Offer_buyer;
        const bool accepted = taken && e.kind == EventKind::Ponuda_da &&
                              (e.seat == 0 || asked) &&
                              before.Offer_seller == from && before.Offer_square == q;
        if (!accepted)
            out.violations.push_back(at + "a computer took square " + std::to_string(q) +
                                     " from a person who did not accept");
    }
}

} // namespace

SaveMoment moment_of(const Game& game) {
    const GameState& s = game.state();
    if (game.standing_still()) return SaveMoment::ended;
    if (s.Game_on != 1) return SaveMoment::setup;
    if (s.timer_interval != 0) return SaveMoment::walk;
    if (game.offer_waiting()) return SaveMoment::offer;
    if (game.Debts_outstanding() > 0) return SaveMoment::debts;
    if (game.visible(Control::Posao_podloga, 0)) return SaveMoment::business;
    return SaveMoment::calm;
}

namespace {

// Where the copy differs from the original, told once.
bool alike(Table& table, const std::string& at, Outcome& out) {
    const auto differences = table.copy->alike.differences(table.game, table.copy->game);
    if (differences.empty()) return true;
    out.differed = true;
    std::string what = at + "the game saved after event " + std::to_string(out.saved_after) +
                       " and opened differs from it:";
    for (const auto& d : differences)
        what += " " + d + ";";
    out.violations.push_back(what);
    return false;
}

} // namespace

bool save_and_open(Table& table, Outcome& out) {
    out.saved_after = static_cast<int>(out.events.size());
    out.saved_moment = moment_of(table.game);
    const std::string at = "after event " + std::to_string(out.events.size()) + ": ";
    const std::string text = write_saved_game(table.log, table.game.state());
    NullView view;
    OpenedGame opened(view);
    if (const auto error = opened.open(text)) {
        out.differed = true;
        out.violations.push_back(at + "the game saved would not open (line " +
                                 std::to_string(error->line) + "): " + error->reason);
        return false;
    }
    if (!opened.game() || opened.place() != *table.rng.place()) {
        out.differed = true;
        out.violations.push_back(at + "the game saved opened with its generator elsewhere");
        return false;
    }
    table.copy = std::make_unique<Copy>(std::move(opened));
    return alike(table, at, out);
}

std::string_view Table::player_of(const GameState& s, int p) const {
    static constexpr std::array<std::string_view, 3> people{"keeper", "haggler", "flooder"};
    const std::uint64_t pick = split_mix(seed ^ (0xa5a5ULL * static_cast<std::uint64_t>(p)));
    if (pick % 3 == 0) return people[(pick / 3) % people.size()];
    return players::level_policy(s.Level[p]);
}

bool Table::computers_seated() {
    const GameState& s = game.state();
    // A new game goes back to the setup, where the seats may change: its players are made anew.
    if (s.Game_on != 1) {
        players.clear();
        seats = {};
    }
    if (s.Game_on != 1 || !game.any_computer()) return false;
    if (players.empty())
        for (int p = 1; p <= s.Players; ++p)
            if (s.Computer[p] == 1) {
                players.push_back(players::make_policy(player_of(s, p)));
                seats[p] = players.back().get();
            }
    return true;
}

// Applies one event and checks the state after it; false when the game may not go on. An event
// that does not reach the game must be refused and leave the game and its window untouched.
bool step(Table& table, const Event& e, Outcome& out) {
    if (!table.copy && table.save_from >= 0) {
        const int n = static_cast<int>(out.events.size());
        if (n >= table.save_from &&
            (n >= table.save_from + table.save_patience || !table.save_wanted ||
             moment_of(table.game) == *table.save_wanted) &&
            !save_and_open(table, out))
            return false;
    }
    const std::string at = "event " + std::to_string(out.events.size()) + ": ";
    out.events.push_back(e);
    const bool reaches = reaches_game(table.game, e);
    const std::uint64_t before = reaches ? 0 : fingerprint(table.game);
    const long long calls = table.view.calls;
    const bool seated = table.game.any_computer();
    if (seated) table.before = table.game.state();
    try {
        const bool taken = table.game.apply(e);
        table.taken = taken;
        if (taken) table.log.took(e, table.rng);
        // The copy takes the same event; it must answer alike.
        if (table.copy && table.copy->game.apply(e) != taken) {
            out.differed = true;
            out.violations.push_back(at + "the game opened from its save " +
                                     (taken ? "refused " : "took ") + to_line(e));
        }
        if (taken && e.kind == EventKind::Nova_igra) ++out.new_games;
        if (seated) check_offers(table.before, e, taken, table.game.state(), at, out);
        if (taken != reaches)
            out.violations.push_back(at + to_line(e) + (taken ? " taken" : " refused") +
                                     " although the window would " +
                                     (reaches ? "report it" : "not report it"));
        if (!taken && !reaches &&
            (fingerprint(table.game) != before || table.view.calls != calls))
            out.violations.push_back(at + "a refused " + to_line(e) + " changed the game");
    } catch (const std::exception& ex) {
        out.violations.push_back(at + "exception " + ex.what());
        return false;
    }
    for (const auto& line : check_invariants(table.game))
        out.violations.push_back(at + line);
    // The record only grows: every line it told stays as it was, and a refused event tells
    // nothing.
    const Record& record = table.game.state().record;
    // A new game starts a record of its own.
    if (table.taken && e.kind == EventKind::Nova_igra) table.told = Record{};
    if (!record.extends(table.told))
        out.violations.push_back(at + "the record lost or changed what it had told");
    else if (!table.taken && !reaches && record.lines.size() != table.told.lines.size())
        out.violations.push_back(at + "a refused " + to_line(e) + " added to the record");
    table.told = record;
    if (table.copy && out.violations.empty()) alike(table, at, out);
    return out.violations.empty();
}

} // namespace velkaran::soak
