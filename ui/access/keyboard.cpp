// Keys of the game: Space and Enter for "Roll" and "Next", 1 to 6 for a player's business, the
// square ring for choosing, Enter and Escape in the business panel, 2 to 6 and Enter in the setup,
// Space or Enter on a seat's picture, the offer's answers, Ctrl+H for the history.
#include "keyboard.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "accessibility.h"
#include "board.h"
#include "history_panel.h"
#include "object_names.h"
#include "result_panel.h"
#include "square_focus.h"
#include "story.h"

namespace velkaran::ui {

Keyboard::Keyboard(QWidget& window, const Game& game, QtView& view, Send send)
    : QObject(&window), window_(window), game_(game), view_(view), send_(std::move(send)) {
    squares_ = new SquareFocus(&window);
    squares_->set_words([this](int s) { return square_words(game_.state(), s); });
    connect(squares_, &SquareFocus::chosen, this, &Keyboard::choose);
    // In the Tab order the board comes just before the business options it serves.
    // (Qt orders only widgets that take the Tab.)
    squares_->setFocusPolicy(Qt::TabFocus);
    if (QWidget* start = at(Control::Pocetak)) QWidget::setTabOrder(start, squares_);
    squares_->setFocusPolicy(Qt::NoFocus);
    // Zero pixels wide, it shows nothing; it holds the focus while a computer plays.
    auto* place = new QLabel(&window);
    place->setObjectName(QLatin1String(names::turn_place));
    place->setGeometry(0, 0, 0, 0);
    place->show();
    turn_place_ = place;
    window.installEventFilter(this);
    // Any key pressed anywhere in the window tells that a player is at the keyboard.
    qApp->installEventFilter(this);
}

bool Keyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    if (watched != &window_) {
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &window_)
            return false;
        if (!keyboard_used_) {
            keyboard_used_ = true;
            window_.setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return control_key(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    }
    // Here come the keys no control of the window took for itself.
    keyboard_used_ = true;
    window_.setAttribute(Qt::WA_KeyboardFocusChange);
    const bool taken = key(static_cast<QKeyEvent*>(event));
    if (taken) focus_home();
    return taken;
}

bool Keyboard::window_key(QKeyEvent* k) {
    if (k->key() == Qt::Key_H && k->modifiers() == Qt::ControlModifier) {
        toggle_story();
        return true;
    }
    if (k->key() == Qt::Key_F2 && k->modifiers() == Qt::NoModifier) {
        if (status_) status_();
        return true;
    }
    return false;
}

bool Keyboard::key(QKeyEvent* k) {
    if (window_key(k)) return true;
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const GameState& st = game_.state();
    const bool setup = shown(Control::Picture3);
    const int k_ = k->key();
    if (k_ >= Qt::Key_1 && k_ <= Qt::Key_6) {
        const int n = k_ - Qt::Key_0;
        if (setup) {
            if (n < 2) return false;
            send_({EventKind::Odabir, n});
            if (game_.state().Players == n && at(Control::Odabir, n))
                at(Control::Odabir, n)->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        open_business(n);
        return true;
    }
    switch (k_) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return enter();
    case Qt::Key_Space:
        return !setup && roll_or_next();
    case Qt::Key_Escape:
        return escape();
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (st.Game_on == 0 || game_.standing_still()) return false;
        squares_->setFocus(Qt::ShortcutFocusReason);
        return true;
    default:
        break;
    }
    // The first letters of a square's name take the ring there, from wherever the focus was.
    if (st.Game_on != 0 && !game_.standing_still() && k->text().size() == 1 &&
        k->text().at(0).isLetter()) {
        squares_->setFocus(Qt::ShortcutFocusReason);
        squares_->type(k->text());
        return true;
    }
    return false;
}

bool Keyboard::control_key(QWidget* target, QKeyEvent* k) {
    const int key = k->key();
    if (window_key(k)) return true;
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // A seat's picture is pressed as it is clicked, a step round the levels; the gate refuses it
    // outside the setup.
    for (int p = 1; press && p <= max_players; ++p) {
        if (target != at(Control::Slicica, p)) continue;
        send_({EventKind::Razina, p});
        return true;
    }
    // The answers of an offer ("Sell", "Keep", "Ask for" and its amount): Tab and the arrows go
    // round those open and stay there, since nothing else in the game moves until the answer; in
    // the amount, Left and Right move in its text.
    QWidget* const ring[] = {at(Control::Ponuda_da), at(Control::Ponuda_ne),
                             at(Control::Ponuda_trazi), at(Control::Ponuda_cifra)};
    constexpr int ring_size = 4;
    const int place = target ? static_cast<int>(std::find(ring, ring + ring_size, target) - ring)
                             : ring_size;
    if (place < ring_size) {
        const bool in_amount = target == ring[3];
        int step = 0;
        switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Down:
            step = 1;
            break;
        case Qt::Key_Right:
            step = in_amount ? 0 : 1;
            break;
        case Qt::Key_Backtab:
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Left:
            step = in_amount ? 0 : -1;
            break;
        default:
            break;
        }
        if (step != 0) {
            for (int k = 1; k < ring_size; ++k) {
                QWidget* other = ring[(place + step * k + ring_size) % ring_size];
                if (other && other->isVisible() && other->isEnabled()) {
                    other->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
            return true;
        }
    }
    // Space and Enter in the history's lines are the game's: it goes on while a player reads.
    if (press && story_ && story_->history() && target == story_->history()->text())
        return roll_or_next();
    if (key != Qt::Key_Escape) return false;
    // Escape belongs to what has the focus: an open history or result closes, a business panel
    // (its options, its amount, or the ring on the board) closes as OK with no option does.
    // With the focus elsewhere it goes to the window: the business panel first, then the story.
    if (Story* s = story_) {
        for (QWidget* panel :
             {static_cast<QWidget*>(s->result()), static_cast<QWidget*>(s->history())}) {
            if (!panel || !panel->isVisible() || !panel->isAncestorOf(target)) continue;
            s->close();
            want_home_ = true;
            focus_home();
            return true;
        }
    }
    QWidget* business = at(Control::Posao_podloga);
    if (shown(Control::Posao_podloga) && business &&
        (target == squares_ || business->isAncestorOf(target))) {
        if (escape()) focus_home();
        return true;
    }
    return false;
}

bool Keyboard::offer_for_a_person() const {
    return game_.offer_waiting() && open(Control::Ponuda_ne);
}

bool Keyboard::computer_on_turn() const {
    const GameState& st = game_.state();
    return st.Game_on != 0 && !game_.standing_still() && st.Current >= 1 &&
           st.Current <= max_players && st.Computer[st.Current] == 1;
}

bool Keyboard::computers_panel() const {
    const GameState& st = game_.state();
    return shown(Control::Posao_podloga) && st.Dialog_player >= 1 &&
           st.Dialog_player <= max_players && st.Computer[st.Dialog_player] == 1;
}

// Ctrl+H opens the history (or, once the game is over, the result) with the focus in it, so that
// a reader can go through its lines; closing it brings the focus home.
void Keyboard::toggle_story() {
    Story* s = story_;
    // As a click, it needs the message bar in sight: not in the setup.
    if (!s || !shown(Control::Poruke)) return;
    s->toggle();
    QWidget* inside = nullptr;
    if (s->result() && s->result()->isVisible())
        inside = s->result()->close_button();
    else if (s->history() && s->history()->isVisible())
        inside = s->history()->text();
    if (inside) {
        inside->setFocus(Qt::ShortcutFocusReason);
        // A reader has followed the history's caret to its last line before the focus came,
        // and keeps quiet about the focus: what opened is said.
        if (say_ && s->history() && inside == s->history()->text())
            say_(QStringLiteral("History of the game, %1 lines, the newest last; the arrows read "
                                "them, Ctrl+H closes")
                     .arg(game_.state().record.lines.size()));
        return;
    }
    want_home_ = true;
    focus_home();
}

bool Keyboard::enter() {
    if (shown(Control::Picture3)) {
        send_({EventKind::Pocetak});
        want_home_ = true;
        return true;
    }
    QWidget* focus = window_.focusWidget();
    // A focused command button is pressed by Enter as by Space.
    if (auto* button = qobject_cast<QPushButton*>(focus);
        button && button->isVisible() && button->isEnabled()) {
        button->click();
        want_home_ = true;
        return true;
    }
    QWidget* panel = at(Control::Posao_podloga);
    if (shown(Control::Posao_podloga) && focus && panel && panel->isAncestorOf(focus)) {
        send_({EventKind::Prihvati_p});
        return true;
    }
    return roll_or_next();
}

// Whichever of "Roll" and "Next" is shown; refused, as a click would be, while a token walks.
bool Keyboard::roll_or_next() {
    const EventKind kind = shown(Control::Baci_kocke)  ? EventKind::Baci_kocke
                           : shown(Control::Slijedeci) ? EventKind::Slijedeci
                                                       : EventKind::Pocetak;
    if (kind == EventKind::Pocetak) return false;
    send_({kind});
    want_home_ = true;
    return true;
}

// Escape closes the business panel as OK with no option does. With an option selected, OK would
// carry it out; so the player's picture is pressed first, which opens the panel afresh with
// nothing chosen and nothing selected, and OK then only closes it. Both are clicks the player
// could make, and each passes the gate.
bool Keyboard::escape() {
    if (!shown(Control::Posao_podloga)) return false;
    const GameState& st = game_.state();
    if (st.selected_option != 0) {
        const int p = st.Dialog_player;
        if (!send_({EventKind::Slika_ID, p}) || game_.state().selected_option != 0) return true;
    }
    send_({EventKind::Prihvati_p});
    want_home_ = true;
    return true;
}

void Keyboard::open_business(int p) {
    if (!send_({EventKind::Slika_ID, p}) || !shown(Control::Posao_podloga)) return;
    // The ring starts on the player's own square, or the next one that has a contract.
    const GameState& st = game_.state();
    squares_->set_square(st.Position[p] >= 1 ? st.Position[p] : start_square);
    squares_->setFocus(Qt::ShortcutFocusReason);
}

void Keyboard::choose(int s) {
    keyboard_used_ = true;
    const EventKind kind =
        board_table[s].kind == SquareKind::City ? EventKind::Zastava : EventKind::Nezastava;
    send_({kind, s});
    squares_->set_square(s);
}

void Keyboard::after_event(const Event& e) {
    // A walk's ticks change nothing the keys reach until the token stands.
    if (e.kind == EventKind::Timer1 && game_.state().timer_interval != 0) return;
    // Tab reaches the board only while a business panel can take a square from it.
    squares_->setFocusPolicy(shown(Control::Posao_podloga) ? Qt::TabFocus : Qt::NoFocus);
    options_tab_entry();
    // An offer waiting for a person's answer takes the focus once, on "Keep": the answer Enter
    // gives by mistake must be the safe one.
    const bool offer = offer_for_a_person();
    if (offer && !offer_focused_)
        if (QWidget* keep = at(Control::Ponuda_ne)) keep->setFocus(Qt::OtherFocusReason);
    offer_focused_ = offer;
    // A business panel closed (OK, Escape, any way) hands the focus back to "Roll" or "Next",
    // for the mouse's players too: the focus Qt would move on to is the player's picture, where
    // Space would open the panel again instead of playing on.
    // A computer's panel closing moves nothing: its clicks are not the person's, and a focus move
    // at each of them would cut short what the screen reader is saying.
    const bool business = shown(Control::Posao_podloga);
    const bool business_closed = business_open_ && !business && persons_business_;
    business_open_ = business;
    if (business) persons_business_ = !computers_panel();
    if (business_closed) want_home_ = true;
    if (!keyboard_used_ && !business_closed) return;
    if (e.kind == EventKind::Baci_kocke || e.kind == EventKind::Slijedeci ||
        e.kind == EventKind::Pocetak)
        want_home_ = true;
    if (game_.state().timer_interval == 0) focus_home(business_closed);
}

// Qt lets Tab into a group of options only at the option last selected or focused, even when
// that one is switched off, and the whole group is then out of Tab's reach. The entry is the
// selected option, or else the first one open, top to bottom.
void Keyboard::options_tab_entry() {
    if (!shown(Control::Posao_podloga)) return;
    // As the panel lays them out: bankruptcy last, below leaving the jail.
    static constexpr int order[] = {option_buy,      option_build,      option_sell_object,
                                    option_mortgage, option_leave_jail, option_bankruptcy};
    const int selected = game_.state().selected_option;
    int entry = selected != 0 && game_.enabled(Control::Posao_op, selected) ? selected : 0;
    for (int i : order)
        if (entry == 0 && game_.enabled(Control::Posao_op, i)) entry = i;
    for (int i : order) {
        QWidget* option = at(Control::Posao_op, i);
        if (!option) continue;
        const Qt::FocusPolicy policy = i == entry ? Qt::TabFocus : Qt::NoFocus;
        if (option->focusPolicy() != policy) option->setFocusPolicy(policy);
    }
}

// Home is the control a player at the keyboard would want next: the number of players in the
// setup, then "Roll" or "Next"; the business panel keeps the focus while it is open.
void Keyboard::focus_home(bool anyway) {
    if ((!keyboard_used_ && !anyway) || game_.state().timer_interval != 0) return;
    // Once the game stands still the board takes no square: the ring goes, and the focus goes
    // to the result when it is open.
    QWidget* focus = window_.focusWidget();
    const bool lost = !focus || focus == &window_ || !focus->isVisible() || !focus->isEnabled();
    if (game_.standing_still()) {
        Story* s = story_;
        QWidget* close =
            s && s->result() && s->result()->isVisible() ? s->result()->close_button() : nullptr;
        if (close && (lost || want_home_ || focus == squares_))
            close->setFocus(Qt::OtherFocusReason);
        else if (focus == squares_)
            squares_->clearFocus();
        want_home_ = false;
        return;
    }
    // A player reading the history or the result stays there while the game goes on.
    if (Story* s = story_; !lost && s) {
        for (QWidget* panel :
             {static_cast<QWidget*>(s->result()), static_cast<QWidget*>(s->history())})
            if (panel && panel->isVisible() && panel->isAncestorOf(focus)) return;
    }
    if (!lost && !want_home_ && !offer_for_a_person()) return;
    QWidget* home = nullptr;
    if (offer_for_a_person()) {
        QWidget* offer = at(Control::Ponuda);
        if (lost || !(offer && offer->isAncestorOf(focus))) home = at(Control::Ponuda_ne);
    } else if (shown(Control::Picture3)) {
        const int n = game_.state().Players;
        home = at(Control::Odabir, n >= 2 ? n : 2);
        if (!lost) home = nullptr;
    } else if (shown(Control::Posao_podloga) && !computers_panel()) {
        QWidget* panel = at(Control::Posao_podloga);
        if (lost || !(focus == squares_ || (panel && panel->isAncestorOf(focus)))) home = squares_;
    } else if (computer_on_turn() || computers_panel()) {
        // Not the person's "Roll", nor a button the walk greys out, nor the ring on a computer's
        // business: the place that says whose turn it is.
        home = turn_place_;
    } else if (open(Control::Baci_kocke)) {
        home = at(Control::Baci_kocke);
    } else if (open(Control::Slijedeci)) {
        home = at(Control::Slijedeci);
    } else if (lost && game_.state().Game_on != 0) {
        home = squares_;
    }
    if (!home) return;
    want_home_ = false;
    if (home != focus) home->setFocus(Qt::OtherFocusReason);
}

} // namespace velkaran::ui
