// A game in the window through real clicks and keys: setup, a walk, business, markers, info panels.
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

#include "art.h"
#include "window_harness.h"

using namespace window_test;

// Like the layout tests, the window and helpers come from WindowHarness, and QObject lets QtTest
// find the slots.
class TestWindowPlay : public QObject, public WindowHarness {
    Q_OBJECT

  private slots:
    // A new window for every slot, so each scenario starts at the setup panel with no game and
    // zero beeps.
    void init() { open_window(); }
    void cleanup() { w_.reset(); }

    void setup_three_players() {
        click(at("Odabir", 5));
        // Choosing 5 and then 3 checks that the radio buttons are exclusive and the later choice
        // wins.
        click(at("Odabir", 3));
        QVERIFY(ctl<QRadioButton>(at("Odabir", 3))->isChecked());
        QVERIFY(!ctl<QRadioButton>(at("Odabir", 5))->isChecked());
        QVERIFY(ctl(QStringLiteral("Pocetak"))->isVisible());
        for (int p = 1; p <= 6; ++p) {
            // Three players show exactly the first three name fields and pictures. Fields 4 to 6
            // stay hidden.
            QCOMPARE(ctl(at("Ime_ID", p))->isVisible(), p <= 3);
            QCOMPARE(ctl(at("Slicica", p))->isVisible(), p <= 3);
        }
        auto* field = ctl<QLineEdit>(at("Ime_ID", 1));
        QCOMPARE(field->text(), QStringLiteral("Player 1"));
        QCOMPARE(field->maxLength(), 8);
        // Ctrl+A selects the whole default text, so the typed name replaces it instead of being
        // appended.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("Ann"));
        QCOMPARE(field->text(), QStringLiteral("Ann"));
        click(QStringLiteral("Pocetak"));

        QVERIFY(!ctl(QStringLiteral("Picture3"))->isVisible());
        for (int p = 1; p <= 6; ++p) {
            QCOMPARE(ctl(at("Picture1", p))->isVisible(), p <= 3);
            QCOMPARE(ctl(QStringLiteral("Igrac%1").arg(p * 10 + 1))->isVisible(), p <= 3);
        }
        for (int p = 1; p <= 3; ++p) {
            // Player labels carry one leading space before the value. Each of the three players
            // starts with 3000.
            QCOMPARE(ctl<QLabel>(at("Kapital_l", p))->text(), QStringLiteral(" 3000"));
            // Shown, but no business before the first walk has ended.
            QVERIFY(!ctl(at("Picture1", p))->isEnabled());
        }
        QCOMPARE(ctl<QLabel>(at("Ime", 1))->text(), QStringLiteral(" Ann"));
        QCOMPARE(ctl<QLabel>(at("Ime", 2))->text(), QStringLiteral(" Player 2"));
        // The current-player label names player 1 first, using the typed name.
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ime_tekuceg"))->text(), QStringLiteral(" Ann"));
        QVERIFY(ctl(QStringLiteral("Picture2"))->isVisible());
        QVERIFY(ctl(QStringLiteral("Baci_kocke"))->isVisible());
        // Before a roll only Baci_kocke shows. The two buttons swap once the dice are thrown, as
        // the walk test checks.
        QVERIFY(!ctl(QStringLiteral("Slijedeci"))->isVisible());
        QVERIFY(ctl(QStringLiteral("Poruke"))->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Tekst_poruke"))->text(), QString());
        // The first player's panel takes no click yet.
        click(at("Slika_ID", 1));
        // Because Picture1(1) is disabled, the click on its button does not open the business
        // panel.
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());
    }

    void names_show_as_typed() {
        click(at("Odabir", 2));
        auto* first = ctl<QLineEdit>(at("Ime_ID", 1));
        QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
        // The name starts with markup, so the labels below must show it as literal characters.
        QTest::keyClicks(first, QStringLiteral("<b>Ann"));
        auto* second = ctl<QLineEdit>(at("Ime_ID", 2));
        QTest::keyClick(second, Qt::Key_A, Qt::ControlModifier);
        // Select-all then Backspace leaves the second field empty, which the checks below rely on.
        QTest::keyClick(second, Qt::Key_Backspace);
        QCOMPARE(second->text(), QString());
        click(QStringLiteral("Pocetak"));

        for (const char* name : {"Ime(1)", "Ime_tekuceg"}) {
            auto* label = ctl<QLabel>(QString::fromLatin1(name));
            // The label adds its leading space, and Qt::PlainText makes "<b>" appear as typed
            // rather than turn the name bold.
            QCOMPARE(label->text(), QStringLiteral(" <b>Ann"));
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        // An empty field gives the default name, whose "č" the label's font must carry.
        auto* name2 = ctl<QLabel>(at("Ime", 2));
        QCOMPARE(name2->text(), QStringLiteral(" Igrač 2"));
        // 0x010D is the code point of "č". inFontUcs4 asks whether the label's font has a glyph
        // for it.
        QVERIFY(QFontMetrics(name2->font()).inFontUcs4(0x010D));
    }

    void name_field_stops_at_eight_characters() {
        click(at("Odabir", 2));
        auto* field = ctl<QLineEdit>(at("Ime_ID", 1));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("Bartholomew"));
        // maxLength 8 cuts at input: the 11-letter "Bartholomew" keeps only its first 8
        // characters.
        QCOMPARE(field->text(), QStringLiteral("Bartholo"));
        click(QStringLiteral("Pocetak"));
        // The game receives the already truncated name, and the panel label shows it with its
        // leading space.
        QCOMPARE(ctl<QLabel>(at("Ime", 1))->text(), QStringLiteral(" Bartholo"));
    }

    void roll_walks_the_token_tick_by_tick() {
        start_game(2);
        QWidget* token = ctl(QStringLiteral("Igrac11"));
        // Game coordinates are in twips. Dividing by 15 and rounding gives pixels, so the token
        // starts at entry [1][1].
        const auto& t = w_->game().state().t;
        QCOMPARE(token->pos(),
                 QPoint(qRound(t.Square_x[1][1] / 15.0), qRound(t.Square_y[1][1] / 15.0)));

        // Fixing the throw at 1 and 2 makes the walk 3 squares long, from square 1 to square 4.
        rng_.dice(1, 2);
        click(QStringLiteral("Baci_kocke"));
        QWidget* die1 = ctl(QStringLiteral("Prva_kocka"));
        QWidget* die2 = ctl(QStringLiteral("Druga_kocka"));
        // The dice show Zuta_kocka frame 1 and Plava_kocka frame 2, matching the fixed throw.
        QCOMPARE(label_image(die1), source_image({Control::Zuta_kocka, 1}, die1));
        QCOMPARE(label_image(die2), source_image({Control::Plava_kocka, 2}, die2));
        QTimer& timer = w_->view().timer();
        QVERIFY(timer.isActive());
        // The walk advances on a 50 ms timer, so the roll returns before the token has moved.
        QCOMPARE(timer.interval(), 50);
        QVERIFY(!ctl(QStringLiteral("Baci_kocke"))->isVisible());
        QVERIFY(ctl(QStringLiteral("Slijedeci"))->isVisible());

        // Each tick moves the one token to the point the game keeps for it, one step at a time:
        // 192 twips, plus at most a snap of less than 192 onto a waypoint's coordinate.
        const auto& st = w_->game().state();
        const QPoint before = token->pos();
        // Switched off, the panels look exactly as before: nothing fades while a token walks.
        const char* const steady[] = {"Slika_tekuceg", "Prva_kocka",  "Ime_tekuceg",  "Baci_kocke",
                                      "Slijedeci",     "Slika_ID(1)", "Kapital_l(2)", "Ime(1)"};
        // Screenshots are taken before the tick so that each control can be compared with itself
        // afterwards.
        QList<QImage> looks;
        for (const char* name : steady)
            looks << shot(ctl(QString::fromLatin1(name)));
        // Invoking the timeout signal directly runs exactly one tick at once instead of waiting 50
        // ms.
        QMetaObject::invokeMethod(&timer, "timeout");
        QVERIFY(!ctl(QStringLiteral("Picture2"))->isEnabled());
        for (int i = 0; i < looks.size(); ++i)
            QVERIFY2(same_look(shot(ctl(QString::fromLatin1(steady[i]))), looks[i]), steady[i]);
        // After one tick the token's pixel position equals the game's current Token_x and Token_y
        // converted at 15 twips per pixel.
        QCOMPARE(token->pos(), QPoint(qRound(st.Token_x[1] / 15.0), qRound(st.Token_y[1] / 15.0)));
        const QPoint step = token->pos() - before;
        QVERIFY(step != QPoint());
        // The bound 26 follows from the step rule: under 192 + 192 = 384 twips, and 384 / 15 =
        // 25.6, which is at most 26 pixels after rounding.
        QVERIFY2(step.manhattanLength() <= 26,
                 qPrintable(QStringLiteral("step %1,%2").arg(step.x()).arg(step.y())));
        // One tick does not end a 3-square walk, so the timer must still be running.
        QVERIFY(timer.isActive());
        // While the token walks nothing of the players reacts.
        QVERIFY(!ctl(at("Picture1", 1))->isEnabled());
        QVERIFY(!ctl(QStringLiteral("Picture2"))->isEnabled());
        click(at("Slika_ID", 1));
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());

        // walk() drives the remaining ticks until the token reaches square 4.
        walk();
        QCOMPARE(token->pos(),
                 QPoint(qRound(t.Square_x[1][4] / 15.0), qRound(t.Square_y[1][4] / 15.0)));
        QVERIFY(ctl(at("Picture1", 1))->isEnabled());
        QVERIFY(ctl(at("Picture1", 2))->isEnabled());
        // Once the walk ends, the player panels and the dice panel take input again.
        QVERIFY(ctl(QStringLiteral("Picture2"))->isEnabled());
        QCOMPARE(w_->game().state().Owner[4], 7);

        click(QStringLiteral("Slijedeci"));
        // Slijedeci hands the turn to the next player, and the roll button returns.
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ime_tekuceg"))->text(), QStringLiteral(" Player 2"));
        QVERIFY(ctl(QStringLiteral("Baci_kocke"))->isVisible());
    }

    void buy_an_offered_city_through_the_business_panel() {
        start_game(2);
        // roll(1, 2) throws and finishes the walk, so player 1 stands on square 4.
        roll(1, 2);
        QWidget* marker = ctl(at("Vlasnik", 4));
        // The marker's centre colour is taken before the purchase so the change can be shown
        // afterwards.
        const QColor nobody = centre_colour(marker);

        click(at("Slika_ID", 1));
        QVERIFY(ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ime_l"))->text(), QStringLiteral(" Player 1"));
        QCOMPARE(ctl<QLabel>(QStringLiteral("Gotovina_l"))->text(), QStringLiteral(" 3500"));
        // The buy option stays disabled until a square is chosen with a flag click.
        QVERIFY(!ctl(at("Posao_op", 1))->isEnabled());

        click(at("Zastava", 4));
        // Square names are padded with trailing spaces and compared exactly, padding included.
        QCOMPARE(ctl<QLabel>(QStringLiteral("Odabir_terena"))->text(),
                 QStringLiteral(" Roma        "));
        QVERIFY(ctl(QStringLiteral("Info_terena"))->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Teren_v"))->text(), QStringLiteral("  60"));
        QVERIFY(ctl(at("Posao_op", 1))->isEnabled());

        click(at("Posao_op", 1));
        auto* amount = ctl<QLineEdit>(QStringLiteral("Cifra"));
        QVERIFY(amount->isVisible());
        // The amount field opens with the price shown in Teren_v, with a leading space.
        QCOMPARE(amount->text(), QStringLiteral(" 60"));
        QVERIFY(ctl<QRadioButton>(at("Posao_op", 1))->isChecked());

        click(QStringLiteral("Prihvati_p"));
        QCOMPARE(ctl<QLabel>(at("Kapital_l", 1))->text(), QStringLiteral(" 3470"));
        // The panel opens afresh: new cash, no square chosen, no option selected.
        QVERIFY(ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Gotovina_l"))->text(), QStringLiteral(" 3440"));
        QCOMPARE(ctl<QLabel>(QStringLiteral("Odabir_terena"))->text(), QString());
        for (int i = 1; i <= 6; ++i)
            QVERIFY(!ctl<QRadioButton>(at("Posao_op", i))->isChecked());
        QVERIFY(!amount->isVisible());

        const QColor owned = centre_colour(marker);
        QVERIFY(owned != nobody);
        // The colour is compared with tolerance through close_colour, not for exact equality,
        // against player 1's colour.
        QVERIFY2(close_colour(owned, velkaran::art::player_colour(1)), qPrintable(owned.name()));
        QWidget* info_owner = ctl(QStringLiteral("Vlasnik_ID"));
        QVERIFY(close_colour(centre_colour(info_owner), velkaran::art::player_colour(1)));
        // The flag was clicked with the business panel open, and none of these clicks beeped.
        QCOMPARE(w_->view().beeps(), 0);
    }

    void mortgage_shows_the_h() {
        buy_roma();
        QWidget* marker = ctl(at("Hipoteka", 4));
        // contentsRect excludes the label's frame, so only the marker's face is counted. Zero dark
        // pixels means no letter is drawn yet.
        QCOMPARE(dark_pixels(shot(marker).copy(marker->contentsRect())), 0);
        click(at("Zastava", 4));
        QVERIFY(ctl(at("Posao_op", 4))->isEnabled());
        click(at("Posao_op", 4));
        // A mortgage takes no amount, so the amount field stays hidden.
        QVERIFY(!ctl(QStringLiteral("Cifra"))->isVisible());
        click(QStringLiteral("Prihvati_p"));
        QCOMPARE(w_->game().state().Mortgage[4], 1);
        // More than 5 dark pixels counts as the letter having been drawn.
        QVERIFY(dark_pixels(shot(marker).copy(marker->contentsRect())) > 5);
        QCOMPARE(ctl<QLabel>(at("Kapital_l", 1))->text(), QStringLiteral(" 3470"));
        QCOMPARE(ctl<QLabel>(QStringLiteral("Gotovina_l"))->text(), QStringLiteral(" 3470"));
        // The info panel's own mortgage marker must change too, not only the one on the board.
        QVERIFY(dark_pixels(shot(ctl(QStringLiteral("Hipoteka_ID")))) > 5);
    }

    void hotel_strip_follows_the_side_data() {
        // Each row gives a city square and whether its strip and hotel stand taller than wide.
        // Side squares are upright, and the top and bottom rows lie flat.
        QTest::addColumn<int>("square");
        QTest::addColumn<bool>("upright");
        QTest::newRow("Lyon, right side") << 12 << true;
        QTest::newRow("Canberra, bottom row") << 24 << false;
        QTest::newRow("Milano, top row") << 2 << false;
        QTest::newRow("Zagreb, left side") << 40 << true;
    }
    void hotel_strip_follows_the_side() {
        QFETCH(int, square);
        QFETCH(bool, upright);
        start_game(2);
        roll(1, 2);
        // Setup only: player 1 holds the whole country with four houses on every city.
        auto& st = velkaran::testing::GameAccess::state(w_->game());
        // This finds the block of five squares holding the city: 12 gives (11 / 5) * 5 + 1 = 11,
        // so squares 11–15. Likewise 24 gives 21–25, and 40 gives 36–40.
        const int first = (square - 1) / 5 * 5 + 1;
        for (int t = first; t < first + 5; ++t)
            if (st.Group[t] == st.Group[square]) {
                st.Owner[t] = 1;
                st.Buildings[t] = 4;
            }
        click(at("Slika_ID", 1));
        click(at("Zastava", square));
        QVERIFY(ctl(at("Posao_op", 2))->isEnabled());
        click(at("Posao_op", 2));
        click(QStringLiteral("Prihvati_p"));
        // Option 2 on a city with four buildings raises the count from 4 to 5.
        QCOMPARE(st.Buildings[square], 5);

        QWidget* strip = ctl(at("Objekti", square));
        // red_box returns the bounding box of red pixels in the strip's screenshot. An invalid
        // rect means none were found.
        const QRect hotel = red_box(shot(strip));
        QVERIFY2(hotel.isValid(), "no red hotel drawn");
        // The hotel's shape and the strip's shape must both agree with the side's orientation.
        QCOMPARE(hotel.height() > hotel.width(), upright);
        QCOMPARE(strip->height() > strip->width(), upright);
    }

    void amount_field_takes_digits_only_and_caps_at_cash() {
        start_game(2);
        roll(1, 2);
        click(at("Slika_ID", 1));
        click(at("Zastava", 4));
        click(at("Posao_op", 1));
        auto* amount = ctl<QLineEdit>(QStringLiteral("Cifra"));
        QCOMPARE(amount->maxLength(), 10);
        QCOMPARE(amount->text(), QStringLiteral(" 60"));
        // Letters, spaces and the minus sign are all rejected, so the text stays " 60".
        QTest::keyClicks(amount, QStringLiteral("a -x"));
        QCOMPARE(amount->text(), QStringLiteral(" 60"));
        QTest::keyClicks(amount, QStringLiteral("5"));
        QCOMPARE(amount->text(), QStringLiteral(" 605"));
        QTest::keyClick(amount, Qt::Key_Backspace);
        QTest::keyClick(amount, Qt::Key_Backspace);
        // Two backspaces remove "5" and then "0": " 605" becomes " 6".
        QCOMPARE(amount->text(), QStringLiteral(" 6"));
        // Beyond the cash the text turns into the cash.
        QTest::keyClicks(amount, QStringLiteral("9999"));
        // Typing gives " 69999", which exceeds the cash, so the field shows the cash with its
        // leading space.
        QCOMPARE(amount->text(), QStringLiteral(" 3500"));
        // Keys that type nothing stay the field's own, and what they change reaches the game.
        QTest::keyClick(amount, Qt::Key_Home);
        QCOMPARE(amount->cursorPosition(), 0);
        QTest::keyClick(amount, Qt::Key_Delete);
        // With the cursor at 0, Delete removes the leading space and leaves "3500".
        QCOMPARE(amount->text(), QStringLiteral("3500"));
        // The field's edit reaches the game's cifra_text exactly, including the missing space.
        QCOMPARE(w_->game().state().cifra_text, std::string("3500"));
        // A paste goes the other way, as a whole new text, and is capped too.
        amount->selectAll();
        // insert replaces the selection with "77777". This is over the cash, so it is capped, and
        // the game receives the form with the leading space.
        amount->insert(QStringLiteral("77777"));
        QCOMPARE(amount->text(), QStringLiteral(" 3500"));
        QCOMPARE(w_->game().state().cifra_text, std::string(" 3500"));
        click(QStringLiteral("Prihvati_p"));
        QCOMPARE(ctl<QLabel>(at("Kapital_l", 1))->text(), QStringLiteral(" 30"));
        // Rejected keys and capped amounts are handled silently; no beep occurs anywhere in this
        // flow.
        QCOMPARE(w_->view().beeps(), 0);
    }

    void info_panels_take_turns() {
        start_game(2);
        // No business panel is open here, so the flag opens the city info panel and beeps.
        click(at("Zastava", 2));
        QVERIFY(ctl(QStringLiteral("Info_terena"))->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Grad_ID"))->text(), QStringLiteral(" Milano      "));
        // Each value starts with two spaces and is compared exactly.
        const std::pair<const char*, const char*> values[] = {
            {"Teren_v", "  60"},  {"Kuca_v", "  50"},  {"Hotel_v", "  250"}, {"Teren_r", "  2"},
            {"Grupa_r", "  4"},   {"Kuca1_r", "  10"}, {"Kuca2_r", "  30"},  {"Kuca3_r", "  90"},
            {"Kuca4_r", "  160"}, {"Hotel_r", "  250"}};
        for (const auto& [name, text] : values)
            QCOMPARE(ctl<QLabel>(QString::fromLatin1(name))->text(), QString::fromLatin1(text));
        // The business panel is closed: the flag shows the panel and beeps.
        QCOMPARE(w_->view().beeps(), 1);

        // Clicking Nezastava(6) opens the asset panel and closes the city panel, so only one info
        // panel shows at a time.
        click(at("Nezastava", 6));
        QVERIFY(!ctl(QStringLiteral("Info_terena"))->isVisible());
        QVERIFY(ctl(QStringLiteral("Info_sredstva"))->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Sredstvo_SR"))->text(),
                 QStringLiteral(" Highway     "));
        QCOMPARE(w_->view().beeps(), 2);

        // An owner marker only shows: no beep.
        click(at("Vlasnik", 13));
        QVERIFY(!ctl(QStringLiteral("Info_sredstva"))->isVisible());
        QVERIFY(ctl(QStringLiteral("Info_VS"))->isVisible());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Naziv_VS"))->text(), QStringLiteral(" Current     "));
        QCOMPARE(w_->view().beeps(), 2);
    }
};

QTEST_MAIN(TestWindowPlay)
#include "test_window_play.moc"
