// The cards the table has seen: the record's card lines, and decks that agree with them.
#include "seen_cards.h"

#include <utility>

namespace velkaran::ai {

// Each call reads only the record lines added since the last call, so the decks it returns are
// always brought up to date with the whole record.
const std::array<SeenDeck, 2>& CardWatch::read(const TableState& s) {
    if (!s.record.extends(record_) || s.record.lines.size() < next_) {
        *this = CardWatch{};
    }
    record_ = s.record;
    s.record.lines.for_each_from(next_, [this](const RecordLine& line) { take(line); });
    next_ = s.record.lines.size();
    return decks_;
}

void CardWatch::take(const RecordLine& line) {
    // Only message lines that name a card count, and only for decks 1 and 2; a line naming any
    // other deck changes nothing.
    if (line.kind != LineKind::Message || line.card == 0) return;
    if (line.deck == 1 || line.deck == 2) seen(line.deck, line.card);
}

void CardWatch::seen(int deck, int k) {
    SeenDeck& d = decks_[deck - 1];
    // Only the first deck_cards draws are kept, but drawn counts every draw, so after 16 draws of
    // 14 cards first holds 14 and drawn is 16.
    if (d.first.size() < deck_cards) d.first.push_back(k);
    ++d.drawn;
}

Deck likely_deck(const SeenDeck& seen, std::mt19937_64& rng) {
    Deck deck{};
    std::array<bool, deck_cards + 1> known{};
    // The seen cards are unsound when drawn is below the number kept, a card lies outside 1 to
    // deck_cards, or a card appears twice; then m is 0 and every card is shuffled.
    bool sound = seen.drawn >= static_cast<long long>(seen.first.size());
    for (int k : seen.first) {
        if (k < 1 || k > deck_cards || known[k]) sound = false;
        if (k >= 1 && k <= deck_cards) known[k] = true;
    }
    const int m = sound ? static_cast<int>(seen.first.size()) : 0;
    if (m == deck_cards) {
        // The whole order is known: it has gone round `drawn` times from its first card.
        for (int i = 1; i <= deck_cards; ++i)
            deck[i] = seen.first[static_cast<std::size_t>((seen.drawn + i - 1) % deck_cards)];
        return deck;
    }
    std::vector<int> unseen;
    for (int k = 1; k <= deck_cards; ++k)
        if (m == 0 || !known[k]) unseen.push_back(k);
    // A Fisher-Yates shuffle from the back; each swap picks a place below n with rng() % n.
    for (std::size_t n = unseen.size(); n > 1; --n)
        std::swap(unseen[n - 1], unseen[static_cast<std::size_t>(rng() % n)]);
    int i = 1;
    for (int k : unseen)
        deck[i++] = k;
    // The seen cards follow the shuffled unseen ones in the order drawn, so the next card on top
    // is always an unseen one.
    for (int j = 0; j < m; ++j)
        deck[i++] = seen.first[static_cast<std::size_t>(j)];
    return deck;
}

} // namespace velkaran::ai
