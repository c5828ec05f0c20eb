// Start-up and a new game: the load, the board reset, the choice of players and the setup OK.
#include "game.h"
#include "utf8.h"

namespace velkaran {

void Game::fill_axis_table() {
    // Which axis a token takes first toward square s: along y onto the top and bottom rows, along
    // x onto the side columns. Walking backward the corners fall to the other side.
    for (int s = 1; s <= square_count; ++s) {
        s_.t.Axis_table[s] = ((s >= 1 && s <= 10) || (s >= 21 && s <= 30)) ? 1 : 0;
        s_.t.Axis_table[82 + s] = ((s >= 2 && s <= 11) || (s >= 22 && s <= 31)) ? 1 : 0;
    }
}

void Game::fill_square_points() {
    auto& X = s_.t.Square_x;
    auto& Y = s_.t.Square_y;
    for (int p = 1; p <= max_players; ++p) {
        // Players 1-3 stand 256 twips apart along a side; 4-6 a little further out and back.
        const int k = (p - 1) % 3;
        const int r = (p - 1) / 3;
        for (int n = 2; n <= 10; ++n) {
            X[p][n] = static_cast<std::int16_t>(916 * n - 48 - 256 * k - 64 * r);
            Y[p][n] = static_cast<std::int16_t>(288 - 64 * r);
            X[p][n + 10] = static_cast<std::int16_t>(9986 + 64 * r);
            Y[p][n + 10] = static_cast<std::int16_t>(916 * n - 48 - 256 * k - 64 * r);
            X[p][n + 20] = static_cast<std::int16_t>(10358 - 916 * n + 256 * k + 64 * r);
            Y[p][n + 20] = static_cast<std::int16_t>(9986 + 64 * r);
            X[p][n + 30] = static_cast<std::int16_t>(320 - 64 * r);
            Y[p][n + 30] = static_cast<std::int16_t>(10358 - 916 * n + 256 * k + 64 * r);
        }
        // In a corner the six tokens form two rows of three.
        X[p][1] = static_cast<std::int16_t>(698 - 256 * k);
        Y[p][1] = static_cast<std::int16_t>(570 - 256 * r);
        X[p][11] = static_cast<std::int16_t>(9698 + 256 * r);
        Y[p][11] = static_cast<std::int16_t>(698 - 256 * k);
        X[p][21] = static_cast<std::int16_t>(9578 + 256 * k);
        Y[p][21] = static_cast<std::int16_t>(9698 + 256 * r);
        X[p][31] = static_cast<std::int16_t>(570 - 256 * r);
        Y[p][31] = static_cast<std::int16_t>(9578 + 256 * k);
    }
}

void Game::Form_Load() {
    view_.place_window(2085, -100);
    fill_axis_table();
    s_.Players = 0;
    for (int i = 0; i <= 5; ++i) {
        show(Control::Objekti_h, i, false);
        show(Control::Objekti_v, i, false);
    }
    for (int p = 1; p <= max_players; ++p)
        show(Control::Igrac, p, false);
    fill_prices(s_.t);
    fill_square_points();
    for (int i = 0; i <= 6; ++i)
        show(Control::Vlasnik_im, i, false);
    for (int p = 1; p <= max_players; ++p)
        show(Control::Picture1, p, false);
    show(Control::Hipot_im, 0, false);
    show(Control::Hipot_im, 1, false);
    show(Control::Ponuda, 0, false);
    Pocet();
    fill_names(s_.t);
}

void Game::Pocet() {
    show(Control::Posao_podloga, 0, false);
    s_.Direction = 0;
    set_timer(0);
    show(Control::Poruke, 0, false);
    show(Control::Pocetak, 0, false);
    s_.Game_on = 0;
    picture(Control::Prva_kocka, 0, {Control::Prazna_kocka, 0});
    picture(Control::Druga_kocka, 0, {Control::Prazna_kocka, 0});
    for (int i = 1; i <= max_players; ++i) {
        show(Control::Picture1, i, false);
        enable(Control::Picture1, i, false);
        show(Control::Slicica, i, false);
        show(Control::Ime_ID, i, false);
        s_.Position[i] = 1;
        crtaj(i, s_.t.Square_x[i][1], s_.t.Square_y[i][1]);
        if (i >= 2) view_.set_value(Control::Odabir, i, false);
    }
    show(Control::Picture2, 0, false);
    show(Control::Picture3, 0, true);
    show(Control::Info_terena, 0, false);
    show(Control::Info_sredstva, 0, false);
    show(Control::Info_VS, 0, false);
    s_.Current = 1;
    rng_.seed_from_time();

    for (int s = 1; s <= square_count; ++s)
        s_.Owner[s] = has_contract(s) ? bank : no_contract;
    for (int s = 1; s <= square_count; ++s) {
        s_.Mortgage[s] = s_.Owner[s] == no_contract ? no_contract : 0;
        s_.Group[s] = s_.Owner[s] == no_contract ? no_contract : country_of(s);
    }
    for (int s : facility_squares)
        s_.Group[s] = facility_group;
    for (int s : utility_squares)
        s_.Group[s] = utility_group;

    Show_owners();
    for (int s = 2; s <= square_count; ++s)
        if (s_.Owner[s] != no_contract) Show_buildings(s);
}

void Game::Odabir_Click(int index) {
    s_.Players = index;
    for (int i = 2; i <= 6; ++i)
        view_.set_value(Control::Odabir, i, i == index);
    show(Control::Pocetak, 0, true);
    for (int i = 1; i <= max_players; ++i) {
        const bool in_game = i <= s_.Players;
        show(Control::Slicica, i, in_game);
        show(Control::Ime_ID, i, in_game);
    }
}

void Game::Ime_ID_Change(int p, const std::string& text) {
    // The field holds at most 8 characters; count characters, not the bytes of their UTF-8.
    const std::string kept = text.substr(0, utf8_prefix(text, 8));
    s_.name_field[p] = kept;
    if (kept != text) caption(Control::Ime_ID, p, kept);
}

namespace {

void shuffle(std::array<int, 15>& deck, Random& rng) {
    deck.fill(0);
    for (int card = 1; card <= 14; ++card) {
        int slot = static_cast<int>(14 * rng.next()) + 1;
        if (slot > 14) slot = 14; // only a faulty generator could get here
        while (deck[slot] > 0)
            slot = slot % 14 + 1;
        deck[slot] = card;
    }
}

} // namespace

void Game::Pocetak_Click() {
    show(Control::Picture3, 0, false);
    shuffle(s_.Deck1, rng_);
    shuffle(s_.Deck2, rng_);
    s_.Game_on = 1;
    s_.Info_square = 0;
    s_.Buildings.fill(0);
    s_.Rolls = 0;
    for (int p = 1; p <= s_.Players; ++p) {
        s_.Jail_count[p] = 0;
        s_.Exit_card[p] = 0;
        show(Control::Picture1, p, true);
        std::string name = " ";
        name += trim(s_.name_field[p]);
        if (name == " ") name = std::string(" Igrač").append(number_text(p));
        s_.name[p] = name;
        caption(Control::Ime, p, name);
    }
    show(Control::Picture2, 0, true);
    picture(Control::Slika_tekuceg, 0, {Control::Slika_ID, 1});
    caption(Control::Ime_tekuceg, 0, s_.name[1]);
    show(Control::Baci_kocke, 0, true);
    show(Control::Slijedeci, 0, false);
    s_.Capital[1] = 4500 - 500 * s_.Players;
    for (int p = 1; p <= s_.Players; ++p) {
        show(Control::Igrac, p, true);
        s_.Capital[p] = s_.Capital[1];
        show_capital(p);
        s_.Cash[p] = s_.Capital[p];
    }
    for (int p = 1; p <= max_players; ++p) {
        if (p > s_.Players) { // a seat left out of the game plays nobody
            s_.Computer[p] = 0;
            s_.Level[p] = 0;
        }
        s_.Bankrupt[p] = 0;
        for (int c = 1; c <= max_players; ++c)
            s_.Debt[c][p] = 0;
    }
    show(Control::Poruke, 0, true);
    // The capitals the game starts with, and its first round.
    s_.record.capitals.push_back(s_.Capital);
    s_.Round = 1;
    note(LineKind::GameBegins, 0, 0, 0, s_.Cash[1]);
}

void Game::Nova_igra() {
    const int players = s_.Players;
    const auto fields = s_.name_field;
    const auto computer = s_.Computer;
    const auto level = s_.Level;
    FixedTables tables = s_.t;
    s_ = GameState{};
    s_.t = tables;
    s_.name_field = fields;
    s_.Computer = computer;
    s_.Level = level;
    own_.standing_still = false;
    // What a game changed that the board reset leaves as it is: the tokens, an offer, the last
    // message, the chosen square, the dice panel a finished game switched off, and the business
    // panel's options and amount as the window first had them.
    for (int p = 1; p <= max_players; ++p)
        show(Control::Igrac, p, false);
    show(Control::Ponuda, 0, false);
    caption(Control::Tekst_poruke, 0, "");
    caption(Control::Odabir_terena, 0, "");
    caption(Control::Cifra, 0, "");
    clear_options();
    for (int i = 1; i <= 6; ++i)
        enable(Control::Posao_op, i, true);
    show(Control::Cifra, 0, true);
    enable(Control::Cifra, 0, true);
    enable(Control::Picture2, 0, true);
    Pocet();
    // The same table: its number of players, the names in their fields, who plays each seat.
    if (players >= 2) Odabir_Click(players);
    for (int p = 1; p <= max_players; ++p) {
        caption(Control::Ime_ID, p, s_.name_field[p]);
        picture(Control::Slicica, p,
                {s_.Computer[p] == 1 ? Control::Racunalo : Control::Slika_ID, p});
    }
}

} // namespace velkaran
