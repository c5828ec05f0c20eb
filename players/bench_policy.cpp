// The benchmark's player, click by click: its rows of attempts on the business panel.
#include "bench_policy.h"

#include <algorithm>
#include <span>

#include "fixed_policies.h"
#include "rent.h"

namespace velkaran::players {

namespace {

// It buys and builds keeping this much cash, so that rent rarely turns into debt.
constexpr Amount reserve = 150;

// A click of the seat's, made where it is returned: most of the benchmark's clicks are its.
std::optional<Event> click(EventKind kind, int index, int seat) {
    std::optional<Event> e{std::in_place, kind, index};
    e->seat = seat;
    return e;
}

std::optional<Event> square_click(int q, int seat) {
    const bool city = board_table[q].kind == SquareKind::City;
    return click(city ? EventKind::Zastava : EventKind::Nezastava, q, seat);
}

// The contract it stands on, when it is offered and the cash covers it with the reserve to spare.
void purchase(const TableState& s, int p, std::vector<Intent>& row) {
    const int q = s.Position[p];
    if (s.Owner[q] == offered && s.Cash[p] >= s.t.Price[q] + reserve)
        row.push_back({q, option_buy, s.t.Price[q]});
}

// A house on a city of its whole, unmortgaged countries, where the cash covers five houses with
// the reserve to spare: the cities in the order of the countries.
void houses(const TableState& s, int p, std::vector<Intent>& row) {
    for (const Country& c : countries()) {
        // Its first city tells a country it does not hold, at a glance: the benchmark asks after
        // every roll.
        if (c.size == 0 || s.Owner[c.squares[0]] != p || !holds_country(s, c.squares[0], p))
            continue;
        const auto cities = std::span(c.squares).first(c.size);
        if (std::any_of(cities.begin(), cities.end(), [&](int q) { return s.Mortgage[q] != 0; }))
            continue;
        for (int q : cities)
            if (s.Cash[p] >= s.t.House_price[q] * 5 + reserve) row.push_back({q, option_build, 0});
    }
}

} // namespace

void BenchPolicy::begin(Task task, const TableState& s, int seat) {
    if (task_ == task) return;
    task_ = task;
    at_ = 0;
    chose_ = selected_ = reopened_ = false;
    row_.clear();
    switch (task) {
    case Task::Debts:
    case Task::Fee:
        row_ = selling_order(s, seat);
        break;
    case Task::Business:
        purchase(s, seat, row_);
        houses(s, seat, row_);
        break;
    case Task::None:
        break;
    }
}

std::optional<Event> BenchPolicy::attempt(const Table& table, int seat, bool& done) {
    const TableState& s = table.state();
    for (; at_ < row_.size(); ++at_, chose_ = selected_ = false) {
        const Intent& i = row_[at_];
        if (!panel_open(table, seat)) {
            chose_ = selected_ = false;
            return click(EventKind::Slika_ID, seat, seat);
        }
        if (s.chosen_square != i.square) {
            if (chose_) continue; // the panel would not choose the square
            chose_ = true;
            return square_click(i.square, seat);
        }
        if (!selected_) {
            if (!table.can_click(Control::Posao_op, i.option)) continue; // switched off
            selected_ = true;
            return click(EventKind::Posao_op, i.option, seat);
        }
        done = true;
        task_ = Task::None;
        return click(EventKind::Prihvati_p, 0, seat);
    }
    return std::nullopt;
}

std::optional<Event> BenchPolicy::reopen_and(const Table& table, int seat,
                                             std::initializer_list<int> options) {
    if (!reopened_) {
        reopened_ = true;
        selected_ = false;
        return click(EventKind::Slika_ID, seat, seat);
    }
    if (!selected_) {
        for (int option : options)
            if (table.can_click(Control::Posao_op, option)) {
                selected_ = true;
                return click(EventKind::Posao_op, option, seat);
            }
        return std::nullopt;
    }
    task_ = Task::None;
    return click(EventKind::Prihvati_p, 0, seat);
}

// A sale toward the debts; when none goes through, bankruptcy.
std::optional<Event> BenchPolicy::pay_debts(const Table& table, int seat) {
    begin(Task::Debts, table.state(), seat);
    bool done = false;
    if (auto e = attempt(table, seat, done)) return e;
    return reopen_and(table, seat, {option_bankruptcy});
}

// The tries spent: the fee raised by sales if need be, then out, or bankruptcy.
std::optional<Event> BenchPolicy::leave_jail(const Table& table, int seat) {
    const TableState& s = table.state();
    begin(Task::Fee, s, seat);
    bool done = false;
    if (s.Exit_card[seat] == 0 && s.Cash[seat] < jail_fee)
        if (auto e = attempt(table, seat, done)) return e;
    return reopen_and(table, seat, {option_leave_jail, option_bankruptcy});
}

// After a roll: the contract it stands on, then one house, the first of the row that goes through
// of each.
std::optional<Event> BenchPolicy::business(const Table& table, int seat) {
    begin(Task::Business, table.state(), seat);
    bool done = false;
    std::optional<Event> e = attempt(table, seat, done);
    // The house ends it, or nothing left to try; after the purchase the house is laid out afresh.
    if (!e || (done && row_[at_].option == option_build)) business_due_ = false;
    return e;
}

std::optional<Event> BenchPolicy::answer(const Table& table, int seat) const {
    const TableState& s = table.state();
    if (table.offer_answerer() != seat) return std::nullopt;
    // A buyer asked a price by a person keeps to what it offered.
    const bool yes = s.Offer_asked == 0 && fixed_accepts(s, seat, s.Offer_square, s.Offer_amount);
    return click(yes ? EventKind::Ponuda_da : EventKind::Ponuda_ne, 0, seat);
}

std::optional<Event> BenchPolicy::end_turn(const Table& table, int seat) {
    std::optional<Event> e = ai::end_of_business(table, seat);
    if (e && e->kind == EventKind::Baci_kocke) {
        business_due_ = true;
        task_ = Task::None;
    }
    return e;
}

std::optional<Event> BenchPolicy::next(const Table& table, int seat) {
    const TableState& s = table.state();
    if (s.Game_on != 1 || table.standing_still() || seat < 1 || seat > s.Players ||
        s.Bankrupt[seat] == 1)
        return std::nullopt;
    if (table.offer_waiting()) return answer(table, seat);
    if (s.timer_interval != 0) return std::nullopt;
    // Debts first; a roll that ran anybody into debt leaves no business for after it.
    if (table.Debts_outstanding() > 0) {
        business_due_ = false;
        if (table.Debt_total(seat) > 0) return pay_debts(table, seat);
        return std::nullopt;
    }
    // A person's panel is not interrupted (its own, where the arena seats it as a person, is its
    // business to go on with).
    if (table.visible(Control::Posao_podloga, 0) && s.Computer[s.Dialog_player] != 1 &&
        s.Dialog_player != seat)
        return std::nullopt;
    if (business_due_) {
        std::optional<Event> e = business(table, seat);
        if (e) return e;
    }
    if (s.Current == seat && s.Jail_count[seat] == jail_tries_spent &&
        !table.can_click(Control::Baci_kocke, 0))
        return leave_jail(table, seat);
    return end_turn(table, seat);
}

} // namespace velkaran::players
