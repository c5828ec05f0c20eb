// The soak's random player: weighted clicks, stray events and errands.
#include "random_player.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace velkaran::soak {

std::uint64_t split_mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

namespace {

// Names as the setup's field lets a player type them (at most 8 characters, no control
// characters): empty, spaces, markup and Central European letters. Every game is saved and opened
// again, and a game file holds only what a window could have taken.
const std::array<const char*, 14> name_pool{
    "",         " ",        "Ana",     "  Ivo  ", "<b>x",     "č",        "Čačić",
    "12345678", "ŽŽŽŽŽŽŽŽ", "a b c d", "&amp;",   "<i>M</i>", "       .", "<br>",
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

} // namespace

std::string Chooser::name() {
    if (chance(0.6)) return name_pool[below(static_cast<int>(name_pool.size()))];
    std::string text;
    const int length = below(9);
    for (int i = 0; i < length; ++i)
        text += static_cast<char>(32 + below(95));
    return text;
}

std::string Chooser::pasted() {
    if (chance(0.7)) return paste_pool[below(static_cast<int>(paste_pool.size()))];
    std::string text;
    const int length = below(14);
    for (int i = 0; i < length; ++i)
        text += static_cast<char>(below(256));
    return text;
}

int Chooser::key() {
    if (chance(0.05)) return chance(0.5) ? INT_MIN + below(3) : INT_MAX - below(3);
    if (chance(0.5)) return '0' + below(10);
    if (chance(0.2)) return 8;
    return below(256);
}

int Chooser::any_index() {
    if (chance(0.05)) return chance(0.5) ? INT_MIN : INT_MAX;
    return below(50) - 4;
}

Event Chooser::any_event() {
    Event e = any_event_of_a_person();
    // Now and then as if a computer sent it, for any seat or none.
    if (chance(0.15)) e.seat = below(9) - 1;
    return e;
}

Event Chooser::any_event_of_a_person() {
    // "New game" rarely: it throws the game away.
    if (chance(0.0002)) return {EventKind::Nova_igra, any_index()};
    // Any kind with a control of its own, and now and then a named or an asked price.
    auto kind = static_cast<EventKind>(below(18));
    if (chance(0.02)) kind = chance(0.5) ? EventKind::Ponuda_cijena : EventKind::Ponuda_trazi;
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

namespace {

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
    for (int i = min_players; i <= max_players; ++i)
        offer(Control::Odabir, i, EventKind::Odabir, 2);
    for (int i = 1; i <= max_players; ++i)
        offer(Control::Ime_ID, i, EventKind::Ime_ID, 1);
    for (int i = 1; i <= max_players; ++i)
        offer(Control::Slicica, i, EventKind::Slicica, style.computers);
    for (int i = 1; i <= max_players; ++i)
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
        if (p == s.Current && s.Jail_count[p] == jail_tries_spent) w = 12;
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
    for (int i = option_buy; i <= option_leave_jail; ++i) {
        double w = 3;
        if (i == option_buy || i == option_build) w = style.builder;
        if (i == option_bankruptcy) w = owes ? 1 : style.give_up;
        if (i == option_leave_jail) w = 5;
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
            return {{EventKind::Slika_ID, d},
                    {EventKind::Posao_op, option_bankruptcy},
                    {EventKind::Prihvati_p}};
        const int q = own[chooser.below(static_cast<int>(own.size()))];
        return {{EventKind::Slika_ID, d},
                square_click(q),
                {EventKind::Posao_op, s.Buildings[q] > 0 ? option_sell_object : option_mortgage},
                {EventKind::Prihvati_p}};
    }
    if (s.Jail_count[c] == jail_tries_spent)
        return {{EventKind::Slika_ID, c},
                {EventKind::Posao_op, option_leave_jail},
                {EventKind::Prihvati_p}};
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
    const int option = s.Owner[q] == p && s.Mortgage[q] == 0 ? option_build : option_buy;
    std::deque<Event> clicks{
        {EventKind::Slika_ID, p}, square_click(q), {EventKind::Posao_op, option}};
    if (option == option_buy && chooser.chance(0.2))
        clicks.push_back({EventKind::Cifra_key, chooser.key()});
    clicks.push_back({EventKind::Prihvati_p});
    return clicks;
}

} // namespace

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
    // "New game" now and then in the middle of a game, more often once it has ended; an offer
    // waiting or a token walking does not stop it.
    if (game.state().Game_on == 1 && chooser.chance(game.standing_still() ? 0.02 : 0.0001))
        return {EventKind::Nova_igra};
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

} // namespace velkaran::soak
