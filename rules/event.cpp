// Events written as one line each, and read back, for replay files.
#include <array>
#include <charconv>

#include "event.h"

namespace velkaran {

namespace {

// Indexed by the EventKind value in to_line and parse_event, so these names must stay in the
// enum's declaration order, one for each kind.
constexpr std::array<std::string_view, 21> kind_names{
    "Odabir",  "Ime_ID",    "Pocetak",   "Baci_kocke", "Slijedeci", "Timer1",     "Slika_ID",
    "Zastava", "Nezastava", "Vlasnik",   "Posao_op",   "Cifra_key", "Cifra_text", "Prihvati_p",
    "Slicica", "Ponuda_da", "Ponuda_ne", "Razina",     "Nova_igra", "Ponuda_cijena",
    "Ponuda_trazi",
};

// Texts are written as hex bytes so that any byte, spaces and newlines included, survives.
std::string hex(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        // Each byte becomes two lowercase digits, high nibble first: "A", which is 0x41, is
        // written as "41".
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Odd length or any pair that is not two hex digits fails the whole text. An empty input gives an
// empty string.
std::optional<std::string> unhex(std::string_view text) {
    if (text.size() % 2) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        auto [p, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        if (ec != std::errc{} || p != text.data() + i + 2) return std::nullopt;
        out += static_cast<char>(value);
    }
    return out;
}

} // namespace

// The format is "Name index [hex text] [@seat]". For example, Ime_ID for field 2 with text "Ab"
// from a person becomes "Ime_ID 2 4162". Empty text and seat 0 are left out.
std::string to_line(const Event& e) {
    std::string line(kind_names[static_cast<int>(e.kind)]);
    line += ' ';
    line += std::to_string(e.index);
    if (!e.text.empty()) {
        line += ' ';
        line += hex(e.text);
    }
    // A computer's event ends with its seat; hex text never begins with '@'.
    if (e.seat != 0) {
        line += " @";
        line += std::to_string(e.seat);
    }
    return line;
}

// The name runs up to the first space, and an unknown name fails. A trailing seat is cut off
// before the index is read, and whatever follows the index's space must be valid hex.
std::optional<Event> parse_event(std::string_view line) {
    const auto sp = line.find(' ');
    if (sp == std::string_view::npos) return std::nullopt;
    const std::string_view name = line.substr(0, sp);
    int kind = -1;
    for (std::size_t k = 0; k < kind_names.size(); ++k)
        if (kind_names[k] == name) kind = static_cast<int>(k);
    if (kind < 0) return std::nullopt;
    std::string_view rest = line.substr(sp + 1);
    int seat = 0;
    // The last " @" is used because hex text never holds '@'. Digits after it that do not parse
    // make the whole line fail.
    if (const auto at = rest.rfind(" @"); at != std::string_view::npos) {
        const std::string_view digits = rest.substr(at + 2);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), seat);
        if (ec != std::errc{} || p != digits.data() + digits.size()) return std::nullopt;
        rest = rest.substr(0, at);
    }
    const auto sp2 = rest.find(' ');
    const std::string_view number = rest.substr(0, sp2);
    Event e{static_cast<EventKind>(kind)};
    // The index must parse completely; a missing one leaves an empty span, and from_chars fails on
    // it.
    auto [p, ec] = std::from_chars(number.data(), number.data() + number.size(), e.index);
    if (ec != std::errc{} || p != number.data() + number.size()) return std::nullopt;
    if (sp2 != std::string_view::npos) {
        auto text = unhex(rest.substr(sp2 + 1));
        if (!text) return std::nullopt;
        e.text = *text;
    }
    e.seat = seat;
    return e;
}

} // namespace velkaran
