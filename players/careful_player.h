// The careful player: a person who never trades, buys and builds by two cash reserves, and values
// a square by how often tokens stop on it.
#pragma once

#include "computer_player.h"
#include "policy.h"

namespace velkaran::players {

// The careful player's reckoning, read off the table as any person there can.
namespace careful {

// What p pays on arriving at square t: a rent to another player, a tax; on a card square the
// worst card (the largest payment, the repairs of p's objects, or a rent where a card sends the
// token) when `worst`, else the cards' mean.
double charge_at(const TableState& s, int p, int t, bool worst);
// The first reserve: the worst charge p's next throw can reach from where its token stands.
Amount cash_reserve(const TableState& s, int p);
// The second reserve: the charges p can expect in the coming lap, landing by landing at the
// squares' stopping shares.
Amount lap_reserve(const TableState& s, int p);
// Whether a city of q's country carries an object (none of its cities can then be mortgaged).
bool country_built(const TableState& s, int q);
// What p could raise by mortgaging every unmortgaged contract of its outside built countries.
Amount mortgage_money(const TableState& s, int p);
// Whether both reserves hold after p spends `spend` and what mortgages could raise changes by
// `mortgages_change`: the cash covers the first reserve, and the cash with the mortgages both.
bool reserves_hold(const TableState& s, int p, Amount spend, Amount mortgages_change = 0);
// Whether p buys the contract on square q from the bank at its price: while both reserves hold
// after it, and beyond them, while the cash covers the price, where q completes a country of p's
// or is the one city another player lacks of a country.
bool buys(const TableState& s, int p, int q);

} // namespace careful

// Plays as the careful player above: buys from the bank as `careful::buys` says, the most
// stopped-on square first; builds one object at a time where the rent it adds, at the square's
// stopping share, returns most on its cost, while both reserves hold; redeems a whole country's
// mortgages first when the reserves allow; leaves the jail at once while many contracts are still
// for sale, stays in once another player has built, and otherwise leaves; pays its debts as the
// normal computer does. It never offers for another player's contract and refuses every offer.
//
// To measure the hard computer's own decisions one kind at a time, the careful player can borrow
// its purchases, its building (and redeeming), its jail or its debts (`Borrowed`); the rest stays
// careful.
class CarefulPlayer final : public ai::Policy {
  public:
    struct Borrowed {
        bool purchases = false;
        bool building = false;
        bool jail = false;
        bool debts = false;
    };
    CarefulPlayer() : CarefulPlayer(Borrowed{false, false, false, false}) {}
    explicit CarefulPlayer(Borrowed hard) : borrowed_(hard), debts_(level_normal) {
        hard_.makes_no_offers(true);
    }
    std::optional<Event> next(const Table& table, int seat) override;

  private:
    Borrowed borrowed_;
    // The normal computer, for its way of paying debts and leaving the jail when the tries are
    // spent.
    ai::ComputerPlayer debts_;
    // The hard computer, for what it borrows.
    ai::ComputerPlayer hard_{level_hard};
};

} // namespace velkaran::players
