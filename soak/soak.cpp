// The random player of the soak: event choice, the checks after every event, the stuck search.
#include "soak.h"

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <exception>
#include <istream>
#include <ostream>
#include <random>

#include "invariants.h"
#include "policy.h"

namespace velkaran::soak {

namespace {

std::uint64_t split_mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Names of 0 to 8 characters and a few longer ones, spaces, markup and Central European letters.
const std::array<const char*, 14> name_pool{
    "",         " ",         "Ana",     "  Ivo  ", "<b>x", "č",         "Čačić",
    "12345678", "123456789", "a b c d", "&amp;",   "\t\n", "ŽŽŽŽŽŽŽŽŽ", "<i>Marko</i>",
};

// Amounts pasted or dropped into the amount field.
const std::array<const char*, 16> paste_pool{
    "",           "abc",        "   ",
    " 12",        "1234567890", "123456789012345678901234567890",
    "2147483648", "4294967346", "99999999999",
    "č100",       "1 2 3",      "-50",
    "0",          " 0",         "12ab34",
    "\xff\xfe",
};

class Chooser {
  public:
    explicit Chooser(std::uint64_t seed) : engine_(split_mix(seed ^ 0x5eed5eed5eedULL)) {}
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return unit() < p; }

    std::string name() {
        if (chance(0.6)) return name_pool[below(static_cast<int>(name_pool.size()))];
        std::string text;
        const int length = below(10);
        for (int i = 0; i < length; ++i)
            text += static_cast<char>(32 + below(95));
        return text;
    }
    std::string pasted() {
        if (chance(0.7)) return paste_pool[below(static_cast<int>(paste_pool.size()))];
        std::string text;
        const int length = below(14);
        for (int i = 0; i < length; ++i)
            text += static_cast<char>(below(256));
        return text;
    }
    int key() {
        if (chance(0.05)) return chance(0.5) ? INT_MIN + below(3) : INT_MAX - below(3);
        if (chance(0.5)) return '0' + below(10);
        if (chance(0.2)) return 8;
        return below(256);
    }
    int any_index() {
        if (chance(0.05)) return chance(0.5) ? INT_MIN : INT_MAX;
        return below(50) - 4;
    }

    // Any event at all, whatever the state: most of these are refused.
    Event any_event() {
        Event e = any_event_of_a_person();
        // Now and then as if a computer sent it, for any seat or none.
        if (chance(0.15)) e.seat = below(9) - 1;
        return e;
    }
    Event any_event_of_a_person() {
        const auto kind = static_cast<EventKind>(below(18));
        switch (kind) {
        case EventKind::Ime_ID:
            return {kind, any_index(), name()};
        case EventKind::Cifra_key:
            return {kind, key()};
        case EventKind::Cifra_text:
            return {kind, any_index(), pasted()};
        default:
            return {kind, any_index()};
        }
    }

    std::mt19937_64 engine_;
};

// How one game's players behave, drawn once a game so that some games end quickly and others
// wander long among stray clicks.
struct Style {
    explicit Style(Chooser& c)
        : stray(0.02 + 0.15 * c.unit()), tick(0.8 + 0.19 * c.unit()),
          give_up(c.chance(0.3) ? 2 : 0.01), builder(c.chance(0.5) ? 8 : 2),
          purpose(0.5 * c.unit()), computers(c.chance(0.5) ? 3 : 0),
          computer_pace(0.3 + 0.6 * c.unit()) {}
    double stray;         // share of events of any kind with any index
    double tick;          // share of ticks while a token walks
    double give_up;       // weight of bankruptcy for a player who owes nothing
    double builder;       // weight of buying and building
    double purpose;       // chance that a calm moment starts an errand
    double computers;     // weight of switching a seat to the computer at setup
    double computer_pace; // chance that the computers act first when they have something to do
};

// A click that would reach the game now; texts and key codes are drawn only for the one chosen.
struct Candidate {
    EventKind kind;
    int index;
    double weight;
};

// The events that would reach the game now, weighted so that games progress to debts,
// bankruptcies and their end.
std::vector<Candidate> candidates(const Game& game, const Style& style) {
    const GameState& s = game.state();
    std::vector<Candidate> list;
    auto offer = [&](Control c, int index, EventKind kind, double weight) {
        if (weight > 0 && game.can_click(c, index) && game.may_act(Event{kind, index}))
            list.push_back({kind, index, weight});
    };
    for (int i = 2; i <= 6; ++i)
        offer(Control::Odabir, i, EventKind::Odabir, 2);
    for (int i = 1; i <= 6; ++i)
        offer(Control::Ime_ID, i, EventKind::Ime_ID, 1);
    for (int i = 1; i <= 6; ++i)
        offer(Control::Slicica, i, EventKind::Slicica, style.computers);
    for (int i = 1; i <= 6; ++i)
        offer(Control::Slicica, i, EventKind::Razina, style.computers);
    offer(Control::Pocetak, 0, EventKind::Pocetak, 2);
    if (s.Game_on == 0) return list;
    // A person asked to sell answers either way; nothing else moves meanwhile.
    offer(Control::Ponuda_da, 0, EventKind::Ponuda_da, 3);
    offer(Control::Ponuda_ne, 0, EventKind::Ponuda_ne, 3);
    // Or asks the computer buyer a price: a little more than it offered, or far more.
    if (s.Offer_buyer != 0)
        for (const Amount asked : {s.Offer_amount + 1, 2 * s.Offer_amount + 100})
            if (game.may_act(Event{EventKind::Ponuda_trazi, asked}))
                list.push_back({EventKind::Ponuda_trazi, asked, 1});

    const bool debts = game.Debts_outstanding() > 0;
    const int P = s.Dialog_player;
    const bool panel = game.visible(Control::Posao_podloga, 0);
    offer(Control::Baci_kocke, 0, EventKind::Baci_kocke, debts ? 1 : 8);
    offer(Control::Slijedeci, 0, EventKind::Slijedeci, debts ? 1 : 8);
    for (int p = 1; p <= max_players; ++p) {
        double w = p == s.Current ? style.builder / 2 : 0.5;
        if (debts && p <= s.Players && game.Debt_total(p) > 0) w = 12;
        if (p == s.Current && s.Jail_count[p] == 1) w = 12;
        offer(Control::Slika_ID, p, EventKind::Slika_ID, w);
    }
    for (int q = 1; q <= square_count; ++q) {
        double w = 0.1;
        if (panel && s.Selectable[q] == 1) {
            w = s.Owner[q] == P ? (debts ? 8 : 3) : 1.5;
            if (s.Owner[q] == offered) w = style.builder;
        }
        offer(Control::Zastava, q, EventKind::Zastava, w);
        offer(Control::Nezastava, q, EventKind::Nezastava, w);
        offer(Control::Vlasnik, q, EventKind::Vlasnik, 0.1);
    }
    const bool owes = P >= 1 && P <= s.Players && game.Debt_total(P) > 0;
    for (int i = 1; i <= 6; ++i) {
        double w = 3;
        if (i == 1 || i == 2) w = style.builder;
        if (i == 5) w = owes ? 1 : style.give_up;
        if (i == 6) w = 5;
        if (i == s.selected_option) w = 0.3;
        offer(Control::Posao_op, i, EventKind::Posao_op, w);
    }
    offer(Control::Cifra, 0, EventKind::Cifra_key, 1.5);
    offer(Control::Cifra, 0, EventKind::Cifra_text, 0.5);
    offer(Control::Prihvati_p, 0, EventKind::Prihvati_p, s.selected_option != 0 ? 6 : 0.3);
    return list;
}

Event with_details(const Candidate& c, Chooser& chooser) {
    switch (c.kind) {
    case EventKind::Ime_ID:
        return {c.kind, c.index, chooser.name()};
    case EventKind::Cifra_key:
        return {c.kind, chooser.key()};
    case EventKind::Cifra_text:
        return {c.kind, 0, chooser.pasted()};
    default:
        return {c.kind, c.index};
    }
}

Event square_click(int q) {
    return {board_table[q].kind == SquareKind::City ? EventKind::Zastava : EventKind::Nezastava, q};
}

// A short purposeful errand, as a player with something in mind clicks it: settle a debt,
// leave the jail, buy a contract or build. Its clicks may still be refused or interleaved.
std::deque<Event> errand(const Game& game, Chooser& chooser) {
    const GameState& s = game.state();
    const int c = s.Current;
    if (game.Debts_outstanding() > 0) {
        std::vector<int> debtors;
        for (int d = 1; d <= s.Players; ++d)
            if (game.Debt_total(d) > 0) debtors.push_back(d);
        if (debtors.empty()) return {};
        const int d = debtors[chooser.below(static_cast<int>(debtors.size()))];
        std::vector<int> own;
        for (int q = 1; q <= square_count; ++q)
            if (s.Owner[q] == d && (s.Buildings[q] > 0 || s.Mortgage[q] == 0)) own.push_back(q);
        if (own.empty() || chooser.chance(0.1))
            return {{EventKind::Slika_ID, d}, {EventKind::Posao_op, 5}, {EventKind::Prihvati_p}};
        const int q = own[chooser.below(static_cast<int>(own.size()))];
        return {{EventKind::Slika_ID, d},
                square_click(q),
                {EventKind::Posao_op, s.Buildings[q] > 0 ? 3 : 4},
                {EventKind::Prihvati_p}};
    }
    if (s.Jail_count[c] == 1)
        return {{EventKind::Slika_ID, c}, {EventKind::Posao_op, 6}, {EventKind::Prihvati_p}};
    const int p = chooser.chance(0.6) ? c : 1 + chooser.below(std::max(1, s.Players));
    std::vector<int> wanted;
    for (int q = 1; q <= square_count; ++q) {
        if (!has_contract(q) || s.Owner[q] == bank) continue;
        // Offered contracts and own ones most, the others' now and then.
        const int copies = s.Owner[q] == offered ? 6 : s.Owner[q] == p ? 3 : 1;
        for (int k = 0; k < copies; ++k)
            wanted.push_back(q);
    }
    if (wanted.empty()) return {};
    const int q = wanted[chooser.below(static_cast<int>(wanted.size()))];
    const int option = s.Owner[q] == p && s.Mortgage[q] == 0 ? 2 : 1;
    std::deque<Event> clicks{
        {EventKind::Slika_ID, p}, square_click(q), {EventKind::Posao_op, option}};
    if (option == 1 && chooser.chance(0.2)) clicks.push_back({EventKind::Cifra_key, chooser.key()});
    clicks.push_back({EventKind::Prihvati_p});
    return clicks;
}

Event next_event(const Game& game, Chooser& chooser, const Style& style, std::deque<Event>& plan) {
    // Ticks come often while a token walks, so that walks finish among the stray clicks.
    if (game.state().timer_interval != 0 && chooser.chance(style.tick)) return {EventKind::Timer1};
    if (chooser.chance(style.stray)) return chooser.any_event();
    if (plan.empty() && game.state().Game_on == 1 && game.state().timer_interval == 0 &&
        chooser.chance(style.purpose))
        plan = errand(game, chooser);
    if (!plan.empty()) {
        Event e = plan.front();
        plan.pop_front();
        return e;
    }
    const auto list = candidates(game, style);
    double total = 0;
    for (const auto& c : list)
        total += c.weight;
    if (list.empty() || total <= 0) return chooser.any_event();
    double pick = chooser.unit() * total;
    for (const auto& c : list) {
        pick -= c.weight;
        if (pick < 0) return with_details(c, chooser);
    }
    return with_details(list.back(), chooser);
}

// A view that only counts what it is asked to do: a refused event must not touch the window.
class CountingView final : public View {
  public:
    void set_visible(Control, int, bool) override { ++calls; }
    void set_enabled(Control, int, bool) override { ++calls; }
    void set_caption(Control, int, const std::string&) override { ++calls; }
    void set_value(Control, int, bool) override { ++calls; }
    void set_picture(Control, int, Picture) override { ++calls; }
    void move_token(int, int, int) override { ++calls; }
    void place_window(int, int) override { ++calls; }
    void set_timer_interval(int) override { ++calls; }
    void beep() override { ++calls; }
    long long calls = 0;
};

// A hash of everything a game changes as it runs (the fixed tables left out).
std::uint64_t fingerprint(const GameState& s) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001b3ULL; };
    auto mix_all = [&mix](const auto& values) {
        for (const auto& v : values)
            mix(static_cast<std::uint64_t>(v));
    };
    auto mix_text = [&mix](const std::string& text) {
        mix(text.size());
        for (unsigned char ch : text)
            mix(ch);
    };
    for (const auto* a : {&s.Owner, &s.Mortgage, &s.Group, &s.Buildings, &s.Selectable})
        mix_all(*a);
    for (const auto* a : {&s.Position, &s.Next_square, &s.Token_x, &s.Token_y, &s.Exit_card,
                          &s.Jail_count, &s.Bankrupt})
        mix_all(*a);
    mix_all(s.Cash);
    mix_all(s.Capital);
    for (const auto& row : s.Debt)
        mix_all(row);
    mix_all(s.Deck1);
    mix_all(s.Deck2);
    for (int v :
         {s.Players, s.Current, s.Rolls, s.Dice_sum, s.Direction, s.Axis, s.Game_on,
          s.Dialog_player, s.Info_square, s.timer_interval, s.chosen_square, s.selected_option})
        mix(static_cast<std::uint64_t>(v));
    mix_text(s.cifra_text);
    for (const auto& text : s.name_field)
        mix_text(text);
    for (const auto& text : s.name)
        mix_text(text);
    return h;
}

// The game as the soak runs it: a game on a counting view with a generator of its own seed.
struct Table {
    explicit Table(std::uint64_t seed) : seed(seed), rng(seed), game(view, rng) {
        game.Form_Load();
    }
    std::uint64_t seed;
    CountingView view;
    SeededRandom rng;
    Game game;
    GameState before;   // the state before the event, kept when computers are seated
    Record told;        // the record as it stood after the last event
    bool taken = false; // whether the game took the last event
    // The computer players, once a game with computer seats has begun.
    std::vector<std::unique_ptr<ai::Policy>> players;
    ai::Seats seats{};
    // Who plays a computer seat: mostly the computer at the seat's level, now and then one of
    // the arena's players as people play (one who never sells, a haggler, a flooder).
    std::string_view player_of(const GameState& s, int p) const {
        static constexpr std::array<std::string_view, 3> people{"keeper", "haggler", "flooder"};
        const std::uint64_t pick = split_mix(seed ^ (0xa5a5ULL * static_cast<std::uint64_t>(p)));
        if (pick % 3 == 0) return people[(pick / 3) % people.size()];
        return ai::level_policy(s.Level[p]);
    }
    bool computers_seated() {
        const GameState& s = game.state();
        if (s.Game_on != 1 || !game.any_computer()) return false;
        if (players.empty())
            for (int p = 1; p <= s.Players; ++p)
                if (s.Computer[p] == 1) {
                    players.push_back(ai::make_policy(player_of(s, p)));
                    seats[p] = players.back().get();
                }
        return true;
    }
};

// Whether the event would reach the game now: its control can be clicked (or the timer runs),
// and whoever sends it may act so; a computer's answer to an offer needs no button.
bool reaches_game(const Game& game, const Event& e) {
    static constexpr std::array<Control, 18> control_of{
        Control::Odabir,    Control::Ime_ID,     Control::Pocetak,  Control::Baci_kocke,
        Control::Slijedeci, Control::Picture2,   Control::Slika_ID, Control::Zastava,
        Control::Nezastava, Control::Vlasnik,    Control::Posao_op, Control::Cifra,
        Control::Cifra,     Control::Prihvati_p, Control::Slicica,  Control::Ponuda_da,
        Control::Ponuda_ne, Control::Slicica,
    };
    if (e.kind == EventKind::Timer1) return game.state().timer_interval != 0;
    if (!game.may_act(e)) return false;
    if (e.kind == EventKind::Ponuda_da || e.kind == EventKind::Ponuda_ne ||
        e.kind == EventKind::Ponuda_cijena)
        return true;
    if (e.kind == EventKind::Ponuda_trazi) return game.can_click(Control::Ponuda_trazi, 0);
    // A single control has no index: whatever index the event carries is not looked at.
    const Control c = control_of[static_cast<int>(e.kind)];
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
                              (e.seat == 0 || asked) && before.Offer_seller == from &&
                              before.Offer_square == q;
        if (!accepted)
            out.violations.push_back(at + "a computer took square " + std::to_string(q) +
                                     " from a person who did not accept");
    }
}

// Applies one event and checks the state after it; false when the game may not go on. An event
// that does not reach the game must be refused and leave the game and its window untouched.
bool step(Table& table, const Event& e, Outcome& out) {
    const std::string at = "event " + std::to_string(out.events.size()) + ": ";
    out.events.push_back(e);
    const bool reaches = reaches_game(table.game, e);
    const std::uint64_t before = reaches ? 0 : fingerprint(table.game.state());
    const long long calls = table.view.calls;
    const bool seated = table.game.any_computer();
    if (seated) table.before = table.game.state();
    try {
        const bool taken = table.game.apply(e);
        table.taken = taken;
        if (seated) check_offers(table.before, e, taken, table.game.state(), at, out);
        if (taken != reaches)
            out.violations.push_back(at + to_line(e) + (taken ? " taken" : " refused") +
                                     " although the window would " +
                                     (reaches ? "report it" : "not report it"));
        if (!taken && !reaches &&
            (fingerprint(table.game.state()) != before || table.view.calls != calls))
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
    if (!record.extends(table.told))
        out.violations.push_back(at + "the record lost or changed what it had told");
    else if (!table.taken && !reaches && record.lines.size() != table.told.lines.size())
        out.violations.push_back(at + "a refused " + to_line(e) + " added to the record");
    table.told = record;
    return out.violations.empty();
}

// An event as player p sends it: a computer's seat acts for itself.
Event as(const Game& g, int p, Event e) {
    if (p >= 1 && p <= max_players && g.state().Computer[p] == 1) e.seat = p;
    return e;
}

// One settling move for player d: open the panel, choose the square that raises money and
// press OK; with `give_up` (or nothing left to sell) declare bankruptcy. False when refused.
bool raise_money(Game& g, int d, bool give_up) {
    const GameState& s = g.state();
    if (!g.apply(as(g, d, {EventKind::Slika_ID, d}))) return false;
    int option = 5;
    if (!give_up) {
        for (int q = 1; q <= square_count && option == 5; ++q) {
            if (s.Owner[q] != d) continue;
            const EventKind kind =
                board_table[q].kind == SquareKind::City ? EventKind::Zastava : EventKind::Nezastava;
            if (!g.apply(as(g, d, {kind, q})) || s.chosen_square != q) continue;
            for (int i : {3, 4})
                if (g.can_click(Control::Posao_op, i)) {
                    option = i;
                    break;
                }
        }
    }
    if (!g.apply(as(g, d, {EventKind::Posao_op, option}))) return false;
    return g.apply(as(g, d, {EventKind::Prihvati_p}));
}

// One strategy played on a fork of the game, drawing from a copy of its generator as it stands;
// true when the turn passed or the game ended.
bool try_strategy(const Game& start, const SeededRandom& rng, bool give_up) {
    NullView view;
    SeededRandom own = rng;
    Game g = start.fork(view, own);
    const GameState& s = g.state();
    const int first = s.Current;
    for (int moves = 0; moves < 20000; ++moves) {
        if (g.standing_still() || s.Current != first) return true;
        if (s.timer_interval != 0) {
            g.apply({EventKind::Timer1});
            continue;
        }
        if (g.offer_waiting()) {
            if (!g.apply(as(g, g.offer_answerer(), {EventKind::Ponuda_ne}))) return false;
            continue;
        }
        if (g.Debts_outstanding() > 0) {
            int debtor = 0;
            for (int d = 1; d <= s.Players && debtor == 0; ++d)
                if (g.Debt_total(d) > 0) debtor = d;
            if (debtor == 0 || !raise_money(g, debtor, give_up)) return false;
            continue;
        }
        const int c = s.Current;
        if (s.Jail_count[c] == 1 && s.Bankrupt[c] == 0) {
            if (!g.apply(as(g, c, {EventKind::Slika_ID, c}))) return false;
            if (g.can_click(Control::Posao_op, 6)) {
                g.apply(as(g, c, {EventKind::Posao_op, 6}));
                if (!g.apply(as(g, c, {EventKind::Prihvati_p}))) return false;
            } else if (!raise_money(g, c, give_up)) {
                return false;
            }
            continue;
        }
        if (g.apply(as(g, c, {EventKind::Slijedeci}))) continue;
        if (!g.apply(as(g, c, {EventKind::Baci_kocke}))) return false;
    }
    return false;
}

} // namespace

std::uint64_t game_seed(std::uint64_t run_seed, std::uint64_t index) {
    return split_mix(run_seed * 0x100000001b3ULL + index);
}

bool turn_can_pass(const Game& game, const SeededRandom& rng) {
    bool can = false;
    for (bool give_up : {false, true}) {
        can = try_strategy(game, rng, give_up);
        if (can) break;
    }
    return can;
}

Outcome play_random_game(std::uint64_t seed, const Options& options) {
    Table table(seed);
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
            out.ended = true;
            const std::size_t after = out.events.size() + 300;
            while (out.events.size() < after) {
                const Event e = chooser.chance(0.5) ? chooser.any_event()
                                                    : next_event(table.game, chooser, style, plan);
                if (!step(table, e, out)) return out;
            }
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
    // A game left running must still be able to go on.
    if (s.Game_on == 1) out.stuck = !turn_can_pass(table.game, table.rng);
    return out;
}

Outcome replay_game(std::uint64_t seed, const std::vector<Event>& events, bool check_stuck) {
    Table table(seed);
    Outcome out;
    out.seed = seed;
    for (const Event& e : events)
        if (!step(table, e, out)) return out;
    out.ended = table.game.standing_still();
    if (check_stuck && !out.ended && table.game.state().Game_on == 1)
        out.stuck = !turn_can_pass(table.game, table.rng);
    return out;
}

void write_game(std::ostream& out, const Outcome& outcome) {
    out << outcome.seed << '\n';
    for (const Event& e : outcome.events)
        out << to_line(e) << '\n';
    for (const auto& line : outcome.violations)
        out << "# " << line << '\n';
    if (outcome.stuck) out << "# stuck: the turn can no longer pass\n";
}

std::optional<GameFile> read_game(std::istream& in, std::string& error) {
    GameFile file;
    std::string line;
    if (!std::getline(in, line)) {
        error = "empty file";
        return std::nullopt;
    }
    try {
        std::size_t used = 0;
        file.seed = std::stoull(line, &used);
        if (used != line.size()) throw std::invalid_argument(line);
    } catch (const std::exception&) {
        error = "the first line is not a seed: " + line;
        return std::nullopt;
    }
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        auto e = parse_event(line);
        if (!e) {
            error = "line " + std::to_string(number) + " is not an event: " + line;
            return std::nullopt;
        }
        file.events.push_back(*e);
    }
    return file;
}

} // namespace velkaran::soak
