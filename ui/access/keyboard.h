// The whole game from the keyboard: every key becomes the event the same click would send, and
// the game's gate decides, as it does for clicks.
#pragma once

#include <QObject>
#include <functional>

#include "game.h"
#include "qt_view.h"

class QKeyEvent;
class QWidget;

namespace velkaran::ui {

class SquareFocus;
class Story;

class Keyboard final : public QObject {
    Q_OBJECT
  public:
    using Send = std::function<bool(const Event&)>;
    Keyboard(QWidget& window, const Game& game, QtView& view, Send send);

    // After every event, from a key, a click or the timer: a player at the keyboard keeps a
    // visible focus on a control that takes keys.
    void after_event(const Event& e);
    SquareFocus* square_focus() const { return squares_; }
    // The story the keys open and close (Ctrl+H, Escape), and read through.
    void set_story(Story& story) { story_ = &story; }
    // What the status key (F2) does: says where everyone stands.
    void on_status(std::function<void()> status) { status_ = std::move(status); }
    // How the keys tell a screen reader what a key did that no focus move tells.
    void on_say(std::function<void(const QString&)> say) { say_ = std::move(say); }
    // Where the focus rests while a computer plays its turn: a place with no look of its own,
    // whose name says whose turn it is.
    QWidget* turn_place() const { return turn_place_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool key(QKeyEvent* k);
    // Keys a control would otherwise take for itself: a seat's picture, the offer's answers,
    // Escape in the business panel or in an open story, Ctrl+H anywhere.
    bool control_key(QWidget* target, QKeyEvent* k);
    bool offer_for_a_person() const;
    bool computer_on_turn() const;
    // The business panel is open for a computer: it is the computer's, not the keys'.
    bool computers_panel() const;
    // Ctrl+H and F2 work wherever the focus is.
    bool window_key(QKeyEvent* k);
    void toggle_story();
    bool enter();
    bool escape();
    bool roll_or_next();
    void options_tab_entry();
    void open_business(int p);
    void choose(int s);
    // Moves the focus home; with `anyway`, also for a player who has not used the keys yet.
    void focus_home(bool anyway = false);
    bool open(Control c, int index = 0) const { return game_.can_click(c, index); }
    bool shown(Control c, int index = 0) const { return game_.visible(c, index); }
    QWidget* at(Control c, int index = 0) const { return view_.widget(c, index); }

    QWidget& window_;
    const Game& game_;
    QtView& view_;
    Send send_;
    SquareFocus* squares_ = nullptr;
    Story* story_ = nullptr;
    QWidget* turn_place_ = nullptr;
    std::function<void()> status_;
    std::function<void(const QString&)> say_;
    bool keyboard_used_ = false;
    bool want_home_ = false;
    bool offer_focused_ = false;
    bool business_open_ = false;
    bool persons_business_ = false; // the panel open, or last open, is a person's
};

} // namespace velkaran::ui
