// The arena's players who haggle as people do: patient buyers of the city that completes their
// country, who build as carefully as the hard computer and never sell.
#pragma once

#include <array>

#include "computer_player.h"
#include "fixed_policies.h"
#include "policy.h"

namespace velkaran::players {

// How a haggler asks.
struct HaggleStyle {
    // The steps of its ladder, in hundredths of the printed price, used in turn after each
    // refusal (a tenth each time unless told).
    std::array<int, 4> steps{10, 10, 10, 10};
    // It asks only while the seller is short of cash (below the computer's reserve) or owes.
    bool only_when_seller_short = false;
    // The level of the computer whose buying, building, redeeming and debts it plays: the best
    // builder there is (hard) unless told; the computer's own offers are never made.
    int builder = level_hard;
};

// Buys, builds, redeems and pays its debts as the hard computer does, making none of the
// computer's offers, and refuses every offer. On each of its turns, once for each city that would
// complete a country of its own, it offers: the printed price first, then more by a step after
// each refusal, the ladder going on from turn to turn (back to the price when the city changes
// hands), while 100 of its cash remains after the offer.
class PatientHaggler final : public ai::Policy {
  public:
    explicit PatientHaggler(HaggleStyle style = {}) : style_(style), careful_(style.builder) {
        careful_.makes_no_offers(true);
    }
    std::optional<Event> next(const Table& table, int seat) override;

  private:
    HaggleStyle style_;
    ai::ComputerPlayer careful_;
    std::array<Amount, square_count + 1> ladder_{};   // the next amount for each city; 0 the price
    std::array<int, square_count + 1> ladder_from_{}; // the seller the ladder was climbed with
    std::array<int, square_count + 1> refusals_{};    // refusals met on the ladder, for its steps
    std::array<int, square_count + 1> asked_turn_{};  // the turn it last offered for each city
    int pending_ = 0;                                 // the city of the offer it made last; 0 none
    Amount pending_amount_ = 0;
};

// A keeper seated as a person who takes the computer's price: on each of its turns it offers the
// printed price to a computer for each city that would complete its country, and buys it for
// whatever price the computer names, while its cash covers it.
class TakerPolicy final : public ai::Policy {
  public:
    std::optional<Event> next(const Table& table, int seat) override;
    bool plays_a_person() const override { return true; }

  private:
    KeeperPolicy keeper_;
    std::array<int, square_count + 1> asked_turn_{}; // the turn it last offered for each city
};

// A keeper seated as a person who, whenever the computer offers to buy a contract of its, asks
// twice the amount offered (twice the printed price at the least), and sells for that if the
// computer pays it.
class AskerPolicy final : public ai::Policy {
  public:
    std::optional<Event> next(const Table& table, int seat) override;
    bool plays_a_person() const override { return true; }

  private:
    KeeperPolicy keeper_;
};

} // namespace velkaran::players
