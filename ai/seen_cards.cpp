// The cards the table has seen: the record's card messages, and decks that agree with them.
#include "seen_cards.h"

#include <utility>

namespace velkaran::ai {

namespace {

// The deck drawn on a square: 1 on 8, 23 and 37, 2 on 3, 18 and 34, else none.
int deck_of(int square) {
    switch (square) {
    case 8:
    case 23:
    case 37:
        return 1;
    case 3:
    case 18:
    case 34:
        return 2;
    default:
        return 0;
    }
}

bool walk_line(LineKind k) {
    switch (k) {
    case LineKind::Rolled:
    case LineKind::RolledOutOfJail:
    case LineKind::ThirdDouble:
    case LineKind::SentByPoliceman:
    case LineKind::WalkedFromJail:
    case LineKind::CardToJail:
    case LineKind::CardWalk:
    case LineKind::CardWalkBack:
        return true;
    default:
        return false;
    }
}

bool card_walk(LineKind k) {
    return k == LineKind::CardToJail || k == LineKind::CardWalk || k == LineKind::CardWalkBack;
}

} // namespace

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
    const int p = line.actor;
    if (p < 1 || p > max_players) return;
    if (walk_line(line.kind)) {
        // A card's walk is noted when the card is drawn, before its message: the card came from
        // the square the token stood on.
        card_walk_[p] = card_walk(line.kind);
        if (card_walk_[p]) card_square_[p] = at_[p];
        at_[p] = line.square;
        return;
    }
    if (line.kind != LineKind::Message) return;
    const std::string_view text = line.message();
    int found_deck = 0;
    int found_card = 0;
    int matches = 0;
    for (int deck = 1; deck <= 2; ++deck)
        for (int k = 1; k <= 14; ++k)
            if (card_message(deck, k) == text) {
                found_deck = deck;
                found_card = k;
                ++matches;
            }
    if (matches == 0) return;
    if (matches > 1) {
        // The same words in both decks: the square where it was drawn tells which.
        const int deck = deck_of(card_walk_[p] ? card_square_[p] : at_[p]);
        if (deck == 0) return;
        found_deck = deck;
        found_card = 0;
        for (int k = 1; k <= 14; ++k)
            if (card_message(deck, k) == text) found_card = k;
    }
    card_walk_[p] = false;
    if (found_card != 0) seen(found_deck, found_card);
}

void CardWatch::seen(int deck, int k) {
    SeenDeck& d = decks_[deck - 1];
    if (d.first.size() < 14) d.first.push_back(k);
    ++d.drawn;
}

std::array<int, 15> likely_deck(const SeenDeck& seen, std::mt19937_64& rng) {
    std::array<int, 15> deck{};
    std::array<bool, 15> known{};
    bool sound = seen.drawn >= static_cast<long long>(seen.first.size());
    for (int k : seen.first) {
        if (k < 1 || k > 14 || known[k]) sound = false;
        if (k >= 1 && k <= 14) known[k] = true;
    }
    const int m = sound ? static_cast<int>(seen.first.size()) : 0;
    if (m == 14) {
        // The whole order is known: it has gone round `drawn` times from its first card.
        for (int i = 1; i <= 14; ++i)
            deck[i] = seen.first[static_cast<std::size_t>((seen.drawn + i - 1) % 14)];
        return deck;
    }
    std::vector<int> unseen;
    for (int k = 1; k <= 14; ++k)
        if (m == 0 || !known[k]) unseen.push_back(k);
    for (std::size_t n = unseen.size(); n > 1; --n)
        std::swap(unseen[n - 1], unseen[static_cast<std::size_t>(rng() % n)]);
    int i = 1;
    for (int k : unseen)
        deck[i++] = k;
    for (int j = 0; j < m; ++j)
        deck[i++] = seen.first[static_cast<std::size_t>(j)];
    return deck;
}

} // namespace velkaran::ai
