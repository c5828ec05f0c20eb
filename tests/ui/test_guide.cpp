// "How to play" as a player meets it: its pictures drawn by the game at any zoom and density,
// the section F1 opens for what the player is doing, finding a word, the sections by keys, the
// zoom, and the focus given back when it closes.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <set>

#include "guide_pictures.h"
#include "guide_words.h"
#include "help_window.h"
#include "window_harness.h"

using velkaran::ui::HelpWindow;
namespace guide = velkaran::ui::guide;
using namespace window_test;

namespace {

// How many distinct colours an image shows, counted on a coarse grid: a picture, not a blank.
int colours(const QImage& image) {
    std::set<QRgb> seen;
    const int step = std::max(1, std::min(image.width(), image.height()) / 24);
    for (int y = 0; y < image.height(); y += step)
        for (int x = 0; x < image.width(); x += step)
            seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

constexpr guide::Figure all_figures[] = {
    guide::Figure::FlagRow,  guide::Figure::House, guide::Figure::Hotel,
    guide::Figure::Dice,     guide::Figure::Jail,  guide::Figure::CardSquares,
    guide::Figure::Business, guide::Figure::Offer, guide::Figure::Chart,
};

} // namespace

class TestGuide : public QObject, public WindowHarness {
    Q_OBJECT

    HelpWindow* press_f1(QWidget* at = nullptr) {
        // F1 is a key of the game's window: it goes there once the window is active again.
        for (int i = 0; i < 100 && QApplication::activeWindow() != w_.get(); ++i) {
            w_->activateWindow();
            QTest::qWait(20);
        }
        QTest::keyClick(at ? at : w_.get(), Qt::Key_F1);
        HelpWindow* help = w_.session().help();
        if (!help || !help->isVisible()) return nullptr;
        // The guide's window takes the keys once the platform has made it active.
        for (int i = 0; i < 100 && QApplication::activeWindow() != help; ++i)
            QTest::qWait(20);
        return QApplication::activeWindow() == help ? help : nullptr;
    }
    // A game of two that ends at once: player 1 rolls, player 2 goes bankrupt.
    void two_players_and_player_2_gives_up() {
        start_game(2);
        roll(1, 2);
        click(at("Slika_ID", 2));
        click(at("Posao_op", 5));
        click(QStringLiteral("Prihvati_p"));
        QVERIFY(w_->game().standing_still());
    }
    QString line_at_caret(HelpWindow* help) const {
        return help->text()->textCursor().block().text();
    }

  private slots:
    void init() { open_window(); }
    void cleanup() { w_.reset(); }

    // Every picture at two zooms and two densities: drawn (many colours), at the density asked,
    // and twice as large on the page at twice the zoom. The panels come from a game played
    // behind the scenes: the business panel and the offer panel at the window's own sizes.
    void every_picture_is_drawn_at_the_zoom_and_density_asked() {
        for (const qreal dpr : {1.0, 2.0}) {
            const auto small = guide::pictures(1.0, dpr).images;
            const auto large = guide::pictures(2.0, dpr).images;
            for (const guide::Figure f : all_figures) {
                const QString which = QStringLiteral("figure %1 at %2").arg(int(f)).arg(dpr);
                QVERIFY2(small.count(f) && !small.at(f).isNull(), qPrintable(which));
                QVERIFY2(large.count(f) && !large.at(f).isNull(), qPrintable(which));
                const QImage& a = small.at(f);
                const QImage& b = large.at(f);
                QCOMPARE(a.devicePixelRatio(), dpr);
                QVERIFY2(colours(a) >= 4, qPrintable(which));
                const QSizeF page_a = a.size() / dpr;
                const QSizeF page_b = b.size() / dpr;
                QVERIFY2(qAbs(page_b.width() - 2 * page_a.width()) <= 4 &&
                             qAbs(page_b.height() - 2 * page_a.height()) <= 4,
                         qPrintable(which));
            }
            // The business panel as laid out in the window: 3525 by 3690 twips.
            const QSizeF panel = small.at(guide::Figure::Business).size() / dpr;
            QCOMPARE(qRound(panel.width()), qRound(3525 / 15.0));
            QCOMPARE(qRound(panel.height()), qRound(3690 / 15.0));
        }
    }

    // The offer's picture is the computer's own answer: the player the window seats at a
    // computer's seat refuses Ana's 150 for Bonn and names more, and the caption tells that
    // price, at every zoom alike.
    void the_offer_shows_the_price_the_computer_named() {
        const guide::Pictures pictures = guide::pictures(1.0, 1.0);
        QVERIFY(pictures.images.count(guide::Figure::Offer));
        const int named = pictures.named_price;
        QVERIFY2(named > 150, qPrintable(QString::number(named)));
        QCOMPARE(guide::pictures(2.0, 2.0).named_price, named);
        QVERIFY(guide::caption(guide::Figure::Offer, named)
                    .endsWith(QStringLiteral("names its price, %1.").arg(named)));
    }

    // Every section is in the guide under its title, every picture has its words in the text,
    // and the contents have a link to each section.
    void every_section_and_picture_has_words() {
        HelpWindow* help = press_f1();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("How to play"));
        const QString text = help->text()->toPlainText();
        for (const guide::Section& s : guide::sections()) {
            QVERIFY2(text.contains(s.title), qPrintable(s.title));
            auto* link = help->contents()->findChild<QPushButton*>(
                QStringLiteral("Pomoc_sadrzaj_") + s.anchor);
            QVERIFY2(link && link->text() == s.title, qPrintable(s.anchor));
            QVERIFY(link->focusPolicy() & Qt::TabFocus);
        }
        const int named = guide::pictures(1.0, 1.0).named_price;
        for (const guide::Figure f : all_figures) {
            const QString caption = guide::caption(f, named);
            QVERIFY2(text.contains(caption), qPrintable(caption));
            QVERIFY(!help->text()
                         ->document()
                         ->resource(QTextDocument::ImageResource,
                                    QUrl(QStringLiteral("guide-figure:%1").arg(int(f))))
                         .isNull());
        }
        // With VELKARAN_SHOTS naming a folder, the guide is saved there to be looked at.
        if (const QByteArray folder = qgetenv("VELKARAN_SHOTS"); !folder.isEmpty()) {
            const QString to = QString::fromLocal8Bit(folder) + QStringLiteral("/guide-");
            for (const char* at : {"goal", "business", "building", "trading", "end", "keys"}) {
                help->open_at(QLatin1String(at));
                help->grab().save(to + QLatin1String(at) + QStringLiteral(".png"));
            }
            help->zoom_by(1);
            help->zoom_by(1);
            help->zoom_by(1);
            help->zoom_by(1);
            help->open_at(QStringLiteral("building"));
            help->grab().save(to + QStringLiteral("building-zoomed.png"));
            help->zoom_by(0);
        }
        for (const char* title :
             {"The goal", "Starting a game", "A turn", "Buying", "Business",
              "Countries and building", "Rent", "Cards", "The jail", "Mortgages",
              "Debts and bankruptcy", "Trading with the computer", "The computer's levels",
              "Saved games", "The end of the game", "Keys"})
            QVERIFY2(text.contains(QLatin1String(title)), title);
    }

    // F1 opens at the section for what the player is doing; the caret stands on its title.
    void f1_opens_where_the_player_is() {
        QVERIFY(press_f1());
        QCOMPARE(w_.session().help()->current_section(), QStringLiteral("setup"));
        QCOMPARE(line_at_caret(w_.session().help()), QStringLiteral("Starting a game"));
        w_.session().help()->close();

        // Seat 2 the computer at the normal level; it holds Zadar.
        click(at("Odabir", 2));
        for (int i = 0; i < velkaran::level_normal; ++i)
            click(at("Slicica", 2));
        click(QStringLiteral("Pocetak"));
        w_.session().computer_seats().set_pace_ms(60000); // it answers the offer much later
        give_contracts({{38, 2}});
        HelpWindow* help = press_f1();
        QVERIFY(help);
        QCOMPARE(help->current_section(), QStringLiteral("goal"));
        help->close();

        roll(1, 2);
        type_an_offer_for_zadar();
        QVERIFY(ctl(QStringLiteral("Posao_podloga"))->isVisible());
        help = press_f1();
        QCOMPARE(help->current_section(), QStringLiteral("business"));
        QCOMPARE(line_at_caret(help), QStringLiteral("Business"));
        help->close();

        click(QStringLiteral("Prihvati_p"));
        QVERIFY(w_->game().offer_waiting());
        help = press_f1();
        QCOMPARE(help->current_section(), QStringLiteral("trading"));
        help->close();
    }

    void f1_at_the_end_opens_the_end_of_the_game() {
        two_players_and_player_2_gives_up();
        HelpWindow* help = press_f1();
        QVERIFY(help);
        QCOMPARE(help->current_section(), QStringLiteral("end"));
    }

    // Ctrl+F finds a word and Enter its next place; a word the guide lacks is "Not found".
    // Ctrl+Page Down and Up step through the sections.
    void find_and_step_through_sections() {
        HelpWindow* help = press_f1();
        QVERIFY(help);
        QTest::keyClick(help->text(), Qt::Key_F, Qt::ControlModifier);
        QLineEdit* find = help->find_field();
        QVERIFY(find->isVisible());
        QVERIFY(find->hasFocus());
        QTest::keyClicks(find, QStringLiteral("mortgage"));
        const QTextCursor first = help->text()->textCursor();
        QCOMPARE(first.selectedText().toLower(), QStringLiteral("mortgage"));
        QTest::keyClick(find, Qt::Key_Return);
        const QTextCursor second = help->text()->textCursor();
        QCOMPARE(second.selectedText().toLower(), QStringLiteral("mortgage"));
        QVERIFY(second.position() > first.position());
        // Escape closes the bar, and the guide stays open on what was found.
        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(!find->isVisible());
        QVERIFY(help->isVisible());
        QVERIFY(help->text()->hasFocus());

        QTest::keyClick(help->text(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(find, QStringLiteral("qwertyuiop"));
        QVERIFY(!help->find_next());
        const QList<QLabel*> labels = help->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* l) { return l->text() == guide::not_found(); }));
        QTest::keyClick(find, Qt::Key_Escape);

        help->open_at(QStringLiteral("goal"));
        const auto& sections = guide::sections();
        for (std::size_t i = 1; i < sections.size(); ++i) {
            QTest::keyClick(help->text(), Qt::Key_PageDown, Qt::ControlModifier);
            QCOMPARE(help->current_section(), sections[i].anchor);
        }
        QTest::keyClick(help->text(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(help->current_section(), sections[sections.size() - 2].anchor);
    }

    // A contents link leads to its section, with the caret (and a reader) on its title.
    void a_contents_link_leads_to_its_section() {
        HelpWindow* help = press_f1();
        QVERIFY(help);
        auto* link =
            help->contents()->findChild<QPushButton*>(QStringLiteral("Pomoc_sadrzaj_jail"));
        QVERIFY(link);
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Return);
        QCOMPARE(help->current_section(), QStringLiteral("jail"));
        QCOMPARE(line_at_caret(help), QStringLiteral("The jail"));
        QVERIFY(help->text()->hasFocus());
    }

    // Escape closes the guide and gives the focus back to the control that had it.
    void escape_gives_the_focus_back() {
        start_game(2);
        QWidget* roll = ctl(QStringLiteral("Baci_kocke"));
        roll->setFocus();
        QCOMPARE(QApplication::focusWidget(), roll);
        HelpWindow* help = press_f1(roll);
        QVERIFY(help);
        QVERIFY(help->text()->hasFocus() || !QApplication::focusWidget());
        QTest::keyClick(help->text(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), roll);
    }

    // The guide follows the window's zoom; its own keys step from there, and a new game starts
    // from the window's zoom again. The words and the pictures grow with it.
    void the_guide_zooms_with_the_window_and_its_own_keys() {
        HelpWindow* help = press_f1();
        QVERIFY(help);
        const double window_zoom = w_->scale();
        QCOMPARE(help->zoom(), std::clamp(window_zoom, 0.75, 3.0));
        const auto dice_width = [help] {
            const QImage image =
                help->text()
                    ->document()
                    ->resource(
                        QTextDocument::ImageResource,
                        QUrl(QStringLiteral("guide-figure:%1").arg(int(guide::Figure::Dice))))
                    .value<QImage>();
            return image.width() / image.devicePixelRatio();
        };
        const double before = dice_width();
        const int font_before = help->text()->font().pixelSize();
        QLineEdit* find = help->find_field();
        const auto* close = help->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
        const int find_before = find->font().pixelSize();
        const int close_before = close->font().pixelSize();
        QTest::keyClick(help->text(), Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(help->zoom() > window_zoom);
        QVERIFY(dice_width() > before);
        QVERIFY(help->text()->font().pixelSize() > font_before);
        // The find bar and the Close button grow with the words.
        QVERIFY(find->font().pixelSize() > find_before);
        QVERIFY(close->font().pixelSize() > close_before);
        // Nothing of the contents is cut at any zoom: each title has the width it asks for.
        const auto titles_fit = [help] {
            for (QPushButton* link : help->contents()->findChildren<QPushButton*>())
                if (link->width() < link->sizeHint().width()) {
                    qWarning() << link->text() << link->width() << link->sizeHint();
                    return false;
                }
            return true;
        };
        QVERIFY(titles_fit());
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(help->text(), Qt::Key_Plus, Qt::ControlModifier);
            QApplication::processEvents();
            QVERIFY2(titles_fit(), qPrintable(QString::number(help->zoom())));
        }
        QTest::keyClick(help->text(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(help->zoom(), std::clamp(window_zoom, 0.75, 3.0));
        QTest::keyClick(help->text(), Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(help->zoom() < window_zoom);

        // The window made smaller: the guide follows once the window has drawn itself afresh.
        QSignalSpy redrawn(w_.get(), &velkaran::ui::MainWindow::redrawn);
        w_->zoom_by(-1);
        QVERIFY(w_->scale() < window_zoom);
        QVERIFY(redrawn.wait(2000));
        QCOMPARE(help->zoom(), std::clamp(w_->scale(), 0.75, 3.0));
        QVERIFY(dice_width() < before || w_->scale() < 0.75);

        // A new game forgets the guide's own zoom (after a game that ended: nothing to ask).
        QTest::keyClick(help->text(), Qt::Key_Minus, Qt::ControlModifier);
        two_players_and_player_2_gives_up();
        w_.session().new_game();
        QCOMPARE(help->zoom(), std::clamp(w_->scale(), 0.75, 3.0));
    }
};

QTEST_MAIN(TestGuide)
#include "test_guide.moc"
