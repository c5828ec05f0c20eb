// The cards the table has seen drawn, read from the game's record, and deck orders that agree
// with them.
//
// A deck goes round in a fixed order: the card drawn goes to the bottom. So the first 14 cards
// drawn from a deck are its whole order, and from then on everybody at the table knows which
// card comes next. Until then the cards not yet seen lie on top, in an order nobody knows, and
// the seen ones follow them in the order they were drawn.
#pragma once

#include <array>
#include <cstddef>
#include <random>
#include <vector>

#include "game.h"

namespace velkaran::ai {

struct SeenDeck {
    std::vector<int> first; // the cards of the first draws, up to 14, in the order drawn
    long long drawn = 0;    // every draw
};

// Reads the cards drawn off the record's card lines, each naming its deck and card, as any player
// can see them drawn. It goes on from where it stopped while the record only grows.
class CardWatch {
  public:
    // Brings the reading up to date with the game's record; deck 1 at [0], deck 2 at [1].
    const std::array<SeenDeck, 2>& read(const TableState& s);

  private:
    void take(const RecordLine& line);
    void seen(int deck, int k);

    Record record_;
    std::size_t next_ = 0;
    std::array<SeenDeck, 2> decks_{};
};

// A deck order, the next card on top, that agrees with what was seen: the unseen cards shuffled
// by `rng`. When what was seen cannot be a deck's (a card twice among the first 14), every card
// is shuffled.
Deck likely_deck(const SeenDeck& seen, std::mt19937_64& rng);

} // namespace velkaran::ai
