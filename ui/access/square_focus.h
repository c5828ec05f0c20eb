// The keyboard's place on the board: a ring round one contract square, moved by the arrow keys
// and by typing a square's first letters; Enter or Space chooses the square.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>

namespace velkaran::ui {

class SquareFocus final : public QWidget {
    Q_OBJECT
  public:
    explicit SquareFocus(QWidget* window);

    int square() const { return square_; }
    // Puts the ring on square s (a contract square), named for a screen reader by `words`.
    void set_square(int s);
    // Back round its square after the window's scale changed.
    void follow();
    // Words for a square, asked at every move so that they say the square's state of the moment.
    void set_words(std::function<QString(int)> words) { words_ = std::move(words); }
    // Types a letter of a square's name: the ring jumps to the next square whose name starts with
    // what was typed in the last second.
    bool type(const QString& text);

  signals:
    void chosen(int s);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int step(int key) const;
    void say();

    int square_ = 2;
    std::function<QString(int)> words_;
    QString typed_;
    QElapsedTimer last_typed_;
};

// The contract square n contract squares clockwise from s (backward for negative n).
int contract_square_after(int s, int n);

} // namespace velkaran::ui
