// The pictures of "How to play": the board's pieces drawn by the game's art, and the game's own
// panels as a game shows them.
#pragma once

#include <QImage>
#include <map>

#include "guide_words.h"

namespace velkaran::ui::guide {

// Every picture of the guide at `zoom` (1: the size of the board at its own size), drawn for
// `dpr` device pixels per pixel: each image's devicePixelRatio is `dpr`, its size in pixels of
// the page being its size divided by `dpr`.
//
// The business panel and the offer panel are taken from a game played to that point behind the
// scenes, in a window never shown on the screen, through the same layout, view and panels as the
// real window, the computer's seat played by the window's own computer player: what the guide
// shows is what the player will see.
struct Pictures {
    std::map<Figure, QImage> images;
    // The least the computer takes for Bonn, as it named it behind the scenes to Ana's offer,
    // which the offer's caption tells; 0 when it named none.
    int named_price = 0;
};
Pictures pictures(double zoom, qreal dpr);

} // namespace velkaran::ui::guide
