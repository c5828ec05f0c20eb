// What arriving on a square does: the start bonus, cards, the policeman, taxes and rents.
#include "game.h"
#include "rent.h"

namespace velkaran {

void Game::Land() {
    const int p = s_.Current;
    const int s = s_.Position[p];

    // A forward dice walk passed the start exactly when its target is not above the sum thrown.
    if ((s < s_.Dice_sum + 1 && s_.Direction == 1) || s == start_square) {
        Credit(p, start_bonus);
        note(LineKind::StartBonus, p, bank, s, start_bonus);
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
        start_walk(-1, jail_square);
        s_.Jail_count[p] = jail_sent_in;
        note_walk(LineKind::SentByPoliceman, jail_square);
        message(" A policeman put a player in a jail.");
        return;
    default:
        break;
    }

    if (s == property_tax_square) {
        Pay_or_owe(p, bank, property_tax);
        message(" Pay 200 for the property tax.");
    }
    if (s == luxury_tax_square) {
        Pay_or_owe(p, bank, luxury_tax);
        message(" Pay 100 for a luxury tax.");
    }

    const int owner = s_.Owner[s];
    const int group = s_.Group[s];
    if (s_.Mortgage[s] != 0 || owner == bank || owner == p || owner >= offered) return;

    const Amount amount = rent_now(s_, s);
    if (group >= 1 && group <= 8) {
        Pay_or_owe(p, owner, amount);
        message(" Pay a rent of" + number_text(amount) + " to the player " + trim(s_.name[owner]) +
                ".");
    } else if (group == facility_group) {
        const int n = facilities_held(s_, owner);
        Pay_or_owe(p, owner, amount);
        message(" Player " + trim(s_.name[owner]) + " has charged" + number_text(amount) + " for" +
                number_text(n) + " facilities.");
    } else if (group == utility_group) {
        Pay_or_owe(p, owner, amount);
        message(" Pay" + number_text(amount) + " for the water and/or electricity to the player " +
                trim(s_.name[owner]) + ".");
    }
}

} // namespace velkaran
