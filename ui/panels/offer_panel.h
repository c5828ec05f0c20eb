// The offer panel: a contract offered between a computer and anybody, waiting for the seller.
#pragma once

#include <functional>

#include "game.h"
#include "qt_view.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velkaran::ui {

// Built into the inner board, in the free space between the message bar and the info panels.
// The game shows it with its text and what is at stake and, when a person answers, enables its
// buttons; the window adds the buyer's face and lays the answers out for who may ask a price.
class OfferPanel {
  public:
    using Send = std::function<bool(const Event&)>;
    OfferPanel(QWidget* board, const Game& game, QtView& view, const Send& send);

    // After every event: the face of the buyer of the offer waiting, if any.
    void after_event();
    // The buyer's face drawn afresh, for a new size of the window or with the signs shown or
    // hidden.
    void redraw();

  private:
    void place_answers();

    const Game& game_;
    const QtView& view_;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QPushButton* ask_ = nullptr;
    QLineEdit* amount_ = nullptr;
    bool placed_ = false;
    bool asking_placed_ = false;
    QLabel* buyer_face_ = nullptr;
    int buyer_shown_ = 0;
};

} // namespace velkaran::ui
