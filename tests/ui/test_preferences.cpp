// A player's settings between runs: where QSettings keeps them, what a player chose read back by a
// window started again, nothing written before a change nor for a pace an opened game brought, and
// a settings file edited into nonsense, huge, or no file at all, each refused quietly.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <sys/stat.h>

#include "game_files.h"
#include "pace.h"
#include "preferences.h"
#include "window_harness.h"

using velkaran::ui::Pace;
using velkaran::ui::Preferences;

namespace {

// Every file and folder under `folder`, by its path there.
QStringList everything_in(const QString& folder) {
    QStringList all;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all << QDir(folder).relativeFilePath(it.next());
    return all;
}

void write_file(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// What stands where a settings file should be, made by the test.
enum class Thing { folder, huge_file, pipe, endless_device, just_too_large };

// Good settings at the head of each, so that what would have been read shows if it were.
const QByteArray good_settings =
    "[General]\npace=fast\nshapes=true\n[window]\nwidth=900\nheight=800\n";

void make(Thing thing, const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    switch (thing) {
    case Thing::folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Thing::huge_file: {
        // 200 MB: sparse, so the disk and the clock pay nothing for it.
        write_file(path, good_settings);
        QFile f(path);
        QVERIFY(f.resize(200LL * 1024 * 1024));
        break;
    }
    case Thing::pipe:
        // Read, it would wait for a writer for ever.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Thing::endless_device:
        // Read, it would never end.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Thing::just_too_large:
        write_file(path, good_settings + QByteArray(Preferences::largest_file, ';'));
        break;
    }
}

// What a thing is, to see that it was left alone: its kind, size and last change.
QString described(const QString& path) {
    const QFileInfo info(path);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(info.isDir())
        .arg(info.isFile())
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch());
}

} // namespace

class TestPreferences : public QObject, public WindowHarness {
    Q_OBJECT

    QTemporaryDir folder_;

    QString settings_file() const { return Preferences::default_file(); }
    // The settings file's value for `key` as QSettings reads it; none without a file.
    std::optional<QString> written(const QString& key) const {
        if (!QFileInfo::exists(settings_file())) return std::nullopt;
        return QSettings(settings_file(), QSettings::IniFormat).value(key).toString();
    }
    Pace::Speed pace() const { return w_.session().pace().speed(); }
    // Two players, seat 2 the computer's: the pace shows, and its key goes round. The computer
    // waits for the test.
    void start_game_with_a_computer() {
        click(at("Odabir", 2));
        click(at("Slicica", 2));
        click(QStringLiteral("Pocetak"));
        w_.session().computer_seats().set_pace_ms(24 * 3600 * 1000);
        QVERIFY(w_.session().pace().control()->isVisible());
    }
    void press_pace_key() { QTest::keyClick(w_.get(), Qt::Key_P, Qt::ControlModifier); }
    // The program started again on the same settings: a new window, shown and loaded, on the
    // scripted dice or on seeded ones (a game saved or opened needs a seed).
    void restart_window(velkaran::Random* rng = nullptr) {
        rng_ = ScriptedRandom();
        w_.restart(rng ? *rng : rng_);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_.session().load();
    }
    void open_seeded_window() {
        seeded_ = velkaran::SeededRandom(7);
        w_.open(seeded_);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_.session().load();
    }
    velkaran::SeededRandom seeded_{7};

  private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        // The names main gives the application, which name the settings file.
        QCoreApplication::setOrganizationName(QStringLiteral("Velkaran"));
        QCoreApplication::setApplicationName(QStringLiteral("Velkaran"));
    }
    void cleanup() { w_.reset(); }

    // Where QSettings itself keeps an organisation's application's settings: the store looks at
    // that file before QSettings reads it, so the two must name the same one.
    void the_file_is_where_qsettings_keeps_the_games_settings() {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY2(!config.isEmpty(), "the test's environment names its own settings folder");
        QCOMPARE(Preferences::default_file(), config + QStringLiteral("/Velkaran/Velkaran.conf"));
        QCOMPARE(Preferences::default_file(),
                 QSettings(QSettings::NativeFormat, QSettings::UserScope,
                           QStringLiteral("Velkaran"), QStringLiteral("Velkaran"))
                     .fileName());
    }

    void what_is_remembered_is_read_back_and_nothing_before() {
        const QString file = folder_.filePath(QStringLiteral("kept/Velkaran.conf"));
        {
            Preferences p(file);
            QCOMPARE(p.found(), Preferences::Found::nothing);
            QCOMPARE(p.shapes(), false);
            QCOMPARE(p.window_size(), std::nullopt);
            QCOMPARE(p.pace(), std::nullopt);
            // Instant is no pace to keep: nothing is written for it.
            p.remember_pace(Pace::Instant);
            QVERIFY(!QFileInfo::exists(file));
            p.remember_shapes(true);
            p.remember_window_size(QSize(900, 800));
            p.remember_pace(Pace::Slow);
            QVERIFY(QFileInfo::exists(file));
        }
        Preferences again(file);
        QCOMPARE(again.found(), Preferences::Found::read);
        QCOMPARE(again.shapes(), true);
        QCOMPARE(again.window_size(), QSize(900, 800));
        QCOMPARE(again.pace(), Pace::Slow);
        // A change keeps the rest.
        again.remember_shapes(false);
        Preferences third(file);
        QCOMPARE(third.shapes(), false);
        QCOMPARE(third.window_size(), QSize(900, 800));
        QCOMPARE(third.pace(), Pace::Slow);
    }

    void a_value_edited_into_nonsense_stands_for_the_default_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("shapes");
        QTest::addColumn<QSize>("size"); // invalid: none
        QTest::addColumn<int>("pace");   // -1: none
        QTest::newRow("as the game writes it")
            << good_settings << true << QSize(900, 800) << int(Pace::Fast);
        QTest::newRow("a size of 1e9")
            << QByteArray("[window]\nwidth=1e9\nheight=1e9\n") << false << QSize() << -1;
        QTest::newRow("a size of a thousand million")
            << QByteArray("[window]\nwidth=1000000000\nheight=800\n") << false << QSize() << -1;
        QTest::newRow("wider than any screen")
            << QByteArray("[window]\nwidth=16385\nheight=800\n") << false << QSize() << -1;
        QTest::newRow("a negative width")
            << QByteArray("[window]\nwidth=-900\nheight=800\n") << false << QSize() << -1;
        QTest::newRow("smaller than the window goes")
            << QByteArray("[window]\nwidth=100\nheight=100\n") << false << QSize() << -1;
        QTest::newRow("text where a number belongs")
            << QByteArray("[window]\nwidth=wide\nheight=800\n") << false << QSize() << -1;
        QTest::newRow("a width alone")
            << QByteArray("[window]\nwidth=900\n") << false << QSize() << -1;
        QTest::newRow("a list for a number")
            << QByteArray("[window]\nwidth=900, 901\nheight=800\n") << false << QSize() << -1;
        QTest::newRow("a Qt value for a number")
            << QByteArray("[window]\nwidth=@Size(900 800)\nheight=800\n") << false << QSize() << -1;
        QTest::newRow("a pace of -3")
            << QByteArray("[General]\npace=-3\n") << false << QSize() << -1;
        QTest::newRow("a pace of instant")
            << QByteArray("[General]\npace=instant\n") << false << QSize() << -1;
        QTest::newRow("a pace unheard of")
            << QByteArray("[General]\npace=ludicrous\n") << false << QSize() << -1;
        QTest::newRow("shapes neither on nor off")
            << QByteArray("[General]\nshapes=banana\n") << false << QSize() << -1;
        QTest::newRow("an empty file") << QByteArray() << false << QSize() << -1;
        QTest::newRow("no settings file's lines")
            << QByteArray("=\n[\n]]]\n==pace=fast\n\\\n") << false << QSize() << -1;
        QByteArray noise;
        for (int i = 0; i < 4096; ++i)
            noise += static_cast<char>((i * 7919 + 13) % 256);
        QTest::newRow("noise") << noise << false << QSize() << -1;
        QTest::newRow("one value of nonsense among good ones")
            << QByteArray("[General]\npace=-3\nshapes=true\n[window]\nwidth=900\nheight=800\n")
            << true << QSize(900, 800) << -1;
    }
    void a_value_edited_into_nonsense_stands_for_the_default() {
        QFETCH(QByteArray, text);
        QFETCH(bool, shapes);
        QFETCH(QSize, size);
        QFETCH(int, pace);
        const QString file = folder_.filePath(QStringLiteral("edited/Velkaran.conf"));
        write_file(file, text);
        const Preferences p(file);
        QCOMPARE(p.found(), Preferences::Found::read);
        QCOMPARE(p.shapes(), shapes);
        QCOMPARE(p.window_size(), size.isValid() ? std::optional<QSize>(size) : std::nullopt);
        QCOMPARE(p.pace(), pace < 0 ? std::nullopt : std::optional(Pace::Speed(pace)));
    }

    // Refused by what the file system says of it, before anything is read: a read would hang on
    // the pipe and the device, and the huge file and the one just too large begin with good
    // settings that would show. Nothing is written there either.
    void what_is_no_settings_file_is_never_read_nor_written_data() {
        QTest::addColumn<Thing>("thing");
        QTest::newRow("a folder") << Thing::folder;
        QTest::newRow("a file of 200 MB") << Thing::huge_file;
        QTest::newRow("a pipe") << Thing::pipe;
        QTest::newRow("a link to an endless device") << Thing::endless_device;
        QTest::newRow("a byte past the largest settings file") << Thing::just_too_large;
    }
    void what_is_no_settings_file_is_never_read_nor_written() {
        QFETCH(Thing, thing);
        const QString file =
            folder_.filePath(QStringLiteral("%1/Velkaran.conf").arg(QTest::currentDataTag()));
        make(thing, file);
        const QString before = described(file);
        Preferences p(file);
        QCOMPARE(p.found(), Preferences::Found::refused);
        QCOMPARE(p.shapes(), false);
        QCOMPARE(p.window_size(), std::nullopt);
        QCOMPARE(p.pace(), std::nullopt);
        p.remember_shapes(true);
        p.remember_window_size(QSize(1000, 1000));
        p.remember_pace(Pace::Slow);
        QCOMPARE(described(file), before);
        QCOMPARE(everything_in(QFileInfo(file).absolutePath()),
                 QStringList{QStringLiteral("Velkaran.conf")});
        // What was chosen holds for this run all the same.
        QCOMPARE(p.pace(), Pace::Slow);
    }

    // The largest file read: good settings, and comments up to the limit.
    void a_file_of_the_largest_size_is_read() {
        const QString file = folder_.filePath(QStringLiteral("largest/Velkaran.conf"));
        QByteArray text = good_settings;
        text += QByteArray(Preferences::largest_file - text.size() - 1, ';') + '\n';
        QCOMPARE(text.size(), Preferences::largest_file);
        write_file(file, text);
        const Preferences p(file);
        QCOMPARE(p.found(), Preferences::Found::read);
        QCOMPARE(p.pace(), Pace::Fast);
    }

    // A session in which no player changes a setting writes none: the window placed and shown,
    // a game with a computer set up and a turn played.
    void a_session_with_no_change_writes_nothing() {
        open_window();
        QCOMPARE(w_->size(), MainWindow::layout_size());
        QCOMPARE(pace(), Pace::Normal);
        start_game_with_a_computer();
        roll(1, 2);
        w_.reset();
        QCOMPARE(everything_in(w_.config_folder()), QStringList());
    }

    // The size the window has when it is first on the screen is the window manager's, which may
    // fit it to a small screen: no player's choice. As main does it: shown and loaded at once,
    // and framed by the manager before it is first on the screen.
    void the_window_managers_first_placing_is_no_change() {
        w_.open(rng_);
        w_->show();
        w_.session().load();
        QVERIFY(!w_->windowHandle()->isExposed());
        w_->resize(760, 740);
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        QTest::qWait(500);
        QCOMPARE(w_->size(), QSize(760, 740));
        w_.reset();
        QCOMPARE(everything_in(w_.config_folder()), QStringList());
    }

    void the_pace_and_size_a_player_chose_survive_a_restart() {
        open_window();
        start_game_with_a_computer();
        press_pace_key();
        QCOMPARE(pace(), Pace::Fast);
        QCOMPARE(written(QStringLiteral("pace")), QStringLiteral("fast"));
        // A drag of the window's edge: only the size it ends at is kept.
        w_->resize(800, 760);
        w_->resize(900, 800);
        QTRY_COMPARE(written(QStringLiteral("window/width")), QStringLiteral("900"));
        QCOMPARE(written(QStringLiteral("window/height")), QStringLiteral("800"));

        restart_window();
        QCOMPARE(w_->size(), QSize(900, 800));
        QCOMPARE(pace(), Pace::Fast);
        start_game_with_a_computer();
        QCOMPARE(w_.session().pace().control()->text(), QStringLiteral("Computers: fast"));
        // Round from fast: instant holds only with no person left, so slow.
        press_pace_key();
        QCOMPARE(pace(), Pace::Slow);
        QCOMPARE(written(QStringLiteral("pace")), QStringLiteral("slow"));
        // The size applied as the window was made is no change of the player's.
        const QDateTime kept = QFileInfo(settings_file()).lastModified();
        QTest::qWait(500);
        QCOMPARE(QFileInfo(settings_file()).lastModified(), kept);
    }

    // The shapes key's choice is kept, in the setup as in play, and shows from the start of the
    // next run; turned off again, the next run is drawn with colours alone.
    void the_shapes_a_player_turned_on_survive_a_restart() {
        open_window();
        QVERIFY(!w_.session().shapes());
        QTest::keyClick(w_.get(), Qt::Key_F4);
        QVERIFY(w_.session().shapes());
        QCOMPARE(written(QStringLiteral("shapes")), QStringLiteral("true"));
        restart_window();
        QVERIFY(w_.session().shapes());
        QVERIFY(w_->shapes());
        start_game_with_a_computer();
        QTest::keyClick(w_.get(), Qt::Key_F4);
        QVERIFY(!w_.session().shapes());
        QCOMPARE(written(QStringLiteral("shapes")), QStringLiteral("false"));
        restart_window();
        QVERIFY(!w_.session().shapes());
    }

    void a_zoom_key_is_a_players_change() {
        open_window();
        QTest::keyClick(w_.get(), Qt::Key_Minus, Qt::ControlModifier);
        const QSize smaller = w_->size();
        QVERIFY(smaller.width() < MainWindow::layout_size().width());
        QTRY_COMPARE(written(QStringLiteral("window/width")), QString::number(smaller.width()));
        restart_window();
        QCOMPARE(w_->size(), smaller);
        QCOMPARE(w_->scale(), 0.75);
    }

    // Maximised, the window keeps the size it comes back to.
    void a_maximised_window_keeps_its_own_size() {
        open_window();
        w_->showMaximized();
        QTest::qWait(500);
        w_->showNormal();
        QTest::qWait(500);
        w_.reset();
        QCOMPARE(everything_in(w_.config_folder()), QStringList());
    }

    // A game opened from a file goes on at the pace it was saved at, which is not the player's
    // choice for every game: the settings keep the player's.
    void a_pace_from_an_opened_game_is_not_kept() {
        const QString saved = folder_.filePath(QStringLiteral("fast.velkaran"));
        open_seeded_window();
        start_game_with_a_computer();
        w_.session().pace().set(Pace::Fast, false);
        QVERIFY(w_.session().files().save_to(saved));
        w_.reset();
        QCOMPARE(everything_in(w_.config_folder()), QStringList());

        // Opened where no settings were kept: none are written.
        open_seeded_window();
        QVERIFY(w_.session().open_file(saved));
        QCOMPARE(pace(), Pace::Fast);
        w_.reset();
        QCOMPARE(everything_in(w_.config_folder()), QStringList());

        // Opened where the player keeps slow: fast for that game, slow kept for the next run.
        open_seeded_window();
        start_game_with_a_computer();
        press_pace_key(); // normal to fast
        press_pace_key(); // fast to slow
        QCOMPARE(written(QStringLiteral("pace")), QStringLiteral("slow"));
        restart_window(&seeded_);
        QCOMPARE(pace(), Pace::Slow);
        QVERIFY(w_.session().open_file(saved));
        QCOMPARE(pace(), Pace::Fast);
        QCOMPARE(w_.session().pace().control()->text(), QStringLiteral("Computers: fast"));
        QCOMPARE(written(QStringLiteral("pace")), QStringLiteral("slow"));
        restart_window();
        QCOMPARE(pace(), Pace::Slow);
    }

    // The window made over a settings file of nonsense, or over what is no settings file, opens
    // as it always did.
    // A size that may be kept but is larger than this screen opens as large as the screen allows:
    // never a window of thousands of pixels each way, and its picture in memory.
    void a_size_kept_on_a_larger_screen_fits_this_one() {
        open_window();
        write_file(settings_file(), "[window]\nwidth=16000\nheight=1000\n");
        restart_window();
        const QSize room = w_->screen()->availableGeometry().size();
        QVERIFY2(room.width() < 16000, "the test's screen is smaller than the kept size");
        QCOMPARE(w_->size(), QSize(room.width(), 1000));
        // Fitted by the game, not changed by a player: the file keeps what it said.
        QTest::qWait(500);
        QCOMPARE(written(QStringLiteral("window/width")), QStringLiteral("16000"));
    }

    void a_window_over_a_bad_settings_file_opens_as_today_data() {
        QTest::addColumn<QByteArray>("text"); // empty: a thing made in its place
        QTest::addColumn<Thing>("thing");
        QTest::newRow("a size of 1e9 and a pace of -3")
            << QByteArray("[General]\npace=-3\n[window]\nwidth=1e9\nheight=1e9\n") << Thing::folder;
        QTest::newRow("a folder") << QByteArray() << Thing::folder;
        QTest::newRow("a file of 200 MB") << QByteArray() << Thing::huge_file;
        QTest::newRow("a pipe") << QByteArray() << Thing::pipe;
    }
    void a_window_over_a_bad_settings_file_opens_as_today() {
        QFETCH(QByteArray, text);
        QFETCH(Thing, thing);
        open_window();
        if (!text.isEmpty())
            write_file(settings_file(), text);
        else
            make(thing, settings_file());
        restart_window();
        QCOMPARE(w_->size(), MainWindow::layout_size());
        QCOMPARE(pace(), Pace::Normal);
        start_game_with_a_computer();
        QCOMPARE(w_.session().pace().control()->text(), QStringLiteral("Computers: normal"));
        // A player's change goes nowhere when the file was refused, and the game plays on.
        press_pace_key();
        QCOMPARE(pace(), Pace::Fast);
        if (text.isEmpty())
            QVERIFY(!QFileInfo(settings_file()).isFile() ||
                    QFileInfo(settings_file()).size() > Preferences::largest_file);
    }
};

QTEST_MAIN(TestPreferences)
#include "test_preferences.moc"
