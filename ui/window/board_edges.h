// Where the board's four sides lie in the window: the first along the top, the others clockwise
// round it, each corner at the head of its side.
#pragma once

#include "board.h"

namespace velkaran::ui {

enum class Edge { Top, Right, Bottom, Left };

// The window's edge along which square s lies.
constexpr Edge edge_of(int s) {
    return static_cast<Edge>(side_of(s) - 1);
}

// Whether square s lies along the top or the bottom, its pictures turned on their side.
constexpr bool lying(int s) {
    const Edge e = edge_of(s);
    return e == Edge::Top || e == Edge::Bottom;
}

} // namespace velkaran::ui
