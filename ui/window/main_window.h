// The game's one window: the board ring, the inner board with its panels, the player panels and
// the tokens, each control placed in twips; every click goes to the game as one event.
#pragma once

#include <QWidget>
#include <memory>

#include "game.h"
#include "qt_view.h"
#include "random.h"

class QLineEdit;

namespace velkaran::ui {

class Accessibility;
class ComputerSeats;
class Keyboard;
class OfferPanel;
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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool send(const Event& e);
    void show_business_as_held(const Event& e, bool taken);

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

    // Registers a control the game names, and returns it.
    template <typename W> W* named(Control c, int index, W* w) {
        view_.add(c, index, w);
        return w;
    }

    QtView view_;
    Game game_;
    QLineEdit* cifra_ = nullptr;
    std::unique_ptr<Accessibility> accessibility_;
    Keyboard* keyboard_ = nullptr; // a child of the window
    std::unique_ptr<OfferPanel> offer_panel_;
    std::unique_ptr<ComputerSeats> computer_seats_;
    Story* story_ = nullptr; // a child of the window
};

} // namespace velkaran::ui
