// The end of the game: the winner, the standings, the capital chart and the whole history.
#pragma once

#include <QFrame>

#include "game.h"

class QVBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace velkaran::ui {

class CapitalChart;
class HistoryPanel;

// Covers the whole inner board while it is open, the player panels on it included: the game
// stands still then, and the board ring around it stays clickable.
class ResultPanel : public QFrame {
    Q_OBJECT
  public:
    // `window`: the game's window; `place`: the inner board's rectangle in it, in twips.
    ResultPanel(QWidget* window, const QRect& place);

    // Fills the panel from a game that stands still.
    void show_result(const Game& game);
    // Adds any lines the record gained since.
    void catch_up(const GameState& s);
    // After a change of the window's scale: its measures follow, and the face is drawn afresh.
    void follow_zoom();
    void redraw();
    // Each player's sign beside the colour: the winner's face, the standings' names, the chart.
    void set_shapes(bool on);

    QLabel* title() const { return title_; }
    QLabel* face() const { return face_; }
    QTableWidget* standings() const { return standings_; }
    CapitalChart* chart() const { return chart_; }
    HistoryPanel* history() const { return history_; }
    QPushButton* close_button() const { return close_; }
    // "New game": the same table sets up again.
    QPushButton* new_game_button() const { return new_game_; }

  private:
    void fit_standings();
    // The standings' names carry their players' signs, with the signs shown.
    void show_signs();

    QVBoxLayout* column_ = nullptr;
    int winner_ = 0;
    bool shapes_ = false;
    bool signs_shown_ = false;
    QLabel* face_ = nullptr;
    QLabel* title_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* new_game_ = nullptr;
    QTableWidget* standings_ = nullptr;
    CapitalChart* chart_ = nullptr;
    HistoryPanel* history_ = nullptr;
};

// A player's place at the end: the players still in by capital, then the bankrupt ones, the
// last to go out first. Equal players share a place.
struct Standing {
    int place = 0;
    int player = 0;
    Amount capital = 0;
    Amount cash = 0;
    int contracts = 0;
    int houses = 0;
    int hotels = 0;
};
std::vector<Standing> standings_of(const GameState& s);

} // namespace velkaran::ui
