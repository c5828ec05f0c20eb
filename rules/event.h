// Every input the game can receive, as a small value: clicks, keys, text changes, timer ticks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkaran {

enum class EventKind {
    Odabir,  // number-of-players option, index 2..6
    Ime_ID,  // a name field's text changed, index 1..6, text
    Pocetak, // setup OK
    Baci_kocke,
    Slijedeci,
    Timer1,     // one tick
    Slika_ID,   // player picture button, index 1..6
    Zastava,    // city flag, index square
    Nezastava,  // facility or utility picture, index square
    Vlasnik,    // owner marker, index square
    Posao_op,   // business option, index 1..6
    Cifra_key,  // a key typed at the end of the amount field, index = key code
    Cifra_text, // the amount field's whole new text after any other edit (a key over a
                // selection or inside the text, Delete, cut, paste, drop), text
    Prihvati_p,
    Slicica,   // a seat's picture in the setup panel: person or computer, index 1..6
    Ponuda_da, // the seller accepts the offer waiting for an answer
    Ponuda_ne, // the seller declines it
    Razina,    // a seat's picture in the setup panel, by level: person, computer easy, normal,
               // hard, person again; index 1..6
    Nova_igra, // a new game at the same table (the result's "New game", Ctrl+N)
    Ponuda_cijena, // a computer seller refuses a person's offer and names the least it takes,
                   // index = that price; 0: it sells at no price
    Ponuda_trazi,  // a person seller asks the computer buyer a price ("Ask for"), index = it
};

struct Event {
    Event(EventKind k, int i = 0, std::string t = {}) : kind(k), index(i), text(std::move(t)) {}
    EventKind kind;
    int index;
    std::string text;
    // Who acts: 0 a person at the table (the window's mouse and keys), 1..6 the computer playing
    // that seat. The game lets a computer act only for its own seat, and people never for one.
    int seat = 0;

    Event by(int s) const {
        Event e = *this;
        e.seat = s;
        return e;
    }
    friend bool operator==(const Event&, const Event&) = default;
};

// One line of text per event, for replay files; `parse_event` reads it back exactly.
std::string to_line(const Event& e);
std::optional<Event> parse_event(std::string_view line);

} // namespace velkaran
