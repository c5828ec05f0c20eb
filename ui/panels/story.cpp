// The story's wiring: the message bar's clicks, Escape, and the panels kept up with the game.
#include "story.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "history_panel.h"
#include "result_panel.h"
#include "twips.h"

namespace velkaran::ui {

Story::Story(QWidget& window, QWidget* board, const Game& game, QtView& view)
    : QObject(&window), window_(window), board_(board), game_(game), view_(view) {
    for (Control c : {Control::Poruke, Control::Tekst_poruke})
        if (QWidget* w = view_.widget(c, 0)) w->installEventFilter(this);
    // The window's keys come here after the keyboard's own handling: Escape closes an open
    // business panel first, and the story once no business panel is left to close.
    window_.installEventFilter(this);
}

// The panels are made when first wanted: a game's start-up does not pay for them.
HistoryPanel& Story::history_panel() {
    if (!history_) {
        history_ = new HistoryPanel(board_);
        // Below the message bar (which ends at 3615), left of the business panel (from 4545).
        history_->setGeometry(twips_rect(64, 3660, 4410, 4480));
        // An offer waiting for its answer stays in sight above the history.
        if (QWidget* offer = view_.widget(Control::Ponuda, 0);
            offer && offer->parentWidget() == board_)
            history_->stackUnder(offer);
    }
    return *history_;
}

ResultPanel& Story::result_panel() {
    if (!result_) result_ = new ResultPanel(&window_, board_->geometry());
    return *result_;
}

void Story::after_event() {
    const GameState& s = game_.state();
    if (!ended_ && game_.standing_still()) {
        ended_ = true;
        if (history_) history_->hide();
        result_panel().show_result(game_);
        result_->show();
        result_->raise();
    }
    if (history_ && history_->isVisible()) history_->catch_up(s);
    if (result_ && result_->isVisible()) result_->catch_up(s);
}

void Story::toggle() {
    if (ended_) {
        result_->setVisible(!result_->isVisible());
        if (result_->isVisible()) {
            result_->raise();
            result_->catch_up(game_.state());
        }
        return;
    }
    HistoryPanel& history = history_panel();
    history.setVisible(!history.isVisible());
    if (history.isVisible()) history.catch_up(game_.state());
}

bool Story::close() {
    if (result_ && result_->isVisible()) {
        result_->hide();
        return true;
    }
    if (history_ && history_->isVisible()) {
        history_->hide();
        return true;
    }
    return false;
}

bool Story::eventFilter(QObject* watched, QEvent* event) {
    // The bar's label lies on the bar's panel: the press is taken here, so that it does not
    // reach the panel as well and toggle twice.
    if (event->type() == QEvent::MouseButtonPress && watched != &window_ &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        toggle();
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == &window_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) return close();
    }
    return false;
}

} // namespace velkaran::ui
