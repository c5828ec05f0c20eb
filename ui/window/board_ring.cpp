// The ring of forty squares: corners, name strips, flags, facility and card pictures, markers.
#include <QLabel>

#include "art.h"
#include "board.h"
#include "board_edges.h"
#include "controls.h"
#include "main_window.h"
#include "object_names.h"
#include "twips.h"

namespace velkaran::ui {

namespace {

// The rotation that makes a picture read from outside the board.
int turn_of(Edge side) {
    // Clockwise from the top, the angle grows by 90 degrees a side: the bottom row reads upright
    // at 0, the top row is turned right round at 180, and the side columns at 90 and 270.
    switch (side) {
    case Edge::Top:
        return 180;
    case Edge::Right:
        return 270;
    case Edge::Bottom:
        return 0;
    case Edge::Left:
        return 90;
    }
    // Every enumerator returns inside the switch; this is reached only for a value outside the
    // four sides.
    return 0;
}

// Where the pieces of a side square sit, from the square's top-left corner, in twips.
struct SideLayout {
    // Each point is the top-left corner of a piece, measured from the square's own top-left
    // corner; facility_size is the facility picture's size, also in twips.
    QPoint strip, flag, facility, buildings, owner, mortgage, card;
    QSize facility_size;
};

// The eight brace pairs of each side fill the fields in declaration order, so the last pair is the
// facility picture's size, not a position.
SideLayout layout_of(Edge side) {
    switch (side) {
    case Edge::Top:
        return {{45, 45}, {300, 720}, {300, 540}, {300, 540},
                {0, 840}, {0, 540},   {195, 600}, {615, 600}};
    case Edge::Right:
        return {{900, 60}, {0, 300},  {0, 300},  {420, 300},
                {0, 15},   {285, 15}, {90, 255}, {600, 605}};
    case Edge::Bottom:
        return {{60, 900}, {0, 0}, {0, 0}, {0, 420}, {615, 0}, {615, 285}, {210, 75}, {615, 600}};
    case Edge::Left:
        return {{45, 30},   {735, 0},   {570, 0},   {570, 0},
                {870, 615}, {570, 615}, {585, 195}, {585, 605}};
    }
    return {};
}

// The square's own rectangle in the window, twips.
QRect square_rect(int s) {
    // The top of each of the right column's nine squares, one per k; the gaps are mostly 915 but
    // not all (3900 follows 2970 by 930), so the values are listed rather than reckoned from k.
    static constexpr int right_y[] = {1140, 2055, 2970, 3900, 4815, 5728, 6645, 7560, 8475};
    const bool corner = is_corner(s);
    // For a side whose corner is square c, square c+1 gives k 0 and c+9 gives k 8; a corner itself
    // gives -1, which the corner branches below never use.
    const int k = s - corner_of_side(side_of(s)) - 1; // squares after the side's corner
    switch (edge_of(s)) {
    case Edge::Top:
        // The top row runs left to right from x 1155, so k 2 sits at 1155 + 2 * 915 = 2985; the
        // bottom row and the left column run the other way from 8475, so k 8 sits at 1155.
        return corner ? tw(0, 0, 1155, 1155) : tw(1155 + 915 * k, 0, 915, 1155);
    case Edge::Right:
        return corner ? tw(9390, -15, 1155, 1155) : tw(9390, right_y[k], 1155, 915);
    case Edge::Bottom:
        return corner ? tw(9390, 9390, 1155, 1155) : tw(8475 - 915 * k, 9390, 915, 1155);
    case Edge::Left:
        return corner ? tw(0, 9390, 1155, 1155) : tw(0, 8475 - 915 * k, 1155, 915);
    }
    return {};
}

QString strip_text(int s) {
    // Deck and tax squares show fixed words; any other square shows its table name, read with its
    // explicit size, so that name needs no terminating null.
    switch (board_table[s].kind) {
    case SquareKind::Deck1:
        return QStringLiteral("Luck");
    case SquareKind::Deck2:
        return QStringLiteral("Possible");
    case SquareKind::Tax:
        return QStringLiteral("Luxury Tax");
    default:
        return QString::fromUtf8(board_table[s].name.data(),
                                 static_cast<qsizetype>(board_table[s].name.size()));
    }
}

// Card-square pictures: 1 deck 1, 2 deck 2, 3 the luxury tax's ring.
int card_kind(int s) {
    switch (board_table[s].kind) {
    case SquareKind::Deck1:
        return 1;
    case SquareKind::Deck2:
        return 2;
    case SquareKind::Tax:
        // Of the tax squares only the luxury tax gets a card picture; any other tax square gets 0
        // and so none.
        return s == luxury_tax_square ? 3 : 0;
    default:
        return 0;
    }
}

// A piece `length` along square s's side of the board and `depth` across it.
QSize along(int s, int length, int depth) {
    // On the top and bottom rows a length runs across the window; on the side columns the two
    // sizes swap, so along(s, 615, 420) is 615 x 420 on top and 420 x 615 on the right.
    return lying(s) ? QSize(length, depth) : QSize(depth, length);
}

QRect at(QPoint p, QSize s) {
    return QRect(p, s);
}

} // namespace

void MainWindow::build_board_ring() {
    // Squares are numbered from 1 through square_count, and that number indexes board_table
    // directly.
    for (int s = 1; s <= square_count; ++s)
        build_square(s);
}

void MainWindow::build_square(int s) {
    const QRect r = square_rect(s);
    if (is_corner(s)) {
        // The corner picture is drawn 2 pixels narrower and shorter than the area inside its
        // border, at the label's device pixel ratio.
        ClickLabel* corner = make_image(this, indexed_name(names::square_kind(s), s), r, true);
        draw_art(corner, [corner, s] {
            corner->setPixmap(art::corner(s, corner->contentsRect().size() - QSize(2, 2),
                                          corner->devicePixelRatioF()));
        });
        return;
    }

    const Edge side = edge_of(s);
    QLabel* square = make_label(this, indexed_name(names::square_kind(s), s), r, QString(), true);
    set_background(square, grey);
    square->setFont(font_of(QStringLiteral("MS Sans Serif"), 8.25, false));

    const SideLayout L = layout_of(side);
    const int turn = turn_of(side);

    // The property tax square has no name strip: one picture takes its place, at the same offset
    // whichever side it lies on.
    if (s == property_tax_square) {
        QLabel* tax =
            make_image(square, indexed_name(names::tax_picture, s), tw(45, 720, 810, 300), false);
        draw_art(tax, [tax] {
            tax->setPixmap(art::property_tax(tax->size(), tax->devicePixelRatioF()));
        });
    } else {
        // The luxury tax's strip is deeper, 270 twips across the side instead of 210.
        const QSize strip_size = along(s, 810, s == luxury_tax_square ? 270 : 210);
        QLabel* strip =
            make_image(square, indexed_name(names::name_strip, s), at(L.strip, strip_size), false);
        draw_art(strip, [strip, s, turn] {
            strip->setPixmap(
                art::name_strip(strip_text(s), strip->size(), turn, strip->devicePixelRatioF()));
        });
    }

    if (const int card = card_kind(s)) {
        QLabel* pic = make_image(square, indexed_name(names::card_picture, s),
                                 at(L.card, QSize(480, 480)), false);
        draw_art(pic, [pic, card] {
            pic->setPixmap(art::card_square(card, pic->size(), pic->devicePixelRatioF()));
        });
    }

    const SquareKind k = board_table[s].kind;
    if (k == SquareKind::City) {
        const int group = country_of(s);
        ClickLabel* flag = named(Control::Zastava, s,
                                 make_image(square, object_name(Control::Zastava, s),
                                            at(L.flag, along(s, 615, 420)), true));
        draw_art(flag, [flag, group, turn] {
            flag->setPixmap(
                art::flag(group, flag->contentsRect().size(), turn, flag->devicePixelRatioF()));
        });
        flag->setCursor(Qt::PointingHandCursor);
        // Each flag's click sends its own square's number, captured by value.
        connect(flag, &ClickLabel::pressed, this, [this, s] { send({EventKind::Zastava, s}); });
        named(Control::Objekti, s,
              make_image(square, object_name(Control::Objekti, s),
                         at(L.buildings, along(s, 615, 160)), false));
    } else if (k == SquareKind::Facility || k == SquareKind::Utility) {
        ClickLabel* pic = named(Control::Nezastava, s,
                                make_image(square, object_name(Control::Nezastava, s),
                                           at(L.facility, L.facility_size), false));
        set_background(pic, grey);
        // A picture of 40 x 40 pixels at the layout's size, as large again as the window grows.
        draw_art(pic, [this, pic, s] {
            const int side = scaled_size(40, zoom_of(this).scale);
            pic->setPixmap(art::facility(s, QSize(side, side), pic->devicePixelRatioF()));
        });
        pic->setCursor(Qt::PointingHandCursor);
        connect(pic, &ClickLabel::pressed, this, [this, s] { send({EventKind::Nezastava, s}); });
    }

    if (has_contract(s)) {
        // Square 22 alone has an owner box 285 twips high; every other owner box is 255 by 255.
        const QSize owner_size(255, s == 22 ? 285 : 255);
        ClickLabel* owner = named(
            Control::Vlasnik, s,
            make_image(square, object_name(Control::Vlasnik, s), at(L.owner, owner_size), true));
        connect(owner, &ClickLabel::pressed, this, [this, s] { send({EventKind::Vlasnik, s}); });
        ClickLabel* mortgage = named(Control::Hipoteka, s,
                                     make_image(square, object_name(Control::Hipoteka, s),
                                                at(L.mortgage, QSize(255, 255)), true));
        // Unlike the owner box, the mortgage mark is not connected to any event; it only explains
        // itself in its tooltip.
        mortgage->setToolTip(QStringLiteral("H: the contract is mortgaged and earns no rent; "
                                            "its owner takes it back with \"Buy a contract\""));
    }
}

} // namespace velkaran::ui
