// What a screen reader is told: names and descriptions of squares, player panels and dice that
// follow the game, and the announcements of a message, a new turn and the game's end; the seats,
// the offer and the story panels named, and the offer announced.
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <algorithm>

#include "accessibility.h"
#include "computer_seats.h"
#include "invariants.h"
#include "keyboard.h"
#include "square_focus.h"
#include "window_harness.h"

#ifdef VELKARAN_HEAR_ACCESSIBILITY_EVENTS
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

using namespace window_test;

namespace {

// Every accessibility event the window sends, as its kind and its object's name.
QList<QPair<QAccessible::Event, QString>> heard;

void listen(QAccessibleEvent* event) {
    QObject* object = event->object();
    heard << qMakePair(event->type(), object ? object->objectName() : QString());
}

// What a reader gets when it asks an object for its name: the accessible interface's answer.
QString read_name(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class TestAccessibility : public QObject, public WindowHarness {
    Q_OBJECT

    QString name_of(const QString& object) const {
        QWidget* w = ctl(object);
        return w ? w->accessibleName() : QStringLiteral("<missing %1>").arg(object);
    }
    QString description_of(const QString& object) const {
        return ctl(object)->accessibleDescription();
    }
    QString announced() const { return read_name(w_.session().accessibility().announcer()); }
    static bool heard_about(QAccessible::Event type, const QString& object) {
        return heard.contains(qMakePair(type, object));
    }

  private slots:
    void initTestCase() {
#ifdef VELKARAN_HEAR_ACCESSIBILITY_EVENTS
        // As when a screen reader's bridge is on: only then does Qt send the events.
        if (QPlatformAccessibility* platform =
                QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
        QAccessible::installUpdateHandler(listen);
#endif
    }
    void init() {
        open_window();
        heard.clear();
    }
    void cleanup() {
        w_.reset();
    }

    void a_square_says_its_owner_mortgage_and_houses() {
        start_game(2);
        const QString square = at("Hor_polje", 4);
        QCOMPARE(name_of(square), QStringLiteral("Roma, city in Italy, price 60, owner the bank"));
        QCOMPARE(name_of(at("Zastava", 4)), name_of(square));
        QVERIFY2(description_of(square).contains(QStringLiteral("rent 4, group 8, 1 house 20")),
                 qPrintable(description_of(square)));
        QCOMPARE(name_of(at("Hor_polje", 5)), QStringLiteral("Property Tax"));

        buy_roma();
        QCOMPARE(name_of(square), QStringLiteral("Roma, city in Italy, price 60, owner Player 1"));
        QCOMPARE(name_of(at("Vlasnik", 4)), QStringLiteral("Roma: owner Player 1"));
        QCOMPARE(read_name(ctl(square)), name_of(square));

        click(at("Zastava", 4));
        click(at("Posao_op", 4));
        click(QStringLiteral("Prihvati_p"));
        QCOMPARE(name_of(square),
                 QStringLiteral("Roma, city in Italy, price 60, owner Player 1, mortgaged"));
        QCOMPARE(name_of(at("Hipoteka", 4)), QStringLiteral("Roma: mortgaged"));
        QCOMPARE(name_of(QStringLiteral("Info_terena")),
                 QStringLiteral("About Roma, city in Italy, price 60, owner Player 1, mortgaged"));
    }

    void a_player_panel_says_capital_and_turn() {
        start_game(2);
        QCOMPARE(name_of(at("Picture1", 1)), QStringLiteral("Player 1, capital 3500, on turn"));
        QCOMPARE(name_of(at("Picture1", 2)), QStringLiteral("Player 2, capital 3500"));
        QCOMPARE(name_of(at("Slika_ID", 2)), QStringLiteral("Business of Player 2 (key 2)"));
        rng_.dice(1, 2);
        click(QStringLiteral("Baci_kocke"));
        walk();
        click(at("Slika_ID", 1));
        click(at("Zastava", 4));
        click(at("Posao_op", 1));
        click(QStringLiteral("Prihvati_p"));
        QCOMPARE(name_of(at("Picture1", 1)), QStringLiteral("Player 1, capital 3470, on turn"));
        QVERIFY2(description_of(at("Picture1", 1)).startsWith(QStringLiteral("on Roma, cash 3440")),
                 qPrintable(description_of(at("Picture1", 1))));
        click(QStringLiteral("Slijedeci"));
        QCOMPARE(name_of(at("Picture1", 1)), QStringLiteral("Player 1, capital 3470"));
        QCOMPARE(name_of(at("Picture1", 2)), QStringLiteral("Player 2, capital 3500, on turn"));
        QCOMPARE(name_of(QStringLiteral("Igrac11")), QStringLiteral("Token of Player 1 on Roma"));
    }

    void the_dice_say_their_faces() {
        start_game(2);
        QCOMPARE(name_of(QStringLiteral("Picture2")), QStringLiteral("Dice: not thrown"));
        rng_.dice(5, 2);
        click(QStringLiteral("Baci_kocke"));
        walk();
        QCOMPARE(name_of(QStringLiteral("Picture2")), QStringLiteral("Dice: yellow 5, blue 2"));
        QCOMPARE(name_of(QStringLiteral("Prva_kocka")), QStringLiteral("yellow 5"));
        QCOMPARE(name_of(QStringLiteral("Druga_kocka")), QStringLiteral("blue 2"));
        click(QStringLiteral("Slijedeci"));
        rng_.dice(3, 3);
        click(QStringLiteral("Baci_kocke"));
        walk();
        QCOMPARE(name_of(QStringLiteral("Picture2")), QStringLiteral("Dice: yellow 3, blue 3"));
    }

    void the_business_panel_says_options_square_and_amount() {
        start_game(2);
        rng_.dice(1, 2);
        click(QStringLiteral("Baci_kocke"));
        walk();
        click(at("Slika_ID", 1));
        QCOMPARE(description_of(at("Posao_op", 1)), QStringLiteral("not available now"));
        QCOMPARE(description_of(at("Posao_op", 5)), QStringLiteral("available"));
        click(at("Zastava", 4));
        click(at("Posao_op", 1));
        QCOMPARE(description_of(at("Posao_op", 1)), QStringLiteral("available"));
        QCOMPARE(name_of(QStringLiteral("Odabir_terena")), QStringLiteral("Chosen square: Roma"));
        QCOMPARE(description_of(QStringLiteral("Posao_podloga")),
                 QStringLiteral("cash 3500, debt 0, chosen square Roma, amount 60"));
    }

    void messages_turns_and_the_end_are_announced() {
        start_game(2);
        QCOMPARE(announced(), QStringLiteral("Player 1's turn"));
        // Square 5 charges the property tax: the payment is news, told once, as the history
        // tells it: the bar's message (" Pay 200 for the property tax.") and the money's line are
        // one event, said in the money's words.
        const int before = w_.session().accessibility().told();
        rng_.dice(1, 3);
        click(QStringLiteral("Baci_kocke"));
        walk();
        QCOMPARE(announced(), QStringLiteral("Player 1: paid 200 tax to the bank"));
        QCOMPARE(read_name(ctl(QStringLiteral("Tekst_poruke"))),
                 QStringLiteral(" Pay 200 for the property tax."));
        const QStringList recent = w_.session().accessibility().recent();
        const QStringList roll =
            recent.mid(recent.size() - (w_.session().accessibility().told() - before));
        QCOMPARE(roll.filter(QStringLiteral("200")),
                 QStringList{QStringLiteral("Player 1: paid 200 tax to the bank")});
        // A click that brings no news announces nothing new.
        click(at("Vlasnik", 2));
        QCOMPARE(announced(), QStringLiteral("Player 1: paid 200 tax to the bank"));

        click(QStringLiteral("Slijedeci"));
        QCOMPARE(announced(), QStringLiteral("Player 2's turn"));

        // Player 2 gives up: the game stands still with player 1 the winner.
        click(at("Slika_ID", 2));
        click(at("Posao_op", 5));
        click(QStringLiteral("Prihvati_p"));
        QVERIFY(w_->game().standing_still());
        QVERIFY2(announced().endsWith(QStringLiteral("The game is over, Player 1 wins")),
                 qPrintable(announced()));
    }
    // The policeman is one piece of news, as the history tells him: the walk to the jail, not the
    // bar's message after it as well.
    void the_policeman_is_told_once() {
        start_game(2);
        velkaran::testing::GameAccess::state(w_->game()).Position[1] = 27;
        const int before = w_.session().accessibility().told();
        rng_.dice(1, 3);
        click(QStringLiteral("Baci_kocke"));
        walk();
        QCOMPARE(w_->game().state().Position[1], 11);
        const QStringList recent = w_.session().accessibility().recent();
        const QStringList roll =
            recent.mid(recent.size() - (w_.session().accessibility().told() - before));
        QCOMPARE(
            roll.filter(QStringLiteral("jail")),
            QStringList{QStringLiteral("Player 1 met the policeman and was sent to the jail")});
        QCOMPARE(read_name(ctl(QStringLiteral("Tekst_poruke"))),
                 QStringLiteral(" A policeman put a player in a jail."));
    }
    void news_is_heard_as_events() {
        if (!QAccessible::isActive())
            QSKIP("Qt's platform accessibility cannot be switched on here (qt6-base-private-dev)");
        start_game(2);
        QVERIFY(heard_about(QAccessible::NameChanged, QStringLiteral("Najava")));
        heard.clear();
        rng_.dice(1, 3);
        click(QStringLiteral("Baci_kocke"));
        walk();
        // The message bar's text changes under the reader's eyes, marked as an alert, and the
        // announcement says it once more.
        QVERIFY(heard_about(QAccessible::NameChanged, QStringLiteral("Tekst_poruke")));
        QVERIFY(heard_about(QAccessible::Alert, QStringLiteral("Tekst_poruke")));
        QVERIFY(heard_about(QAccessible::NameChanged, QStringLiteral("Najava")));
        QVERIFY(heard_about(QAccessible::Alert, QStringLiteral("Najava")));
        // The bar showing the same message again (as at every tick of a walk past the start) is
        // the same message: the record has no new line, and nothing new is told.
        heard.clear();
        w_.session().accessibility().caption_set(Control::Tekst_poruke, 0,
                                                 QStringLiteral(" Pay 200 for the property tax."));
        w_.session().accessibility().after_event(Event{EventKind::Vlasnik, 2});
        QVERIFY(!heard_about(QAccessible::NameChanged, QStringLiteral("Najava")));
        // Nothing new, nothing heard: a click that changes no state announces nothing.
        heard.clear();
        click(at("Vlasnik", 2));
        QVERIFY(!heard_about(QAccessible::NameChanged, QStringLiteral("Najava")));
        QVERIFY(!heard_about(QAccessible::Alert, QStringLiteral("Najava")));
    }

    void a_seat_says_who_plays_it() {
        click(at("Odabir", 3));
        for (int p = 1; p <= 3; ++p)
            QCOMPARE(name_of(at("Slicica", p)), QStringLiteral("Seat %1: person").arg(p));
        // Each click a step round the levels, and the reader hears the level.
        for (const char* level : {"easy", "normal", "hard"}) {
            click(at("Slicica", 2));
            const QString words = QStringLiteral("Seat 2: computer, %1").arg(level);
            QCOMPARE(name_of(at("Slicica", 2)), words);
            QCOMPARE(read_name(ctl(at("Slicica", 2))), words);
            QCOMPARE(name_of(at("Slicica", 1)), QStringLiteral("Seat 1: person"));
            QVERIFY(!description_of(at("Slicica", 2)).isEmpty());
        }
        click(at("Slicica", 2));
        QCOMPARE(read_name(ctl(at("Slicica", 2))), QStringLiteral("Seat 2: person"));

        // To a reader the picture is a button, and pressing it is a click, refused as a click is
        // once the game is on.
        QAccessibleInterface* seat = QAccessible::queryAccessibleInterface(ctl(at("Slicica", 3)));
        QVERIFY(seat);
        QCOMPARE(seat->role(), QAccessible::Button);
        QVERIFY(seat->actionInterface());
        seat->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w_->game().state().Computer[3], 1);
        QCOMPARE(read_name(ctl(at("Slicica", 3))), QStringLiteral("Seat 3: computer, easy"));
        click(QStringLiteral("Pocetak"));
        seat->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w_->game().state().Computer[3], 1);
        // A picture the keyboard does not reach stays a picture.
        QCOMPARE(QAccessible::queryAccessibleInterface(ctl(QStringLiteral("Image52")))->role(),
                 QAccessible::Graphic);
    }

    void an_offer_is_named_and_announced() {
        click(at("Odabir", 2));
        // The computer at the normal level, "Robot 2".
        click(at("Slicica", 2));
        click(at("Slicica", 2));
        click(QStringLiteral("Pocetak"));
        // The computer answers only when a test lets it.
        w_.session().computer_seats().set_pace_ms(24 * 3600 * 1000);
        auto& s = velkaran::testing::GameAccess::state(w_->game());
        s.Owner[38] = 2;
        s.Capital[2] = velkaran::expected_capital(s, 2);
        rng_.dice(1, 2);
        click(QStringLiteral("Baci_kocke"));
        walk();
        type_an_offer_for_zadar();
        heard.clear();
        click(QStringLiteral("Prihvati_p"));
        QVERIFY(w_->game().offer_waiting());

        const QString offer = QStringLiteral("Player 1 offers 50 for Zadar of Robot 2.");
        QCOMPARE(name_of(QStringLiteral("Ponuda")), QStringLiteral("Offer"));
        QCOMPARE(read_name(ctl(QStringLiteral("Ponuda_tekst"))), offer);
        // What is at stake is said with the offer.
        QVERIFY2(announced().contains(offer + QStringLiteral(" Zagreb is still for sale.")),
                 qPrintable(announced()));
        QCOMPARE(read_name(ctl(QStringLiteral("Ponuda_da"))), QStringLiteral("Sell"));
        QCOMPARE(read_name(ctl(QStringLiteral("Ponuda_ne"))), QStringLiteral("Keep"));
        QVERIFY(!description_of(QStringLiteral("Ponuda_ne")).isEmpty());
        if (QAccessible::isActive()) {
            QVERIFY(heard_about(QAccessible::NameChanged, QStringLiteral("Najava")));
            QVERIFY(heard_about(QAccessible::Alert, QStringLiteral("Najava")));
        }

        // The computer's price is said once, in the record's words, and names its button.
        heard.clear();
        auto& seats = w_.session().computer_seats();
        seats.set_pace_ms(0);
        for (int n = 0; n < 50 && s.Offer_named == 0 && seats.waiting(); ++n)
            window_test::let_computers_act(seats);
        QCOMPARE(s.Offer_named, 525);
        const QString named = QStringLiteral("Robot 2: would sell Zadar to Player 1 for 525");
        QCOMPARE(announced(), named);
        QCOMPARE(read_name(ctl(QStringLiteral("Ponuda_da"))), QStringLiteral("Buy for 525"));
        QCOMPARE(read_name(ctl(QStringLiteral("Ponuda_ne"))), QStringLiteral("No"));
    }

    void the_history_and_the_result_have_names() {
        start_game(2);
        roll(1, 3);
        click(QStringLiteral("Tekst_poruke"));
        QCOMPARE(read_name(ctl(QStringLiteral("Povijest"))), QStringLiteral("History of the game"));
        QCOMPARE(read_name(ctl(QStringLiteral("Povijest_tekst"))), QStringLiteral("History"));
        // Its lines are text a reader reads line by line.
        QAccessibleInterface* lines =
            QAccessible::queryAccessibleInterface(ctl(QStringLiteral("Povijest_tekst")));
        QVERIFY(lines && lines->textInterface());
        const int count = lines->textInterface()->characterCount();
        // The tax and the bar's message about it are one line, told by the payment.
        QVERIFY2(lines->textInterface()->text(0, count).contains(
                     QStringLiteral("Round 1 · Player 1: paid 200 tax to the bank")),
                 qPrintable(lines->textInterface()->text(0, count)));
        click(QStringLiteral("Tekst_poruke"));

        click(at("Slika_ID", 1));
        click(at("Posao_op", 5));
        click(QStringLiteral("Prihvati_p"));
        QVERIFY(w_->game().standing_still());
        QWidget* result = ctl(QStringLiteral("Rezultat"));
        QVERIFY(result && result->isVisible());
        QCOMPARE(read_name(result), QStringLiteral("Result of the game"));
        QCOMPARE(result->accessibleDescription(), QStringLiteral("Player 2 wins the game!"));
        QCOMPARE(read_name(ctl(QStringLiteral("Poredak"))), QStringLiteral("Standings"));
    }

    void a_purchase_is_heard_on_the_square() {
        if (!QAccessible::isActive())
            QSKIP("Qt's platform accessibility cannot be switched on here (qt6-base-private-dev)");
        buy_roma();
        QVERIFY(heard_about(QAccessible::NameChanged, at("Hor_polje", 4)));
        QVERIFY(heard_about(QAccessible::NameChanged, at("Zastava", 4)));
        QVERIFY(!heard_about(QAccessible::NameChanged, at("Hor_polje", 2)));
    }
    // What was announced since `before` announcements: a reader heard each of these once.
    QStringList told_since(int before) const {
        const int n = w_.session().accessibility().told() - before;
        const QStringList recent = w_.session().accessibility().recent();
        return n <= 0 ? QStringList() : recent.mid(recent.size() - n);
    }

    void the_record_is_told_once_a_line_with_who_acted() {
        start_game(2);
        // Four squares from 38 the walk passes the start: the bar shows its message again at
        // every tick after it, and a reader hears it once.
        velkaran::testing::GameAccess::state(w_->game()).Position[1] = 38;
        const int before = w_.session().accessibility().told();
        roll(1, 3);
        const QStringList said = told_since(before);
        QVERIFY2(said.size() < 8, qPrintable(said.join(QLatin1String(" | "))));
        QCOMPARE(said.first(), QStringLiteral("Player 1 rolled 1 and 3 and walked to Milano"));
        const auto count = [&](const QString& words) {
            return std::count_if(said.begin(), said.end(),
                                 [&](const QString& s) { return s.contains(words); });
        };
        QCOMPARE(count(QStringLiteral("Player 1: You've got 200 for the going through the start")),
                 1);
        QCOMPARE(count(QStringLiteral("Player 1: got 200 from the bank for the start")), 1);
    }

    // A card is the fun of the draw: its own words are heard once, with what it did, and the
    // history shows them beside its money.
    void a_drawn_card_is_heard_in_its_own_words_once_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("heard");
        QTest::newRow("money from the bank")
            << 6 << "Player 1: got 150 from the bank for a card: Profit of 150 from your shares.";
        QTest::newRow("money to the bank")
            << 1
            << "Player 1: paid 15 to the bank for a card: Penalty: 15 for a driving without a "
               "license.";
    }
    void a_drawn_card_is_heard_in_its_own_words_once() {
        QFETCH(int, card);
        QFETCH(QString, heard);
        // Luck's deck laid with `card` on top, the rest in order; Possible's in order.
        for (int c = 1; c <= 14; ++c)
            rng_.push(ScriptedRandom::slot(c == card ? 1 : c < card ? c + 1 : c));
        rng_.identity_deck();
        start_game(2);
        const int before = w_.session().accessibility().told();
        roll(3, 4); // to Luck, square 8
        QCOMPARE(w_->game().state().Position[1], 8);
        const QStringList said = told_since(before);
        const QString words = heard.mid(heard.lastIndexOf(QStringLiteral("card: ")) + 6);
        QCOMPARE(said.filter(words), QStringList{heard});
        click(QStringLiteral("Tekst_poruke"));
        const auto* history = w_->findChild<QPlainTextEdit*>(QStringLiteral("Povijest_tekst"));
        QVERIFY(history);
        QCOMPARE(history->toPlainText().count(words), 1);
        QVERIFY(history->toPlainText().contains(QStringLiteral("Round 1 · ") + heard));
    }

    void the_status_key_says_where_everyone_stands() {
        start_game(2);
        QCOMPARE(velkaran::ui::status_words(w_->game().state()),
                 QStringLiteral("Player 1's turn. Player 1: cash 3500, on Start. Player 2: cash "
                                "3500, on Start. no roll yet."));
        roll(1, 2);
        QTest::keyClick(w_.get(), Qt::Key_F2);
        QCOMPARE(announced(), QStringLiteral("Player 1's turn. Player 1: cash 3500, on Roma. "
                                             "Player 2: cash 3500, on Start. last roll: Player 1, "
                                             "yellow 1, blue 2."));
    }

    void ok_with_no_option_says_the_panel_closed() {
        start_game(2);
        roll(1, 2);
        click(at("Slika_ID", 1));
        click(QStringLiteral("Prihvati_p"));
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QCOMPARE(announced(), QStringLiteral("Business panel closed, nothing done"));
        // A square chosen is said, and one the player cannot choose too.
        click(at("Slika_ID", 1));
        click(at("Zastava", 4));
        QCOMPARE(announced(), QStringLiteral("Roma chosen"));
        click(at("Zastava", 2));
        QCOMPARE(announced(), QStringLiteral("Milano cannot be chosen"));
    }

    // Orca speaks the focus in a grouping but not in a frame that is not the active window, and
    // speaks a notification when it is shown.
    void panels_group_and_news_is_a_notification() {
        start_game(2);
        for (const char* panel : {"Picture2", "Posao_podloga", "Poruke", "Picture1(1)"}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(ctl(panel));
            QVERIFY2(face && face->role() == QAccessible::Grouping, panel);
        }
        QCOMPARE(
            QAccessible::queryAccessibleInterface(w_.session().accessibility().announcer())->role(),
            QAccessible::Notification);
        QCOMPARE(QAccessible::queryAccessibleInterface(w_.get())->role(), QAccessible::Client);
    }

    void a_name_given_through_the_reader_is_the_games() {
        click(at("Odabir", 2));
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(ctl(at("Ime_ID", 1)));
        QVERIFY(field && field->editableTextInterface() && field->textInterface());
        field->editableTextInterface()->replaceText(0, field->textInterface()->characterCount(),
                                                    QStringLiteral("Ana"));
        QTRY_COMPARE(w_->game().state().name_field[1], std::string("Ana"));
        click(QStringLiteral("Pocetak"));
        QCOMPARE(name_of(at("Picture1", 1)), QStringLiteral("Ana, capital 3500, on turn"));
        QCOMPARE(announced(), QStringLiteral("Ana's turn"));
    }

    void descriptions_and_labels_say_what_they_hold() {
        start_game(2);
        const int hp = w_->game().state().t.House_price[4];
        QVERIFY(hp > 0);
        QVERIFY2(description_of(at("Hor_polje", 4))
                     .startsWith(QStringLiteral("house %1, hotel %2;").arg(hp).arg(5 * hp)),
                 qPrintable(description_of(at("Hor_polje", 4))));
        click(at("Vlasnik", 4));
        QCOMPARE(read_name(ctl(QStringLiteral("Teren_v"))), QStringLiteral("Contract 60"));
        QCOMPARE(read_name(ctl(QStringLiteral("Kuca_v"))), QStringLiteral("House %1").arg(hp));
        QCOMPARE(read_name(ctl(QStringLiteral("Label10"))), QStringLiteral("Cash"));
        QCOMPARE(read_name(ctl(QStringLiteral("Label41"))), QStringLiteral("Price 200"));
        QCOMPARE(read_name(ctl(at("Ime", 1))), QStringLiteral("Player 1"));
    }

    void the_ring_gives_the_focus_to_the_square_under_it() {
        if (!QAccessible::isActive())
            QSKIP("Qt's platform accessibility cannot be switched on here (qt6-base-private-dev)");
        start_game(2);
        roll(1, 2);
        QTest::keyClick(w_.get(), Qt::Key_1);
        heard.clear();
        QTest::keyClick(w_->focusWidget(), Qt::Key_Right);
        const int s = w_.session().keyboard().square_focus()->square();
        QVERIFY(s != 4);
        QVERIFY(heard_about(QAccessible::Focus, at("Hor_polje", s)));
    }

    void a_computers_turn_keeps_the_focus_on_whose_turn() {
        click(at("Odabir", 2));
        click(at("Slicica", 2));
        click(QStringLiteral("Pocetak"));
        auto& seats = w_.session().computer_seats();
        seats.set_pace_ms(24 * 3600 * 1000);
        rng_.dice(1, 2);
        QTest::keyClick(w_.get(), Qt::Key_Space);
        walk();
        QTest::keyClick(w_.get(), Qt::Key_Space);
        QCOMPARE(w_->game().state().Current, 2);
        QCOMPARE(w_->focusWidget()->objectName(), QStringLiteral("Na_potezu"));
        QCOMPARE(read_name(w_->focusWidget()),
                 QStringLiteral("Rookie 2's turn, the computer plays"));
        // The computer plays its turn; the person's brings the focus back to Roll.
        seats.set_pace_ms(0);
        // Its clicks come through the event loop, its walks are ticked here, until the person's
        // turn comes.
        const auto persons_turn = [this] {
            walk();
            return w_->game().state().Current == 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(persons_turn(), 20000);
        QTRY_COMPARE(w_->focusWidget()->objectName(), QStringLiteral("Baci_kocke"));
    }

    // A bankruptcy frees every contract of the bankrupt: a dozen lines in one event, each heard
    // in its order, none in place of another.
    void many_lines_of_one_event_are_each_told() {
        start_game(2);
        roll(1, 2);
        click(QStringLiteral("Slijedeci"));
        velkaran::GameState& st = velkaran::testing::GameAccess::state(w_->game());
        const int squares[] = {2, 4, 7, 9, 10, 12, 14, 15, 17, 19, 20, 22};
        for (int q : squares)
            st.Owner[q] = 2;
        st.Capital[2] = velkaran::expected_capital(st, 2);
        velkaran::testing::GameAccess::Show_owners(w_->game());
        const int before = w_.session().accessibility().told();
        click(at("Slika_ID", 2));
        click(at("Posao_op", 5));
        click(QStringLiteral("Prihvati_p"));
        QVERIFY(w_->game().standing_still());
        const QStringList said = told_since(before);
        const auto freed = std::count_if(said.begin(), said.end(), [](const QString& s) {
            return s.endsWith(QLatin1String(" is offered to any buyer"));
        });
        QCOMPARE(freed, qsizetype(std::size(squares)));
        QCOMPARE(said.count(QStringLiteral("Player 2: went bankrupt")), 1);
        QCOMPARE(said.last(), QStringLiteral("The game is over, Player 1 wins"));
        // Each object still holds its own words: the reader reads them after they were shown.
        QCOMPARE(said.size(), w_.session().accessibility().told() - before);
    }

    void news_can_be_switched_off() {
        qputenv("VELKARAN_NO_ANNOUNCEMENTS", "1");
        w_.reset();
        open_window();
        qunsetenv("VELKARAN_NO_ANNOUNCEMENTS");
        start_game(2);
        roll(1, 3);
        QCOMPARE(w_.session().accessibility().told(), 0);
        QVERIFY(w_.session().accessibility().recent().isEmpty());
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
