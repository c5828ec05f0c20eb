// The game's view on real Qt widgets: every call of the rules lands on one widget of the window.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <map>
#include <utility>

#include "view.h"

class QWidget;

namespace velkaran::ui {

class QtView final : public View {
  public:
    QtView();

    // The window registers every control the game names, with its index (0 for single ones).
    void add(Control c, int index, QWidget* w);
    QWidget* widget(Control c, int index) const;
    void set_window(QWidget* window) { window_ = window; }

    // The animation timer; the window connects its ticks to the game.
    QTimer& timer() { return timer_; }
    // How often the game asked for the beep: tests listen to it here.
    int beeps() const { return beeps_; }

    void set_visible(Control c, int index, bool visible) override;
    void set_enabled(Control c, int index, bool enabled) override;
    void set_caption(Control c, int index, const std::string& text) override;
    void set_value(Control c, int index, bool selected) override;
    void set_picture(Control c, int index, Picture picture) override;
    void move_token(int player, int x, int y) override;
    void place_window(int left, int top) override;
    void set_timer_interval(int ms) override;
    void beep() override;

    // The pixmap of a picture source drawn for a target of `size` pixels. A building strip shown
    // on square `square` (1..40) has its roofs turned toward the board's middle.
    static QPixmap picture_pixmap(Picture picture, QSize size, qreal dpr, int square = 0);

  private:
    std::map<std::pair<Control, int>, QWidget*> widgets_;
    // What each target shows now, so that a picture that does not change is not redrawn.
    std::map<QWidget*, Picture> shown_pictures_;
    QWidget* window_ = nullptr;
    QTimer timer_;
    int beeps_ = 0;
};

} // namespace velkaran::ui
