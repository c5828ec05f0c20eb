// The session's wiring: the parts made in their order, the keys of the whole window, and every
// event told to each part in the order the parts depend on.
#include "session.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <utility>

#include "accessibility.h"
#include "computer_seats.h"
#include "game_files.h"
#include "guide_words.h"
#include "help_window.h"
#include "keyboard.h"
#include "main_window.h"
#include "offer_panel.h"
#include "pace.h"
#include "preferences.h"
#include "result_panel.h"
#include "sign_words.h"
#include "square_focus.h"
#include "story.h"

namespace velkaran::ui {

Session::Session(Random& rng)
    : preferences_(std::make_unique<Preferences>()), rng_(rng), game_(view_, rng, loader_) {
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
            if (files_ && pace_) files_->set_pace(Pace::word(pace_->speed()));
        },
        [this](const QString& line) {
            view_.set_caption(Control::Tekst_poruke, 0, line.toStdString());
        });
    files_ = new GameFiles(
        window, board, game_, rng_,
        [this](OpenedGame& opened, const LatestView& shown, const QString& pace) {
            take_up(opened, shown, pace);
        },
        [this](const QString& line) {
            view_.set_caption(Control::Tekst_poruke, 0, line.toStdString());
            accessibility_->announce(line.trimmed());
        });
    window.set_leave_question([this](const QString& question) {
        return files_->may_leave(question, QStringLiteral("&Quit without saving"));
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
        // A size the player left the window at an instant before closing it.
        if (size_timer_.isActive()) keep_size();
    });

    // What a player chose in an earlier game: the window's size, before it shows, and the pace.
    // A game opened from a file goes on at its own pace all the same (take_up), and the file
    // keeps the player's.
    if (std::optional<QSize> size = preferences_->window_size()) {
        // Kept on a larger screen, it is fitted to this one: not every window manager does it.
        if (const QScreen* screen = window.screen())
            size = size->boundedTo(screen->availableGeometry().size());
        window.resize(size->expandedTo(window.minimumSize()));
    }
    if (const std::optional<Pace::Speed> speed = preferences_->pace()) pace_->set(*speed, false);
    connect(pace_, &Pace::chosen, this,
            [this](Pace::Speed speed) { preferences_->remember_pace(speed); });
    // The players' shapes, shown from the start when a player left them on; kept only when a
    // player presses the shapes key.
    set_shapes(preferences_->shapes());
    connect(this, &Session::shapes_changed, this,
            [this](bool on) { preferences_->remember_shapes(on); });
    // A drag of the window's edge passes many sizes: the one it ends at is kept.
    size_timer_.setSingleShot(true);
    size_timer_.setInterval(300);
    connect(&size_timer_, &QTimer::timeout, this, &Session::keep_size);
}

Session::~Session() {
    if (size_timer_.isActive()) keep_size();
    computer_seats_.reset();
    view_.set_listener(nullptr);
    accessibility_.reset();
    offer_panel_.reset();
    // The window takes its children with it: the keys, the story, the pace and the guide.
    window_.reset();
}

void Session::load() {
    if (!loader_.load()) return;
    files_->seeded();
    accessibility_->refresh();
    // The window manager frames, places and may fit the window to the screen before it is first
    // shown there: the size it has then is no player's choice.
    QWindow* surface = window_->windowHandle();
    if (surface && surface->isExposed())
        settle_size();
    else if (surface)
        surface->installEventFilter(this);
}

void Session::settle_size() {
    if (kept_size_.isValid()) return;
    if (QWindow* surface = window_->windowHandle()) surface->removeEventFilter(this);
    kept_size_ = window_->size();
    window_->installEventFilter(this);
}

bool Session::eventFilter(QObject* watched, QEvent* event) {
    if (!window_) return false; // the window going, as the session ends
    if (event->type() == QEvent::Expose && watched == window_->windowHandle() &&
        window_->windowHandle()->isExposed())
        settle_size();
    else if (event->type() == QEvent::Resize && watched == window_.get())
        size_timer_.start();
    return QObject::eventFilter(watched, event);
}

// A maximised or full-screen window keeps the size it comes back to, which stays the one kept.
void Session::keep_size() {
    size_timer_.stop();
    const MainWindow& window = *window_;
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    if (window.size() == kept_size_) return;
    kept_size_ = window.size();
    preferences_->remember_window_size(kept_size_);
}

bool Session::send(const Event& e) {
    const bool taken = game_.apply(e);
    if (taken) files_->took(e);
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
    // The game file's keys: save, save as, open.
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), window);
    connect(save, &QShortcut::activated, this, [this] { files_->save(); });
    auto* save_as = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), window);
    connect(save_as, &QShortcut::activated, this, [this] { files_->save_as(); });
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), window);
    connect(open, &QShortcut::activated, this, [this] { files_->open(); });
    auto* pace = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), window);
    connect(pace, &QShortcut::activated, this, [this] {
        if (pace_->control()->isVisible()) pace_->next();
    });
    // The players' signs beside their colours, in the setup as in play.
    auto* shapes = new QShortcut(QKeySequence(Qt::Key_F4), window);
    connect(shapes, &QShortcut::activated, this, &Session::toggle_shapes);
}

void Session::set_shapes(bool on) {
    if (on == shapes()) return;
    window_->set_shapes(on);
    offer_panel_->redraw();
    story_->follow_shapes();
}

bool Session::shapes() const {
    return window_->shapes();
}

void Session::toggle_shapes() {
    set_shapes(!shapes());
    accessibility_->announce(shapes_words(game_.state(), shapes()));
    emit shapes_changed(shapes());
}

void Session::new_game() {
    if (game_.state().Game_on != 1) return; // the setup is already there
    // The question asked before closing or opening another game: Save (cancelled, the game
    // stays), leave without saving, or Cancel. A game over leaves nothing to lose.
    if (window_->game_in_progress() &&
        !files_->may_leave(
            QStringLiteral("Quit this game and set up a new one with the same players?"),
            QStringLiteral("&Leave without saving")))
        return;
    // The computer players and the story belong to the game that ends here.
    make_computer_seats();
    story_->start_again();
    window_->start_again();
    // The guide's own zoom belongs to the game that ends here too.
    if (help_) help_->follow_zoom(window_->scale());
    send(Event{EventKind::Nova_igra});
    accessibility_->refresh();
    if (QWidget* number = view_.widget(Control::Odabir, game_.state().Players))
        number->setFocus(Qt::OtherFocusReason);
}

bool Session::open_file(const QString& path) {
    return files_->open_file(path);
}

void Session::take_up(OpenedGame& opened, const LatestView& shown, const QString& pace) {
    // The computers and the story belong to the game that ends here.
    make_computer_seats();
    story_->start_again();
    game_.take_over(std::move(opened));
    rng_.go_to(opened.place());
    window_->show_taken_up(shown);
    // Each part shows the game as it now stands, as after an event; what the game told before
    // it was put aside is no news.
    const Event opened_event{EventKind::Nova_igra};
    story_->after_event();
    accessibility_->taken_up();
    keyboard_->after_event(opened_event);
    accessibility_->after_event(opened_event);
    offer_panel_->after_event();
    pace_->after_event();
    static constexpr std::pair<const char*, Pace::Speed> paces[] = {{"slow", Pace::Slow},
                                                                    {"normal", Pace::Normal},
                                                                    {"fast", Pace::Fast},
                                                                    {"instant", Pace::Instant}};
    for (const auto& [word, speed] : paces)
        if (pace == QLatin1String(word)) pace_->set(speed, false);
    // The computers go on thinking from where the game stood.
    computer_seats_->after_event(opened_event, true);
}

// The section for what the player is doing: the result, an offer, the business panel or the
// setup; anywhere else the start.
QString Session::guide_section() const {
    if (story_->result() && story_->result()->isVisible()) return QLatin1String(guide::end_anchor);
    if (game_.offer_waiting()) return QLatin1String(guide::trading_anchor);
    if (game_.visible(Control::Posao_podloga, 0)) return QLatin1String(guide::business_anchor);
    if (game_.visible(Control::Picture3, 0)) return QLatin1String(guide::setup_anchor);
    return QLatin1String(guide::start_anchor);
}

void Session::show_help() {
    if (!help_) {
        help_ = new HelpWindow(window_.get());
        help_->follow_zoom(window_->scale());
        // Once the window stops changing size (as its own pictures are drawn afresh), not at
        // every step of a drag of its edge.
        connect(window_.get(), &MainWindow::redrawn, help_,
                [this] { help_->follow_zoom(window_->scale()); });
        // Closed, the guide gives the focus back to where it was when F1 was pressed.
        connect(help_, &QDialog::finished, this, [this] {
            window_->activateWindow();
            if (help_return_) help_return_->setFocus(Qt::OtherFocusReason);
        });
    }
    if (QWidget* focus = QApplication::focusWidget(); focus && !help_->isAncestorOf(focus))
        help_return_ = focus;
    help_->open_at(guide_section());
}

} // namespace velkaran::ui
