// One game at the table: the game, its window, and everything the window shows or hears beyond its
// layout, wired together; after every event each part is told what happened, in one order.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <memory>

#include "game.h"
#include "latest_view.h"
#include "qt_view.h"
#include "random.h"
#include "saved_game.h"

namespace velkaran::ui {

class Accessibility;
class ComputerSeats;
class GameFiles;
class HelpWindow;
class Keyboard;
class MainWindow;
class OfferPanel;
class Pace;
class Preferences;
class Story;

// The composition root of the window: it owns the game and the window, and makes the panels, the
// keys and the screen reader's layer on it. Every event of a click, a key, a computer or the
// timer comes through send(), which gives it to the game and then tells each part.
class Session final : public QObject {
    Q_OBJECT
  public:
    // The generator is the game's one source of chance: the real program passes a TimeRandom,
    // tests a ScriptedRandom.
    explicit Session(Random& rng);
    ~Session() override;

    // Loads the game (its Form_Load), after the window is shown, so that the placement of the
    // window on the screen takes effect. Only the first call loads; later ones do nothing.
    void load();
    // Gives an event to the game and tells every part what happened; whether the game took it.
    // The one place where the window changes the game.
    bool send(const Event& e);

    // The game, to read: everything that changes it comes through send().
    const Game& game() const { return game_; }
    QtView& view() { return view_; }
    MainWindow& window() { return *window_; }
    Accessibility& accessibility() { return *accessibility_; }
    Keyboard& keyboard() { return *keyboard_; }
    ComputerSeats& computer_seats() { return *computer_seats_; }
    Story& story() { return *story_; }
    Pace& pace() { return *pace_; }
    // Saving and opening games (Ctrl+S, Ctrl+Shift+S, Ctrl+O, the "Game file" button).
    GameFiles& files() { return *files_; }
    // "How to play" (F1); none until first opened.
    HelpWindow* help() const { return help_; }
    // What a player chose for every game, kept between runs: read as the session is made, the
    // window's size and the pace applied from it.
    Preferences& preferences() { return *preferences_; }

    // A new game at the same table (the result's "New game", Ctrl+N); in the middle of a game
    // it asks first, as closing does: Save, leave without saving, or Cancel.
    void new_game();
    // Opens a saved game (the command line's file); false, with the reason told, when it cannot.
    bool open_file(const QString& path);
    // Opens "How to play" (F1), or brings it to the front, at the section for what the player
    // is doing; closed, it gives the focus back.
    void show_help();
    // That section's anchor: the result's, an offer's, the business panel's, the setup's or
    // the start.
    QString guide_section() const;

    // Each player's sign drawn with the colour wherever a colour says who (the markers, the
    // tokens, the faces, the offer, the result's standings and chart); off by default, and then
    // the window is drawn as it always was. Setting it says nothing and emits nothing: the
    // shapes key (F4) does, through toggle_shapes().
    void set_shapes(bool on);
    bool shapes() const;
    // The shapes key: shows or hides the signs, tells the screen reader, and emits
    // shapes_changed.
    void toggle_shapes();

  signals:
    // A player showed or hid the signs (the shapes key); never for set_shapes().
    void shapes_changed(bool on);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void make_computer_seats();
    void add_shortcuts();
    // Takes up a game opened from a file: the game and its generator, then every part shows it.
    void take_up(OpenedGame& opened, const LatestView& shown, const QString& pace);
    // The size the window settled at once it was first on the screen (placed by the window
    // manager too); from then on a size a player leaves it at is kept.
    void settle_size();
    void keep_size();

    std::unique_ptr<Preferences> preferences_;
    QtView view_;
    Random& rng_;
    Game::Loader loader_; // loads the game once, in load()
    Game game_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<OfferPanel> offer_panel_;
    Keyboard* keyboard_ = nullptr; // a child of the window
    std::unique_ptr<Accessibility> accessibility_;
    Pace* pace_ = nullptr; // a child of the inner board
    std::unique_ptr<ComputerSeats> computer_seats_;
    Story* story_ = nullptr; // a child of the window
    HelpWindow* help_ = nullptr;
    QPointer<QWidget> help_return_; // where the focus was when the guide opened
    GameFiles* files_ = nullptr;    // a child of the window
    // The window's size as last kept or settled (invalid: not yet on the screen), and the wait
    // for a drag of its edge to end.
    QSize kept_size_;
    QTimer size_timer_;
};

} // namespace velkaran::ui
