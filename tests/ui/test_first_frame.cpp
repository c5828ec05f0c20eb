// The window's first frame as the game starts it (shown, loaded, then painted): its pictures are
// drawn for that frame, and the pictures of what the game hides before it (the seats' faces, the
// player panels, the tokens) are in place the moment their control first shows.
#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include "art.h"
#include "controls.h"
#include "object_names.h"
#include "window_harness.h"

using namespace window_test;

namespace {

QImage icon_image(QWidget* w) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    return b ? b->icon().pixmap(b->iconSize(), b->devicePixelRatioF()).toImage() : QImage();
}

} // namespace

class TestFirstFrame : public QObject, public WindowHarness {
    Q_OBJECT

    // As the game's own start does it: the load hides what the setup does not show before the
    // window's first frame.
    void open_as_the_game_starts() {
        rng_ = ScriptedRandom();
        w_.open(rng_);
        w_->show();
        w_.session().load();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }

  private slots:
    void init() { open_as_the_game_starts(); }
    void cleanup() { w_.reset(); }

    void the_first_frame_shows_its_pictures() {
        auto* title = ctl<QLabel>(QLatin1String(velkaran::ui::names::title_picture));
        QVERIFY(title && title->isVisible());
        QCOMPARE(label_image(title),
                 velkaran::art::title(title->contentsRect().size(), title->devicePixelRatioF())
                     .toImage());
        // The four corners, each drawn inside its border.
        for (int s : {1, 11, 21, 31}) {
            auto* corner = qobject_cast<QLabel*>(velkaran::ui::square_object(w_.get(), s));
            QVERIFY(corner && corner->isVisible());
            QCOMPARE(label_image(corner),
                     velkaran::art::corner(s, corner->contentsRect().size() - QSize(2, 2),
                                           corner->devicePixelRatioF())
                         .toImage());
        }
    }

    void the_seats_faces_are_drawn_as_they_show() {
        for (int p = 1; p <= 6; ++p)
            QVERIFY(!ctl(at("Slicica", p))->isVisible());
        click(at("Odabir", 4));
        for (int p = 1; p <= 6; ++p) {
            QWidget* face = ctl(at("Slicica", p));
            QCOMPARE(face->isVisible(), p <= 4);
            if (p <= 4) QCOMPARE(label_image(face), source_image({Control::Slicica, p}, face));
        }
        click(at("Odabir", 6));
        for (int p = 5; p <= 6; ++p) {
            QWidget* face = ctl(at("Slicica", p));
            QCOMPARE(label_image(face), source_image({Control::Slicica, p}, face));
        }
    }

    void the_player_panels_and_tokens_are_drawn_as_the_game_starts() {
        start_game(3);
        for (int p = 1; p <= 3; ++p) {
            auto* face = ctl<QAbstractButton>(at("Slika_ID", p));
            QVERIFY(face->isVisible());
            QCOMPARE(icon_image(face),
                     QtView::picture_pixmap({Control::Slika_ID, p}, face->iconSize(),
                                            face->devicePixelRatioF())
                         .toImage());
            auto* token = ctl<QLabel>(QStringLiteral("Igrac%1").arg(p * 10 + 1));
            QVERIFY(token->isVisible());
            QCOMPARE(label_image(token),
                     velkaran::art::token(p, token->size(), token->devicePixelRatioF()).toImage());
        }
    }
};

QTEST_MAIN(TestFirstFrame)
#include "test_first_frame.moc"
