// The owner, mortgage and building markers of the squares, and the info panels of a square.
#include "game.h"
#include "rent.h"

namespace velkaran {

// Draws the squares' owner, mortgage and building markers from the state and fills a square's info
// panel. `Show_owners` redraws the owner and mortgage pictures of every square, `Show_buildings`
// the building picture of one city, and `Vlasnik_Click` shows the panel matching the square's
// group. An offered contract is drawn everywhere as the bank's.
void Game::Show_owners() {
    for (int s = 1; s <= square_count; ++s) {
        int o = s_.Owner[s];
        if (o == offered) o = bank; // an offered contract is still the bank's
        // After the mapping, owner codes at or above `offered` draw no owner picture, and mortgage
        // codes of 2 or more draw no mortgage picture.
        if (o < offered) picture(Control::Vlasnik, s, {Control::Vlasnik_im, o});
        if (s_.Mortgage[s] < 2) picture(Control::Hipoteka, s, {Control::Hipot_im, s_.Mortgage[s]});
    }
}

void Game::Show_buildings(int s) {
    // Only squares of groups 1..8 carry building pictures; others are left untouched.
    if (s < 1 || s > square_count || s_.Group[s] < 1 || s_.Group[s] > 8) return;
    // Squares 1..10 and 22..30 take the lying picture, the rest the upright one.
    const bool lying = s < 11 || (s > 21 && s < 31); // the top and bottom rows
    picture(Control::Objekti, s,
            {lying ? Control::Objekti_h : Control::Objekti_v, s_.Buildings[s]});
}

void Game::Vlasnik_Click(int s) {
    if (s_.Game_on == 0) return;
    // Changing square hides all three panels so that only the new one shows; clicking the same
    // square again refreshes it in place.
    if (s != s_.Info_square) {
        show(Control::Info_terena, 0, false);
        show(Control::Info_sredstva, 0, false);
        show(Control::Info_VS, 0, false);
    }
    s_.Info_square = s;
    const int o = s_.Owner[s] == offered ? bank : s_.Owner[s];
    const Picture owner{Control::Vlasnik_im, o};
    const Picture mortgage{Control::Hipot_im, s_.Mortgage[s]};
    const std::string name = " " + s_.t.Square_name[s];
    auto value = [this](Control c, long long amount) {
        caption(c, 0, std::string(" ").append(number_text(amount)));
    };
    const int group = s_.Group[s];
    // Groups below `facility_group` get the city panel, with prices and the rent table from bare
    // land to hotel; the group rent comes from `city_rent`.
    if (group < facility_group) {
        caption(Control::Grad_ID, 0, name);
        picture(Control::Vlasnik_ID, 0, owner);
        picture(Control::Hipoteka_ID, 0, mortgage);
        const auto& rent = s_.t.Rent;
        value(Control::Teren_v, s_.t.Price[s]);
        value(Control::Kuca_v, s_.t.House_price[s]);
        value(Control::Hotel_v, object_price(s_.t.House_price[s], hotel_level));
        value(Control::Teren_r, rent[0][s]);
        value(Control::Grupa_r, city_rent(s, 0, true));
        value(Control::Kuca1_r, rent[1][s]);
        value(Control::Kuca2_r, rent[2][s]);
        value(Control::Kuca3_r, rent[3][s]);
        value(Control::Kuca4_r, rent[4][s]);
        value(Control::Hotel_r, rent[5][s]);
        show(Control::Info_terena, 0, true);
    } else if (group == facility_group) {
        caption(Control::Sredstvo_SR, 0, name);
        picture(Control::Vlasnik_SR, 0, owner);
        picture(Control::Hipoteka_SR, 0, mortgage);
        show(Control::Info_sredstva, 0, true);
    } else if (group == utility_group) {
        caption(Control::Naziv_VS, 0, name);
        picture(Control::Vlasnik_VS, 0, owner);
        picture(Control::Hipoteka_VS, 0, mortgage);
        show(Control::Info_VS, 0, true);
    }
}

} // namespace velkaran
