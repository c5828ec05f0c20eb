// The game's record: a line for everything that happened, and every player's capital by round.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "shared_log.h"

namespace velkaran {

struct GameState;

// What a line of the record tells. The round and the player who acted go with every line; the
// other fields only where the kind uses them.
enum class LineKind : std::uint8_t {
    Message,        // the message bar showed `text`, or the words of the card drawn (below)
    Paid,           // paid `amount` to `other` (0 the bank) for standing on `square`
    Owes,           // could not pay `amount` to `other` on `square`: a debt
    Settled,        // paid a debt of `amount` to `other`
    SettledUnpaid,  // paid a debt of `amount` that `other`, without capital, never received
    Gained,         // a card gave `amount` from the bank
    StartBonus,     // `amount` for the start
    BoughtFromBank, // `square` for `amount`
    Bought,         // `square` from `other` for `amount`
    Redeemed,       // the mortgage on `square`, for `amount`
    BuiltHouse,     // on `square`, for `amount`
    BuiltHotel,
    SoldHouse, // on `square`, getting `amount` back
    SoldHotel,
    Mortgaged,    // `square`, getting `amount`
    LeftJailPaid, // for `amount`
    LeftJailLicence,
    Bankrupt,
    CreditorPaid,  // `other` is paid the `amount` the bankrupt player owed
    DebtDropped,   // the `amount` owed to `other` (0 the bank) is lost
    ContractFreed, // `square` is offered to any buyer
    OfferAccepted, // the seller sells `square` to `other` for `amount`
    OfferDeclined, // the seller keeps `square`, refusing `amount` from `other`
    Won,           // the game stands still with this player the winner
    NobodyLeft,    // the game stands still: nobody can play on
    // How the game began and where the tokens went. The player who walked is the actor; `square`
    // is where the walk ends.
    GameBegins,      // the setup OK: every player in seat order, `amount` each
    Rolled,          // threw `die1` and `die2` and walked to `square`: a double when they match
    RolledOutOfJail, // a double that freed the jailed player, who walked to `square`
    ThirdDouble,     // the third double of a turn: sent to the jail
    StaysInJail,     // a try to leave the jail without a double; `amount` tries are left
    SentByPoliceman, // the policeman sent the player to the jail
    CardToJail,      // a card sent the player to the jail
    CardWalk,        // a card sent the player forward to `square`
    CardWalkBack,    // a card sent the player back to `square`
    WalkedFromJail,  // leaving the jail with the tries spent: `amount`, the last roll, to `square`
    // The price talked over between a computer and a person, once per offer.
    PriceNamed, // the seller would sell `square` to `other` for `amount`
    WontSell,   // the seller sells `square` at no price; `other` offered `amount`
    PriceTaken, // the buyer takes `other`'s named price `amount` for `square`
    PriceLeft,  // the buyer leaves `other`'s named price `amount` for `square`
    PriceAsked, // the seller asks `amount` of `other` for `square`
    AskPaid,    // the buyer pays the `amount` that `other` asked for `square`
    WontPay,    // the buyer refuses the `amount` that `other` asked for `square`
};

// The words card k (1..14) of deck 1 or 2 shows in the message bar when drawn; "" for no card.
std::string_view card_message(int deck, int k);

struct RecordLine {
    // The longest fixed message of the game is 73 bytes; one with a name of 8 characters of up
    // to four bytes each stays under 90. 94 keeps a line at 112 bytes with the card's fields.
    static constexpr std::size_t text_capacity = 94;

    int round = 0;
    LineKind kind = LineKind::Message;
    std::int8_t actor = 0; // the player who acted, 1..6
    std::int8_t other = 0; // another player, or 0 the bank
    std::int8_t square = 0;
    std::int32_t amount = 0;
    // The dice of a roll, 0 on other lines.
    std::uint8_t die1 = 0;
    std::uint8_t die2 = 0;
    // A card's message names the card drawn instead of holding its words: its deck (1 or 2) and
    // its number in the deck (1..14), with `square` where it was drawn; 0 on other lines. So
    // whoever follows the decks reads the card itself, never its words, which two decks share.
    std::uint8_t deck = 0;
    std::uint8_t card = 0;
    // Only messages carry a text, as the bar showed it. It is kept in the line itself: a line
    // costs no allocation, and a copy of lines is a copy of bytes.
    std::uint8_t text_size = 0;
    char text[text_capacity];

    // The words the bar showed: a card's made from the card when read.
    std::string_view message() const {
        return card != 0 ? card_message(deck, card) : std::string_view{text, text_size};
    }
    void set_message(std::string_view m) {
        const std::size_t n = m.size() <= text_capacity ? m.size() : fitting(m);
        std::memcpy(text, m.data(), n);
        text_size = static_cast<std::uint8_t>(n);
    }
    // Should a message ever outgrow the room, it is cut at a whole character.
    static std::size_t fitting(std::string_view m) {
        std::size_t n = text_capacity;
        while (n > 0 && (static_cast<unsigned char>(m[n]) & 0xC0) == 0x80)
            --n;
        return n;
    }

    friend bool operator==(const RecordLine& a, const RecordLine& b) {
        return a.round == b.round && a.kind == b.kind && a.actor == b.actor && a.other == b.other &&
               a.square == b.square && a.amount == b.amount && a.die1 == b.die1 &&
               a.die2 == b.die2 && a.deck == b.deck && a.card == b.card &&
               a.message() == b.message();
    }
};
// A record of thousands of lines is copied with the game: a line stays small.
static_assert(sizeof(RecordLine) <= 112);

using Capitals = std::array<std::int32_t, 7>; // per player, 0 unused

struct Record {
    SharedLog<RecordLine> lines;
    // capitals[0] at the setup, capitals[r] at the end of round r; the last one when the game
    // ends, for the round it ends in.
    SharedLog<Capitals> capitals;
    int winner = 0; // once the game stands still with a winner
    // The line of the message the bar shows now; none once the bar is cleared. A walk past the
    // start shows its message again at every tick of a step: still one message, one line.
    static constexpr std::size_t no_line = static_cast<std::size_t>(-1);
    std::size_t bar_line = no_line;

    // Whether `earlier` is this record as it was before: it only ever grows.
    bool extends(const Record& earlier) const {
        return lines.extends(earlier.lines) && capitals.extends(earlier.capitals) &&
               (earlier.winner == 0 || earlier.winner == winner);
    }
};

// The line as a player reads it in the history: its round and its words, "Round 7 · Ana: bought
// Zagreb for 400", "Round 4 · Bea rolled 5 and 2 and walked to Roma".
std::string line_text(const RecordLine& line, const GameState& s);
// The line's words without the round, the player who acted named in them: "Ana: bought Zagreb
// for 400", "Bea rolled 5 and 2 and walked to Roma", "The game begins: Ana, Bea and Robot 3, 3000
// each." What a screen reader says of the line.
std::string line_words(const RecordLine& line, const GameState& s);

} // namespace velkaran
