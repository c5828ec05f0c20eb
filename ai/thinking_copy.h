// What a computer's think works on: its own copy of the game, made on the game's thread.
#pragma once

#include "game.h"
#include "random.h"

namespace velkaran::ai {

// A copy speaks to no window and draws from a generator of its own, which a computer player never
// reads anyway. The window hands one to its thinking thread, which destroys it there; the game's
// record that the copy shares is made safe for that by the record itself (rules/shared_log.h).
struct ThinkingCopy {
    explicit ThinkingCopy(const Game& game) : game(game.fork(view, rng)) {}
    NullView view;
    SeededRandom rng{0};
    Game game;
};

} // namespace velkaran::ai
