// The computer player: reads the table as any person there can, and plays to win.
#pragma once

#include "policy.h"

namespace velkaran::ai {

// How it decides, every time it is asked, from the state as it stands:
// - it pays its debts at once, giving up what earns least: mortgages first the contracts outside
//   its whole countries, then sells objects from the least earning country, then mortgages the
//   rest; bankruptcy only when nothing is left;
// - it answers an offer by its own valuation: the price, plus a share of what the buyer gains when
//   the contract completes a country, plus what it loses of its own hopes there;
// - it buys an offered contract at the printed price while a cash reserve survives the rents it
//   may meet, on its own turn or once the player who landed there has passed it by;
// - it redeems the mortgages of its whole countries and builds evenly where rent returns most on
//   the cost, keeping the reserve;
// - on its turn it offers for the contracts that would complete a country, at a price the seller
//   can be expected to take, never twice for the same or less;
// - it leaves the jail at once while contracts are still for sale, and stays in while the board
//   is built up and its tries last.
class ComputerPlayer final : public Policy {
  public:
    std::optional<Event> next(const Game& game, int seat) override;
};

// The computer's valuations, shared by its buying and its answers so that both sides of an
// offer between computers reckon alike.
namespace valuation {
// What a whole country is worth to its holder among the players still in the game.
double country_worth(const GameState& s, int group);
// The least amount `seller` takes for the contract on square q from `buyer`; a huge number when
// it does not sell at all.
double asking_price(const GameState& s, int seller, int buyer, int q);
// The cash a player keeps back for the rents it may meet.
Amount reserve(const GameState& s, int p);
} // namespace valuation

} // namespace velkaran::ai
