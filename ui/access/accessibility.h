// What a screen reader hears of the window: names and descriptions that follow the game, and the
// announcements of each new message, each new turn and the end of the game.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "game.h"
#include "qt_view.h"

class QLabel;
class QWidget;

namespace velkaran::ui {

// A square in words. The name carries what changes in play (owner, mortgage, buildings), so that
// a reader hears it whenever the square is reached; the description carries the fixed prices.
QString square_words(const GameState& s, int square);
QString square_details(const GameState& s, int square);
// A seat of the setup and who plays it: "Seat 2: person", "Seat 2: computer, hard".
QString seat_words(const GameState& s, int seat);
// A player's name as the game shows it, without its leading space.
QString player_words(const GameState& s, int p);

class Accessibility final : public ViewListener {
  public:
    Accessibility(QWidget& window, Game& game, QtView& view);

    void caption_set(Control c, int index, const QString& text) override;
    void picture_set(Control c, int index, Picture picture) override;

    // After every event the game took or refused: names follow the state, news is announced.
    // A tick of a walk changes nothing a reader needs until the token stands.
    void after_event(const Event& e);
    // Every name and description from the state as it is now.
    void refresh();

    // The widget whose name carries every announcement: screen readers hear it change.
    QLabel* announcer() const { return announcer_; }

  private:
    void announce(const QString& text);
    void name(QWidget* w, const QString& text);
    void describe(QWidget* w, const QString& text);
    QWidget* at(Control c, int index = 0) const { return view_.widget(c, index); }
    void refresh_board();
    void refresh_players();
    void refresh_dice();
    void refresh_business();
    void refresh_info();

    QWidget& window_;
    Game& game_;
    QtView& view_;
    QLabel* announcer_ = nullptr;
    std::array<QWidget*, square_count + 1> squares_{};
    // A digest of what each square's words were last made of; 0 before the first time.
    std::array<std::size_t, square_count + 1> said_{};
    QStringList pending_;
    int dice_[2] = {0, 0};
    int announced_turn_ = 0;
    bool announced_end_ = false;
};

} // namespace velkaran::ui
