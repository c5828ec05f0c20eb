// The careful player: two reserves, squares valued by how often tokens stop on them, no trades.
#include "careful_player.h"

#include <algorithm>
#include <vector>

#include "board_knowledge.h"
#include "cards.h"
#include "panel.h"
#include "rent.h"
#include "valuation.h"

namespace velkaran::players {

namespace careful {

namespace {

// Walks in a lap of the board: its squares at 7 a throw (two dice).
constexpr double walks_a_lap = square_count / (die_faces + 1.0);
// Where many contracts are still for sale, the jail is left at once.
constexpr int many_for_sale = 8;

// A rent to another player still in the game, or a tax; 0 elsewhere.
Amount plain_charge(const TableState& s, int p, int t) {
    if (t == property_tax_square) return property_tax;
    if (t == luxury_tax_square) return luxury_tax;
    const int o = s.Owner[t];
    if (o < 1 || o > max_players || o == p || s.Bankrupt[o] == 1) return 0;
    return rent_now(s, t);
}

} // namespace

double charge_at(const TableState& s, int p, int t, bool worst) {
    const SquareKind k = board_table[t].kind;
    if (k != SquareKind::Deck1 && k != SquareKind::Deck2) return plain_charge(s, p, t);
    const int deck = k == SquareKind::Deck1 ? 1 : 2;
    // The cards' payments (the largest one card asks, their mean over both decks), the repairs
    // of p's objects, and the rents where a card sends the token.
    const Amount repairs = repairs_cost(s, p);
    double most = std::max(largest_card_payment(), repairs);
    double sum = mean_card_payment() * deck_cards + repairs;
    for (int c = 1; c <= deck_cards; ++c) {
        const int to = card_destination(deck, c, t);
        if (to == t || to == jail_square) continue;
        const double rent = plain_charge(s, p, to);
        most = std::max(most, rent);
        sum += rent;
    }
    return worst ? most : sum / deck_cards;
}

Amount cash_reserve(const TableState& s, int p) {
    double worst = 0;
    for (int d = 2; d <= 2 * die_faces; ++d)
        worst = std::max(worst, charge_at(s, p, square_after(s.Position[p], d), true));
    return static_cast<Amount>(worst);
}

Amount lap_reserve(const TableState& s, int p) {
    double expected = 0;
    for (int q = 1; q <= square_count; ++q)
        expected += ai::landing_share()[q] * charge_at(s, p, q, false);
    return static_cast<Amount>(expected * walks_a_lap);
}

bool country_built(const TableState& s, int q) {
    if (!is_city(q)) return false;
    for (int c : countries()[country_of(q)].squares)
        if (c != 0 && s.Buildings[c] > 0) return true;
    return false;
}

Amount mortgage_money(const TableState& s, int p) {
    Amount m = 0;
    for (int q = 1; q <= square_count; ++q)
        if (s.Owner[q] == p && s.Mortgage[q] == 0 && !country_built(s, q))
            m += mortgage_value(s.t.Price[q]);
    return m;
}

bool reserves_hold(const TableState& s, int p, Amount spend, Amount mortgages_change) {
    const Amount cash = s.Cash[p] - spend;
    const Amount first = cash_reserve(s, p);
    const Amount mortgages = mortgage_money(s, p) + mortgages_change;
    return cash >= first && cash + mortgages >= first + lap_reserve(s, p);
}

bool buys(const TableState& s, int p, int q) {
    const Amount price = s.t.Price[q];
    if (s.Cash[p] < price) return false;
    if (reserves_hold(s, p, price, mortgage_value(price))) return true;
    if (!is_city(q)) return false;
    const int g = country_of(q);
    if (ai::valuation::city_lacking(s, g, p) == q) return true; // completes its own country
    for (int rival = 1; rival <= s.Players; ++rival)
        if (rival != p && s.Bankrupt[rival] == 0 && ai::valuation::city_lacking(s, g, rival) == q)
            return true; // keeps a rival from completing one
    return false;
}

} // namespace careful

namespace {

using namespace careful;

std::optional<Event> toward_first(const Table& table, int seat,
                                  const std::vector<Intent>& intents) {
    for (const Intent& i : intents)
        if (feasible(table, seat, i)) return step_toward(table, seat, i);
    return std::nullopt;
}

// The contracts offered by the bank that it buys, the most stopped-on first. The square the
// player on turn has landed on is his to take first, until he passes the turn.
std::optional<Event> buy(const Table& table, int me) {
    const TableState& s = table.state();
    const int landed = s.Current != me && s.Rolls != 0 ? s.Position[s.Current] : 0;
    std::vector<int> wanted;
    for (int q = 1; q <= square_count; ++q)
        if (s.Owner[q] == offered && q != landed && buys(s, me, q)) wanted.push_back(q);
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](int a, int b) { return ai::landing_share()[a] > ai::landing_share()[b]; });
    std::vector<Intent> intents;
    for (int q : wanted)
        intents.push_back({q, option_buy, s.t.Price[q]});
    return toward_first(table, me, intents);
}

// Redeems while both reserves hold after it: a whole country's cities first.
std::optional<Event> redeem(const Table& table, int me) {
    const TableState& s = table.state();
    std::vector<Intent> intents;
    for (int pass = 0; pass < 2; ++pass)
        for (int q = 1; q <= square_count; ++q) {
            if (s.Owner[q] != me || s.Mortgage[q] != 1) continue;
            if ((is_city(q) && holds_country(s, q, me)) != (pass == 0)) continue;
            const Amount cost = Game::redemption_price(s.t.Price[q]);
            if (reserves_hold(s, me, cost, mortgage_value(s.t.Price[q])))
                intents.push_back({q, option_buy, cost});
        }
    return toward_first(table, me, intents);
}

// One object where the rent it adds, at the square's stopping share, returns most on its cost,
// while both reserves hold after it: the first object of a country takes its cities out of what
// mortgages could raise.
std::optional<Event> build(const Table& table, int me) {
    const TableState& s = table.state();
    struct Want {
        double return_on_cost;
        int q;
    };
    std::vector<Want> wants;
    for (int q = 1; q <= square_count; ++q) {
        if (s.Owner[q] != me || !is_city(q) || s.Buildings[q] >= hotel_level ||
            !holds_country(s, q, me))
            continue;
        const int level = s.Buildings[q];
        const Amount cost = object_price(s.t.House_price[q], level + 1);
        Amount lost = 0;
        if (!country_built(s, q))
            for (int c : countries()[country_of(q)].squares)
                if (c != 0 && s.Mortgage[c] == 0) lost += mortgage_value(s.t.Price[c]);
        if (!reserves_hold(s, me, cost, -lost)) continue;
        const double gain =
            ai::landing_share()[q] *
            static_cast<double>(city_rent(q, level + 1, true) - city_rent(q, level, true));
        wants.push_back({gain / cost, q});
    }
    std::stable_sort(wants.begin(), wants.end(), [](const Want& a, const Want& b) {
        return a.return_on_cost > b.return_on_cost;
    });
    std::vector<Intent> intents;
    for (const Want& w : wants)
        intents.push_back({w.q, option_build, 0});
    return toward_first(table, me, intents);
}

// Out at once while many contracts are for sale; in while another player has built; out
// otherwise, the licence first, the fee while the cash keeps the first reserve.
bool leaves_jail(const TableState& s, int me) {
    if (s.Jail_count[me] == jail_free) return false;
    if (s.Exit_card[me] == 0 && s.Cash[me] - jail_fee < cash_reserve(s, me)) return false;
    if (ai::valuation::contracts_unsold(s) >= many_for_sale) return true;
    for (int q = 1; q <= square_count; ++q) {
        const int o = s.Owner[q];
        if (o >= 1 && o <= max_players && o != me && s.Bankrupt[o] == 0 && s.Buildings[q] > 0)
            return false;
    }
    return true;
}

} // namespace

std::optional<Event> CarefulPlayer::next(const Table& table, int seat) {
    const TableState& s = table.state();
    if (s.Game_on != 1 || table.standing_still() || seat < 1 || seat > s.Players ||
        s.Bankrupt[seat] == 1)
        return std::nullopt;
    if (table.offer_waiting()) {
        if (table.offer_answerer() != seat) return std::nullopt;
        return Event{EventKind::Ponuda_ne}.by(seat); // it never sells, nor pays a price asked
    }
    if (s.timer_interval != 0) return std::nullopt;
    if (table.Debt_total(seat) > 0)
        return borrowed_.debts ? hard_.next(table, seat) : debts_.next(table, seat);
    if (table.Debts_outstanding() > 0) return std::nullopt;
    // A person at the business panel is not interrupted.
    if (table.visible(Control::Posao_podloga, 0) && s.Computer[s.Dialog_player] != 1 &&
        s.Dialog_player != seat)
        return std::nullopt;
    const bool on_turn = s.Current == seat;
    if (on_turn && s.Jail_count[seat] == jail_tries_spent &&
        !table.can_click(Control::Baci_kocke, 0))
        return debts_.next(table, seat);
    if (auto e = borrowed_.purchases ? hard_.next_purchase(table, seat) : buy(table, seat))
        return e;
    if (borrowed_.building) {
        if (auto e = hard_.next_building(table, seat)) return e;
    } else {
        if (auto e = redeem(table, seat)) return e;
        if (auto e = build(table, seat)) return e;
    }
    // Out of the jail before a throw, when it leaves.
    if (on_turn && table.can_click(Control::Baci_kocke, 0)) {
        if (borrowed_.jail) {
            if (auto e = hard_.next_jail_exit(table, seat)) return e;
        } else if (leaves_jail(s, seat)) {
            if (auto e = toward_first(table, seat, {{0, option_leave_jail, 0}})) return e;
        }
    }
    return ai::end_of_business(table, seat);
}

} // namespace velkaran::players
