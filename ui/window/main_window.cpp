// The window itself: its frame and colours, its parts made, its own answer to each event, the
// amount field's keys and the question before it closes in the middle of a game.
#include "main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QWindow>

#include "art.h"
#include "controls.h"
#include "object_names.h"
#include "twips.h"

namespace velkaran::ui {

MainWindow::MainWindow(const Game& game, QtView& view, Send to_game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      game_(game), view_(view), send_(std::move(to_game)) {
    install_font_substitutes();
    setObjectName(QLatin1String(names::window));
    setWindowTitle(QStringLiteral("Velkaran v1.0"));
    setWindowIcon(art::icon());
    // The layout's own size; the window may be resized and maximised, down to half of it.
    resize(layout_size());
    setMinimumSize(layout_size() / 2);
    QPalette window_palette = palette();
    window_palette.setColor(QPalette::Window, light_grey);
    // Switched-off options and buttons stay legible on the grey panels: dark grey, not pale.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        window_palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    setPalette(window_palette);
    setAutoFillBackground(true);
    setFont(font_of(QStringLiteral("Comic Sans MS"), 14.25, true));
    view_.set_window(this);

    build_board_ring();
    build_inner_board();
    build_player_panels();
    build_tokens();
    connect(&view_.timer(), &QTimer::timeout, this, [this] { send(Event{EventKind::Timer1}); });
    add_zoom_keys();
    drawn_dpr_ = devicePixelRatioF();
    art_timer_.setSingleShot(true);
    art_timer_.setInterval(80);
    connect(&art_timer_, &QTimer::timeout, this, &MainWindow::redraw_art);
    built_ = true;
}

bool MainWindow::game_in_progress() const {
    return game_.state().Game_on == 1 && !game_.standing_still();
}

bool MainWindow::confirm(const QString& question) {
    QMessageBox box(QMessageBox::Question, windowTitle(), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const QString question = QStringLiteral("Quit this game?");
    if (game_in_progress() &&
        !(leave_question_ ? leave_question_(question) : confirm(question))) {
        event->ignore();
        return;
    }
    event->accept();
    emit closing();
}

MainWindow::~MainWindow() = default;

void MainWindow::show_taken_up(const LatestView& shown) {
    // Painted once when all is in place, not control by control.
    setUpdatesEnabled(false);
    const GameState& s = game_.state();
    for (int c = 0; c < control_count; ++c)
        for (int i = 0; i < LatestView::max_index; ++i) {
            const auto control = static_cast<Control>(c);
            if (!view_.widget(control, i)) continue;
            const LatestView::Shown& told = shown.shown(control, i);
            view_.set_visible(control, i, game_.visible(control, i));
            view_.set_enabled(control, i, game_.enabled(control, i));
            // What the opened game never set shows as a fresh window shows it.
            if (told.caption)
                view_.set_caption(control, i, *told.caption);
            else if (control == Control::Ime_ID)
                view_.set_caption(control, i, s.name_field[i]);
            else if (control == Control::Tekst_poruke || control == Control::Odabir_terena ||
                     control == Control::Cifra)
                view_.set_caption(control, i, "");
            if (told.value)
                view_.set_value(control, i, *told.value);
            else if (control == Control::Posao_op || control == Control::Odabir)
                view_.set_value(control, i, false);
            if (told.picture)
                view_.set_picture(control, i, *told.picture);
            else if (control == Control::Slicica)
                view_.set_picture(control, i, {Control::Slika_ID, i});
        }
    for (int p = 1; p <= max_players; ++p)
        if (shown.token(p).moved) view_.move_token(p, shown.token(p).x, shown.token(p).y);
    // A seat's picture button shows who plays it, as in a game after the first.
    played_again_ = true;
    if (s.Game_on == 1)
        for (int p = 1; p <= max_players; ++p)
            view_.set_picture(Control::Slika_ID, p, {Control::Slika_ID, p});
    switch_dice_off(game_.standing_still());
    if (setup_hint_) setup_hint_->setVisible(game_.visible(Control::Slicica, 1));
    // A walk in progress goes on from where it stood.
    view_.set_timer_interval(s.timer_interval);
    setUpdatesEnabled(true);
    update();
}

void MainWindow::after_event(const Event& e, bool taken) {
    show_business_as_held(e, taken);
    if (game_.standing_still() != dice_switched_off_) switch_dice_off(game_.standing_still());
    if (setup_hint_) setup_hint_->setVisible(game_.visible(Control::Slicica, 1));
    // In a game after the first, a seat's picture button shows who plays it now.
    if (played_again_ && taken && e.kind == EventKind::Pocetak)
        for (int p = 1; p <= max_players; ++p)
            view_.set_picture(Control::Slika_ID, p, {Control::Slika_ID, p});
}

// Qt checks an option or changes the amount's text before the game decides, and a computer's
// amount never passed through the field: after a person's click the game refused (on a
// computer's open business panel) and after a computer typed, they show what the game holds.
void MainWindow::show_business_as_held(const Event& e, bool taken) {
    const GameState& s = game_.state();
    if (e.kind == EventKind::Posao_op && !taken) {
        for (int i = 1; i <= max_players; ++i)
            view_.set_value(Control::Posao_op, i, s.selected_option == i);
    } else if (e.kind == EventKind::Cifra_text) {
        view_.set_caption(Control::Cifra, 0, s.cifra_text);
    }
}

// Once the game stands still, "Roll" and "Next" can never be pressed again: they are switched
// off themselves, and so drawn muted, not lit as during a game.
void MainWindow::switch_dice_off(bool off) {
    dice_switched_off_ = off;
    for (Control c : {Control::Baci_kocke, Control::Slijedeci})
        if (QWidget* button = view_.widget(c, 0)) button->setEnabled(!off);
}

// The amount field's keys go to the game, which keeps the field's text: a character typed or a
// backspace at the end of the text is the game's to accept or drop. A key that edits elsewhere
// (over a selection, inside the text) is Qt's to place, as in any text field, once the game's
// filter lets it pass; cursor keys, Delete and shortcuts stay Qt's. Whatever Qt changes comes
// back through textEdited as the field's whole new text, so what the field shows is what is paid.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A control whose picture waits for it shows: the picture is in place before it paints.
    if (event->type() == QEvent::Show && watched != cifra_ && draw_art_of(watched)) return false;
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed())
        draw_first_art();
    if (watched == cifra_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool command =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool at_end =
            !cifra_->hasSelectedText() && cifra_->cursorPosition() == cifra_->text().size();
        if (key->key() == Qt::Key_Backspace && !command) {
            if (!at_end) return false;
            send({EventKind::Cifra_key, 8});
            return true;
        }
        const QString text = key->text();
        if (!command && text.size() == 1 && text.at(0).isPrint()) {
            const int code = static_cast<int>(text.at(0).unicode());
            if (!at_end && game_.Cifra_KeyPress(code)) return false;
            send({EventKind::Cifra_key, code});
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velkaran::ui
