// The two decks of 14 cards: drawing, what each card does, and the rotation to the bottom.
#include "cards.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game.h"

namespace velkaran {

namespace {

// Pay and Gain move card.value to or from the bank, Repairs charges per object owned, Licence
// gives a free exit from jail, Back3 walks three squares back, and Back, Forward and Jail walk to
// the fixed square in card.value.
enum class Effect { Pay, Gain, Back3, Repairs, Forward, Jail, Licence, Back };

struct Card {
    std::string_view message;
    Effect effect;
    int value; // the amount, or the target square of a walk
};

// Entry 0 is an empty Pay of 0 that no lookup reaches, since every card number starts at 1; this
// lets a deck's card numbers index the table directly.
constexpr std::array<Card, 15> deck1{{
    {"", Effect::Pay, 0},
    {" Penalty: 15 for a driving without a license.", Effect::Pay, 15},
    {" You spent 20 in the discotheque.", Effect::Pay, 20},
    {" Go three steps backward.", Effect::Back3, 0},
    {" You have to pay for a reparation, for each house 25, for each hotel 100.", Effect::Repairs,
     0},
    {" You've won 100 in a lottery.", Effect::Gain, 100},
    {" Profit of 150 from your shares.", Effect::Gain, 150},
    {" Go to the airport.", Effect::Forward, 36},
    {" Go to the jail without going through the start.", Effect::Jail, 11},
    {" Wedding in a family. Costs 150.", Effect::Pay, 150},
    {" A trip to Sydney.", Effect::Forward, 25},
    {" Go to Zadar.", Effect::Forward, 38},
    {" You've got the license for a free exit from the jail.", Effect::Licence, 0},
    {" A trip to Lyon.", Effect::Forward, 12},
    {" Go to the start.", Effect::Forward, 1},
}};

// Unlike Back3, this deck's Back card goes to the fixed square in its value, square 2, wherever
// the token stands.
constexpr std::array<Card, 15> deck2{{
    {"", Effect::Pay, 0},
    {" You've got 50 from your bank.", Effect::Gain, 50},
    {" You have to pay for the highway, for each house 25, for each hotel 100.", Effect::Repairs,
     0},
    {" Pay 50 for your assurance.", Effect::Pay, 50},
    {" The bill from the restaurant is 150.", Effect::Pay, 150},
    {" You've got the second prize, 10 in the car race.", Effect::Gain, 10},
    {" Go back to Milano.", Effect::Back, 2},
    {" Go to the start.", Effect::Forward, 1},
    {" You've got 100 from a heritage of your cousin.", Effect::Gain, 100},
    {" You've got the license for free exit from the jail.", Effect::Licence, 0},
    {" Pay 50 for a doctor.", Effect::Pay, 50},
    {" Go directly to the jail without going through the start.", Effect::Jail, 11},
    {" You've sold your shares for a 50.", Effect::Gain, 50},
    {" You've lost 30 in a casino.", Effect::Pay, 30},
    {" You've won 100 in a lottery.", Effect::Gain, 100},
}};

// The deck holds card numbers. The top one, deck[1], moves to the bottom and every other card
// moves up one place: for example 3, 7, 1, … becomes 7, 1, …, 3.
void rotate(Deck& deck) {
    const int top = deck[1];
    for (int i = 1; i < deck_cards; ++i)
        deck[i] = deck[i + 1];
    deck[deck_cards] = top;
}

// The repairs: so much for each house, so much for a hotel.
constexpr Amount repairs_per_house = 25;
// A city at hotel_level pays this flat amount in place of any per-house charge.
constexpr Amount repairs_per_hotel = 100;

// The payments of the cards that ask a fixed amount, both decks.
template <class Each> void each_payment(Each each) {
    // Only Pay cards of both tables are passed on. Repairs, Gain and walking cards are skipped,
    // and so is entry 0, because k starts at 1.
    for (const auto* deck : {&deck1, &deck2})
        for (int k = 1; k <= deck_cards; ++k)
            if ((*deck)[k].effect == Effect::Pay) each((*deck)[k].value);
}

} // namespace

// Sums over every square that p owns and has built on. For example, cities with 2 houses, 3 houses
// and a hotel cost 50 + 75 + 100 = 225. A player with no buildings pays 0.
Amount repairs_cost(const TableState& s, int p) {
    Amount amount = 0;
    for (int t = 1; t <= square_count; ++t) {
        if (s.Owner[t] != p || s.Buildings[t] <= 0) continue;
        amount +=
            s.Buildings[t] == hotel_level ? repairs_per_hotel : repairs_per_house * s.Buildings[t];
    }
    return amount;
}

// Starts from 0, so the result is 0 if neither deck had a Pay card.
Amount largest_card_payment() {
    Amount most = 0;
    each_payment([&](int value) { most = std::max<Amount>(most, value); });
    return most;
}

// The sum is divided by every card of both decks, so the cards that ask nothing count as 0 in the
// mean.
double mean_card_payment() {
    Amount sum = 0;
    each_payment([&](int value) { sum += value; });
    return static_cast<double>(sum) / (2 * deck_cards);
}

// A deck other than 1 or 2, or a card number out of range, gives an empty view.
std::string_view card_message(int deck, int k) {
    if (k < 1 || k > deck_cards || (deck != 1 && deck != 2)) return {};
    return deck == 1 ? deck1[k].message : deck2[k].message;
}

// Predicts where card k sends a token standing at from, without moving it. Cards that do not walk,
// and invalid input, leave the token at from.
int card_destination(int deck, int k, int from) {
    if (k < 1 || k > deck_cards || (deck != 1 && deck != 2)) return from;
    const Card& card = deck == 1 ? deck1[k] : deck2[k];
    switch (card.effect) {
    case Effect::Back3:
        return square_after(from, -3);
    case Effect::Forward:
    case Effect::Back:
    case Effect::Jail:
        return card.value;
    default:
        return from;
    }
}

// This goes through Pay_or_owe, so a player short of cash may be left owing the bank.
void Game::repairs(int p) {
    Pay_or_owe(p, bank, repairs_cost(s_, p));
}

// Card k is not range-checked here; Deck1_card and Deck2_card check it before calling. The card
// acts on the current player, and here is the position before any walk.
void Game::apply_card(int deck_number, int k) {
    const Card& card = deck_number == 1 ? deck1[k] : deck2[k];
    const int p = s_.Current;
    const int here = s_.Position[p];
    switch (card.effect) {
    case Effect::Pay:
        Pay_or_owe(p, bank, card.value);
        break;
    case Effect::Gain:
        Credit(p, card.value);
        note(LineKind::Gained, p, bank, here, card.value);
        break;
    case Effect::Repairs:
        repairs(p);
        break;
    case Effect::Licence:
        s_.Exit_card[p] = 1;
        break;
    case Effect::Back3:
        start_walk(-1, square_after(here, -3));
        note_walk(LineKind::CardWalkBack, s_.Position[p]);
        break;
    case Effect::Back:
        start_walk(-1, card.value);
        note_walk(LineKind::CardWalkBack, card.value);
        break;
    case Effect::Jail:
        start_walk(-1, card.value);
        s_.Jail_count[p] = jail_sent_in;
        note_walk(LineKind::CardToJail, card.value);
        break;
    case Effect::Forward:
        // The walk to the start is paid on arrival there. Another walk that passes the start is
        // paid once on the way; one that does not is marked paid, so that its arrival does not
        // mistake the last roll for a pass of the start.
        if (card.value != 1) s_.Dice_sum = here > card.value ? 0 : -1;
        start_walk(1, card.value);
        note_walk(LineKind::CardWalk, card.value);
        break;
    }
    // The message is given the square the card was drawn on, not where the walk ends.
    card_message_shown(deck_number, k, here);
}

// A top card number out of range does nothing and leaves the deck unrotated. Rotating only after
// the card is applied puts the drawn card at the bottom.
void Game::Deck1_card() {
    const int k = s_.Deck1[1];
    if (k < 1 || k > deck_cards) return;
    apply_card(1, k);
    rotate(s_.Deck1);
}

void Game::Deck2_card() {
    const int k = s_.Deck2[1];
    if (k < 1 || k > deck_cards) return;
    apply_card(2, k);
    rotate(s_.Deck2);
}

} // namespace velkaran
