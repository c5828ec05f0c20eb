// The soak's random player: the next click of a random game, drawn among those the window would
// take now, with stray clicks of any kind, purposeful errands and ticks while a token walks.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "event.h"
#include "game.h"

namespace velkaran::soak {

// A well-mixed 64-bit value of x: the seeds of games, of their choosers and of computer seats.
std::uint64_t split_mix(std::uint64_t x);

// Every random choice of one game, from its own generator.
class Chooser {
  public:
    explicit Chooser(std::uint64_t seed) : engine_(split_mix(seed ^ 0x5eed5eed5eedULL)) {}
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return unit() < p; }

    std::string name();   // a typed name, often odd
    std::string pasted(); // an amount pasted or dropped, often not a number
    int key();            // a key code, digits most
    int any_index();      // an index, mostly near the controls' own, now and then extreme

    // Any event at all, whatever the state: most of these are refused.
    Event any_event();
    Event any_event_of_a_person();

  private:
    std::mt19937_64 engine_;
};

// How one game's players behave, drawn once a game so that some games end quickly and others
// wander long among stray clicks.
struct Style {
    explicit Style(Chooser& c)
        : stray(0.02 + 0.15 * c.unit()), tick(0.8 + 0.19 * c.unit()),
          give_up(c.chance(0.3) ? 2 : 0.01), builder(c.chance(0.5) ? 8 : 2),
          purpose(0.5 * c.unit()), computers(c.chance(0.5) ? 3 : 0),
          computer_pace(0.3 + 0.6 * c.unit()) {}
    double stray;         // share of events of any kind with any index
    double tick;          // share of ticks while a token walks
    double give_up;       // weight of bankruptcy for a player who owes nothing
    double builder;       // weight of buying and building
    double purpose;       // chance that a calm moment starts an errand
    double computers;     // weight of switching a seat to the computer at setup
    double computer_pace; // chance that the computers act first when they have something to do
};

// The next event of a random game: a tick, a stray click, the next click of an errand under way
// (`plan`, which may start here) or one of the clicks the window would take now, by weight.
Event next_event(const Game& game, Chooser& chooser, const Style& style, std::deque<Event>& plan);

} // namespace velkaran::soak
