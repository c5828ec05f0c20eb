// The three info panels of a square: a city's prices and rents, a facility's, a utility's.
#include <QGroupBox>

#include "board.h"
#include "controls.h"
#include "main_window.h"
#include "object_names.h"
#include "rent.h"
#include "twips.h"

namespace velkaran::ui {

namespace {

// A fixed caption beside the value the game fills in.
struct Row {
    // Latin-1 text of the fixed caption; it is turned into a QString with fromLatin1 when the row
    // is built.
    const char* caption;
    // The control the game fills in on the same row; its objectName comes from object_name of this
    // control.
    Control value;
    // Top of the row in twips inside its frame; the caption and the value share it, so rows sit
    // 240 twips apart.
    int y;
};

// An empty bordered white box the game writes the value into later; its text starts empty.
QLabel* value_label(QWidget* parent, const QString& name, QRect twips) {
    QLabel* l = make_label(parent, name, twips, QString(), true);
    set_background(l, QColor(255, 255, 255));
    return l;
}

// A fixed amount as the layout shows it, after two spaces.
QString fixed_amount(int amount) {
    // For example 150 gives "  150", matching the leading spaces of the fixed captions.
    return QStringLiteral("  %1").arg(amount);
}

// Like value_label, but bold: it copies the font the label already has and switches only the
// weight, so the family and size set on the board are kept.
QLabel* square_name_label(QWidget* parent, const QString& name, QRect twips) {
    QLabel* l = make_label(parent, name, twips, QString(), true);
    set_background(l, QColor(255, 255, 255));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// The three panels are built in this order on the same board; the city and facility panels share
// the top-left corner (0, 5760) and the utility panel sits lower, at (0, 6600), so all three cover
// parts of the same area and the later one is stacked above the earlier where they overlap.
void MainWindow::build_info_panels(QWidget* board) {
    build_city_panel(board);
    build_facility_panel(board);
    build_utility_panel(board);
}

// Only the controls the game drives pass through named under their Control and index 0; the fixed
// captions are made but never registered.
void MainWindow::build_city_panel(QWidget* board) {
    QFrame* panel =
        named(Control::Info_terena, 0,
              make_panel(board, object_name(Control::Info_terena), tw(0, 5760, 4215, 2415), grey));
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    named(Control::Grad_ID, 0,
          square_name_label(panel, object_name(Control::Grad_ID), tw(120, 120, 1215, 375)));
    named(Control::Vlasnik_ID, 0,
          make_image(panel, object_name(Control::Vlasnik_ID), tw(1560, 120, 300, 300), true));
    named(Control::Hipoteka_ID, 0,
          make_image(panel, object_name(Control::Hipoteka_ID), tw(1560, 480, 300, 300), true));

    // The fixed labels carry plain numbered names; the game never touches them.
    int label_number = 20;
    // The counter runs on across both loops: the cost rows take Label20 to Label22 and the rent
    // rows go on from Label23 to Label29.
    QGroupBox* costs = make_frame(panel, QStringLiteral("Frame2"), tw(120, 960, 1815, 1215),
                                  QStringLiteral("Cost in a city:"));
    static const Row cost_rows[] = {
        {" Contract", Control::Teren_v, 360},
        {"   House", Control::Kuca_v, 600},
        {"   Hotel", Control::Hotel_v, 840},
    };
    for (const Row& r : cost_rows) {
        make_label(costs, QStringLiteral("Label%1").arg(label_number++), tw(120, r.y, 855, 255),
                   QString::fromLatin1(r.caption), false);
        named(r.value, 0, value_label(costs, object_name(r.value), tw(960, r.y, 735, 255)));
    }

    QGroupBox* rents = make_frame(panel, QStringLiteral("Frame3"), tw(2040, 120, 2055, 2175),
                                  QStringLiteral("Rents in a city :"));
    // Seven rows from y 360 to 1800; the last one ends at 2055, inside the frame's height of 2175.
    static const Row rent_rows[] = {
        {" Ground", Control::Teren_r, 360},    {" Group", Control::Grupa_r, 600},
        {" 1 house", Control::Kuca1_r, 840},   {" 2 houses", Control::Kuca2_r, 1080},
        {" 3 houses", Control::Kuca3_r, 1320}, {" 4 houses", Control::Kuca4_r, 1560},
        {"  Hotel", Control::Hotel_r, 1800},
    };
    for (const Row& r : rent_rows) {
        make_label(rents, QStringLiteral("Label%1").arg(label_number++), tw(120, r.y, 975, 255),
                   QString::fromLatin1(r.caption), false);
        named(r.value, 0, value_label(rents, object_name(r.value), tw(1080, r.y, 855, 255)));
    }
}

void MainWindow::build_facility_panel(QWidget* board) {
    QFrame* panel = named(
        Control::Info_sredstva, 0,
        make_panel(board, object_name(Control::Info_sredstva), tw(0, 5760, 3495, 2415), grey));
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    named(Control::Sredstvo_SR, 0,
          square_name_label(panel, object_name(Control::Sredstvo_SR), tw(120, 120, 1575, 375)));
    named(Control::Vlasnik_SR, 0,
          make_image(panel, object_name(Control::Vlasnik_SR), tw(1800, 120, 300, 300), true));
    named(Control::Hipoteka_SR, 0,
          make_image(panel, object_name(Control::Hipoteka_SR), tw(1800, 480, 300, 300), true));
    make_label(panel, QStringLiteral("Label40"), tw(2160, 120, 1095, 255),
               QStringLiteral("  Facility"), true);
    // Only the first facility square's price is read, once, at build time; the label is fixed text
    // that the game never updates.
    make_label(panel, QLatin1String(names::facility_price), tw(2760, 480, 495, 255),
               fixed_amount(board_table[facility_squares[0]].price), true);

    QGroupBox* rents = make_frame(panel, QStringLiteral("Frame4"), tw(120, 840, 2775, 1335),
                                  QStringLiteral("Rents"));
    make_label(rents, QStringLiteral("Label42"), tw(120, 270, 2535, 255),
               QStringLiteral("Depend on the facilities :"), false);
    // The rent by the number of facilities the owner holds, two rows of two.
    for (int i = 0; i < static_cast<int>(facility_squares.size()); ++i) {
        // Two columns: indexes 0 and 1 go left at x 120, and higher ones go right at x 1440. For
        // example, i = 2 lands at (1440, 600).
        const int x = i < 2 ? 120 : 1440;
        // Even indexes take the upper row and odd ones the lower, so i = 0..3 fill (120,600),
        // (120,930), (1440,600) and (1440,930).
        const int y = (i % 2 == 0) ? 600 : 930;
        // The captions take odd numbers (Label43, 45, 47, …) and the amounts the even number after
        // each, so the two never collide; the caption reads " for 1" for one facility held.
        make_label(rents, QStringLiteral("Label%1").arg(43 + 2 * i), tw(x, y, 690, 255),
                   QStringLiteral(" for %1").arg(i + 1), false);
        // The amount starts right where its 690-twip caption ends; it shows the rent for i + 1
        // facilities.
        make_label(rents, QStringLiteral("Label%1").arg(44 + 2 * i), tw(x + 690, y, 555, 255),
                   fixed_amount(facility_rent(i + 1)), true);
    }
}

void MainWindow::build_utility_panel(QWidget* board) {
    QFrame* panel =
        named(Control::Info_VS, 0,
              make_panel(board, object_name(Control::Info_VS), tw(0, 6600, 2535, 1575), grey));
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    named(Control::Naziv_VS, 0,
          square_name_label(panel, object_name(Control::Naziv_VS), tw(120, 120, 1095, 375)));
    named(Control::Vlasnik_VS, 0,
          make_image(panel, object_name(Control::Vlasnik_VS), tw(1320, 120, 300, 300), true));
    named(Control::Hipoteka_VS, 0,
          make_image(panel, object_name(Control::Hipoteka_VS), tw(1320, 480, 300, 300), true));
    // As with facilities, only the first utility square's price is read, and it is read once.
    make_label(panel, QLatin1String(names::utility_price), tw(1800, 120, 495, 255),
               fixed_amount(board_table[utility_squares[0]].price), true);
    // The first number is the rent when one utility is held (false), the second when both are
    // (true).
    QLabel* rule = make_label(panel, QStringLiteral("Label52"), tw(240, 960, 1935, 495),
                              QStringLiteral("Rent for a current or water %1, for both %2 !")
                                  .arg(utility_rent(false))
                                  .arg(utility_rent(true)),
                              false);
    // The sentence does not fit on one line within 1935 twips; wrapping uses the label's 495-twip
    // height for two lines.
    rule->setWordWrap(true);
}

} // namespace velkaran::ui
