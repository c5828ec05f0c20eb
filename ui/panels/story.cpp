// The story's wiring: the message bar's clicks, Escape, and the panels kept up with the game.
#include "story.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "controls.h"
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
        place_history();
        follow_zoom();
        // An offer waiting for its answer stays in sight above the history.
        if (QWidget* offer = view_.widget(Control::Ponuda, 0);
            offer && offer->parentWidget() == board_)
            history_->stackUnder(offer);
    }
    return *history_;
}

// Below the message bar (which ends at 3615), left of the business panel (from 4545), down to
// the inner board's foot; an info panel open there (from 5760, or 6600 for a utility) keeps the
// room it needs, and the history ends a little above it.
void Story::place_history() {
    constexpr int top = 3660;
    constexpr int foot = 8140;
    constexpr int gap = 45;
    int bottom = foot;
    for (Control c : {Control::Info_terena, Control::Info_sredstva, Control::Info_VS}) {
        const QWidget* info = view_.widget(c, 0);
        if (info && game_.visible(c, 0)) bottom = std::min(bottom, twips_of(info).y() - gap);
    }
    const QRect twips(64, top, 4410, bottom - top);
    if (twips != history_twips_) {
        history_twips_ = twips;
        place_in_twips(history_, twips);
    }
}

ResultPanel& Story::result_panel() {
    if (!result_) {
        result_ = new ResultPanel(&window_, twips_of(board_));
        follow_zoom();
        follow_shapes();
        connect(result_->new_game_button(), &QPushButton::clicked, this,
                &Story::new_game_wanted);
    }
    return *result_;
}

void Story::follow_zoom() {
    if (history_) {
        ui::follow_zoom(history_);
        history_->follow_zoom();
    }
    if (result_) {
        ui::follow_zoom(result_);
        result_->follow_zoom();
    }
}

void Story::redraw() {
    if (result_) result_->redraw();
}

void Story::follow_shapes() {
    if (result_) result_->set_shapes(view_.shapes());
}

void Story::start_again() {
    // The panels hold the old game's lines: they go, and come again when first wanted.
    for (QWidget* panel : {static_cast<QWidget*>(history_), static_cast<QWidget*>(result_)}) {
        if (!panel) continue;
        panel->hide();
        panel->deleteLater();
    }
    history_ = nullptr;
    result_ = nullptr;
    history_twips_ = QRect();
    ended_ = false;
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
    if (history_ && history_->isVisible()) {
        place_history();
        history_->catch_up(s);
    }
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
    if (!history.isVisible()) place_history();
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
