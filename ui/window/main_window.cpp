// The window itself: its frame and colours, its parts made and wired to the game's events.
#include "main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "accessibility.h"
#include "art.h"
#include "computer_seats.h"
#include "controls.h"
#include "help_window.h"
#include "keyboard.h"
#include "object_names.h"
#include "offer_panel.h"
#include "pace.h"
#include "square_focus.h"
#include "story.h"
#include "twips.h"

namespace velkaran::ui {

MainWindow::MainWindow(Random& rng, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      game_(view_, rng) {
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
    keyboard_ = new Keyboard(*this, game_, view_, [this](const Event& e) { return send(e); });
    accessibility_ = std::make_unique<Accessibility>(*this, game_, view_,
                                                     [this](const Event& e) { return send(e); });
    keyboard_->on_status([this] { accessibility_->speak_status(); });
    keyboard_->on_say([this](const QString& words) { accessibility_->announce(words); });
    QWidget* board = view_.widget(Control::Poruke, 0)->parentWidget();
    pace_ = new Pace(
        board, game_,
        [this](int click_ms, int walk_ms) {
            if (computer_seats_) computer_seats_->set_pace_ms(click_ms);
            view_.set_walk_ms(walk_ms);
        },
        [this](const QString& line) {
            view_.set_caption(Control::Tekst_poruke, 0, line.toStdString());
        });
    make_computer_seats();
    story_ = new Story(*this, board, game_, view_);
    connect(story_, &Story::new_game_wanted, this, &MainWindow::new_game);
    add_shortcuts();

    connect(&view_.timer(), &QTimer::timeout, this, [this] { send(Event{EventKind::Timer1}); });

    // Ctrl+plus (or Ctrl+= on keyboards where plus needs Shift), Ctrl+minus and Ctrl+0.
    const std::pair<QKeySequence, int> zoom_keys[] = {
        {QKeySequence(QKeySequence::ZoomIn), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
        {QKeySequence(QKeySequence::ZoomOut), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_0), 0},
    };
    for (const auto& [keys, step] : zoom_keys) {
        auto* shortcut = new QShortcut(keys, this);
        const int s = step;
        connect(shortcut, &QShortcut::activated, this, [this, s] { zoom_by(s); });
    }
    drawn_dpr_ = devicePixelRatioF();
    art_timer_.setSingleShot(true);
    art_timer_.setInterval(80);
    connect(&art_timer_, &QTimer::timeout, this, &MainWindow::redraw_art);
}

void MainWindow::make_computer_seats() {
    computer_seats_.reset();
    computer_seats_ =
        std::make_unique<ComputerSeats>(game_, view_, [this](const Event& e) { return send(e); });
    pace_->reapply();
}

// The keys of the whole window, wherever the focus is: the guide, a new game, the computers' pace.
void MainWindow::add_shortcuts() {
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &MainWindow::show_help);
    auto* again = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    connect(again, &QShortcut::activated, this, &MainWindow::new_game);
    auto* pace = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(pace, &QShortcut::activated, this, [this] {
        if (pace_->control()->isVisible()) pace_->next();
    });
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

void MainWindow::new_game() {
    if (game_.state().Game_on != 1) return; // the setup is already there
    if (game_in_progress() &&
        !confirm(QStringLiteral("Quit this game and set up a new one with the same players?")))
        return;
    // The computer players and the story belong to the game that ends here.
    make_computer_seats();
    story_->start_again();
    played_again_ = true;
    send(Event{EventKind::Nova_igra});
    accessibility_->refresh();
    if (QWidget* number = view_.widget(Control::Odabir, game_.state().Players))
        number->setFocus(Qt::OtherFocusReason);
}

void MainWindow::show_help() {
    if (!help_) help_ = new HelpWindow(this);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (game_in_progress() && !confirm(QStringLiteral("Quit this game?"))) {
        event->ignore();
        return;
    }
    if (help_) help_->close();
    event->accept();
}

MainWindow::~MainWindow() {
    computer_seats_.reset();
    view_.set_listener(nullptr);
}

void MainWindow::load() {
    game_.Form_Load();
    accessibility_->refresh();
}

bool MainWindow::send(const Event& e) {
    const bool taken = game_.apply(e);
    show_business_as_held(e, taken);
    if (game_.standing_still() != dice_switched_off_) switch_dice_off(game_.standing_still());
    // The story first: the keys' focus may go to a result it has just shown.
    story_->after_event();
    // The focus moves before the news is told: a screen reader that falls behind drops what it
    // was told before a focus move, never what comes after it.
    keyboard_->after_event(e);
    accessibility_->after_event(e);
    offer_panel_->after_event();
    computer_seats_->after_event(e, taken);
    pace_->after_event();
    if (setup_hint_) setup_hint_->setVisible(game_.visible(Control::Slicica, 1));
    // In a game after the first, a seat's picture button shows who plays it now.
    if (played_again_ && taken && e.kind == EventKind::Pocetak)
        for (int p = 1; p <= max_players; ++p)
            view_.set_picture(Control::Slika_ID, p, {Control::Slika_ID, p});
    return taken;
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
