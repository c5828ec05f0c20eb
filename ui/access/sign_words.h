// The players' signs in words, as a screen reader says them when the shapes are shown or hidden.
#pragma once

#include <QString>

#include "state.h"

namespace velkaran::ui {

// A sign's shape: "a triangle", "a star", ...; 0 nobody's "a dash".
QString sign_words(int sign);
// What the shapes key did: shown, who wears which sign (the players at the table, or in the
// setup those chosen so far) and nobody's; or hidden again.
QString shapes_words(const GameState& s, bool on);

} // namespace velkaran::ui
