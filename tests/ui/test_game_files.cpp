// Saved games in the window: a game saved and opened in another window stands there as it stood
// and plays on alike; a bad file or a failed save changes nothing; the close question saves.
#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include "game_files.h"
#include "session.h"
#include "window_harness.h"

using namespace window_test;
using velkaran::SeededRandom;

namespace {

// Answers the next dialog with `answer`, and keeps what it said; a dialog that never comes
// leaves `said` empty.
struct Answer {
    QString said;
    void give(QMessageBox::StandardButton answer) {
        QTimer::singleShot(0, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            said = box->text();
            box->button(answer)->click();
        });
    }
};

// What a player sees of every control the game names: shown, switched on, its words.
QStringList seen(MainWindow& w) {
    QStringList out;
    for (int c = 0; c < velkaran::control_count; ++c)
        for (int i = 0; i <= velkaran::square_count; ++i) {
            QWidget* x = w.view().widget(static_cast<Control>(c), i);
            if (!x) continue;
            QString words;
            if (auto* l = qobject_cast<QLabel*>(x)) words = l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(x))
                words = b->text() + (b->isChecked() ? QStringLiteral(" [x]") : QString());
            if (auto* e = qobject_cast<QLineEdit*>(x)) words = e->text();
            out << QStringLiteral("%1(%2) %3 %4 %5 %6")
                       .arg(QLatin1String(velkaran::control_name(static_cast<Control>(c))))
                       .arg(i)
                       .arg(x->isVisibleTo(&w))
                       .arg(x->isEnabled())
                       .arg(words)
                       .arg(x->x() * 10000 + x->y());
        }
    return out;
}

} // namespace

class TestGameFiles : public QObject, public WindowControls {
    Q_OBJECT

    std::unique_ptr<SeededRandom> rng_;
    QTemporaryDir dir_;

    void open_window(std::uint64_t seed) {
        rng_ = std::make_unique<SeededRandom>(seed);
        w_.open(*rng_);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_.session().load();
    }
    void tick(int n) {
        QTimer& timer = w_->view().timer();
        for (int t = 0; t < n && timer.isActive(); ++t)
            QMetaObject::invokeMethod(&timer, "timeout");
    }
    // Three players, Ana typed in; two rolls walked out and a third stopped mid-walk.
    void play_into_a_walk() {
        click(at("Odabir", 3));
        // Typed as an input method types it: a name beyond ASCII.
        auto* name = ctl<QLineEdit>(at("Ime_ID", 1));
        name->selectAll();
        name->insert(QStringLiteral("Čedo"));
        QCOMPARE(w_->game().state().name_field[1], std::string("Čedo"));
        click(QStringLiteral("Pocetak"));
        for (int r = 0; r < 2; ++r) {
            click(QStringLiteral("Baci_kocke"));
            tick(2000);
            if (ctl(QStringLiteral("Slijedeci"))->isVisible()) click(QStringLiteral("Slijedeci"));
        }
        click(QStringLiteral("Baci_kocke"));
        tick(7);
        QVERIFY(w_->view().timer().isActive());
    }
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

  private slots:
    void cleanup() { w_.reset(); }

    void aGameOpensInAnotherWindowAsItStoodAndPlaysOnAlike() {
        open_window(11);
        play_into_a_walk();
        const QImage before = shot(w_.get());
        const QStringList controls = seen(*w_.get());
        const velkaran::GameState saved_state = w_->game().state();
        QVERIFY(w_.session().files().save_to(path("Friday.velkaran")));
        QCOMPARE(ctl<QLabel>(QStringLiteral("Tekst_poruke"))->text(),
                 QStringLiteral(" The game is saved in Friday.velkaran."));
        auto first = std::move(w_);
        auto first_rng = std::move(rng_);

        open_window(99); // another generator: the file's seed must take over
        QVERIFY(w_.session().open_file(path("Friday.velkaran")));
        const velkaran::GameState& s = w_->game().state();
        QCOMPARE(s.Position, saved_state.Position);
        QCOMPARE(s.Cash, saved_state.Cash);
        QCOMPARE(s.Token_x, saved_state.Token_x);
        QCOMPARE(s.timer_interval, saved_state.timer_interval);
        QCOMPARE(s.name, saved_state.name);
        QCOMPARE(s.record.lines.size(), saved_state.record.lines.size());
        QCOMPARE(seen(*w_.get()), controls);
        QVERIFY(same_look(shot(w_.get()), before));
        // The walk goes on from where it stood, and the next rolls are the same in both.
        QVERIFY(w_->view().timer().isActive());
        auto play_on = [this] {
            tick(2000);
            for (int r = 0; r < 4; ++r) {
                if (ctl(QStringLiteral("Slijedeci"))->isVisible())
                    click(QStringLiteral("Slijedeci"));
                click(QStringLiteral("Baci_kocke"));
                tick(2000);
            }
        };
        play_on();
        std::swap(w_, first);
        play_on();
        std::swap(w_, first);
        QCOMPARE(w_->game().state().Position, first->game().state().Position);
        QCOMPARE(w_->game().state().Cash, first->game().state().Cash);
        QCOMPARE(w_->game().state().record.lines.size(), first->game().state().record.lines.size());
        QCOMPARE(seen(*w_.get()), seen(*first.get()));
        first.reset();
    }

    void aBadFileSaysWhyAndLeavesTheGameAsItWas() {
        open_window(12);
        play_into_a_walk();
        QVERIFY(w_.session().files().save_to(path("good.velkaran")));
        QFile good(path("good.velkaran"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        QByteArray text = good.readAll();
        QFile bad(path("Cut.velkaran"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(text.left(text.size() - 20));
        bad.close();
        const QStringList controls = seen(*w_.get());
        const velkaran::GameState state = w_->game().state();
        const int lines = static_cast<int>(text.left(text.size() - 20).count('\n')) + 1;
        Answer answer;
        answer.give(QMessageBox::Ok);
        QVERIFY(!w_.session().open_file(path("Cut.velkaran")));
        QCOMPARE(answer.said,
                 QStringLiteral("Cut.velkaran cannot be opened (line %1): the file is cut short "
                                "in the middle of this line.")
                     .arg(lines));
        QCOMPARE(w_.session().files().last_error(), answer.said);
        QCOMPARE(seen(*w_.get()), controls);
        QCOMPARE(w_->game().state().Position, state.Position);
        QCOMPARE(w_->game().state().record.lines.size(), state.record.lines.size());
        QVERIFY(w_->view().timer().isActive());
        // Ctrl+S still saves to the game's own file, not to the one that failed.
        QCOMPARE(w_.session().files().file(), path("good.velkaran"));
    }

    void aFailedSaveSaysWhyAndTheGameGoesOn() {
        open_window(13);
        play_into_a_walk();
        QVERIFY(w_.session().files().save_to(path("kept.velkaran")));
        QFile kept(path("kept.velkaran"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray before = kept.readAll();
        kept.close();
        // A folder where the file should be cannot be written over.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder.velkaran")));
        Answer answer;
        answer.give(QMessageBox::Ok);
        QVERIFY(!w_.session().files().save_to(path("folder.velkaran")));
        QVERIFY2(answer.said.startsWith(
                     QStringLiteral("The game could not be saved in folder.velkaran: ")),
                 qPrintable(answer.said));
        QVERIFY(answer.said.endsWith(QStringLiteral(". The game goes on.")));
        QVERIFY(w_->view().timer().isActive());
        QCOMPARE(w_.session().files().file(), path("kept.velkaran"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
    }

    void theCloseQuestionOffersToSave() {
        open_window(14);
        play_into_a_walk();
        QVERIFY(w_.session().files().save_to(path("closing.velkaran")));
        tick(2000);
        click(QStringLiteral("Slijedeci"));
        const auto events = w_.session().files().log().events.size();
        Answer cancel;
        cancel.give(QMessageBox::Cancel);
        QVERIFY(!w_->close());
        QCOMPARE(cancel.said, QStringLiteral("Quit this game?"));
        Answer save;
        save.give(QMessageBox::Save);
        QVERIFY(w_->close());
        // What was saved on the way out opens as the game that was closed.
        const velkaran::GameState closed = w_->game().state();
        open_window(15);
        QVERIFY(w_.session().open_file(path("closing.velkaran")));
        QCOMPARE(w_.session().files().log().events.size(), events);
        QCOMPARE(w_->game().state().Current, closed.Current);
        QCOMPARE(w_->game().state().Position, closed.Position);
    }
};

QTEST_MAIN(TestGameFiles)
#include "test_game_files.moc"
