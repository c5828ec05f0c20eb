// What a screen reader hears of the window: names and descriptions that follow the game, and the
// announcements of each new message, each new turn and the end of the game.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "announcers.h"
#include "game.h"
#include "game_words.h"
#include "history_lines.h"
#include "qt_view.h"

class QLabel;
class QWidget;

namespace velkaran::ui {

class Accessibility final : public ViewListener {
  public:
    using Send = std::function<bool(const Event&)>;
    Accessibility(QWidget& window, const Game& game, QtView& view, Send send = {});

    void caption_set(Control c, int index, const QString& text) override;
    void picture_set(Control c, int index, Picture picture) override;

    // After every event the game took or refused: names follow the state, news is announced.
    // A tick of a walk changes nothing a reader needs until the token stands.
    void after_event(const Event& e);
    // The place where the keys rest the focus while a computer plays: named for whose turn it is.
    void set_turn_place(QWidget* place) { turn_place_ = place; }
    // Every name and description from the state as it is now.
    void refresh();

    // The widget that carried the latest announcement.
    QLabel* announcer() const { return announcers_.latest(); }
    // Says a piece of news now: the status key's summary, a panel closed with nothing done.
    void announce(const QString& text);
    // A game taken up from a file: its story so far is not news, whose turn it is and an end
    // already reached are.
    void taken_up();
    // The status key: where everyone stands.
    void speak_status();
    // The announcements still held by the notification objects, oldest first, and how many were
    // made in all: what a reader was told lately.
    QStringList recent() const { return announcers_.recent(); }
    int told() const { return announcers_.told(); }

  private:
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
    const Game& game_;
    QtView& view_;
    Send send_;
    Announcers announcers_;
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
    // The record's lines already told, folded as the history folds them: an event is told once.
    std::size_t told_lines_ = 0;
    HistoryLines history_;
    // The business panel as the last event left it: OK with no option closes it, and says so.
    bool business_open_ = false;
    int business_option_ = 0;
};

} // namespace velkaran::ui
