// The white inner board: the dice panel, the setup panel, the message bar and the business panel.
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "art.h"
#include "controls.h"
#include "main_window.h"
#include "object_names.h"
#include "twips.h"

namespace velkaran::ui {

namespace {

// The small bold face used for names, the message text and the amount field, sized 8.25 points
// through font_of.
QFont arial_bold() {
    return font_of(QStringLiteral("Arial"), 8.25, true);
}
QFont comic_bold(double points) {
    return font_of(QStringLiteral("Comic Sans MS"), points, true);
}

// What the layout's terse caption of a business option means, for a newcomer; none for the
// options whose caption says it.
QString option_tip(int option) {
    // Only the build and leave-jail options get a tip; every other index returns an empty string,
    // which the caller takes to mean no tooltip.
    switch (option) {
    case option_build:
        return QStringLiteral("Build a house on the chosen city, or the hotel after four houses "
                              "(it costs five houses); you need its whole country, unmortgaged, "
                              "and build evenly");
    // The fee is read from jail_fee when the tip is built, so the text follows that constant.
    case option_leave_jail:
        return QStringLiteral("Leave the jail now: it costs %1, or your licence for a free exit if "
                              "you hold one")
            .arg(jail_fee);
    default:
        return {};
    }
}

} // namespace

// The board's font is set before its parts are made, so every child that sets no font of its own
// inherits MS Sans Serif 8.25. Parts made later are stacked above earlier siblings, so the
// business panel, made last, lies on top wherever it overlaps an info panel.
void MainWindow::build_inner_board() {
    QFrame* board = make_panel(this, QLatin1String(names::inner_board), tw(1166, 1176, 8205, 8205),
                               QColor(255, 255, 255));
    board->setFont(font_of(QStringLiteral("MS Sans Serif"), 8.25, false));
    build_dice_panel(board);
    build_setup_panel(board);
    build_message_bar(board);
    build_info_panels(board);
    build_business_panel(board);
    // inner_board_ is set only once every part is built.
    inner_board_ = board;
}

void MainWindow::build_dice_panel(QWidget* board) {
    QFrame* dice =
        named(Control::Picture2, 0,
              make_panel(board, object_name(Control::Picture2), tw(120, 90, 2115, 2385), grey));
    dice->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Switching this panel off blocks clicks on the dice and buttons without greying the current
    // player's face or the dice.
    keep_look_when_disabled(dice);

    named(Control::Slika_tekuceg, 0,
          make_image(dice, object_name(Control::Slika_tekuceg), tw(120, 150, 300, 300), true));
    QLabel* name = named(Control::Ime_tekuceg, 0,
                         make_label(dice, object_name(Control::Ime_tekuceg),
                                    tw(585, 150, 1335, 255), QString(), true));
    set_background(name, light_grey);
    name->setFont(arial_bold());
    // Both dice are 480-twip squares without a border, side by side below the name.
    named(Control::Prva_kocka, 0,
          make_image(dice, object_name(Control::Prva_kocka), tw(330, 600, 480, 480), false));
    named(Control::Druga_kocka, 0,
          make_image(dice, object_name(Control::Druga_kocka), tw(1065, 600, 480, 480), false));

    // The button press carries no index or text: the game alone decides whether a roll is allowed
    // now.
    QPushButton* roll = named(Control::Baci_kocke, 0,
                              make_button(dice, object_name(Control::Baci_kocke),
                                          tw(165, 1290, 1695, 405), QStringLiteral("Roll")));
    // Yellow for Roll and cyan for Next; the flat button keeps these colours instead of the
    // style's gradient.
    set_background(roll, QColor(255, 255, 128));
    roll->setFont(comic_bold(9.75));
    connect(roll, &QPushButton::clicked, this, [this] { send({EventKind::Baci_kocke}); });

    QPushButton* next = named(Control::Slijedeci, 0,
                              make_button(dice, object_name(Control::Slijedeci),
                                          tw(255, 1800, 1455, 405), QStringLiteral("Next")));
    set_background(next, QColor(128, 255, 255));
    next->setFont(comic_bold(9.75));
    connect(next, &QPushButton::clicked, this, [this] { send({EventKind::Slijedeci}); });
}

void MainWindow::build_setup_panel(QWidget* board) {
    QFrame* setup =
        named(Control::Picture3, 0,
              make_panel(board, object_name(Control::Picture3), tw(675, 90, 6660, 3720), grey));
    setup->setFrameStyle(QFrame::Box | QFrame::Plain);

    ClickLabel* title =
        make_image(setup, QLatin1String(names::title_picture), tw(75, 75, 4560, 2010), true);
    // The picture is rendered at the label's current contents size and device pixel ratio, so it
    // matches the zoom and the screen whenever the callback is run.
    draw_art(title, [title] {
        title->setPixmap(art::title(title->contentsRect().size(), title->devicePixelRatioF()));
    });

    QGroupBox* frame = make_frame(setup, QStringLiteral("Frame1"), tw(240, 2100, 2655, 1455),
                                  QStringLiteral("Number of players:"));
    set_background(frame, grey);
    frame->setFont(comic_bold(9));
    // Indexed by number of players; the loop reads only from min_players up. Counts 2 and 3 are on
    // the left (y 450, 840), 4 and 5 on the right, and 6 alone further right at mid-height.
    static constexpr int option_xy[max_players + 1][2] = {
        {}, {}, {210, 450}, {210, 840}, {1125, 450}, {1125, 840}, {1980, 615}};
    for (int i = min_players; i <= max_players; ++i) {
        QRadioButton* option =
            named(Control::Odabir, i,
                  make_option(frame, object_name(Control::Odabir, i),
                              tw(option_xy[i][0], option_xy[i][1], 495, 405), QString::number(i)));
        // Each option reports its own count i; Qt checks it before the game has answered.
        connect(option, &QRadioButton::clicked, this, [this, i] { send({EventKind::Odabir, i}); });
    }

    // Seat p's face and name field share row_y[p]; for example, seat 3 sits at y 885, 360 twips
    // below seat 2.
    static constexpr int row_y[max_players + 1] = {0, 150, 525, 885, 1245, 1605, 1965};
    for (int p = 1; p <= max_players; ++p) {
        // The face sends only the seat number on a press; the game works out the next level in the
        // round.
        ClickLabel* face = named(Control::Slicica, p,
                                 make_image(setup, object_name(Control::Slicica, p),
                                            tw(4740, row_y[p], 300, 300), true));
        // The face is drawn for control Slicica with seat p, at the label's current size and pixel
        // ratio, using the window's shapes_.
        draw_art(face, [this, face, p] {
            face->setPixmap(QtView::picture_pixmap({Control::Slicica, p},
                                                   face->contentsRect().size(),
                                                   face->devicePixelRatioF(), 0, 0, shapes_));
        });
        face->setToolTip(QStringLiteral(
            "Click: a person, or the computer easy, normal or hard, plays this seat"));
        // Tab stops at the seat's picture just before its name; Space or Enter presses it.
        face->setFocusPolicy(Qt::TabFocus);
        // Each click a step round: a person, the computer easy, normal, hard, a person again.
        connect(face, &ClickLabel::pressed, this, [this, p] { send({EventKind::Razina, p}); });

        // Seat 4's field starts 15 twips further left than the others; every name is limited to 8
        // characters.
        QLineEdit* field = named(Control::Ime_ID, p,
                                 make_field(setup, object_name(Control::Ime_ID, p),
                                            tw(p == 4 ? 5145 : 5160, row_y[p], 1335, 285), 8));
        field->setFont(arial_bold());
        // setText does not emit textEdited, so this default name is not sent to the game; only the
        // player's own edits are.
        field->setText(QStringLiteral("Player %1").arg(p));
        connect(field, &QLineEdit::textEdited, this, [this, p](const QString& text) {
            send({EventKind::Ime_ID, p, text.toStdString()});
        });
    }

    QPushButton* ok = named(Control::Pocetak, 0,
                            make_button(setup, object_name(Control::Pocetak),
                                        tw(5025, 2820, 1215, 690), QStringLiteral("OK")));
    set_background(ok, light_grey);
    // OK only reports the press; starting the game is the game's decision.
    connect(ok, &QPushButton::clicked, this, [this] { send({EventKind::Pocetak}); });

    // How a seat goes to the computer, in plain words, in the grey between the number of
    // players and OK; it shows with the seats' pictures. Each click is one step round the levels.
    QLabel* hint = make_label(setup, QLatin1String(names::setup_hint), tw(3000, 2310, 1935, 1230),
                              QStringLiteral("Click a player's picture for the computer: "
                                             "Easy, Normal, Hard, then a person again."),
                              false);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hint->setFont(arial_bold());
    // Built hidden and kept in setup_hint_, so it can be shown later with the seats' pictures.
    hint->hide();
    setup_hint_ = hint;
}

void MainWindow::build_message_bar(QWidget* board) {
    QFrame* bar = named(Control::Poruke, 0,
                        make_panel(board, object_name(Control::Poruke), tw(64, 3000, 8055, 615),
                                   QApplication::palette().color(QPalette::Window)));
    bar->setFrameStyle(QFrame::Box | QFrame::Plain);
    QLabel* text = named(Control::Tekst_poruke, 0,
                         make_label(bar, object_name(Control::Tekst_poruke),
                                    tw(120, 152, 7695, 255), QString(), true));
    text->setFont(arial_bold());
}

void MainWindow::build_business_panel(QWidget* board) {
    QFrame* panel = named(
        Control::Posao_podloga, 0,
        make_panel(board, object_name(Control::Posao_podloga), tw(4545, 4395, 3525, 3690), grey));
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The panel's Arial bold passes to every control inside that sets no font of its own,
    // including the options and the amount field.
    panel->setFont(arial_bold());

    named(Control::Vlasnik_p, 0,
          make_image(panel, object_name(Control::Vlasnik_p), tw(30, 60, 300, 300), true));
    QLabel* name = named(
        Control::Ime_l, 0,
        make_label(panel, object_name(Control::Ime_l), tw(405, 60, 1335, 255), QString(), true));
    set_background(name, light_grey);
    QLabel* chosen = named(Control::Odabir_terena, 0,
                           make_label(panel, object_name(Control::Odabir_terena),
                                      tw(2070, 135, 1215, 375), QString(), true));
    set_background(chosen, QColor(255, 255, 255));
    chosen->setFont(comic_bold(8.25));

    QLabel* cash_caption = make_label(panel, QStringLiteral("Label10"), tw(45, 480, 975, 255),
                                      QStringLiteral("     Cash"), true);
    set_background(cash_caption, grey);
    QLabel* cash = named(Control::Gotovina_l, 0,
                         make_label(panel, object_name(Control::Gotovina_l),
                                    tw(1020, 465, 990, 255), QString(), true));
    set_background(cash, pale_yellow);
    QLabel* debt_caption = make_label(panel, QStringLiteral("Label12"), tw(30, 795, 990, 255),
                                      QStringLiteral("     Debt"), true);
    set_background(debt_caption, grey);
    QLabel* debt = named(Control::Dug_l, 0,
                         make_label(panel, object_name(Control::Dug_l), tw(1020, 780, 990, 255),
                                    QStringLiteral(" "), true));
    set_background(debt, pale_yellow);

    QGroupBox* frame = make_frame(panel, QStringLiteral("Frame5"), tw(60, 1095, 3343, 2445),
                                  QStringLiteral("Choose the business"));
    set_background(frame, grey);
    // Shape1 boxes the ground options together with the amount field; Shape2, lower down, boxes
    // the jail and bankrupt options.
    make_shape(frame, QStringLiteral("Shape1"), tw(105, 285, 2895, 1335));
    make_label(frame, QStringLiteral("Label13"), tw(255, 315, 1560, 255),
               QStringLiteral("   On the ground"), false);
    make_shape(frame, QStringLiteral("Shape2"), tw(90, 1695, 1935, 615));

    struct OptionPlace {
        int index;
        QRect twips;
        const char* caption;
    };
    // The list is in screen order, not index order: index 6 (jail) is placed above index 5
    // (bankrupt), both inside Shape2.
    static const OptionPlace options[] = {
        {1, tw(165, 555, 1575, 195), "Buy a contract"},
        {2, tw(165, 840, 2655, 165), "Buy an object from the bank"},
        {3, tw(165, 1125, 2535, 165), "Sell an object to the bank"},
        {4, tw(165, 1365, 1215, 195), "Mortgage"},
        {6, tw(165, 1785, 1695, 195), "Exit from the  jail"},
        {5, tw(165, 2010, 1215, 195), "Bankrupt"},
    };
    // The group belongs to the frame, and its button ids are the option indexes. Being exclusive,
    // it keeps at most one option checked.
    auto* group = new QButtonGroup(frame);
    for (const OptionPlace& o : options) {
        QRadioButton* option = named(Control::Posao_op, o.index,
                                     make_option(frame, object_name(Control::Posao_op, o.index),
                                                 o.twips, QString::fromLatin1(o.caption)));
        group->addButton(option, o.index);
        // Options with no tip keep no tooltip at all.
        if (const QString tip = option_tip(o.index); !tip.isEmpty()) option->setToolTip(tip);
        const int i = o.index;
        // Only the player's own click: the game's clearing of the options is no event.
        connect(option, &QRadioButton::clicked, this, [this, i] {
            // clicked fires only for a user's click or key, not when the code changes the checked
            // state, so the game hears only the player's choice.
            send({EventKind::Posao_op, i});
        });
    }

    cifra_ = named(Control::Cifra, 0,
                   make_field(frame, object_name(Control::Cifra), tw(1890, 480, 975, 315), 10));
    // The window's eventFilter sees every key in this field before Qt edits the text.
    cifra_->installEventFilter(this);
    // Composed characters would slip past the key filter; an amount needs none.
    cifra_->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Keys at the end of the text go to the game one by one; any other edit (a key over a
    // selection or inside the text, Delete, a cut, a paste, a drop) sends the whole new text.
    connect(cifra_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The whole current text is sent, not the change, so the game can take its own copy of the
        // amount as it now stands.
        send({EventKind::Cifra_text, 0, text.toStdString()});
    });

    QPushButton* ok = named(Control::Prihvati_p, 0,
                            make_button(panel, object_name(Control::Prihvati_p),
                                        tw(2265, 2835, 855, 495), QStringLiteral("OK")));
    set_background(ok, grey);
    // The button takes the board's MS Sans Serif rather than the panel's Arial bold it would
    // otherwise inherit.
    ok->setFont(board->font());
    connect(ok, &QPushButton::clicked, this, [this] { send({EventKind::Prihvati_p}); });
}

} // namespace velkaran::ui
