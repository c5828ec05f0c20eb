// Who among the computer seats acts next.
#include "policy.h"

namespace velkaran::ai {

std::optional<Event> next_event(const Table& table, const Seats& seats) {
    const TableState& s = table.state();
    const int n = s.Players;
    if (n < 1 || n > max_players) return std::nullopt;
    auto ask = [&](int p) -> std::optional<Event> {
        if (!seats[p]) return std::nullopt;
        const bool person = seats[p]->plays_a_person();
        if ((s.Computer[p] == 1) == person) return std::nullopt;
        auto e = seats[p]->next(table, p);
        if (e && person) e->seat = 0;
        return e;
    };
    if (table.offer_waiting()) return ask(table.offer_answerer());
    // Debtors first, then the others in turn order after the current player, the current last.
    for (int k = 1; k <= n; ++k) {
        const int p = (s.Current + k - 1) % n + 1;
        if (table.Debt_total(p) > 0)
            if (auto e = ask(p)) return e;
    }
    for (int k = 1; k <= n; ++k) {
        const int p = (s.Current + k - 1) % n + 1;
        if (table.Debt_total(p) == 0)
            if (auto e = ask(p)) return e;
    }
    return std::nullopt;
}

} // namespace velkaran::ai
