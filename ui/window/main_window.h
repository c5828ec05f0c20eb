// The game's one window: the board ring, the inner board with its panels, the player panels and
// the tokens, each control placed in twips; every click goes to the game as one event.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "game.h"
#include "latest_view.h"
#include "qt_view.h"
#include "random.h"
#include "saved_game.h"

class QLabel;
class QLineEdit;

namespace velkaran::ui {

class Accessibility;
class ComputerSeats;
class GameFiles;
class HelpWindow;
class Keyboard;
class OfferPanel;
class Pace;
class Story;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    // The generator is the game's one source of chance: the real program passes a TimeRandom,
    // tests a ScriptedRandom.
    explicit MainWindow(Random& rng, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's load: runs the game's Form_Load. Call once, after show(), so that the
    // placement of the window on the screen takes effect.
    void load();

    Game& game() { return game_; }
    QtView& view() { return view_; }
    Accessibility& accessibility() { return *accessibility_; }
    Keyboard& keyboard() { return *keyboard_; }
    ComputerSeats& computer_seats() { return *computer_seats_; }
    Story& story() { return *story_; }
    Pace& pace() { return *pace_; }
    GameFiles& files() { return *files_; }
    // "How to play" (F1); none until first opened.
    HelpWindow* help() const { return help_; }

    // A new game at the same table (the result's "New game", Ctrl+N); in the middle of a game
    // it asks first.
    void new_game();
    // Opens a saved game (the command line's file); false, with the reason told, when it cannot.
    bool open_file(const QString& path);
    // Opens "How to play" (F1), or brings it to the front.
    void show_help();
    // Whether a game is under way: set up and not yet over.
    bool game_in_progress() const;

    // The layout's own size in pixels, the window's size at scale 1.
    static QSize layout_size();
    // How large the layout is drawn: 1 at its own size, more in a larger window.
    double scale() const;
    // The zoom keys: +1 the next larger scale, -1 the next smaller, 0 the layout's own size.
    void zoom_by(int step);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    // Closing the window in the middle of a game asks first.
    void closeEvent(QCloseEvent* event) override;

  private:
    bool send(const Event& e);
    // A yes-or-no question in a dialog of its own; No is the default.
    bool confirm(const QString& question);
    void make_computer_seats();
    void add_shortcuts();
    void show_business_as_held(const Event& e, bool taken);
    void switch_dice_off(bool off);
    // Takes up a game opened from a file: the game, then the whole window shown from it at once.
    void take_up(OpenedGame& opened, const LatestView& shown, const QString& pace);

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
    // Draws a picture of the layout now, and again whenever the window's scale changes.
    void draw_art(std::function<void()> paint);
    void redraw_art();

    // Registers a control the game names, and returns it.
    template <typename W> W* named(Control c, int index, W* w) {
        view_.add(c, index, w);
        return w;
    }

    QtView view_;
    Random& rng_;
    Game game_;
    QLineEdit* cifra_ = nullptr;
    bool dice_switched_off_ = false;
    std::unique_ptr<Accessibility> accessibility_;
    Keyboard* keyboard_ = nullptr; // a child of the window
    std::unique_ptr<OfferPanel> offer_panel_;
    std::unique_ptr<ComputerSeats> computer_seats_;
    Story* story_ = nullptr; // a child of the window
    std::vector<std::function<void()>> art_;
    QTimer art_timer_;
    qreal drawn_dpr_ = 1;
    Pace* pace_ = nullptr;       // a child of the inner board
    GameFiles* files_ = nullptr; // a child of the window
    HelpWindow* help_ = nullptr;
    QLabel* setup_hint_ = nullptr;
    // A game after the first: the player panels' pictures follow the seats as set up again.
    bool played_again_ = false;
};

} // namespace velkaran::ui
