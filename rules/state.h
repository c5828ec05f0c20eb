// The whole state of one game: one plain record, fields named as the game names them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board.h"
#include "record.h"

namespace velkaran {

using Amount = std::int32_t;
using PerSquare = std::array<int, 41>;
using PerPlayer = std::array<int, 7>;
using Money = std::array<Amount, 7>;

// How strongly the computer plays a seat. A person's seat has no level (0); a seat the computer
// takes without a level chosen plays at the normal one.
constexpr int level_easy = 1;
constexpr int level_normal = 2;
constexpr int level_hard = 3;

// The options of the business panel, Posao_op(1..6).
enum BusinessOption : int {
    option_buy = 1,         // buy the chosen contract for the amount typed, or redeem its mortgage
    option_build = 2,       // one object more on the chosen city
    option_sell_object = 3, // one object less, for half its price
    option_mortgage = 4,
    option_bankruptcy = 5,
    option_leave_jail = 6, // by the licence, or by the jail fee
};

// The jail counter, Jail_count: free; the tries spent, the token must leave by the licence or
// the fee; just sent in, counting down a try at each roll.
constexpr int jail_free = 0;
constexpr int jail_tries_spent = 1;
constexpr int jail_sent_in = 4;
// What leaving the jail costs a player without the licence.
constexpr Amount jail_fee = 50;

// A throw is two dice of six faces each.
constexpr int die_faces = 6;

// An offer the seller declined: the same buyer does not ask again for that much or less.
struct DeclinedOffer {
    int buyer = 0;
    int seller = 0;
    int square = 0;
    Amount amount = 0;
    friend bool operator==(const DeclinedOffer&, const DeclinedOffer&) = default;
};

// What everybody at the table sees: the whole state but the order of the decks.
struct TableState {
    FixedTables t;

    // per square
    PerSquare Owner{};
    PerSquare Mortgage{};
    PerSquare Group{};
    PerSquare Buildings{};
    PerSquare Selectable{};

    // per player (0 unused, except Debt's creditor 0, the bank)
    PerPlayer Position{};
    PerPlayer Next_square{};
    PerPlayer Token_x{};
    PerPlayer Token_y{};
    Money Cash{};
    Money Capital{};
    std::array<std::array<Amount, 7>, 7> Debt{}; // Debt[creditor][debtor]
    PerPlayer Exit_card{};
    PerPlayer Jail_count{};
    PerPlayer Bankrupt{};

    // scalars
    int Players = 0;
    int Current = 1;
    int Rolls = 0;
    int Dice_sum = 0;
    int Direction = 0;
    int Axis = 0;
    int Game_on = 0;
    int Dialog_player = 0;
    int Info_square = 0;

    // Computer seats, and the purchases between a computer and anybody, which wait for the
    // seller's answer.
    PerPlayer Computer{}; // 1: the computer plays the seat
    PerPlayer Level{};    // a computer seat's level_easy, _normal or _hard; 0 a person's
    int Offer_buyer = 0;  // an offer waiting for its answer; 0 none
    int Offer_seller = 0;
    int Offer_square = 0;
    Amount Offer_amount = 0;
    // Between a computer and a person the price is talked over once: the computer seller that
    // refuses names the least it takes, or a person seller asks the computer buyer a price. Then
    // the buyer answers; 0 while neither was said.
    Amount Offer_named = 0; // the computer seller's price, for the person buyer to take or leave
    Amount Offer_asked = 0; // the person seller's price, for the computer buyer to pay or refuse
    PerPlayer Offers_made{};      // offers each player made in this turn
    PerPlayer Offers_to_people{}; // of those, the offers a computer made to a person
    std::vector<DeclinedOffer> Declined;

    // The story of the game: round 1 begins at the setup, a new one whenever the turn passes
    // back to a lower or the same seat; the record keeps a line for everything that happened.
    int Round = 0;
    Record record;

    // What the game must read back of its window, kept here so the rules run without one.
    int timer_interval = 0;
    int chosen_square = 0;                   // square named in Odabir_terena; 0 none
    int selected_option = 0;                 // business option whose value is set; 0 none
    std::string cifra_text;                  // text of the amount field
    std::array<std::string, 7> name_field{}; // texts of Ime_ID(1..6)
    std::array<std::string, 7> name{};       // captions of Ime(1..6)
};

// A deck of 14 cards, the next card at [1]; [0] unused.
constexpr int deck_cards = 14;
using Deck = std::array<int, deck_cards + 1>;

// The whole state of one game: the table's, and the order of the decks, which nobody at the table
// sees.
struct GameState : TableState {
    Deck Deck1{};
    Deck Deck2{};
};

} // namespace velkaran
