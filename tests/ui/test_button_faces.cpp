// The command buttons show flat faces in the layout's colours; pressed they darken, and the
// keyboard's focus shows as a dotted rectangle only once the keyboard is in use.
#include <QPushButton>
#include <QtTest>

#include "window_harness.h"

using namespace window_test;

class TestButtonFaces : public QObject, public WindowHarness {
    Q_OBJECT

    // The face beside the caption, clear of the focus rectangle.
    static QColor face(QWidget* button) {
        const QImage img = shot(button);
        return img.pixelColor(8, img.height() / 2);
    }
    // Shows the button the row names: the setup's OK needs a number of players, the business
    // OK an open panel, "Next" a roll.
    void bring_up(const QString& name) {
        if (name == QStringLiteral("Pocetak")) {
            click(at("Odabir", 2));
            return;
        }
        start_game(2);
        if (name == QStringLiteral("Slijedeci")) roll(1, 2);
        if (name == QStringLiteral("Prihvati_p")) {
            roll(1, 2);
            click(at("Slika_ID", 1));
        }
    }

  private slots:
    void init() { open_window(); }
    void cleanup() { w_.reset(); }

    void faces_are_flat_in_their_colours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Roll") << QStringLiteral("Baci_kocke") << QColor(255, 255, 128);
        QTest::newRow("Next") << QStringLiteral("Slijedeci") << QColor(128, 255, 255);
        QTest::newRow("setup OK") << QStringLiteral("Pocetak") << QColor(224, 224, 224);
        QTest::newRow("business OK") << QStringLiteral("Prihvati_p") << QColor(192, 192, 192);
    }
    void faces_are_flat_in_their_colours() {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        bring_up(name);
        auto* button = ctl<QPushButton>(name);
        QVERIFY(button->isVisible());
        const QImage img = shot(button);
        // Flat: the same colour from near the top to near the bottom, no gradient.
        for (int y = 3; y < img.height() - 3; ++y)
            QCOMPARE(img.pixelColor(6, y), colour);

        // Pressed, the face darkens; let go, it comes back.
        QTest::mousePress(button, Qt::LeftButton);
        const QColor pressed = face(button);
        QVERIFY2(pressed.lightness() < colour.lightness(), qPrintable(pressed.name()));
        button->setDown(false);
        QCOMPARE(face(button), colour);
    }

    // A button that can never be pressed again does not look pressable: once the game stands
    // still, "Roll" is drawn muted, a pale face with a grey caption; "Next" likewise. While a
    // token walks the dice panel is off too, and its buttons keep their colours (they come back
    // in a moment): only a button switched off itself is muted.
    void a_button_that_cannot_be_pressed_is_drawn_muted() {
        start_game(2);
        auto* roll_button = ctl<QPushButton>(QStringLiteral("Baci_kocke"));
        const QColor lit(255, 255, 128);
        QCOMPARE(face(roll_button), lit);
        roll(2, 2); // a double: "Roll" stays
        QVERIFY(roll_button->isVisible());
        click(at("Slika_ID", 2));
        click(at("Posao_op", 5));
        click(QStringLiteral("Prihvati_p"));
        QVERIFY(w_->game().standing_still());
        click(QStringLiteral("Rezultat_zatvori"));
        QVERIFY(roll_button->isVisible());
        QVERIFY(!roll_button->isEnabled());
        const QImage img = shot(roll_button);
        const QColor muted = img.pixelColor(8, img.height() / 2);
        QVERIFY2(muted.hsvSaturation() < lit.hsvSaturation() / 3, qPrintable(muted.name()));
        QVERIFY2(qAbs(muted.lightness() - lit.lightness()) < 60, qPrintable(muted.name()));
        // No black caption and no dark frame: nothing of it reads as a live button.
        QCOMPARE(dark_pixels(img), 0);
        int grey_caption = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 170) ++grey_caption;
        QVERIFY(grey_caption > 20);
        auto* next_button = ctl<QPushButton>(QStringLiteral("Slijedeci"));
        QVERIFY(!next_button->isEnabled());
        QVERIFY(face(next_button) != QColor(128, 255, 255));
        // Pressing it does nothing.
        const auto lines = w_->game().state().record.lines.size();
        QTest::mouseClick(roll_button, Qt::LeftButton);
        QCOMPARE(w_->game().state().record.lines.size(), lines);
    }

    void focus_shows_only_for_the_keyboard() {
        start_game(2);
        auto* roll_button = ctl<QPushButton>(QStringLiteral("Baci_kocke"));
        const QImage plain = shot(roll_button);
        roll_button->setFocus();
        // A player with the mouse sees the face as before.
        QVERIFY(!w_->testAttribute(Qt::WA_KeyboardFocusChange));
        QCOMPARE(shot(roll_button), plain);
        // Once a key is pressed the focus shows: a dotted rectangle inside the face.
        QTest::keyClick(roll_button, Qt::Key_Shift);
        const QImage focused = shot(roll_button);
        QVERIFY(focused != plain);
        int dots = 0;
        for (int x = 4; x < focused.width() - 4; ++x)
            if (qGray(focused.pixel(x, 3)) < 60) ++dots;
        QVERIFY2(dots > focused.width() / 4 && dots < focused.width() * 3 / 4,
                 qPrintable(QString::number(dots)));
    }
};

QTEST_MAIN(TestButtonFaces)
#include "test_button_faces.moc"
