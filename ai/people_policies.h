// The arena's players who haggle as people do: patient buyers of the city that completes their
// country, who build as carefully as the computer's rules of thumb and never sell.
#pragma once

#include <array>

#include "computer_player.h"
#include "policy.h"

namespace velkaran::ai {

// How a haggler asks.
struct HaggleStyle {
    // The steps of its ladder, in hundredths of the printed price, used in turn after each
    // refusal (a tenth each time unless told).
    std::array<int, 4> steps{10, 10, 10, 10};
    // It asks only while the seller is short of cash (below the computer's reserve) or owes.
    bool only_when_seller_short = false;
};

// Buys, builds and redeems by the computer's rules of thumb (the easy level, which makes no
// offers of its own), refuses every offer. On each of its turns, once for each city that would
// complete a country of its own, it offers: the printed price first, then more by a step after
// each refusal, the ladder going on from turn to turn (back to the price when the city changes
// hands), while 100 of its cash remains after the offer.
class PatientHaggler final : public Policy {
  public:
    explicit PatientHaggler(HaggleStyle style = {}) : style_(style) {}
    std::optional<Event> next(const Table& table, int seat) override;

  private:
    HaggleStyle style_;
    ComputerPlayer careful_{level_easy};
    std::array<Amount, 41> ladder_{};   // the next amount for each city; 0 the price
    std::array<int, 41> ladder_from_{}; // the seller the ladder was climbed with
    std::array<int, 41> refusals_{};    // refusals met on the ladder, for its steps
    std::array<int, 41> asked_turn_{};  // the turn it last offered for each city
    int pending_ = 0;                   // the city of the offer it made last; 0 none
    Amount pending_amount_ = 0;
};

} // namespace velkaran::ai
