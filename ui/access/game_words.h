// The game's state in words, as a screen reader says it: squares, seats, players, where everyone
// stands and the lines of the record.
#pragma once

#include <QString>
#include <string>

#include "state.h"

namespace velkaran {
struct RecordLine;
}

namespace velkaran::ui {

// A square in words. The name carries what changes in play (owner, mortgage, buildings), so that
// a reader hears it whenever the square is reached; the description carries the fixed prices.
QString square_words(const GameState& s, int square);
QString square_details(const GameState& s, int square);
// Just what a square is called: a contract's name, or what the square says ("Jail").
QString square_title(int square);
// Who holds a contract: "owner Ana", "for sale", "owner the bank".
QString owner_words(const GameState& s, int square);
// A city's buildings: "no houses", "1 house", "3 houses", "hotel".
QString buildings_words(int buildings);
// A seat of the setup and who plays it: "Seat 2: person", "Seat 2: computer, hard".
QString seat_words(const GameState& s, int seat);
// A player's name as the game shows it, without its leading space.
QString player_words(const GameState& s, int p);

// Where everyone stands, for the status key: whose turn it is, each player's cash and square, and
// the last roll.
QString status_words(const GameState& s);

// A line of the record as it is said: the record's own words, who acted named in them; a message
// of the bar that names its player itself is said without the name before it.
QString spoken_line(const RecordLine& line, const GameState& s);

// A text of the game without the layout's padding, and an amount, as a reader hears them.
QString words_of(const std::string& text);
QString amount_words(long long amount);

} // namespace velkaran::ui
