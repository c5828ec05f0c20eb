// What a screen reader hears of the window: names and descriptions that follow the game, and the
// announcements of each new message, each new turn and the end of the game.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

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

// Where everyone stands, for the status key: whose turn it is, each player's cash and square, and
// the last roll.
QString status_words(const GameState& s);

class Accessibility final : public ViewListener {
  public:
    using Send = std::function<bool(const Event&)>;
    Accessibility(QWidget& window, Game& game, QtView& view, Send send = {});

    void caption_set(Control c, int index, const QString& text) override;
    void picture_set(Control c, int index, Picture picture) override;

    // After every event the game took or refused: names follow the state, news is announced.
    // A tick of a walk changes nothing a reader needs until the token stands.
    void after_event(const Event& e);
    // Every name and description from the state as it is now.
    void refresh();

    // The widget that carried the latest announcement.
    QLabel* announcer() const { return announcers_[last_announcer_]; }
    // Says a piece of news now: the status key's summary, a panel closed with nothing done.
    void announce(const QString& text);
    // A game taken up from a file: its story so far is not news, whose turn it is and an end
    // already reached are.
    void taken_up();
    // The status key: where everyone stands.
    void speak_status();
    // The announcements still held by the notification objects, oldest first, and how many were
    // made in all: what a reader was told lately.
    QStringList recent() const;
    int told() const { return told_; }

  private:
    void announce_record();
    void name_fields();
    void trim_names();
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
    Send send_;
    // Announcements take turns on notification objects: a reader that reads an object's name a
    // while after it was shown (it reads it then, not with the event) still finds the words of
    // its own announcement there, as long as fewer announcements than objects came after it.
    std::array<QLabel*, 32> announcers_{};
    int last_announcer_ = 0;
    int told_ = 0;
    bool announcing_ = true;
    std::array<QWidget*, square_count + 1> squares_{};
    QWidget* turn_place_ = nullptr;
    // A digest of what each square's words were last made of; 0 before the first time.
    std::array<std::size_t, square_count + 1> said_{};
    QStringList pending_;
    // Labels named by their words without padding: their name follows their words.
    QSet<QWidget*> trimmed_;
    int dice_[2] = {0, 0};
    int announced_turn_ = 0;
    bool announced_end_ = false;
    bool walking_ = false;
    // The record's lines already told, and the bar's message last told.
    std::size_t told_lines_ = 0;
    QString last_bar_;
    // The business panel as the last event left it: OK with no option closes it, and says so.
    bool business_open_ = false;
    int business_option_ = 0;
};

} // namespace velkaran::ui
