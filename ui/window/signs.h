// The players' signs: with the shapes shown, a player is told by a shape as well as by a colour.
#pragma once

#include "art.h"

namespace velkaran::ui {

// Player 1..6's sign is the art's sign of the same number; nobody's (0, or 7 for a square
// offered to all) is the seventh, the dash.
constexpr int sign_of(int owner) {
    return owner >= 1 && owner <= 6 ? owner : 0;
}

} // namespace velkaran::ui
