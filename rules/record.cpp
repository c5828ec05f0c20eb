// How a line of the record reads: plain English, made only when somebody reads it.
#include "record.h"

#include <string_view>

#include "game.h"
#include "state.h"

namespace velkaran {

namespace {

class Sentence {
  public:
    Sentence& operator<<(std::string_view piece) {
        text_ += piece;
        return *this;
    }
    Sentence& operator<<(long long number) {
        text_ += std::to_string(number);
        return *this;
    }
    std::string take() { return std::move(text_); }

  private:
    std::string text_;
};

std::string_view square_name(int q) {
    return q >= 1 && q <= square_count ? board_table[q].name : std::string_view("?");
}

std::string player_name(const GameState& s, int p) {
    if (p == bank) return "the bank";
    if (p < 1 || p > max_players) return "?";
    return trim(s.name[p]);
}

// What a charge on square q was for, with whom it went to: the rent of a contract to its owner,
// a tax or a card to the bank.
void charge(Sentence& out, int q, const std::string& to) {
    if (has_contract(q))
        out << " rent for " << board_table[q].name << " to " << to;
    else if (q >= 1 && q <= square_count && board_table[q].kind == SquareKind::Tax)
        out << " tax to " << to;
    else
        out << " to " << to << " for a card";
}

void what(Sentence& out, const RecordLine& l, const GameState& s) {
    const std::string other = player_name(s, l.other);
    const std::string_view square = square_name(l.square);
    const long long amount = l.amount;
    switch (l.kind) {
    case LineKind::Message:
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
    case LineKind::Won:
        out << "won the game with a capital of " << amount;
        return;
    case LineKind::NobodyLeft:
        out << "the game is over: nobody can play on";
        return;
    }
}

} // namespace

std::string line_text(const RecordLine& line, const GameState& s) {
    Sentence out;
    // U+00B7, the middle dot, between the round and the player.
    out << "Round " << line.round << " \xC2\xB7 " << player_name(s, line.actor) << ": ";
    what(out, line, s);
    return out.take();
}

} // namespace velkaran
