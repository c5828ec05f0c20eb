// The six business transactions, the amount field and the bankruptcy of a player.
#include <limits>

#include "game.h"

namespace velkaran {

namespace {

// Whatever arrives in the amount field, typed, pasted or dropped, keeps its leading spaces and
// its digits and nothing else, at most 10 characters.
std::string digits_only(const std::string& text) {
    std::string kept;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        kept += text[i++];
    for (; i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9') kept += text[i];
    if (kept.size() > 10) kept.resize(10);
    return kept;
}

} // namespace

long long Game::cifra_amount() const {
    // Leading spaces skipped, then digits; saturates instead of wrapping round.
    constexpr long long ceiling = std::numeric_limits<long long>::max() / 10 - 9;
    long long amount = 0;
    std::size_t i = 0;
    const std::string& text = s_.cifra_text;
    while (i < text.size() && text[i] == ' ')
        ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (amount < ceiling) amount = amount * 10 + (text[i] - '0');
    }
    return amount;
}

void Game::set_cifra_text(const std::string& text) {
    // Only a real change reaches the change handler, so it cannot run away.
    if (text == s_.cifra_text) return;
    s_.cifra_text = text;
    caption(Control::Cifra, 0, text);
    Cifra_Change(text);
}

bool Game::Cifra_KeyPress(int key) {
    return (key >= '0' && key <= '9') || key == 8;
}

void Game::Cifra_Change(const std::string& text) {
    const std::string clean = digits_only(text);
    s_.cifra_text = clean;
    if (clean != text) caption(Control::Cifra, 0, clean);
    const int P = s_.Dialog_player;
    if (enabled(Control::Cifra, 0) && cifra_amount() > s_.Cash[P])
        set_cifra_text(number_text(s_.Cash[P]));
}

void Game::Posao_op_Click(int i) {
    const int P = s_.Dialog_player;
    s_.selected_option = i;
    for (int j = 1; j <= 6; ++j)
        view_.set_value(Control::Posao_op, j, j == i);
    const int s = s_.chosen_square;
    enable(Control::Cifra, 0, false);
    show(Control::Cifra, 0, false);
    if (i == option_buy && s != 0) {
        show(Control::Cifra, 0, true);
        // The text is set while the field is disabled; the cap below applies to the buyer.
        if (s_.Owner[s] == P && s_.Mortgage[s] == 1) {
            set_cifra_text(number_text(redemption_price(s_.t.Price[s])));
        } else if (bank_price_fixed(s)) {
            // The bank's printed price, as fixed as a redemption.
            set_cifra_text(number_text(s_.t.Price[s]));
        } else if (s_.Mortgage[s] == 1) {
            set_cifra_text(number_text(s_.t.Price[s] / 20));
            enable(Control::Cifra, 0, true);
        } else {
            set_cifra_text(number_text(s_.t.Price[s]));
            enable(Control::Cifra, 0, true);
        }
        if (enabled(Control::Cifra, 0) && cifra_amount() > s_.Cash[P])
            set_cifra_text(number_text(s_.Cash[P]));
    }
}

void Game::buy_contract(int P, int s, Amount a) {
    const int seller = s_.Owner[s];
    const Amount half = s_.t.Price[s] / 2;
    const bool from_player = seller >= 1 && seller <= max_players && seller != P;
    note(seller == P   ? LineKind::Redeemed
         : from_player ? LineKind::Bought
                       : LineKind::BoughtFromBank,
         P, from_player ? seller : bank, s, a);
    // The seller is paid first, and pays his own debts from it.
    if (seller >= 1 && seller <= max_players && seller != P) {
        s_.Capital[seller] += a;
        if (s_.Mortgage[s] == 0) s_.Capital[seller] -= half;
        s_.Cash[seller] += a;
        Settle_debts(seller);
    }
    if (seller == P) s_.Mortgage[s] = 0; // the redemption of an own mortgage
    s_.Cash[P] -= a;
    s_.Capital[P] -= a;
    if (s_.Mortgage[s] == 0) s_.Capital[P] += half;
    s_.Owner[s] = P;
}

void Game::bankruptcy(int P) {
    const bool was_still = own_.standing_still;
    note(LineKind::Bankrupt, P);
    s_.Capital[P] = 0;
    s_.Bankrupt[P] = 1;
    caption(Control::Kapital_l, P, number_text(0));
    // Creditors with positive capital are paid in full; what was owed to the bank is dropped.
    for (int c = 0; c <= max_players; ++c) {
        const Amount owed = s_.Debt[c][P];
        if (c != 0 && s_.Capital[c] > 0) {
            s_.Capital[c] += s_.Debt[c][P];
            s_.Cash[c] += s_.Debt[c][P];
            show_capital(c);
            if (owed != 0) note(LineKind::CreditorPaid, P, c, 0, owed);
        } else if (owed != 0) {
            note(LineKind::DebtDropped, P, c, 0, owed);
        }
        s_.Debt[c][P] = 0;
    }
    s_.Cash[P] = 0;
    for (int s = 1; s <= square_count; ++s) {
        if (s_.Owner[s] != P) continue;
        note(LineKind::ContractFreed, P, 0, s);
        s_.Owner[s] = offered; // its objects stay on the city
        s_.Mortgage[s] = 0;
    }
    enable(Control::Picture1, P, false);
    show(Control::Igrac, P, false);

    int rich = 0;
    int playing = 0;
    for (int i = 1; i <= s_.Players; ++i) {
        if (s_.Capital[i] > 0) ++rich;
        if (s_.Bankrupt[i] == 0) ++playing;
    }
    // One player left with capital wins; with fewer than two players still in, nobody can play.
    if (rich == 1 || playing < 2) {
        own_.standing_still = true;
        for (int i = 1; i <= s_.Players; ++i)
            enable(Control::Picture1, i, false);
        enable(Control::Picture2, 0, false);
    }
    if (s_.Current == P) Slijedeci_Click();
    show(Control::Posao_podloga, 0, false);
    Show_owners();
    if (s_.Info_square > 0) Vlasnik_Click(s_.Info_square);
    if (own_.standing_still && !was_still) end_of_game(P);
}

void Game::Prihvati_p_Click() {
    const int P = s_.Dialog_player;
    const int mode = s_.selected_option;
    const int s = s_.chosen_square;
    if (P < 1 || P > s_.Players) return;
    if (mode >= option_buy && mode <= option_mortgage && s == 0)
        return; // those options need a chosen square

    switch (mode) {
    case option_leave_jail: {
        const int c = s_.Current;
        // The tries are spent: the token walks at once by the last roll.
        const bool walks = s_.Jail_count[c] == jail_tries_spent && c == P;
        if (walks) {
            set_panels_enabled(false);
            start_walk(1, square_after(s_.Position[c], s_.Dice_sum));
            show(Control::Posao_podloga, 0, false);
            message("");
        }
        if (s_.Exit_card[P] == 0) {
            s_.Cash[P] -= jail_fee;
            s_.Capital[P] -= jail_fee;
            show_capital(P);
            note(LineKind::LeftJailPaid, P, bank, 0, jail_fee);
        } else {
            s_.Exit_card[P] = 0;
            note(LineKind::LeftJailLicence, P);
        }
        if (walks) note_walk(LineKind::WalkedFromJail, s_.Position[c], 0, 0, s_.Dice_sum);
        s_.Jail_count[P] = jail_free;
        break;
    }
    case option_bankruptcy:
        bankruptcy(P);
        return;
    case option_mortgage:
        s_.Mortgage[s] = 1;
        s_.Cash[P] += mortgage_value(s_.t.Price[s]);
        note(LineKind::Mortgaged, P, bank, s, mortgage_value(s_.t.Price[s]));
        break;
    case option_sell_object: {
        const bool hotel = s_.Buildings[s] == hotel_level;
        const int cost = object_price(s_.t.House_price[s], s_.Buildings[s]);
        --s_.Buildings[s];
        s_.Cash[P] += cost / 2;
        note(hotel ? LineKind::SoldHotel : LineKind::SoldHouse, P, bank, s, cost / 2);
        Show_buildings(s);
        break;
    }
    case option_build: {
        ++s_.Buildings[s];
        const bool hotel = s_.Buildings[s] == hotel_level;
        const int cost = object_price(s_.t.House_price[s], s_.Buildings[s]);
        s_.Cash[P] -= cost;
        note(hotel ? LineKind::BuiltHotel : LineKind::BuiltHouse, P, bank, s, cost);
        s_.Capital[P] -= cost / 2;
        Show_buildings(s);
        break;
    }
    case option_buy: {
        long long amount = cifra_amount();
        if (amount > s_.Cash[P]) amount = s_.Cash[P]; // never more than the buyer holds
        if (bank_price_fixed(s)) {
            amount = s_.t.Price[s];
            if (amount > s_.Cash[P]) { // the option is off then; a stale panel buys nothing
                beep();
                return;
            }
        }
        // Between a computer and anybody, another player's contract is only offered: the seller
        // answers first.
        const int seller = s_.Owner[s];
        if (seller >= 1 && seller <= max_players && seller != P &&
            (s_.Computer[P] == 1 || s_.Computer[seller] == 1)) {
            make_offer(P, s, static_cast<Amount>(amount));
            return;
        }
        buy_contract(P, s, static_cast<Amount>(amount));
        break;
    }
    default:
        break;
    }

    Settle_debts(P);
    Show_owners();
    if (s_.Info_square > 0) Vlasnik_Click(s_.Info_square);
    if (mode == 0)
        show(Control::Posao_podloga, 0, false);
    else if (s_.timer_interval == 0)
        Slika_ID_Click(P);
}

} // namespace velkaran
