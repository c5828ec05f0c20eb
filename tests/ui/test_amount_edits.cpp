// The amount field as a text field: a key over a selection replaces it, an edit inside the text
// reaches the game as the whole new text, and what the field shows is what OK pays; with a
// computer at the table the bank's offer is its printed price.
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "computer_seats.h"
#include "window_harness.h"

using namespace window_test;

class TestAmountEdits : public QObject, public WindowHarness {
    Q_OBJECT

    QLineEdit* amount() const { return ctl<QLineEdit>(QStringLiteral("Cifra")); }
    std::string held() const { return w_->game().state().cifra_text; }

    // Player 1 of two walks to Roma (square 4, price 60) and selects "Buy a contract" on it; the
    // field holds " 60" with the cursor at its end, as the prefill leaves it.
    void buy_roma_field() {
        start_game(2);
        roll(1, 2);
        click(at("Slika_ID", 1));
        click(at("Zastava", 4));
        click(at("Posao_op", 1));
        QCOMPARE(amount()->text(), QStringLiteral(" 60"));
        amount()->setFocus();
        amount()->end(false);
    }
    void expect_paid(int paid) {
        click(QStringLiteral("Prihvati_p"));
        QCOMPARE(w_->game().state().Owner[4], 1);
        QCOMPARE(w_->game().state().Cash[1], 3500 - paid);
        QCOMPARE(ctl<QLabel>(at("Kapital_l", 1))->text(),
                 QStringLiteral(" %1").arg(3500 - paid + 30));
    }

  private slots:
    void init() { open_window(); }
    void cleanup() { w_.reset(); }

    // The newcomer's game: the suggested amount selected, 200 typed, 200 paid (not the cash).
    void select_all_and_type_pays_what_was_typed_data() {
        QTest::addColumn<int>("selection");
        QTest::newRow("select all") << 0;
        QTest::newRow("shift home") << 1;
        QTest::newRow("double click") << 2;
    }
    void select_all_and_type_pays_what_was_typed() {
        QFETCH(int, selection);
        buy_roma_field();
        if (selection == 0)
            QTest::keyClick(amount(), Qt::Key_A, Qt::ControlModifier);
        else if (selection == 1)
            QTest::keyClick(amount(), Qt::Key_Home, Qt::ShiftModifier);
        else
            amount()->selectAll();
        QVERIFY(amount()->hasSelectedText());
        QTest::keyClicks(amount(), QStringLiteral("200"));
        QCOMPARE(amount()->text(), QStringLiteral("200"));
        QCOMPARE(held(), std::string("200"));
        expect_paid(200);
    }

    // Every edit that is not a key at the end reaches the game as the field's new text.
    void edits_inside_the_text_reach_the_game() {
        buy_roma_field();
        // A digit inside the text goes where the cursor is.
        QTest::keyClick(amount(), Qt::Key_Left);
        QTest::keyClicks(amount(), QStringLiteral("5"));
        QCOMPARE(amount()->text(), QStringLiteral(" 650"));
        QCOMPARE(held(), std::string(" 650"));
        // A letter there is dropped, as at the end.
        QTest::keyClicks(amount(), QStringLiteral("x"));
        QCOMPARE(amount()->text(), QStringLiteral(" 650"));
        QCOMPARE(held(), std::string(" 650"));
        // Backspace inside the text takes the character before the cursor.
        QTest::keyClick(amount(), Qt::Key_Backspace);
        QCOMPARE(amount()->text(), QStringLiteral(" 60"));
        QCOMPARE(held(), std::string(" 60"));
        // Delete takes the one after it.
        QTest::keyClick(amount(), Qt::Key_Delete);
        QCOMPARE(held(), std::string(" 6"));
        // Backspace over a selection removes it; a cut empties the field.
        amount()->selectAll();
        QTest::keyClick(amount(), Qt::Key_Backspace);
        QCOMPARE(held(), std::string(""));
        QTest::keyClicks(amount(), QStringLiteral("45"));
        QCOMPARE(held(), std::string("45"));
        amount()->selectAll();
        QTest::keyClick(amount(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(amount()->text(), QString());
        QCOMPARE(held(), std::string(""));
        QTest::keyClicks(amount(), QStringLiteral("75"));
        QCOMPARE(amount()->text(), QStringLiteral("75"));
        expect_paid(75);
    }

    // A key over a selection that passes the cash is capped, as typing at the end is.
    void a_key_over_a_selection_is_capped_at_the_cash() {
        buy_roma_field();
        amount()->selectAll();
        QTest::keyClicks(amount(), QStringLiteral("9"));
        QCOMPARE(amount()->text(), QStringLiteral("9"));
        QTest::keyClicks(amount(), QStringLiteral("9999"));
        QCOMPARE(amount()->text(), QStringLiteral(" 3500"));
        amount()->selectAll();
        QTest::keyClicks(amount(), QStringLiteral("3"));
        QCOMPARE(held(), std::string("3"));
        QTest::keyClick(amount(), Qt::Key_Home);
        QTest::keyClicks(amount(), QStringLiteral("99999"));
        QCOMPARE(amount()->text(), QStringLiteral(" 3500"));
        QCOMPARE(held(), std::string(" 3500"));
        QCOMPARE(w_->view().beeps(), 0);
    }

    // With a computer at the table the bank sells at the printed price: the field shows it and
    // takes no key, and a player short of the price cannot select the option.
    void with_a_computer_the_bank_sells_at_its_price() {
        click(at("Odabir", 2));
        click(at("Slicica", 2));
        click(QStringLiteral("Pocetak"));
        // The computer must not act while the test clicks for the person.
        w_.session().computer_seats().set_pace_ms(3600 * 1000);
        roll(1, 2);
        click(at("Slika_ID", 1));
        click(at("Zastava", 4));
        click(at("Posao_op", 1));
        QCOMPARE(amount()->text(), QStringLiteral(" 60"));
        QVERIFY(amount()->isVisible());
        QVERIFY(!amount()->isEnabled());
        QTest::keyClicks(amount(), QStringLiteral("10"));
        QCOMPARE(amount()->text(), QStringLiteral(" 60"));
        expect_paid(60);

        // Short of a price: the option stays off, whatever the field would have said.
        velkaran::testing::GameAccess::state(w_->game()).Owner[2] = velkaran::offered;
        velkaran::testing::GameAccess::state(w_->game()).Cash[1] = 59;
        velkaran::testing::GameAccess::state(w_->game()).Capital[1] =
            velkaran::expected_capital(w_->game().state(), 1);
        click(at("Slika_ID", 1));
        click(at("Zastava", 2));
        QVERIFY(!ctl(at("Posao_op", 1))->isEnabled());
        click(at("Posao_op", 1));
        QVERIFY(!ctl<QRadioButton>(at("Posao_op", 1))->isChecked());
        QVERIFY(!amount()->isVisible());
    }
};

QTEST_MAIN(TestAmountEdits)
#include "test_amount_edits.moc"
