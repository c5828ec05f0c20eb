// The offer panel: who offers how much for which contract, what it means at the table, and the
// answers: the seller's "Sell", "Keep" or "Ask for", the buyer's "Buy for" a named price or "No".
#include "offer_panel.h"

#include <QApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls.h"
#include "object_names.h"
#include "twips.h"

namespace velkaran::ui {

OfferPanel::OfferPanel(QWidget* board, const Game& game, QtView& view, const Send& send)
    : game_(game), view_(view) {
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
    QLabel* text = make_label(panel, object_name(Control::Ponuda_tekst), tw(540, 120, 3645, 540),
                              QString(), true);
    set_background(text, light_grey);
    text->setFont(arial);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view.add(Control::Ponuda_tekst, 0, text);

    // What is at stake, under the offer, in the panel's whole width.
    QLabel* stakes = make_label(panel, object_name(Control::Ponuda_ulog), tw(120, 705, 4065, 570),
                                QString(), false);
    stakes->setFont(font_of(QStringLiteral("Arial"), 8.25, false));
    stakes->setWordWrap(true);
    stakes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.add(Control::Ponuda_ulog, 0, stakes);

    const QFont comic = font_of(QStringLiteral("Comic Sans MS"), 9.75, true);
    struct Answer {
        Control control;
        const char* caption;
        QColor colour;
        EventKind kind;
    };
    const Answer answers[] = {
        {Control::Ponuda_da, "Sell", QColor(192, 255, 192), EventKind::Ponuda_da},
        {Control::Ponuda_ne, "Keep", QColor(255, 192, 192), EventKind::Ponuda_ne},
    };
    for (const Answer& a : answers) {
        QPushButton* button = make_button(panel, object_name(a.control), tw(0, 0, 0, 0),
                                          QString::fromLatin1(a.caption));
        set_background(button, a.colour);
        button->setFont(comic);
        const EventKind kind = a.kind;
        QObject::connect(button, &QPushButton::clicked, panel, [send, kind] { send({kind}); });
        view.add(a.control, 0, button);
        (a.control == Control::Ponuda_da ? yes_ : no_) = button;
    }

    // A person asked to sell may name a price instead: typed in the field, sent by "Ask for" or
    // by Enter in the field.
    ask_ = make_button(panel, object_name(Control::Ponuda_trazi), tw(0, 0, 0, 0),
                       QStringLiteral("Ask for"));
    set_background(ask_, QColor(255, 240, 176));
    ask_->setFont(comic);
    view.add(Control::Ponuda_trazi, 0, ask_);
    amount_ = make_field(panel, object_name(Control::Ponuda_cifra), tw(0, 0, 0, 0), 9);
    amount_->setFont(font_of(QStringLiteral("Arial"), 9.75, true));
    amount_->setValidator(new QIntValidator(1, 999999999, amount_));
    amount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    view.add(Control::Ponuda_cifra, 0, amount_);
    auto ask = [this, send] {
        bool number = false;
        const int price = amount_->text().trimmed().toInt(&number);
        if (!number || !send({EventKind::Ponuda_trazi, price})) QApplication::beep();
    };
    QObject::connect(ask_, &QPushButton::clicked, panel, ask);
    QObject::connect(amount_, &QLineEdit::returnPressed, panel, ask);
    place_answers();
}

// Four answers in a row where the seller may ask a price; otherwise two, the first wide enough
// for "Buy for" and a price.
void OfferPanel::place_answers() {
    const bool ask = game_.visible(Control::Ponuda_trazi, 0);
    if (ask == asking_placed_ && placed_) return;
    placed_ = true;
    asking_placed_ = ask;
    constexpr int y = 1320, h = 420;
    if (ask) {
        place_in_twips(yes_, tw(120, y, 915, h));
        place_in_twips(no_, tw(1095, y, 915, h));
        place_in_twips(ask_, tw(2070, y, 1035, h));
        place_in_twips(amount_, tw(3165, y, 1020, h));
    } else {
        place_in_twips(yes_, tw(480, y, 1740, h));
        place_in_twips(no_, tw(2400, y, 1425, h));
    }
}

void OfferPanel::after_event() {
    place_answers();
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
                                                  buyer_face_->devicePixelRatioF(), 0, level,
                                                  view_.shapes()));
}

} // namespace velkaran::ui
