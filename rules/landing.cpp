// What arriving on a square does: the start bonus, cards, the policeman, taxes and rents.
#include "game.h"

namespace velkaran {

void Game::Land() {
    const int p = s_.Current;
    const int s = s_.Position[p];

    // A forward dice walk passed the start exactly when its target is not above the sum thrown.
    if ((s < s_.Dice_sum + 1 && s_.Direction == 1) || s == 1) {
        Credit(p, 200);
        note(LineKind::StartBonus, p, bank, s, 200);
        message(" You've passed through the start and have got 200 from the bank.");
    }

    switch (board_table[s].kind) {
    case SquareKind::Deck1:
        Deck1_card();
        Settle_debts(p);
        return;
    case SquareKind::Deck2:
        Deck2_card();
        Settle_debts(p);
        return;
    case SquareKind::Jail:
    case SquareKind::Parking:
        return;
    case SquareKind::Policeman:
        // Backward through 30 to 12: no start bonus on the way.
        start_walk(-1, 11);
        s_.Jail_count[p] = 4;
        note_walk(LineKind::SentByPoliceman, 11);
        message(" A policeman put a player in a jail.");
        return;
    default:
        break;
    }

    if (s == 5) {
        Pay_or_owe(p, bank, 200);
        message(" Pay 200 for the property tax.");
    }
    if (s == 39) {
        Pay_or_owe(p, bank, 100);
        message(" Pay 100 for a luxury tax.");
    }

    const int owner = s_.Owner[s];
    const int group = s_.Group[s];
    if (s_.Mortgage[s] != 0 || owner == bank || owner == p || owner >= offered) return;

    if (group >= 1 && group <= 8) {
        Amount amount;
        if (s_.Buildings[s] >= 1 && s_.Buildings[s] <= 5) {
            amount = s_.t.Rent[s_.Buildings[s]][s];
        } else {
            // A bare city pays double when its owner holds the whole country, mortgaged or not.
            int m = 2;
            const int b = ((s - 1) / 5) * 5;
            for (int q = b + 1; q <= b + 5; ++q)
                if (s_.Group[q] == group && s_.Owner[q] != owner) m = 1;
            amount = s_.t.Rent[0][s] * m;
        }
        Pay_or_owe(p, owner, amount);
        message(" Pay a rent of" + number_text(amount) + " to the player " + trim(s_.name[owner]) +
                ".");
    } else if (group == facility_group) {
        int n = 0;
        for (int q : {6, 16, 26, 36})
            if (s_.Owner[q] == owner) ++n;
        // The owner holds the square landed on, so n is at least 1: the analyzer cannot see it.
        // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
        const Amount amount = 25 << (n - 1);
        Pay_or_owe(p, owner, amount);
        message(" Player " + trim(s_.name[owner]) + " has charged" + number_text(amount) + " for" +
                number_text(n) + " facilities.");
    } else if (group == utility_group) {
        const Amount amount = s_.Owner[13] == s_.Owner[29] ? 100 : 20;
        Pay_or_owe(p, owner, amount);
        message(" Pay" + number_text(amount) + " for the water and/or electricity to the player " +
                trim(s_.name[owner]) + ".");
    }
}

} // namespace velkaran
