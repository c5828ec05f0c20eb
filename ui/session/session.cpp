// The session's wiring: the parts made in their order, the keys of the whole window, and every
// event told to each part in the order the parts depend on.
#include "session.h"

#include <QPushButton>
#include <QShortcut>

#include "accessibility.h"
#include "computer_seats.h"
#include "help_window.h"
#include "keyboard.h"
#include "main_window.h"
#include "offer_panel.h"
#include "pace.h"
#include "square_focus.h"
#include "story.h"

namespace velkaran::ui {

Session::Session(Random& rng) : game_(view_, rng) {
    const auto send = [this](const Event& e) { return this->send(e); };
    window_ = std::make_unique<MainWindow>(game_, view_, send);
    MainWindow& window = *window_;
    QWidget* board = window.inner_board();
    // The offer panel lies in the inner board beside the layout's own panels, made before the
    // keys and the screen reader look for its controls.
    offer_panel_ = std::make_unique<OfferPanel>(board, game_, view_, send);
    keyboard_ = new Keyboard(window, game_, view_, send);
    accessibility_ = std::make_unique<Accessibility>(window, game_, view_, send);
    keyboard_->on_status([this] { accessibility_->speak_status(); });
    keyboard_->on_say([this](const QString& words) { accessibility_->announce(words); });
    accessibility_->set_turn_place(keyboard_->turn_place());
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
    story_ = new Story(window, board, game_, view_);
    keyboard_->set_story(*story_);
    connect(story_, &Story::new_game_wanted, this, &Session::new_game);
    add_shortcuts();

    connect(&window, &MainWindow::zoomed, this, [this] {
        keyboard_->square_focus()->follow();
        story_->follow_zoom();
    });
    connect(&window, &MainWindow::redrawn, this, [this] {
        offer_panel_->redraw();
        story_->redraw();
    });
    connect(&window, &MainWindow::closing, this, [this] {
        if (help_) help_->close();
    });
}

Session::~Session() {
    computer_seats_.reset();
    view_.set_listener(nullptr);
    accessibility_.reset();
    offer_panel_.reset();
    // The window takes its children with it: the keys, the story, the pace and the guide.
    window_.reset();
}

void Session::load() {
    game_.Form_Load();
    accessibility_->refresh();
}

bool Session::send(const Event& e) {
    const bool taken = game_.apply(e);
    window_->after_event(e, taken);
    // The story first: the keys' focus may go to a result it has just shown.
    story_->after_event();
    // The focus moves before the news is told: a screen reader that falls behind drops what it
    // was told before a focus move, never what comes after it.
    keyboard_->after_event(e);
    accessibility_->after_event(e);
    offer_panel_->after_event();
    computer_seats_->after_event(e, taken);
    pace_->after_event();
    return taken;
}

void Session::make_computer_seats() {
    computer_seats_.reset();
    computer_seats_ =
        std::make_unique<ComputerSeats>(game_, view_, [this](const Event& e) { return send(e); });
    pace_->reapply();
}

// The keys of the whole window, wherever the focus is: the guide, a new game, the computers' pace.
void Session::add_shortcuts() {
    QWidget* window = window_.get();
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    connect(help, &QShortcut::activated, this, &Session::show_help);
    auto* again = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), window);
    connect(again, &QShortcut::activated, this, &Session::new_game);
    auto* pace = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), window);
    connect(pace, &QShortcut::activated, this, [this] {
        if (pace_->control()->isVisible()) pace_->next();
    });
}

void Session::new_game() {
    if (game_.state().Game_on != 1) return; // the setup is already there
    if (window_->game_in_progress() &&
        !window_->confirm(
            QStringLiteral("Quit this game and set up a new one with the same players?")))
        return;
    // The computer players and the story belong to the game that ends here.
    make_computer_seats();
    story_->start_again();
    window_->start_again();
    send(Event{EventKind::Nova_igra});
    accessibility_->refresh();
    if (QWidget* number = view_.widget(Control::Odabir, game_.state().Players))
        number->setFocus(Qt::OtherFocusReason);
}

void Session::show_help() {
    if (!help_) help_ = new HelpWindow(window_.get());
    help_->show();
    help_->raise();
    help_->activateWindow();
}

} // namespace velkaran::ui
