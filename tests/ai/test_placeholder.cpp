// Computer player: a first check that a game of computers ends.
#include <gtest/gtest.h>

#include "arena.h"

TEST(Arena, FourComputersPlayAGameWithoutARefusedEvent) {
    const auto r =
        velkaran::arena::play_game(3, {"computer", "computer", "computer", "computer"}, 400);
    EXPECT_EQ(r.refused, 0);
    EXPECT_FALSE(r.stalled);
}
