// How the game writes amounts and names, and the names of its controls.
#include <array>
#include <charconv>
#include <string>

#include "game.h"
#include "view.h"

namespace velkaran {

std::string number_text(long long amount) {
    // Written in place: captions of amounts are frequent, and this makes one string, not three.
    char text[24];
    // A non-negative amount keeps a leading space. A negative one is read from text + 1, so its
    // minus sign takes that place instead: 1500 gives " 1500" and -60 gives "-60".
    text[0] = ' ';
    // The 23 bytes after the space can hold any long long, whose longest form (the minimum, with
    // its sign) is 20 characters. to_chars therefore cannot run out of room, and ptr always marks
    // the end.
    char* const end = std::to_chars(text + 1, text + sizeof text, amount).ptr;
    return std::string(amount < 0 ? text + 1 : text, end);
}

std::string trim(std::string_view text) {
    // Only spaces are stripped, not tabs. An empty or all-space text gives "", and "  Ana " gives
    // "Ana".
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

const char* control_name(Control c) {
    static constexpr std::array<const char*, control_count> names{
        "Picture1",      "Slika_ID",     "Ime",           "Kapital_l",    "Igrac",
        "Picture2",      "Baci_kocke",   "Slijedeci",     "Prva_kocka",   "Druga_kocka",
        "Slika_tekuceg", "Ime_tekuceg",  "Picture3",      "Odabir",       "Slicica",
        "Ime_ID",        "Pocetak",      "Poruke",        "Tekst_poruke", "Posao_podloga",
        "Vlasnik_p",     "Ime_l",        "Odabir_terena", "Gotovina_l",   "Dug_l",
        "Posao_op",      "Cifra",        "Prihvati_p",    "Info_terena",  "Grad_ID",
        "Vlasnik_ID",    "Hipoteka_ID",  "Teren_v",       "Kuca_v",       "Hotel_v",
        "Teren_r",       "Grupa_r",      "Kuca1_r",       "Kuca2_r",      "Kuca3_r",
        "Kuca4_r",       "Hotel_r",      "Info_sredstva", "Sredstvo_SR",  "Vlasnik_SR",
        "Hipoteka_SR",   "Info_VS",      "Naziv_VS",      "Vlasnik_VS",   "Hipoteka_VS",
        "Zastava",       "Nezastava",    "Vlasnik",       "Hipoteka",     "Objekti",
        "Objekti_h",     "Objekti_v",    "Vlasnik_im",    "Hipot_im",     "Zuta_kocka",
        "Plava_kocka",   "Prazna_kocka", "Racunalo",      "Ponuda",       "Ponuda_tekst",
        "Ponuda_da",     "Ponuda_ne",    "Ponuda_trazi",  "Ponuda_cifra", "Ponuda_ulog",
    };
    // The enum's value indexes the names directly. A value outside 0 to control_count - 1 gets "?"
    // and is never read out of range.
    const int i = static_cast<int>(c);
    return i >= 0 && i < control_count ? names[i] : "?";
}

} // namespace velkaran
