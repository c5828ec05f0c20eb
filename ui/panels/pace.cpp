// The computers' pace: the setting, its key and its control, and what it tells the players.
#include "pace.h"

#include <QPushButton>

#include "controls.h"
#include "object_names.h"
#include "twips.h"

namespace velkaran::ui {

// Delay per computer click for each speed; the closing return of 500 covers a value none of the
// four cases names.
int Pace::click_ms(Speed s) {
    switch (s) {
    case Slow:
        return 1200;
    case Normal:
        return 500;
    case Fast:
        return 150;
    case Instant:
        return 0;
    }
    return 500;
}

QString Pace::word(Speed s) {
    switch (s) {
    case Slow:
        return QStringLiteral("slow");
    case Normal:
        return QStringLiteral("normal");
    case Fast:
        return QStringLiteral("fast");
    case Instant:
        return QStringLiteral("instant");
    }
    return {};
}

// The control starts hidden: after_event shows it once a running game has a computer player.
Pace::Pace(QWidget* board, const Game& game, Apply apply, Say say)
    : QObject(board), game_(game), apply_(std::move(apply)), say_(std::move(say)) {
    // On the inner board's white, under the dice panel and clear of the message bar.
    control_ = make_button(board, QLatin1String(names::pace), tw(120, 2535, 2115, 390), QString());
    set_background(control_, light_grey);
    control_->setFont(font_of(QStringLiteral("Arial"), 8.25, true));
    control_->setToolTip(QStringLiteral(
        "How fast the computers play (Ctrl+P): slow, normal, fast, or instant once no person "
        "is left in the game; a click goes on to the next"));
    show_speed();
    control_->hide();
    connect(control_, &QPushButton::clicked, this, &Pace::next);
}

void Pace::show_speed() {
    control_->setText(QStringLiteral("Computers: %1").arg(word(speed_)));
    control_->setAccessibleName(QStringLiteral("Computers' pace: %1").arg(word(speed_)));
}

// True only while a game is on and every player from 1 to Players is a computer or bankrupt; one
// person still playing makes it false.
bool Pace::instant_allowed() const {
    const GameState& s = game_.state();
    if (s.Game_on != 1) return false;
    for (int p = 1; p <= s.Players; ++p)
        if (s.Computer[p] != 1 && s.Bankrupt[p] != 1) return false;
    return true;
}

// Instant asked for while not allowed becomes Fast. The delay is reapplied before the players are
// told.
void Pace::set(Speed s, bool say) {
    if (s == Instant && !instant_allowed()) s = Fast;
    speed_ = s;
    show_speed();
    reapply();
    if (say) say_(QStringLiteral(" The computers play %1.").arg(word(s)));
}

// Steps to the next of the four speeds, wrapping after the fourth; where Instant is not allowed it
// wraps straight to Slow.
void Pace::next() {
    Speed s = static_cast<Speed>((speed_ + 1) % 4);
    if (s == Instant && !instant_allowed()) s = Slow;
    set(s);
    emit chosen(speed_);
}

// Hands on the click delay, with 1 as the second value only for Instant.
void Pace::reapply() {
    apply_(click_ms(speed_), speed_ == Instant ? 1 : 0);
}

// Instant that is no longer allowed, as when a game ends, quietly drops to Fast, without telling
// the players.
void Pace::after_event() {
    const GameState& s = game_.state();
    bool computer = false;
    for (int p = 1; p <= s.Players; ++p)
        if (s.Computer[p] == 1) computer = true;
    const bool wanted = s.Game_on == 1 && computer;
    if (control_->isVisible() != wanted) control_->setVisible(wanted);
    if (speed_ == Instant && !instant_allowed()) {
        speed_ = Fast;
        show_speed();
        reapply();
    }
}

} // namespace velkaran::ui
