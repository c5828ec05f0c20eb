// The money ledger: credits, the pay-or-owe rule, debts and their settlement.
#include "game.h"

namespace velkaran {

void Game::Credit(int p, Amount a) {
    s_.Cash[p] += a;
    s_.Capital[p] += a;
    show_capital(p);
}

void Game::Pay_or_owe(int p, int c, Amount a) {
    // Paid whole or booked whole, never split.
    if (s_.Cash[p] >= a) {
        s_.Cash[p] -= a;
        s_.Capital[p] -= a;
        show_capital(p);
        if (c >= 1 && c <= max_players) {
            s_.Cash[c] += a;
            s_.Capital[c] += a;
            show_capital(c);
        }
        if (a != 0) note(LineKind::Paid, p, c, s_.Position[p], a);
    } else {
        s_.Debt[c][p] += a;
        note(LineKind::Owes, p, c, s_.Position[p], a);
    }
}

void Game::Settle_debts(int d) {
    const int n = s_.Players;
    for (int c = 0; c <= n; ++c) {
        const Amount a = s_.Debt[c][d];
        if (a <= 0 || s_.Cash[d] < a) continue; // a later, smaller cell may still be paid
        s_.Cash[d] -= a;
        s_.Capital[d] -= a;
        // A creditor without positive capital, a bankrupt one say, receives nothing.
        if (c != 0 && s_.Capital[c] > 0) {
            s_.Cash[c] += a;
            s_.Capital[c] += a;
            show_capital(c);
            note(LineKind::Settled, d, c, 0, a);
        } else {
            note(c == 0 ? LineKind::Settled : LineKind::SettledUnpaid, d, c, 0, a);
        }
        s_.Debt[c][d] = 0;
        message("");
        if (s_.timer_interval == 0) Slika_ID_Click(d);
    }
    show_capital(d);
}

Amount Game::Debt_total(int d) const {
    Amount total = 0;
    for (int c = 0; c <= s_.Players; ++c)
        total += s_.Debt[c][d];
    return total;
}

Amount Game::Debts_outstanding() const {
    Amount total = 0;
    for (int c = 0; c <= s_.Players; ++c)
        for (int d = 1; d <= s_.Players; ++d)
            total += s_.Debt[c][d];
    return total;
}

} // namespace velkaran
