// The offer panel: a contract offered between a computer and anybody, waiting for the seller.
#pragma once

#include <functional>

#include "game.h"
#include "qt_view.h"

class QLabel;
class QWidget;

namespace velkaran::ui {

// Built into the inner board, in the free space between the message bar and the info panels.
// The game shows it with its text and, when the seller is a person, enables its buttons; the
// window adds the buyer's face.
class OfferPanel {
  public:
    using Send = std::function<bool(const Event&)>;
    OfferPanel(QWidget* board, const Game& game, QtView& view, const Send& send);

    // After every event: the face of the buyer of the offer waiting, if any.
    void after_event();
    // The buyer's face drawn afresh, for a new size of the window.
    void redraw();

  private:
    const Game& game_;
    QLabel* buyer_face_ = nullptr;
    int buyer_shown_ = 0;
};

} // namespace velkaran::ui
