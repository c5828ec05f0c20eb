// Saved games in the window: a game saved and opened in another window stands there as it stood
// and plays on alike, computers' seats and all; a bad file or a failed save changes nothing; the
// close question and Ctrl+N's save; Save as asks before writing over a file.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>

#include "game_files.h"
#include "session.h"
#include "state_fields.h"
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

// Does something with each dialog of the window as it comes in front, even one that comes while
// another waits for its answer (the file dialog's own question): each `when_shown` looks every few
// milliseconds for a dialog of its kind, until it comes or this goes.
class Dialogs : public QObject {
  public:
    template <typename D> void when_shown(std::function<void(D*)> act, int tries = 500) {
        QTimer::singleShot(10, this, [this, act = std::move(act), tries] {
            if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget()))
                act(d);
            else if (tries > 0)
                when_shown<D>(act, tries - 1);
        });
    }
    // The next question is answered with `answer`; what it asked is kept in `asked`, and the
    // captions of its buttons in `answers`.
    void answer(QMessageBox::StandardButton answer, QString& asked,
                QStringList* answers = nullptr) {
        when_shown<QMessageBox>([answer, &asked, answers](QMessageBox* box) {
            asked = box->text();
            if (answers)
                for (QAbstractButton* b : box->buttons())
                    *answers << b->text();
            if (QAbstractButton* b = box->button(answer))
                b->click();
            else
                box->reject();
        });
    }
    // The next file dialog gets `name` typed into its name field and Enter; whatever it asks
    // then is answered with `answer` into `asked`. A dialog still open after that is cancelled.
    void type_file_name(const QString& name, QMessageBox::StandardButton answer, QString& asked) {
        when_shown<QFileDialog>([this, name, answer, &asked](QFileDialog* dialog) {
            // Whatever fails below, the dialog goes and the test goes on.
            const auto close = qScopeGuard([dialog] {
                if (dialog->isVisible()) dialog->reject();
            });
            // A save's dialog adds the suffix and asks before writing over a file.
            if (dialog->acceptMode() == QFileDialog::AcceptSave) {
                QCOMPARE(dialog->defaultSuffix(), QStringLiteral("velkaran"));
                QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
            }
            this->answer(answer, asked);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(field);
            // The file the dialog was opened on is selected in its list once the folder has
            // been read, beside the dialog; a player who types a name has let it go by then.
            if (auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView")))
                list->clearSelection();
            // Typed over the name the dialog offers, as a player types it.
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, name);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
    void cancel_file_dialog() {
        when_shown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    }
};

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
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
    velkaran::ui::GameFiles& files() { return w_.session().files(); }
    const velkaran::GameState& state() const { return w_->game().state(); }
    // The computers' next click a day away: nothing on the table moves unless the test moves it.
    void hold_computers() { w_.session().computer_seats().set_pace_ms(24 * 3600 * 1000); }
    void roll_on() {
        if (ctl(QStringLiteral("Slijedeci"))->isVisible()) click(QStringLiteral("Slijedeci"));
        click(QStringLiteral("Baci_kocke"));
        tick(2000);
        QVERIFY(!w_->view().timer().isActive());
    }
    // A table of `players`; each {seat, level}: the seat goes to the computer at that level,
    // clicked round as a player does. Then OK, the computers held, and player 1's roll.
    void seat_and_roll(int players, std::initializer_list<std::pair<int, int>> computers) {
        click(at("Odabir", players));
        for (const auto& [seat, level] : computers) {
            for (int c = 0; c < level; ++c)
                click(at("Slicica", seat));
            QCOMPARE(state().Computer[seat], 1);
            QCOMPARE(state().Level[seat], level);
        }
        click(QStringLiteral("Pocetak"));
        hold_computers();
        QCOMPARE(state().Current, 1);
        QCOMPARE(state().Computer[1], 0);
        roll_on();
    }
    // The window's question for Ctrl+N, answered: what it asked, and the captions of its buttons.
    void press_ctrl_n() {
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        QTest::keyClick(w_.get(), Qt::Key_N, Qt::ControlModifier);
    }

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

    // Ctrl+N in the middle of a game asks what closing and opening ask: Save (through Save as
    // when the game has no file yet; cancelled, nothing happens), leave without saving, or
    // Cancel, which leaves the game as it stood.
    void ctrlNMidGameOffersToSave_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("has_file");
        QTest::addColumn<bool>("starts_again");
        QTest::newRow("Save") << int(QMessageBox::Save) << true << true;
        QTest::newRow("Save, Save as cancelled") << int(QMessageBox::Save) << false << false;
        QTest::newRow("Leave without saving") << int(QMessageBox::Discard) << true << true;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << true << false;
    }
    void ctrlNMidGameOffersToSave() {
        QFETCH(int, answer);
        QFETCH(bool, has_file);
        QFETCH(bool, starts_again);
        open_window(17);
        seat_and_roll(3, {{3, velkaran::level_hard}});
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Sunday.velkaran"));
        if (has_file) QVERIFY(files().save_to(file));
        // A turn on since the save: Save must write it too.
        roll_on();
        const QByteArray on_disk = contents(file);
        const velkaran::GameState before = state();
        const std::string now = velkaran::write_saved_game(files().log(), before);

        // The open question's answers, for the comparison.
        Dialogs open_dialogs;
        QString open_asked;
        QStringList open_answers;
        open_dialogs.answer(QMessageBox::Cancel, open_asked, &open_answers);
        files().open();
        QCOMPARE(open_asked, QStringLiteral("Leave this game to open a saved one?"));

        Dialogs dialogs;
        QString asked;
        QStringList answers;
        dialogs.answer(static_cast<QMessageBox::StandardButton>(answer), asked, &answers);
        if (!has_file) dialogs.cancel_file_dialog();
        press_ctrl_n();
        QCOMPARE(asked,
                 QStringLiteral("Quit this game and set up a new one with the same players?"));
        QCOMPARE(answers, open_answers);
        QCOMPARE(contents(file), answer == QMessageBox::Save && has_file
                                     ? QByteArray::fromStdString(now)
                                     : on_disk);
        if (starts_again) {
            QCOMPARE(state().Game_on, 0);
            QVERIFY(ctl(QStringLiteral("Picture3"))->isVisible());
            QCOMPARE(state().Players, 3);
            QCOMPARE(state().Level[3], velkaran::level_hard);
        } else {
            const auto changed = velkaran::state_differences(before, state());
            QVERIFY2(changed.empty(), changed.empty() ? "" : changed.front().c_str());
            QVERIFY(!ctl(QStringLiteral("Picture3"))->isVisible());
            QVERIFY(ctl(QStringLiteral("Baci_kocke"))->isVisible());
        }
    }

    // Save as: the dialog adds the suffix before it looks for the file, so a name typed alone
    // asks before writing over the file of that name; what the dialog gives is written as it is.
    void saveAsAsksBeforeWritingOverAFile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("written"); // the file saved in; empty: none
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        QTest::newRow("the name alone, No") << "Friday" << no << true << "";
        QTest::newRow("the name alone, Yes") << "Friday" << yes << true << "Friday.velkaran";
        QTest::newRow("with the suffix, No") << "Friday.velkaran" << no << true << "";
        QTest::newRow("a new name") << "Saturday" << yes << false << "Saturday.velkaran";
        QTest::newRow("another suffix kept") << "Sunday.txt" << yes << false << "Sunday.txt";
    }
    void saveAsAsksBeforeWritingOverAFile() {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, written);
        open_window(16);
        seat_and_roll(2, {});
        QTemporaryDir folder;
        const QString friday = folder.filePath(QStringLiteral("Friday.velkaran"));
        {
            QFile older(friday);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("an older game\n");
        }
        // The dialog starts beside the game's own file.
        const QString thursday = folder.filePath(QStringLiteral("Thursday.velkaran"));
        QVERIFY(files().save_to(thursday));
        const QByteArray game = contents(thursday);

        Dialogs dialogs;
        QString question;
        dialogs.type_file_name(typed, static_cast<QMessageBox::StandardButton>(answer), question);
        QCOMPARE(files().save_as(), !written.isEmpty());
        if (asked)
            QVERIFY2(question.startsWith(QStringLiteral("Friday.velkaran already exists.")),
                     qPrintable(question));
        else
            QCOMPARE(question, QString());
        QCOMPARE(contents(friday), written == QStringLiteral("Friday.velkaran")
                                       ? game
                                       : QByteArray("an older game\n"));
        QStringList expected{QStringLiteral("Friday.velkaran"),
                             QStringLiteral("Thursday.velkaran")};
        if (!written.isEmpty()) {
            QCOMPARE(contents(folder.filePath(written)), game);
            QCOMPARE(files().file(), folder.filePath(written));
            if (!expected.contains(written)) expected << written;
        } else {
            QCOMPARE(files().file(), thursday);
        }
        expected.sort();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);
    }

    // A game of a person and the computer at every level, saved and opened: the window is the
    // same to the pixel, the robots' faces on the player panels among it. Opened from the command
    // line into a window at its setup, and through the menu into a window in the middle of
    // another game with other seats.
    void aGameWithComputersOpensPixelForPixel_data() {
        QTest::addColumn<bool>("by_menu");
        QTest::addColumn<bool>("before_first_frame");
        QTest::newRow("the command line") << false << false;
        // As the program opens the command line's file: the window shown and loaded, the file
        // opened before a frame of it was painted.
        QTest::newRow("the command line, before the first frame") << false << true;
        QTest::newRow("the menu, in another game") << true << false;
    }
    void aGameWithComputersOpensPixelForPixel() {
        QFETCH(bool, by_menu);
        QFETCH(bool, before_first_frame);
        open_window(21);
        seat_and_roll(
            4, {{2, velkaran::level_easy}, {3, velkaran::level_normal}, {4, velkaran::level_hard}});
        const QImage before = shot(w_.get());
        save_shot(QStringLiteral("seats_saved"));
        const QString file = path("Seats.velkaran");
        QVERIFY(files().save_to(file));
        QVERIFY(contents(file).contains("seat 4 hard"));
        w_.reset();

        if (before_first_frame) {
            rng_ = std::make_unique<SeededRandom>(22);
            w_.open(*rng_);
            w_->show();
            w_.session().load();
            QVERIFY(w_.session().open_file(file));
            QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        } else {
            open_window(22);
        }
        if (by_menu) {
            seat_and_roll(6, {{2, velkaran::level_hard}, {5, velkaran::level_easy}});
            Dialogs dialogs;
            QString leave, question;
            dialogs.answer(QMessageBox::Discard, leave);
            dialogs.type_file_name(file, QMessageBox::Cancel, question);
            files().open();
            QCOMPARE(leave, QStringLiteral("Leave this game to open a saved one?"));
            QCOMPARE(question, QString());
        } else if (!before_first_frame) {
            QVERIFY(w_.session().open_file(file));
        }
        QCOMPARE(files().file(), file);
        hold_computers();
        QCOMPARE(state().Players, 4);
        QCOMPARE(state().Level[4], velkaran::level_hard);
        const QImage after = shot(w_.get());
        save_shot(QStringLiteral("seats_opened_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        QCOMPARE(after.size(), before.size());
        int differing = 0;
        QRect where;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    ++differing;
                    where |= QRect(x, y, 1, 1);
                }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, within %2,%3 %4x%5")
                                                .arg(differing)
                                                .arg(where.x())
                                                .arg(where.y())
                                                .arg(where.width())
                                                .arg(where.height())));
    }
};

QTEST_MAIN(TestGameFiles)
#include "test_game_files.moc"
