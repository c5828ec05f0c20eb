// The history: every line of the game's record, newest at the bottom, over the inner board.
#pragma once

#include <QFrame>
#include <cstddef>

#include "state.h"

class QPlainTextEdit;

namespace velkaran::ui {

class HistoryPanel : public QFrame {
    Q_OBJECT
  public:
    explicit HistoryPanel(QWidget* board);

    // Adds the lines the record gained since the last call and keeps the newest in view.
    void catch_up(const GameState& s);
    QPlainTextEdit* text() const { return text_; }
    std::size_t lines_shown() const { return shown_; }

  private:
    QPlainTextEdit* text_ = nullptr;
    std::size_t shown_ = 0;
};

} // namespace velkaran::ui
