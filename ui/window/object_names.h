// The names of the window's objects that the rules never address, in one place: pieces of the
// layout that the game leaves as drawn, and what the window shows beyond the layout. The controls
// the rules drive are named by the rules' own control_name (controls.h: object_name).
#pragma once

#include "board_edges.h"

namespace velkaran::ui::names {

// Pieces of the layout
inline constexpr char window[] = "Velkaran";
inline constexpr char inner_board[] = "Podloga";
inline constexpr char corner_square[] = "Rub_polje"; // (s): the four corners
inline constexpr char lying_square[] = "Hor_polje";  // (s): squares of the top and bottom rows
inline constexpr char standing_square[] = "Label1";  // (s): squares of the side columns
inline constexpr char tax_picture[] = "Porez";       // (s): the property tax's picture
inline constexpr char name_strip[] = "Naziv";        // (s): a square's strip with its name
inline constexpr char card_picture[] = "Karta";      // (s): a deck's picture on its square
inline constexpr char title_picture[] = "Image52";
inline constexpr char facility_price[] = "Label41"; // the facility panel's price
inline constexpr char utility_price[] = "Label51";  // the utility panel's price
inline constexpr char numbered_label[] = "Label";   // + 44, 46, 48, 50: the facility's rents

// Which of the three a square's own object is called: a corner, a square of the top and bottom
// rows (lying on its side), or one of the side columns.
inline constexpr const char* square_kind(int s) {
    return is_corner(s) ? corner_square : lying(s) ? lying_square : standing_square;
}

// Beyond the layout
inline constexpr char offer_buyer[] = "Ponuda_kupac"; // the buyer's face on the offer panel
inline constexpr char square_focus[] = "Fokus_polja"; // the keyboard's ring round a square
inline constexpr char announcer[] = "Najava";         // what the screen reader is told
inline constexpr char turn_place[] = "Na_potezu";     // the focus while a computer plays
inline constexpr char history[] = "Povijest";
inline constexpr char history_text[] = "Povijest_tekst";
inline constexpr char result[] = "Rezultat";
inline constexpr char result_face[] = "Rezultat_slika";
inline constexpr char result_title[] = "Rezultat_naslov";
inline constexpr char result_close[] = "Rezultat_zatvori";
inline constexpr char result_new_game[] = "Rezultat_nova_igra";
inline constexpr char setup_hint[] = "Uputa_sjedala"; // how a seat goes to the computer
inline constexpr char pace[] = "Tempo";               // the computers' pace
inline constexpr char game_file[] = "Datoteka";       // save or open a game
inline constexpr char help[] = "Pomoc";               // the "How to play" window
inline constexpr char help_text[] = "Pomoc_tekst";
inline constexpr char standings[] = "Poredak";
inline constexpr char capital_chart[] = "Kapital_graf";
inline constexpr char result_history[] = "Rezultat_povijest";

} // namespace velkaran::ui::names
