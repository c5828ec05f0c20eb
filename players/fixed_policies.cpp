// The yardstick policies of the arena: greedy and random, and the players as people play it:
// keeper, the restarting haggler and flooder.
#include "fixed_policies.h"

#include <algorithm>
#include <vector>

#include "panel.h"
#include "rent.h"
#include "valuation.h"

namespace velkaran::players {

namespace {

std::optional<Event> first_step(const Table& table, int seat, const std::vector<Intent>& intents) {
    for (const Intent& i : intents)
        if (feasible(table, seat, i)) return step_toward(table, seat, i);
    return std::nullopt;
}

// What it gives up to pay, in the selling order; bankruptcy when nothing is left.
std::optional<Event> pay_debts(const Table& table, int seat) {
    std::vector<Intent> order = selling_order(table.state(), seat);
    order.push_back({0, option_bankruptcy, 0});
    return first_step(table, seat, order);
}

// With the tries spent: the fee raised by selling, then paid, or bankruptcy.
std::optional<Event> forced_out_of_jail(const Table& table, int seat) {
    const TableState& s = table.state();
    if (s.Exit_card[seat] == 0 && s.Cash[seat] < jail_fee)
        if (auto e = first_step(table, seat, selling_order(s, seat))) return e;
    return first_step(table, seat, {{0, option_leave_jail, 0}, {0, option_bankruptcy, 0}});
}

// What every fixed policy does before its own choices: answer, wait, pay, leave the jail.
// Sets `handled` when the returned event (or the wait) is the whole answer.
std::optional<Event> common(const Table& table, int seat, bool& handled,
                            bool (*accepts)(const TableState&, int, int, Amount, void*),
                            void* context) {
    const TableState& s = table.state();
    handled = true;
    if (s.Game_on != 1 || table.standing_still() || seat < 1 || seat > s.Players ||
        s.Bankrupt[seat] == 1)
        return std::nullopt;
    if (table.offer_waiting()) {
        if (table.offer_answerer() != seat) return std::nullopt;
        // A buyer asked a price by a person keeps to what it offered.
        if (s.Offer_asked != 0) return Event{EventKind::Ponuda_ne}.by(seat);
        const bool yes = accepts(s, seat, s.Offer_square, s.Offer_amount, context);
        return Event{yes ? EventKind::Ponuda_da : EventKind::Ponuda_ne}.by(seat);
    }
    if (s.timer_interval != 0) return std::nullopt;
    if (table.Debt_total(seat) > 0) return pay_debts(table, seat);
    if (table.Debts_outstanding() > 0) return std::nullopt;
    // A person's panel is not interrupted (its own, where the arena seats it as a person, is its
    // business to go on with).
    if (table.visible(Control::Posao_podloga, 0) && s.Computer[s.Dialog_player] != 1 &&
        s.Dialog_player != seat)
        return std::nullopt;
    // Its business is done on its own turn; a panel left open is closed.
    if (s.Current != seat) return ai::end_of_business(table, seat);
    if (s.Jail_count[seat] == jail_tries_spent && !table.can_click(Control::Baci_kocke, 0))
        return forced_out_of_jail(table, seat);
    handled = false;
    return std::nullopt;
}

bool fixed_accepts_thunk(const TableState& s, int seller, int q, Amount amount, void*) {
    return fixed_accepts(s, seller, q, amount);
}

bool refuses_thunk(const TableState&, int, int, Amount, void*) {
    return false;
}

bool random_accepts_thunk(const TableState&, int, int, Amount, void* rng) {
    return std::uniform_int_distribution<int>(0, 1)(*static_cast<std::mt19937_64*>(rng)) == 1;
}

} // namespace

std::vector<Intent> selling_order(const TableState& s, int p) {
    std::vector<Intent> order;
    for (int level = hotel_level; level >= 1; --level)
        for (int q = 1; q <= square_count; ++q)
            if (s.Owner[q] == p && s.Buildings[q] == level)
                order.push_back({q, option_sell_object, 0});
    for (int q = 1; q <= square_count; ++q)
        if (s.Owner[q] == p && s.Mortgage[q] == 0) order.push_back({q, option_mortgage, 0});
    return order;
}

bool fixed_accepts(const TableState& s, int seller, int q, Amount amount) {
    return amount >= 2 * s.t.Price[q] && !(is_city(q) && holds_country(s, q, seller));
}

int seller_of_last(const TableState& s, int p, int q) {
    if (!is_city(q)) return 0;
    const int o = s.Owner[q];
    if (o < 1 || o > s.Players || o == p || s.Bankrupt[o] == 1) return 0;
    return ai::valuation::city_lacking(s, country_of(q), p) == q ? o : 0;
}

namespace {

// Greedy's own turn: every offered contract it can afford, then every object it can build.
std::optional<Event> greedy_turn(const Table& table, int seat) {
    const TableState& s = table.state();
    std::vector<Intent> intents;
    for (int q = 1; q <= square_count; ++q)
        if (s.Owner[q] == offered && s.Cash[seat] >= s.t.Price[q])
            intents.push_back({q, option_buy, s.t.Price[q]});
    for (int q = 1; q <= square_count; ++q)
        if (s.Owner[q] == seat && is_city(q) && s.Buildings[q] < hotel_level)
            intents.push_back({q, option_build, 0});
    if (auto step = first_step(table, seat, intents)) return step;
    return ai::end_of_business(table, seat);
}

// A number that changes whenever the turn passes: the round and the seat on turn.
int turn_number(const TableState& s) {
    return s.Round * (max_players + 1) + s.Current;
}

} // namespace

std::optional<Event> GreedyPolicy::next(const Table& table, int seat) {
    bool handled = false;
    auto e = common(table, seat, handled, fixed_accepts_thunk, nullptr);
    if (handled) return e;
    return greedy_turn(table, seat);
}

std::optional<Event> KeeperPolicy::next(const Table& table, int seat) {
    bool handled = false;
    auto e = common(table, seat, handled, refuses_thunk, nullptr);
    if (handled) return e;
    return greedy_turn(table, seat);
}

std::optional<Event> RestartingHaggler::next(const Table& table, int seat) {
    const TableState& s = table.state();
    // The answer to its last offer: bought, or a tenth of the price more next time.
    if (pending_ != 0 && !table.offer_waiting()) {
        if (s.Owner[pending_] != seat)
            ladder_[pending_] = pending_amount_ + s.t.Price[pending_] / 10;
        pending_ = 0;
    }
    bool handled = false;
    auto e = common(table, seat, handled, refuses_thunk, nullptr);
    if (handled) return e;
    if (turn_number(s) != turn_) {
        turn_ = turn_number(s);
        ladder_.fill(0);
    }
    for (int q = 1; q <= square_count; ++q) {
        if (seller_of_last(s, seat, q) == 0) continue;
        const Amount amount = ladder_[q] != 0 ? ladder_[q] : s.t.Price[q];
        if (s.Cash[seat] - amount < 100) continue;
        const Intent offer{q, option_buy, amount};
        if (!feasible(table, seat, offer)) continue;
        const Event step = step_toward(table, seat, offer);
        if (step.kind == EventKind::Prihvati_p) {
            pending_ = q;
            pending_amount_ = amount;
        }
        return step;
    }
    return greedy_turn(table, seat);
}

std::optional<Event> FlooderPolicy::next(const Table& table, int seat) {
    bool handled = false;
    auto e = common(table, seat, handled, refuses_thunk, nullptr);
    if (handled) return e;
    const TableState& s = table.state();
    if (turn_number(s) != turn_) {
        turn_ = turn_number(s);
        asked_.fill(false);
    }
    auto one = [&](int q) -> Amount {
        const int owner = s.Owner[q];
        if (asked_[q] || !has_contract(q) || owner < 1 || owner > s.Players || owner == seat ||
            s.Bankrupt[owner] == 1)
            return 0;
        return 1;
    };
    if (auto step = offer_once(table, seat, one, [&](int q) { asked_[q] = true; })) return step;
    return greedy_turn(table, seat);
}

std::optional<Event> RandomPolicy::next(const Table& table, int seat) {
    bool handled = false;
    auto e = common(table, seat, handled, random_accepts_thunk, &rng_);
    if (handled) return e;
    const TableState& s = table.state();
    while (business_left_ > 0) {
        if (plan_ && feasible(table, seat, *plan_)) {
            const Event step = step_toward(table, seat, *plan_);
            if (step.kind == EventKind::Prihvati_p) {
                plan_.reset();
                --business_left_;
            }
            return step;
        }
        plan_.reset();
        std::vector<Intent> intents;
        for (int q = 1; q <= square_count; ++q) {
            if (s.Owner[q] == offered) intents.push_back({q, option_buy, s.t.Price[q]});
            if (s.Owner[q] != seat) continue;
            if (s.Mortgage[q] == 1)
                intents.push_back({q, option_buy, Game::redemption_price(s.t.Price[q])});
            for (int option : {option_build, option_sell_object, option_mortgage})
                intents.push_back({q, option, 0});
        }
        std::shuffle(intents.begin(), intents.end(), rng_);
        for (const Intent& i : intents)
            if (feasible(table, seat, i)) {
                plan_ = i;
                break;
            }
        if (!plan_) business_left_ = 0;
    }
    auto step = ai::end_of_business(table, seat);
    // A few random transactions after each roll.
    if (step && step->kind == EventKind::Baci_kocke)
        business_left_ = std::uniform_int_distribution<int>(0, 3)(rng_);
    return step;
}

} // namespace velkaran::players
