// The player panels round the dice: each player's picture, capital and name, and the tokens.
#include <QLabel>
#include <QPushButton>

#include "art.h"
#include "controls.h"
#include "main_window.h"
#include "signs.h"
#include "twips.h"

namespace velkaran::ui {

namespace {

struct PlayerPanelPlace {
    int x, y;
    QColor background;
    int capital_x; // the capital label of panels 3 and 4 sits a little off the others
    int name_x;
};

const PlayerPanelPlace player_panels[max_players + 1] = {
    {},
    {4035, 1290, QColor(255, 192, 192), 480, 120},
    {5805, 1290, QColor(0, 255, 255), 480, 120},
    {7575, 1275, QColor(192, 255, 192), 105, 120},
    {4035, 2460, QColor(255, 255, 192), 135, 585},
    {5805, 2460, QColor(192, 255, 255), 480, 120},
    {7575, 2460, QColor(224, 224, 224), 480, 120},
};

} // namespace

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
        draw_art(face, [this, face, p] {
            face->setIconSize(face->size() - QSize(4, 4));
            const QPixmap pm = QtView::picture_pixmap({Control::Slika_ID, p}, face->iconSize(),
                                                      face->devicePixelRatioF(), 0, 0, shapes_);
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
        draw_art(token, [this, token, p] {
            const qreal dpr = token->devicePixelRatioF();
            token->setPixmap(shapes_ ? art::sign_token(sign_of(p), art::player_colour(p),
                                                       token->size(), dpr)
                                     : art::token(p, token->size(), dpr));
        });
        // Outside its disc a token is transparent, to the eye and to the mouse.
        token->setAttribute(Qt::WA_TransparentForMouseEvents);
        token->hide();
        token->raise();
        view_.add(Control::Igrac, p, token);
    }
}

} // namespace velkaran::ui
