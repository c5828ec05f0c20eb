// Futures of a game: copies of it played forward by a quick model player, so that the computer
// can judge a choice by what it does to its chance of winning.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "panel.h"
#include "seen_cards.h"
#include "table.h"
#include "table_digest.h"

namespace velkaran::ai {

// How far the futures look: how many of them, and how many rounds each plays.
struct Horizon {
    int futures = 24;
    int rounds = 10;
};

// A change to a copy of the game before it is played forward: one choice among those judged.
using Choice = std::function<void(Game&)>;

// The chance of `me` to win after each choice, every choice played on the same futures (the same
// dice, the same deck orders), so that the differences between them are the choices' own. Each
// future starts from the table with any offer waiting declined and the business panel closed. The
// decks of a future are never read from the game: each future lays its own, in an order that
// agrees with the cards the table has seen (`seen`, deck 1 then deck 2), or in any order without
// it; `seed` picks the futures.
std::vector<double> chances(const Table& table, int me, const std::vector<Choice>& choices,
                            std::uint64_t seed, const Horizon& horizon,
                            const std::array<SeenDeck, 2>* seen = nullptr);

// Plays a copy forward for `turns` turns (or to its end), every seat by the quick model player:
// it pays its debts, leaves the jail when it must, buys the contracts it can afford with a
// reserve, mortgages its contracts outside whole countries to pay for the next object up to the
// third on a whole country at once, builds evenly on its whole countries and never trades. The
// copy's seats are played as people at the table, so that nothing waits for an answer.
void play_forward(Game& copy, int turns);

// A choice made in a copy with a person's clicks on the business panel, as the quick model
// player makes it: objects evenly on p's whole countries, the least built city first, while p's
// cash stays at `floor` or more; out of the jail now, by the licence or the fee (false when it
// cannot).
void build_evenly(Game& copy, int p, Amount floor);
bool leave_jail_now(Game& copy, int p);
// A transaction of the business panel on p's contract q (option_sell_object, option_mortgage, ...).
bool transact_now(Game& copy, int p, int q, int option);

// The chance of `me` to win where a future stops: 1 or 0 when the game stands still, else its
// share of the squared strengths of the players still in (a strength: the capital, and what the
// contracts earn from the others over the next 20 rounds, a whole country as built up to three
// objects a city).
double standing(const TableState& s, int me);

} // namespace velkaran::ai
