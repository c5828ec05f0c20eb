// The offer panel: who offers how much for which contract, and the seller's "Sell" or "Keep".
#include "offer_panel.h"

#include <QLabel>
#include <QPushButton>

#include "controls.h"
#include "object_names.h"
#include "twips.h"

namespace velkaran::ui {

OfferPanel::OfferPanel(QWidget* board, const Game& game, QtView& view, const Send& send)
    : game_(game) {
    // Below the message bar (which ends at 3615) and clear of the setup panel's lower edge
    // (3810), above the info panels (from 5760) and left of the business panel (from 4545): it
    // covers nothing, whatever else is open when a computer makes its offer.
    QFrame* panel =
        make_panel(board, object_name(Control::Ponuda), tw(120, 3840, 4305, 1860), grey);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    view.add(Control::Ponuda, 0, panel);

    buyer_face_ =
        make_image(panel, QLatin1String(names::offer_buyer), tw(120, 120, 300, 300), true);

    const QFont arial = font_of(QStringLiteral("Arial"), 8.25, true);
    QLabel* text = make_label(panel, object_name(Control::Ponuda_tekst), tw(540, 120, 3645, 960),
                              QString(), true);
    set_background(text, light_grey);
    text->setFont(arial);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view.add(Control::Ponuda_tekst, 0, text);

    const QFont comic = font_of(QStringLiteral("Comic Sans MS"), 9.75, true);
    struct Answer {
        Control control;
        const char* caption;
        int x;
        QColor colour;
        EventKind kind;
    };
    const Answer answers[] = {
        {Control::Ponuda_da, "Sell", 900, QColor(192, 255, 192), EventKind::Ponuda_da},
        {Control::Ponuda_ne, "Keep", 2490, QColor(255, 192, 192), EventKind::Ponuda_ne},
    };
    for (const Answer& a : answers) {
        QPushButton* button = make_button(panel, object_name(a.control), tw(a.x, 1245, 1335, 465),
                                          QString::fromLatin1(a.caption));
        set_background(button, a.colour);
        button->setFont(comic);
        const EventKind kind = a.kind;
        QObject::connect(button, &QPushButton::clicked, panel, [send, kind] { send({kind}); });
        view.add(a.control, 0, button);
    }
}

void OfferPanel::after_event() {
    const GameState& s = game_.state();
    const int buyer = s.Offer_buyer;
    if (buyer == buyer_shown_ || buyer < 1 || buyer > max_players) return;
    buyer_shown_ = buyer;
    redraw();
}

void OfferPanel::redraw() {
    const int buyer = buyer_shown_;
    if (buyer < 1 || buyer > max_players) return;
    const GameState& s = game_.state();
    const bool computer = s.Computer[buyer] == 1;
    const Picture face{computer ? Control::Racunalo : Control::Slika_ID, buyer};
    const int level = !computer ? 0 : s.Level[buyer] != 0 ? s.Level[buyer] : level_normal;
    buyer_face_->setPixmap(QtView::picture_pixmap(face, buyer_face_->contentsRect().size(),
                                                  buyer_face_->devicePixelRatioF(), 0, level));
}

} // namespace velkaran::ui
