// The arena's players by name: the word a script or a seating names, and what each word makes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "policy.h"

namespace velkaran::players {

// One name the arena knows, and what it seats, in a few words for its usage text.
struct PlayerName {
    std::string_view name;
    std::string_view what;
};

// Every name make_policy knows, in the order the arena's usage lists them.
std::span<const PlayerName> player_names();

// The arena's players by name; nullptr for any other name. `seed` feeds the random player's own
// generator. Every name but "random" gives a player whose choices follow from the table alone.
// - "computer" (also "computer-hard"), "computer-normal", "computer-easy": the computer player at
//   its levels (computer_player.h);
// - "bench": the benchmark's player (bench_policy.h); "greedy", "random": the fixed yardsticks
//   (fixed_policies.h);
// - "careful": a person who never trades, buying and building by two reserves (careful_player.h);
// - "keeper", "flooder", "haggler-restart": players as people play it: one who never sells, one
//   who offers 1 for everything, and the first haggler, who climbed within a turn and started
//   again at the price the next (fixed_policies.h);
// - "haggler": the patient haggler, who asks a little higher every turn for the city that
//   completes its country; "haggler-short" asks only while the seller is short of cash or owes,
//   "haggler-easy" builds by the easy computer's rules of thumb, "haggler-steps" climbs in uneven
//   steps (people_policies.h);
// - "taker", "asker": keepers seated as people: one who offers the price for the city that
//   completes its country and takes any price the computer names for it, one who asks twice the
//   amount whenever the computer offers to buy from it (people_policies.h).
std::unique_ptr<ai::Policy> make_policy(std::string_view name, std::uint64_t seed = 0);

// The level (state.h) of the computer player a name seats; 0 for a name that seats none.
int computer_level(std::string_view name);

// The name of the computer player for a seat's level (state.h): "computer-easy",
// "computer-normal" (also for a computer seat without a level) or "computer" (hard).
std::string_view level_policy(int level);

} // namespace velkaran::players
