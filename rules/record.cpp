// How a line of the record reads: plain English, made only when somebody reads it.
#include "record.h"

#include <string_view>

#include "game.h"
#include "state.h"

namespace velkaran {

namespace {

// Builds a line's words piece by piece. A number goes through std::to_string, so 400 reads "400"
// with no separators.
class Sentence {
  public:
    Sentence& operator<<(std::string_view piece) {
        text_ += piece;
        return *this;
    }
    // The dice are held as uint8_t and reach this overload as long long, so a die of 5 prints as
    // the digit "5" rather than as a character.
    Sentence& operator<<(long long number) {
        text_ += std::to_string(number);
        return *this;
    }
    // The text is moved out, so take is called once, after the last piece.
    std::string take() { return std::move(text_); }

  private:
    std::string text_;
};

// A square out of 1..square_count reads "?" instead of indexing past board_table; this includes 0
// on lines that have no square.
std::string_view square_name(int q) {
    return q >= 1 && q <= square_count ? board_table[q].name : std::string_view("?");
}

// Where a token can stop: a contract by its name, the other squares as the board labels them.
std::string_view place_name(int q) {
    // The same range guard as square_name, so a bad square never reaches board_table.
    if (q < 1 || q > square_count) return "?";
    switch (board_table[q].kind) {
    case SquareKind::Start:
        return "the start";
    case SquareKind::Deck1:
        return "Luck";
    case SquareKind::Deck2:
        return "Possible";
    case SquareKind::Tax:
        // Both tax squares share SquareKind::Tax, so only luxury_tax_square tells them apart.
        return q == luxury_tax_square ? "the luxury tax" : "the property tax";
    case SquareKind::Jail:
        return "the jail";
    case SquareKind::Parking:
        return "the parking";
    case SquareKind::Policeman:
        return "the policeman";
    // Contracts and any kind not listed above read as the board names them.
    default:
        return board_table[q].name;
    }
}

// The bank is named before the range check. Any other number outside 1..max_players reads "?".
std::string player_name(const GameState& s, int p) {
    if (p == bank) return "the bank";
    if (p < 1 || p > max_players) return "?";
    return trim(s.name[p]);
}

// What a charge on square q was for, with whom it went to: the rent of a contract to its owner,
// a tax or a card to the bank.
void charge(Sentence& out, int q, const std::string& to) {
    // A contract is tested first, then a tax square, and anything else is taken for a card. For
    // example, Paid of 120 on a contract square reads "paid 120 rent for <name> to Bea", and on a
    // tax square "paid 120 tax to the bank".
    if (has_contract(q))
        out << " rent for " << board_table[q].name << " to " << to;
    else if (q >= 1 && q <= square_count && board_table[q].kind == SquareKind::Tax)
        out << " tax to " << to;
    else
        out << " to " << to << " for a card";
}

// Writes what follows "Name: " for a line. `other` and `square` are worked out up front even for
// kinds that use neither.
void what(Sentence& out, const RecordLine& l, const GameState& s) {
    const std::string other = player_name(s, l.other);
    const std::string_view square = square_name(l.square);
    const long long amount = l.amount;
    switch (l.kind) {
    case LineKind::Message:
        // A card's line reads its words from card_message through message(); any other message
        // reads its stored text.
        out << trim(l.message());
        return;
    case LineKind::Paid:
        out << "paid " << amount;
        charge(out, l.square, other);
        return;
    case LineKind::Owes:
        out << "could not pay " << amount;
        charge(out, l.square, other);
        out << " and owes it";
        return;
    case LineKind::Settled:
        out << "paid a debt of " << amount << " to " << other;
        return;
    case LineKind::SettledUnpaid:
        // The debtor still pays here, but the creditor, having no capital, receives nothing.
        out << "paid a debt of " << amount << " owed to " << other
            << ", who has no capital and gets nothing";
        return;
    case LineKind::Gained:
        out << "got " << amount << " from the bank for a card";
        return;
    case LineKind::StartBonus:
        out << "got " << amount << " from the bank for the start";
        return;
    case LineKind::BoughtFromBank:
        out << "bought " << square << " for " << amount;
        return;
    case LineKind::Bought:
        out << "bought " << square << " from " << other << " for " << amount;
        return;
    case LineKind::Redeemed:
        out << "redeemed the mortgage on " << square << " for " << amount;
        return;
    case LineKind::BuiltHouse:
        out << "built a house on " << square << " for " << amount;
        return;
    case LineKind::BuiltHotel:
        out << "built the hotel on " << square << " for " << amount;
        return;
    case LineKind::SoldHouse:
        out << "sold a house on " << square << " for " << amount;
        return;
    case LineKind::SoldHotel:
        out << "sold the hotel on " << square << " for " << amount;
        return;
    case LineKind::Mortgaged:
        out << "mortgaged " << square << " for " << amount;
        return;
    case LineKind::LeftJailPaid:
        out << "paid " << amount << " to leave the jail";
        return;
    case LineKind::LeftJailLicence:
        out << "left the jail with the licence";
        return;
    case LineKind::Bankrupt:
        out << "went bankrupt";
        return;
    case LineKind::CreditorPaid:
        // Told from the creditor's side: the bankrupt player is the actor, and `other` is the one
        // paid.
        out << other << " gets the " << amount << " owed";
        return;
    case LineKind::DebtDropped:
        out << "the " << amount << " owed to " << other << " is lost";
        return;
    case LineKind::ContractFreed:
        out << square << " is offered to any buyer";
        return;
    case LineKind::OfferAccepted:
        out << "accepted the offer of " << amount << " for " << square << " from " << other;
        return;
    case LineKind::OfferDeclined:
        out << "declined the offer of " << amount << " for " << square << " from " << other;
        return;
    case LineKind::PriceNamed:
        out << "would sell " << square << " to " << other << " for " << amount;
        return;
    case LineKind::WontSell:
        out << "won't sell " << square << " to " << other << ", who offered " << amount;
        return;
    case LineKind::PriceTaken:
        // The actor is the buyer and `other` is the seller who named the price, as in "Ana: takes
        // the price of 500 Bea named for Zagreb".
        out << "takes the price of " << amount << " " << other << " named for " << square;
        return;
    case LineKind::PriceLeft:
        out << "leaves the price of " << amount << " " << other << " named for " << square;
        return;
    case LineKind::PriceAsked:
        out << "asks " << amount << " of " << other << " for " << square;
        return;
    case LineKind::AskPaid:
        out << "pays the " << amount << " " << other << " asked for " << square;
        return;
    case LineKind::WontPay:
        out << "won't pay " << amount << " for " << square << " to " << other;
        return;
    case LineKind::Won:
        out << "won the game with a capital of " << amount;
        return;
    case LineKind::NobodyLeft:
        out << "the game is over: nobody can play on";
        return;
    // Told in words of their own, not after the player's name and a colon.
    case LineKind::GameBegins:
    case LineKind::Rolled:
    case LineKind::RolledOutOfJail:
    case LineKind::ThirdDouble:
    case LineKind::StaysInJail:
    case LineKind::SentByPoliceman:
    case LineKind::CardToJail:
    case LineKind::CardWalk:
    case LineKind::CardWalkBack:
    case LineKind::WalkedFromJail:
        // words handles GameBegins and walk handles every roll and walk before what is reached.
        // These kinds add nothing here, and listing them keeps every LineKind in the switch.
        return;
    }
}

// "Ana, Bea and Robot 3": the players in seat order.
void players(Sentence& out, const GameState& s) {
    // The separator goes before each name after the first: ", " before a middle name and " and "
    // before the last. With three players this gives "Ana, Bea and Robot 3", with two "Ana and
    // Bea", and with one just the name.
    for (int p = 1; p <= s.Players; ++p) {
        if (p > 1) out << (p == s.Players ? " and " : ", ");
        out << player_name(s, p);
    }
}

// A roll or a walk: told of the player, with no colon between, "Bea rolled 5 and 2 and walked to
// Roma". False for the other kinds of line.
bool walk(Sentence& out, const RecordLine& l, const GameState& s) {
    const std::string_view to = place_name(l.square);
    // Shared by the four kinds that involve a throw; the rest describe a walk with no dice.
    auto dice = [&] { out << " rolled " << l.die1 << " and " << l.die2; };
    switch (l.kind) {
    case LineKind::Rolled:
        out << player_name(s, l.actor);
        dice();
        // Equal dice are called a double only on a plain roll. The jail and third-double kinds
        // always say so in their own words.
        if (l.die1 == l.die2) out << ", a double,";
        out << " and walked to " << to;
        return true;
    case LineKind::RolledOutOfJail:
        out << player_name(s, l.actor);
        dice();
        out << ", a double, left the jail and walked to " << to;
        return true;
    case LineKind::ThirdDouble:
        out << player_name(s, l.actor);
        dice();
        out << ", a third double, and was sent to the jail";
        return true;
    case LineKind::StaysInJail:
        out << player_name(s, l.actor);
        dice();
        out << ", no double, and stays in the jail with ";
        // Zero tries left reads "no try left", one reads "1 try left", and more read "N tries
        // left".
        if (l.amount == 0)
            out << "no try left";
        else
            out << l.amount << (l.amount == 1 ? " try left" : " tries left");
        return true;
    case LineKind::SentByPoliceman:
        out << player_name(s, l.actor) << " met the policeman and was sent to the jail";
        return true;
    case LineKind::CardToJail:
        out << player_name(s, l.actor) << " drew a card and was sent to the jail";
        return true;
    case LineKind::CardWalk:
        out << player_name(s, l.actor) << " drew a card and walked to " << to;
        return true;
    case LineKind::CardWalkBack:
        out << player_name(s, l.actor) << " drew a card and walked back to " << to;
        return true;
    case LineKind::WalkedFromJail:
        out << player_name(s, l.actor) << " walked out of the jail to " << to
            << " by the last roll, " << l.amount;
        return true;
    default:
        return false;
    }
}

// The order matters. GameBegins has no actor, so it is handled first. Walk kinds name the actor
// inside their own sentence. Only the rest get "actor: " followed by what.
void words(Sentence& out, const RecordLine& line, const GameState& s) {
    if (line.kind == LineKind::GameBegins) {
        out << "The game begins: ";
        players(out, s);
        out << ", " << line.amount << " each.";
        return;
    }
    if (walk(out, line, s)) return;
    out << player_name(s, line.actor) << ": ";
    what(out, line, s);
}

} // namespace

// The history's form: the round, the middle dot, then the same words as line_words.
std::string line_text(const RecordLine& line, const GameState& s) {
    Sentence out;
    // U+00B7, the middle dot, between the round and the words.
    out << "Round " << line.round << " \xC2\xB7 ";
    words(out, line, s);
    return out.take();
}

// The same words as line_text without the round, so a screen reader hears only what happened.
std::string line_words(const RecordLine& line, const GameState& s) {
    Sentence out;
    words(out, line, s);
    return out.take();
}

} // namespace velkaran
