// The window itself: its frame and colours, the player panels, the tokens and the event wiring.
#include "main_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "accessibility.h"
#include "art.h"
#include "computer_seats.h"
#include "controls.h"
#include "keyboard.h"
#include "object_names.h"
#include "offer_panel.h"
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
                          Qt::WindowCloseButtonHint),
      game_(view_, rng) {
    install_font_substitutes();
    setObjectName(QLatin1String(names::window));
    setWindowTitle(QStringLiteral("Velkaran v1.0"));
    setWindowIcon(art::icon());
    setFixedSize(px(window_width), px(window_height));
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
    accessibility_ = std::make_unique<Accessibility>(*this, game_, view_);
    computer_seats_ =
        std::make_unique<ComputerSeats>(game_, view_, [this](const Event& e) { return send(e); });
    story_ = new Story(*this, view_.widget(Control::Poruke, 0)->parentWidget(), game_, view_);

    connect(&view_.timer(), &QTimer::timeout, this, [this] { send(Event{EventKind::Timer1}); });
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
    accessibility_->after_event(e);
    keyboard_->after_event(e);
    offer_panel_->after_event();
    computer_seats_->after_event(e, taken);
    story_->after_event();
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
        face->setIconSize(face->size() - QSize(4, 4));
        const QPixmap pm = art::face(p, face->iconSize(), face->devicePixelRatioF());
        QIcon icon(pm);
        icon.addPixmap(pm, QIcon::Disabled);
        face->setIcon(icon);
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
        token->setGeometry(twips_rect(0, 0, 255, 255));
        token->setPixmap(art::token(p, token->size(), token->devicePixelRatioF()));
        // Outside its disc a token is transparent, to the eye and to the mouse.
        token->setAttribute(Qt::WA_TransparentForMouseEvents);
        token->hide();
        token->raise();
        view_.add(Control::Igrac, p, token);
    }
}

// The amount field's keys go to the game, which keeps the field's text: a typed character or
// a backspace is the game's to accept or drop; cursor keys, Delete and shortcuts stay Qt's, and
// whatever they change comes back through textEdited.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cifra_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool command =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (key->key() == Qt::Key_Backspace && !command) {
            send({EventKind::Cifra_key, 8});
            return true;
        }
        const QString text = key->text();
        if (!command && text.size() == 1 && text.at(0).isPrint()) {
            send({EventKind::Cifra_key, static_cast<int>(text.at(0).unicode())});
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velkaran::ui
