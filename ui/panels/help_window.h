// "How to play": a short guide to the game for a newcomer, in a window of its own (F1).
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace velkaran::ui {

// A read-only text a screen reader reads line by line, and a button that closes it. It does not
// stop the game: the board stays in reach while the guide is open.
class HelpWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent);

    QPlainTextEdit* text() const { return text_; }
    // The guide itself, for the window and its tests.
    static QString guide();

  private:
    QPlainTextEdit* text_ = nullptr;
};

} // namespace velkaran::ui
