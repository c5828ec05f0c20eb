// Every input the game can receive, as a small value: clicks, keys, text changes, timer ticks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkaran {

enum class EventKind {
    Odabir,    // number-of-players option, index 2..6
    Ime_ID,    // a name field's text changed, index 1..6, text
    Pocetak,   // setup OK
    Baci_kocke,
    Slijedeci,
    Timer1,    // one tick
    Slika_ID,  // player picture button, index 1..6
    Zastava,   // city flag, index square
    Nezastava, // facility or utility picture, index square
    Vlasnik,   // owner marker, index square
    Posao_op,  // business option, index 1..6
    Cifra_key, // a key typed at the end of the amount field, index = key code
    Cifra_text, // the amount field's whole text replaced (paste, drop), text
    Prihvati_p,
};

struct Event {
    Event(EventKind k, int i = 0, std::string t = {}) : kind(k), index(i), text(std::move(t)) {}
    EventKind kind;
    int index;
    std::string text;
    friend bool operator==(const Event&, const Event&) = default;
};

// One line of text per event, for replay files; `parse_event` reads it back exactly.
std::string to_line(const Event& e);
std::optional<Event> parse_event(std::string_view line);

} // namespace velkaran
