// The game's one window: the board ring, the inner board with its panels, the player panels and
// the tokens, each control placed in twips; every click goes to the game as one event.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "game.h"
#include "latest_view.h"
#include "qt_view.h"

class QLabel;
class QLineEdit;

namespace velkaran::ui {

// The window as laid out, and nothing beyond: what the window shows beyond its layout, the keys
// and the screen reader are the session's (ui/session), which owns the window and hears it.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    // Where a click of the window goes: to the game, through whoever wires the window.
    using Send = std::function<bool(const Event&)>;
    // Builds every control of the layout and registers the ones the game names with the view.
    MainWindow(const Game& game, QtView& view, Send to_game, QWidget* parent = nullptr);
    ~MainWindow() override;

    const Game& game() const { return game_; }
    QtView& view() { return view_; }
    // The white inner board, where the panels beyond the layout are placed too.
    QWidget* inner_board() const { return inner_board_; }

    // After every event the game took or refused: what only the window shows of it.
    void after_event(const Event& e, bool taken);
    // A game after the first: the player panels' pictures follow the seats as set up again.
    void start_again() { played_again_ = true; }
    // Whether a game is under way: set up and not yet over.
    bool game_in_progress() const;
    // A yes-or-no question in a dialog of its own; No is the default.
    bool confirm(const QString& question);
    // What asks before a game in progress is closed (the game file's Save, leave, Cancel); true
    // when the window may close. Without it, a yes-or-no question.
    void set_leave_question(std::function<bool(const QString& question)> ask) {
        leave_question_ = std::move(ask);
    }
    // A game taken up from a file: every control the game names shown at once as the game holds
    // it, from the last of what the opened game's view was told.
    void show_taken_up(const LatestView& shown);

    // The layout's own size in pixels, the window's size at scale 1.
    static QSize layout_size();
    // How large the layout is drawn: 1 at its own size, more in a larger window.
    double scale() const;
    // The zoom keys: +1 the next larger scale, -1 the next smaller, 0 the layout's own size.
    void zoom_by(int step);
    // Each player's sign drawn with the colour on the owner markers, the faces and the tokens,
    // and the tokens on a side square drawn apart; off, the window is drawn as it always was.
    void set_shapes(bool on);
    bool shapes() const { return shapes_; }

  signals:
    // The window's scale changed: every control of the layout is placed anew.
    void zoomed();
    // The pictures of the layout were drawn afresh, for a new size or pixel density.
    void redrawn();
    // The window closes (after a game in progress was confirmed).
    void closing();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    // Closing the window in the middle of a game asks first.
    void closeEvent(QCloseEvent* event) override;

  private:
    bool send(const Event& e) { return send_(e); }
    void show_business_as_held(const Event& e, bool taken);
    void switch_dice_off(bool off);

    void add_zoom_keys();
    void build_board_ring();
    void build_square(int s);
    void build_inner_board();
    void build_dice_panel(QWidget* board);
    void build_setup_panel(QWidget* board);
    void build_message_bar(QWidget* board);
    void build_business_panel(QWidget* board);
    void build_info_panels(QWidget* board);
    void build_city_panel(QWidget* board);
    void build_facility_panel(QWidget* board);
    void build_utility_panel(QWidget* board);
    void build_player_panels();
    void build_tokens();
    // Draws a picture of the layout that `shows` shows once it first shows, and again whenever
    // the window's scale changes: what is visible in the window's first frame is drawn just
    // before that frame is painted, the rest (the seats' faces, the player panels, the tokens)
    // when it is first shown.
    void draw_art(QWidget* shows, std::function<void()> paint);
    void redraw_art();
    // As the window's first frame begins: every picture whose control is visible is drawn, the
    // others wait for their control's Show event.
    void draw_shown_art();
    // The same once, at the first expose or paint of the window.
    void draw_first_art();
    // Draws the pictures of `w` that wait for it to show; false when it has none.
    bool draw_art_of(QObject* w);

    // Registers a control the game names, and returns it.
    template <typename W> W* named(Control c, int index, W* w) {
        view_.add(c, index, w);
        return w;
    }

    const Game& game_;
    QtView& view_;
    Send send_;
    bool built_ = false;
    QWidget* inner_board_ = nullptr;
    QLineEdit* cifra_ = nullptr;
    bool dice_switched_off_ = false;
    // A picture of the layout, the control that shows it, and whether it has been drawn.
    struct Art {
        QWidget* shows;
        std::function<void()> paint;
        bool drawn = false;
    };
    std::vector<Art> art_;
    bool first_painted_ = false;
    QTimer art_timer_;
    qreal drawn_dpr_ = 1;
    QLabel* setup_hint_ = nullptr;
    bool played_again_ = false;
    bool shapes_ = false;
    std::function<bool(const QString&)> leave_question_;
};

} // namespace velkaran::ui
