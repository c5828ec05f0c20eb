// The history: every line of the game's record, newest at the bottom, over the inner board.
#pragma once

#include <QFrame>
#include <cstddef>

#include "history_lines.h"
#include "state.h"

class QVBoxLayout;
class QPlainTextEdit;

namespace velkaran::ui {

class HistoryPanel : public QFrame {
    Q_OBJECT
  public:
    explicit HistoryPanel(QWidget* board);

    // Adds the lines the record gained since the last call, one line for each event, and keeps
    // the newest in view.
    void catch_up(const GameState& s);
    QPlainTextEdit* text() const { return text_; }
    // Its margins after a change of the window's scale.
    void follow_zoom();
    // How many lines the history shows: one per event, fewer than the record's lines.
    std::size_t lines_shown() const { return shown_; }

  private:
    QVBoxLayout* layout_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    HistoryLines lines_;
    std::size_t shown_ = 0;
};

} // namespace velkaran::ui
