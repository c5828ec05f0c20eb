// The yardstick policies of the arena: plain rules that never change, so that the computer's
// strength is measured against the same players every time. (The benchmark's player, another
// yardstick, is bench_policy.h.)
#pragma once

#include <array>
#include <random>
#include <vector>

#include "panel.h"
#include "policy.h"

namespace velkaran::players {

// Buys every offered contract it can afford and builds whenever it can.
class GreedyPolicy final : public ai::Policy {
  public:
    std::optional<Event> next(const Table& table, int seat) override;
};

// Random legal business on its turn, random answers; pays its debts and the printed price.
class RandomPolicy final : public ai::Policy {
  public:
    explicit RandomPolicy(std::uint64_t seed) : rng_(seed) {}
    std::optional<Event> next(const Table& table, int seat) override;

  private:
    std::mt19937_64 rng_;
    int business_left_ = 0; // transactions still to do after its last roll
    std::optional<Intent> plan_;
};

// Plays like greedy and refuses every offer: a careful player who never sells.
class KeeperPolicy final : public ai::Policy {
  public:
    std::optional<Event> next(const Table& table, int seat) override;
};

// Plays like greedy and refuses every offer. On its turn, for each city that would complete a
// country of its own, it offers the printed price, then a tenth of the price more after each
// refusal, while 100 of its cash remains.
class RestartingHaggler final : public ai::Policy {
  public:
    std::optional<Event> next(const Table& table, int seat) override;

  private:
    int turn_ = -1; // the turn its ladders belong to
    std::array<Amount, square_count + 1>
        ladder_{};    // the next amount for each city this turn; 0 the price
    int pending_ = 0; // the city of the offer it made last; 0 none
    Amount pending_amount_ = 0;
};

// Plays like greedy, offers 1 for every contract of every other player once a turn, and refuses
// every offer.
class FlooderPolicy final : public ai::Policy {
  public:
    std::optional<Event> next(const Table& table, int seat) override;

  private:
    int turn_ = -1;
    std::array<bool, square_count + 1> asked_{}; // contracts it offered for this turn
};

// The answer of bench and greedy: twice the price at least, and never a contract of a country
// held whole.
bool fixed_accepts(const TableState& s, int seller, int q, Amount amount);

// The fixed players' way to pay: p's objects, the most built city first, then mortgages, each in
// the order of the squares.
std::vector<Intent> selling_order(const TableState& s, int p);

// The seller of q when q is the one city that `p` lacks of a country and another player still in
// the game holds it; 0 otherwise.
int seller_of_last(const TableState& s, int p, int q);

} // namespace velkaran::players
