// The words of "How to play": its sections, in order, with the pictures each shows and what
// every picture shows in words. All of the guide's text is here, for a later translation.
#pragma once

#include <QString>
#include <vector>

namespace velkaran::ui::guide {

// A picture of the guide, drawn by the game's own art or taken from the game's own panels.
enum class Figure {
    FlagRow,     // Croatia's flag on its two cities, as the board shows them
    House,       // a house on a city's strip
    Hotel,       // the hotel
    Dice,        // the two dice
    Jail,        // the jail's corner
    CardSquares, // the two card squares
    Business,    // the business panel with its options
    Offer,       // the offer panel, with the price the computer named
    Chart,       // the result's chart of the capitals
};

struct Section {
    QString anchor; // the link's name: "business"
    QString title;  // "Business"
    // The section's words in rich text; "{figure:N}" stands where picture N (a Figure's number)
    // goes, with its caption beside it.
    QString body;
};

// Every section, the first being the start.
const std::vector<Section>& sections();
// What a picture shows, in words: its caption, which a screen reader reads in its place. The
// offer's tells the price the computer named in the game behind the scenes (guide_pictures.h).
QString caption(Figure f, int named_price);
// The guide window's own words.
QString window_title();   // "How to play"
QString contents_title(); // "Contents"
QString find_label();     // "Find:"
QString find_name();      // "Find in the guide", the find field's name for a reader
QString not_found();      // "Not found"

// Section anchors the window opens at by what the player is doing.
inline constexpr char start_anchor[] = "goal";
inline constexpr char setup_anchor[] = "setup";
inline constexpr char business_anchor[] = "business";
inline constexpr char trading_anchor[] = "trading";
inline constexpr char end_anchor[] = "end";

} // namespace velkaran::ui::guide
