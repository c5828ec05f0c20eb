// The computer player: reads the table as any person there can, and plays to win.
#pragma once

#include <unordered_map>

#include "futures.h"
#include "held_price.h"
#include "panel.h"
#include "policy.h"
#include "seen_cards.h"
#include "valuation.h"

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
//
// Its level changes how it trades:
// - easy makes no offers and sells for a fair price, one and a half times the printed one;
// - normal is all of the above;
// - hard judges by what they do to its chance of winning, played out on futures of the game (see
//   futures.h): the offers it answers and makes (it sells for no less than the sale costs it,
//   offers no more than the purchase is worth to it, and bids at once, on anybody's turn where
//   it may, for the city that would complete a rival's country), a purchase that takes its
//   reserve, how much cash it keeps when it builds, what it gives up to pay a debt, and, once the
//   board is sold, whether to leave the jail. The rest is as normal.
class ComputerPlayer final : public Policy {
  public:
    explicit ComputerPlayer(int level = level_normal) : level_(level) {}
    std::optional<Event> next(const Table& table, int seat) override;

    // Hard: the least it takes from `buyer` for its contract on square q, and the most it pays
    // for q, as the futures of the game as it stands reckon them. Each is worked out once for a
    // position and remembered, so that asking again changes nothing; the least it takes from a
    // buyer is then held from turn to turn while the table stays as it was for q (held_price.h).
    Amount least_to_sell(const Table& table, int me, int buyer, int q);
    Amount most_to_pay(const Table& table, int me, int q);
    // Hard: the most it pays for q, the last city `rival` lacks of a country, to keep it from
    // the rival.
    Amount most_to_block(const Table& table, int me, int rival, int q);
    // Hard: whether the offered contract on square q is worth buying at its price when that
    // takes cash it would rather keep.
    bool worth_buying(const Table& table, int me, int q);

    // Hard: the cash it keeps when it builds now, its reserve or less, as the futures judge
    // building evenly down to each; and whether leaving the jail now, by the licence or the fee,
    // does better in the futures than trying for a double. Each judged once a roll.
    Amount building_floor(const Table& table, int me);
    bool worth_leaving_jail(const Table& table, int me);
    // Hard, owing: which of the sales and mortgages offered (the rule's first few) leaves it
    // the best chance in the futures; the first unless another does clearly better.
    std::size_t best_to_give_up(const Table& table, int me, const std::vector<Intent>& options);

    // Its building, redeeming and offers wait for its own turn; it still pays, answers and buys
    // an offered contract at any time.
    void business_on_own_turn_only(bool on) { own_turn_only_ = on; }
    // It makes no offers of its own (the players who do their own haggling and build by it).
    void makes_no_offers(bool on) { no_offers_ = on; }
    // One kind of its business alone, for the arena's players that borrow it: the next click of
    // a purchase from the bank, of redeeming or building (mortgaging to build included), or of
    // leaving the jail before a throw; nullopt when it wants none now. Each as next() would
    // choose it when it comes to that kind.
    std::optional<Event> next_purchase(const Table& table, int seat);
    std::optional<Event> next_building(const Table& table, int seat);
    std::optional<Event> next_jail_exit(const Table& table, int seat);
    // Hard: how many futures it plays for each judgement, and how far (the game's are Horizon's
    // own; the arena looks further to measure what more search is worth): for every judgement,
    // or for its play alone (purchases, building, debts, the jail), its prices as they are.
    void looks_ahead(Horizon horizon) { horizon_ = play_horizon_ = horizon; }
    void looks_ahead_in_play(Horizon horizon) { play_horizon_ = horizon; }

  private:
    // What it has judged, by the position's key: each found, else worked out once and kept.
    class Memory {
      public:
        template <class Work> Amount recall(std::uint64_t key, Work work) {
            if (auto it = known_.find(key); it != known_.end()) return it->second;
            const Amount judged = work();
            known_.emplace(key, judged);
            return judged;
        }

      private:
        std::unordered_map<std::uint64_t, Amount> known_;
    };

    // The chance of winning after each choice, on futures that lay the decks as the table has
    // seen them.
    // `play`: a judgement of its play, not of a price.
    std::vector<double> futures_of(const Table& table, int me, const std::vector<Choice>& choices,
                                   std::uint64_t seed, bool play = false);

    int level_;
    bool own_turn_only_ = false;
    bool no_offers_ = false;
    Horizon horizon_{};      // futures of its prices: how many, how far
    Horizon play_horizon_{}; // futures of its play
    HeldPrices held_;        // the least it asked each buyer, held while the table stays as it was
    CardWatch cards_;        // what the table has seen of the decks, for the futures
    Memory judged_;
};

} // namespace velkaran::ai
