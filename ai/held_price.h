// The least price the computer asked each buyer for each contract, held while the table stays as
// it was for that contract, so that asking again and again never finds a lower one.
#pragma once

#include <unordered_map>

#include "state.h"

namespace velkaran::ai {

class HeldPrices {
  public:
    // The price to ask `buyer` for `seller`'s contract on square q, `fresh` being the futures'
    // judgement of the table as it stands: no lower than what was asked before, unless the table
    // has changed in a way that matters to the contract since that price was first asked: who
    // holds its country (or its kind) and what stands there, a player gone, or the seller's or
    // the buyer's cash moved by more than 200 and 30%. Then the fresh judgement starts anew.
    Amount hold(const TableState& s, int seller, int buyer, int q, Amount fresh);

  private:
    struct Held {
        std::uint64_t table = 0; // the contract's country and the players still in
        Amount seller_cash = 0;  // when the price was first asked
        Amount buyer_cash = 0;
        Amount least = 0;
    };
    std::unordered_map<int, Held> held_; // by buyer and square
};

} // namespace velkaran::ai
