// The business panel: opening it, which squares a player may choose, and which options apply.
#include "game.h"

namespace velkaran {

void Game::Slika_ID_Click(int p) {
    if (s_.timer_interval != 0) return;
    // A bankrupt player is out of the game, and a game that stands still takes no business.
    if (p < 1 || p > s_.Players || s_.Bankrupt[p] == 1 || own_.standing_still) return;
    picture(Control::Vlasnik_p, 0, {Control::Slika_ID, p});
    caption(Control::Ime_l, 0, s_.name[p]);
    caption(Control::Gotovina_l, 0, number_text(s_.Cash[p]));
    caption(Control::Dug_l, 0, number_text(Debt_total(p)));
    s_.Dialog_player = p;
    compute_selectable();
    s_.chosen_square = 0;
    caption(Control::Odabir_terena, 0, "");
    Business_options();
    show(Control::Posao_podloga, 0, true);
}

void Game::compute_selectable() {
    const int P = s_.Dialog_player;
    s_.Selectable.fill(0);
    for (int s = 2; s <= square_count; ++s) {
        const int owner = s_.Owner[s];
        if (owner == bank || owner == no_contract) continue;
        const int first = country_start(s);
        int A = 1;
        int B = 1;
        for (int t = first; t <= first + 4; ++t) {
            if (s_.Group[t] != s_.Group[s]) continue;
            if (owner != P && s_.Buildings[t] > 0) A = 0;
            // An own city must be able to keep up with the most built city of its country.
            if (owner == P && s_.Buildings[t] > s_.Buildings[s]) {
                if (s_.Cash[P] < object_price(s_.t.House_price[s], s_.Buildings[t])) B = 0;
            }
        }
        if (owner == P && s_.Mortgage[s] == 1) A = 0;
        const int R =
            s_.Mortgage[s] == 1 && (owner != P || s_.Cash[P] >= redemption_price(s_.t.Price[s]));
        s_.Selectable[s] = (B == 1 && (A == 1 || R == 1)) ? 1 : 0;
    }
}

void Game::clear_options() {
    for (int i = 1; i <= 6; ++i) {
        enable(Control::Posao_op, i, false);
        view_.set_value(Control::Posao_op, i, false);
    }
    s_.selected_option = 0;
}

void Game::Business_options() {
    const int P = s_.Dialog_player;
    clear_options();
    enable(Control::Posao_op, option_bankruptcy, true);
    show(Control::Cifra, 0, false);
    if (s_.Jail_count[P] != jail_free && (s_.Exit_card[P] == 1 || s_.Cash[P] >= jail_fee))
        enable(Control::Posao_op, option_leave_jail, true);

    const int s = s_.chosen_square;
    if (s == 0) return;
    const int first = country_start(s);
    const bool own = s_.Owner[s] == P;
    const int built = s_.Buildings[s];
    const int hp = s_.t.House_price[s];

    // The bank's fixed price must be there in cash; an amount of the buyer's own choice is
    // capped at the cash instead.
    const bool affordable = !bank_price_fixed(s) || s_.Cash[P] >= s_.t.Price[s];
    if (s_.Mortgage[s] == 1 || (!own && built == 0 && affordable))
        enable(Control::Posao_op, option_buy, true);

    // Build evenly, on a whole country with nothing mortgaged; the hotel costs five houses.
    bool may_build = own && built < hotel_level && s_.Group[s] < facility_group &&
                     s_.Cash[P] >= object_price(hp, built + 1);
    bool may_sell = own && built > 0;
    bool may_mortgage = own && built == 0 && s_.Mortgage[s] == 0;
    for (int t = first + 1; t <= first + 4; ++t) {
        const bool mate = s_.Group[t] == s_.Group[s];
        if (mate && (s_.Owner[t] != P || s_.Mortgage[t] == 1 || s_.Buildings[t] < built))
            may_build = false;
        // Objects are sold from the most built city first.
        if (s_.Buildings[t] > built) may_sell = false;
        if (mate && s_.Buildings[t] > 0) may_mortgage = false;
    }
    if (may_build) enable(Control::Posao_op, option_build, true);
    if (may_sell) enable(Control::Posao_op, option_sell_object, true);
    if (may_mortgage) enable(Control::Posao_op, option_mortgage, true);
}

void Game::choose_square(int s) {
    if (s >= 1 && s <= square_count && s_.Selectable[s] == 1 &&
        visible(Control::Posao_podloga, 0)) {
        s_.chosen_square = s;
        caption(Control::Odabir_terena, 0, " " + s_.t.Square_name[s]);
        Business_options();
    } else {
        beep();
    }
}

void Game::Zastava_Click(int s) {
    Vlasnik_Click(s);
    choose_square(s);
}

void Game::Nezastava_Click(int s) {
    Zastava_Click(s);
}

} // namespace velkaran
