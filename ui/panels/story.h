// The game's story in the window: the history opened from the message bar, and the result at
// the end.
#pragma once

#include <QObject>
#include <QRect>

#include "game.h"
#include "qt_view.h"

class QWidget;

namespace velkaran::ui {

class HistoryPanel;
class ResultPanel;

// A click on the message bar opens the history below it, left of the business panel; a second
// click or Escape closes it. The history never covers an info panel, which it makes room for,
// nor the offer panel. When the game comes to stand still, the result panel covers the inner board
// and the player panels on it; closed, it opens again from the message bar.
class Story final : public QObject {
    Q_OBJECT
  public:
    Story(QWidget& window, QWidget* board, const Game& game, QtView& view);

    // After every event: new lines into whatever is open, and the result once the game ends.
    void after_event();
    void toggle();
    // Escape: closes whatever of the story is open; false when nothing was.
    bool close();
    // After a change of the window's scale: the panels made since follow it, and their pictures
    // are drawn afresh.
    void follow_zoom();
    void redraw();
    // A new game: the story starts again from nothing.
    void start_again();
    // The result follows the window's signs (the view's), shown or hidden.
    void follow_shapes();

  signals:
    // The result's "New game" was pressed.
    void new_game_wanted();

  public:
    // None until first opened.
    HistoryPanel* history() const { return history_; }
    ResultPanel* result() const { return result_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    HistoryPanel& history_panel();
    ResultPanel& result_panel();
    void place_history();

    QWidget& window_;
    QWidget* board_;
    const Game& game_;
    QtView& view_;
    HistoryPanel* history_ = nullptr;
    ResultPanel* result_ = nullptr;
    bool ended_ = false;
    QRect history_twips_;
};

} // namespace velkaran::ui
