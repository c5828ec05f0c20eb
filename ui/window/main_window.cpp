// The window itself: its frame and colours, the player panels, the tokens and the event wiring.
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
#include "game_files.h"
#include "help_window.h"
#include "keyboard.h"
#include "object_names.h"
#include "offer_panel.h"
#include "square_focus.h"
#include "pace.h"
#include "story.h"
#include "twips.h"

namespace velkaran::ui {

namespace {

constexpr int window_width = 10530;
constexpr int window_height = 10560;

struct PlayerPanelPlace {
    int x, y;
    QColor background;
    int capital_x; // the capital label of panels 3 and 4 sits a little off the others
    int name_x;
};

const PlayerPanelPlace player_panels[7] = {
    {},
    {4035, 1290, QColor(255, 192, 192), 480, 120},
    {5805, 1290, QColor(0, 255, 255), 480, 120},
    {7575, 1275, QColor(192, 255, 192), 105, 120},
    {4035, 2460, QColor(255, 255, 192), 135, 585},
    {5805, 2460, QColor(192, 255, 255), 480, 120},
    {7575, 2460, QColor(224, 224, 224), 480, 120},
};

} // namespace

MainWindow::MainWindow(Random& rng, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      rng_(rng), game_(view_, rng) {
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
            if (files_ && pace_) files_->set_pace(Pace::word(pace_->speed()));
        },
        [this](const QString& line) {
            view_.set_caption(Control::Tekst_poruke, 0, line.toStdString());
        });
    files_ = new GameFiles(
        *this, board, game_, rng_,
        [this](OpenedGame& opened, const LatestView& shown, const QString& pace) {
            take_up(opened, shown, pace);
        },
        [this](const QString& line) {
            view_.set_caption(Control::Tekst_poruke, 0, line.toStdString());
            accessibility_->announce(line.trimmed());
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

QSize MainWindow::layout_size() {
    return QSize(px(window_width), px(window_height));
}

double MainWindow::scale() const {
    return zoom_of(this).scale;
}

void MainWindow::draw_art(std::function<void()> paint) {
    paint();
    art_.push_back(std::move(paint));
}

// The layout fills the window at the largest scale that keeps its proportions, centred; the
// leftover on two sides shows the window's own grey.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize base = layout_size();
    const double scale = std::min(width() / static_cast<double>(base.width()),
                                  height() / static_cast<double>(base.height()));
    const QSize board(px(base.width() * twips_per_pixel, scale),
                      px(base.height() * twips_per_pixel, scale));
    const Zoom zoom{scale, QPoint((width() - board.width()) / 2, (height() - board.height()) / 2)};
    const Zoom before = zoom_of(this);
    if (zoom.scale == before.scale && zoom.origin == before.origin) return;
    set_zoom(this, zoom);
    if (!story_) return; // still being built: every control is placed at the new zoom as made
    follow_zoom(this);
    view_.follow_zoom();
    keyboard_->square_focus()->follow();
    story_->follow_zoom();
    // The pictures are drawn afresh for their new size once the window stops changing, so that
    // a drag of the window's edge does not draw them at every size it passes.
    art_timer_.start();
}

// Moved to a screen of another pixel density, the pictures are drawn afresh for it.
bool MainWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    bool screen = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    screen = screen || event->type() == QEvent::DevicePixelRatioChange;
#endif
    if (screen && devicePixelRatioF() != drawn_dpr_) art_timer_.start();
    return handled;
}

void MainWindow::redraw_art() {
    drawn_dpr_ = devicePixelRatioF();
    for (const auto& paint : art_)
        paint();
    view_.redraw_pictures();
    offer_panel_->redraw();
    story_->redraw();
}

// One step of the zoom keys: the window grows or shrinks to the next scale, as far as the
// screen allows; step 0 brings back the layout's own size.
void MainWindow::zoom_by(int step) {
    static constexpr double scales[] = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
    const double now = scale();
    double wanted = 1.0;
    if (step > 0) {
        wanted = now;
        for (double s : scales)
            if (s > now + 0.01) {
                wanted = s;
                break;
            }
    } else if (step < 0) {
        wanted = now;
        for (double s : scales)
            if (s < now - 0.01) wanted = s;
    }
    const QSize base = layout_size();
    QSize size(px(base.width() * twips_per_pixel, wanted),
               px(base.height() * twips_per_pixel, wanted));
    if (QScreen* screen = this->screen(); screen && step > 0) {
        // The frame's edges and title bar stay on the screen too.
        const QSize frame = frameGeometry().size() - geometry().size();
        const QSize room = screen->availableGeometry().size() - frame;
        if (size.width() > room.width() || size.height() > room.height())
            size = base.scaled(room, Qt::KeepAspectRatio);
        if (size.width() <= width() && size.height() <= height()) return;
    }
    if (isMaximized() || isFullScreen()) showNormal();
    resize(size);
    if (QScreen* screen = this->screen(); screen && step > 0) {
        // Grown past the screen's edge, the window comes back onto it.
        const QRect room = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.setSize(frame.size() - geometry().size() + size);
        QPoint to = frame.topLeft();
        if (frame.right() > room.right())
            to.setX(std::max(room.left(), room.right() - frame.width() + 1));
        if (frame.bottom() > room.bottom())
            to.setY(std::max(room.top(), room.bottom() - frame.height() + 1));
        if (to != frame.topLeft()) move(to);
    }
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
    // The game file's keys, wherever the focus is: save, save as, open.
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(save, &QShortcut::activated, this, [this] { files_->save(); });
    auto* save_as = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this);
    connect(save_as, &QShortcut::activated, this, [this] { files_->save_as(); });
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(open, &QShortcut::activated, this, [this] { files_->open(); });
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
    if (game_in_progress() && !files_->may_leave(QStringLiteral("Quit this game?"),
                                                 QStringLiteral("Quit without saving"))) {
        event->ignore();
        return;
    }
    if (help_) help_->close();
    event->accept();
}

bool MainWindow::open_file(const QString& path) {
    return files_->open_file(path);
}

void MainWindow::take_up(OpenedGame& opened, const LatestView& shown, const QString& pace) {
    // The computers and the story belong to the game that ends here.
    make_computer_seats();
    story_->start_again();
    game_.take_over(opened.game());
    rng_.go_to(opened.place());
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
    if (s.Game_on == 1)
        for (int p = 1; p <= max_players; ++p)
            view_.set_picture(Control::Slika_ID, p, {Control::Slika_ID, p});
    played_again_ = true;
    switch_dice_off(game_.standing_still());
    // A walk in progress goes on from where it stood.
    view_.set_timer_interval(s.timer_interval);
    setUpdatesEnabled(true);
    static constexpr std::pair<const char*, Pace::Speed> paces[] = {{"slow", Pace::Slow},
                                                                    {"normal", Pace::Normal},
                                                                    {"fast", Pace::Fast},
                                                                    {"instant", Pace::Instant}};
    const Event opened_event{EventKind::Nova_igra};
    story_->after_event();
    accessibility_->taken_up();
    keyboard_->after_event(opened_event);
    accessibility_->after_event(opened_event);
    offer_panel_->after_event();
    pace_->after_event();
    for (const auto& [word, speed] : paces)
        if (pace == QLatin1String(word)) pace_->set(speed, false);
    if (setup_hint_) setup_hint_->setVisible(game_.visible(Control::Slicica, 1));
    // The computers go on thinking from where the game stood.
    computer_seats_->after_event(opened_event, true);
    update();
}

MainWindow::~MainWindow() {
    computer_seats_.reset();
    view_.set_listener(nullptr);
}

void MainWindow::load() {
    game_.Form_Load();
    files_->seeded();
    accessibility_->refresh();
}

bool MainWindow::send(const Event& e) {
    const bool taken = game_.apply(e);
    if (taken) files_->took(e);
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

void MainWindow::build_player_panels() {
    for (int p = 1; p <= max_players; ++p) {
        const PlayerPanelPlace& place = player_panels[p];
        QFrame* panel = named(Control::Picture1, p,
                              make_panel(this, object_name(Control::Picture1, p),
                                         tw(place.x, place.y, 1695, 1095), place.background));
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        keep_look_when_disabled(panel);

        QPushButton* face = named(Control::Slika_ID, p,
                                  make_button(panel, object_name(Control::Slika_ID, p),
                                              tw(120, 120, 320, 315), QString()));
        draw_art([face, p] {
            face->setIconSize(face->size() - QSize(4, 4));
            const QPixmap pm = art::face(p, face->iconSize(), face->devicePixelRatioF());
            QIcon icon(pm);
            icon.addPixmap(pm, QIcon::Disabled);
            face->setIcon(icon);
        });
        connect(face, &QPushButton::clicked, this, [this, p] { send({EventKind::Slika_ID, p}); });

        const QFont arial = font_of(QStringLiteral("Arial"), 8.25, true);
        QLabel* capital = named(Control::Kapital_l, p,
                                make_label(panel, object_name(Control::Kapital_l, p),
                                           tw(place.capital_x, 120, 990, 255), QString(), true));
        set_background(capital, pale_yellow);
        capital->setFont(arial);
        // Amounts read from the right, clear of the picture button that overlaps the label in
        // panels 3 and 4.
        capital->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        capital->setIndent(3);
        capital->setToolTip(QStringLiteral(
            "Capital: cash plus what the player owns (half the price of each contract not "
            "mortgaged, half of what the houses and hotels cost)"));
        QLabel* name = named(Control::Ime, p,
                             make_label(panel, object_name(Control::Ime, p),
                                        tw(place.name_x, 600, 1335, 255), QString(), true));
        set_background(name, light_grey);
        name->setFont(arial);
        // A button lies above the labels of its panel, as it always did: the picture stays
        // whole and clickable where the capital label of panels 3 and 4 runs under it.
        face->raise();
    }
}

void MainWindow::build_tokens() {
    for (int p = 1; p <= max_players; ++p) {
        auto* token = new QLabel(this);
        // Player p's token is Igrac<p>1: Igrac11 to Igrac61.
        token->setObjectName(QLatin1String(control_name(Control::Igrac)) +
                             QString::number(p * 10 + 1));
        token->resize(twips_rect(0, 0, 255, 255).size());
        draw_art([token, p] {
            token->setPixmap(art::token(p, token->size(), token->devicePixelRatioF()));
        });
        // Outside its disc a token is transparent, to the eye and to the mouse.
        token->setAttribute(Qt::WA_TransparentForMouseEvents);
        token->hide();
        token->raise();
        view_.add(Control::Igrac, p, token);
    }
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
