// Saving and opening games: the dialogs, the file itself through QSaveFile, and what the players
// are told.
#include "game_files.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

#include "controls.h"
#include "object_names.h"
#include "twips.h"

namespace velkaran::ui {

namespace {

const QString suffix = QStringLiteral(".velkaran");
const QString filter = QStringLiteral("Velkaran games (*.velkaran)");

} // namespace

GameFiles::GameFiles(QWidget& window, QWidget* board, const Game& game, Random& rng, TakeUp take_up,
                     Say say)
    : QObject(&window), window_(window), game_(game), rng_(rng), take_up_(std::move(take_up)),
      say_(std::move(say)) {
    // On the inner board's white beside the pace button, under the dice panel's row, where nothing
    // of the layout lies and the offer panel never comes; the setup panel and the history, when
    // shown, cover it as they cover the board.
    control_ = make_button(board, QLatin1String(names::game_file), tw(5955, 3855, 2115, 390),
                           QStringLiteral("Game file"));
    set_background(control_, light_grey);
    // Out of the keyboard's round: the keys Ctrl+S, Ctrl+Shift+S and Ctrl+O do what its menu does,
    // and a Roll switched off for a walk must not hand its focus here, where Space would open
    // the menu in the middle of play.
    control_->setFocusPolicy(Qt::NoFocus);
    control_->setFont(font_of(QStringLiteral("Arial"), 8.25, true));
    control_->setAccessibleName(QStringLiteral("Game file: save or open a game"));
    control_->setToolTip(
        QStringLiteral("Save the game (Ctrl+S), save it as another file (Ctrl+Shift+S), or open "
                       "a saved game (Ctrl+O)"));
    auto* menu = new QMenu(control_);
    menu->setObjectName(QStringLiteral("Game_file_menu"));
    // The keys are the window's own shortcuts; the menu only shows them.
    menu->addAction(QStringLiteral("&Save\tCtrl+S"), this, [this] { save(); });
    menu->addAction(QStringLiteral("Save &as...\tCtrl+Shift+S"), this, [this] { save_as(); });
    menu->addAction(QStringLiteral("&Open...\tCtrl+O"), this, [this] { open(); });
    control_->setMenu(menu);
}

void GameFiles::seeded() {
    if (auto place = rng_.place()) log_.seeded(*place);
}

void GameFiles::took(const Event& e) {
    log_.took(e, rng_);
}

QString GameFiles::start_folder() const {
    if (!file_.isEmpty()) return QFileInfo(file_).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void GameFiles::refuse(const QString& title, const QString& text) {
    last_error_ = text;
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, &window_);
    box.exec();
}

bool GameFiles::save() {
    if (file_.isEmpty()) return save_as();
    return save_to(file_);
}

bool GameFiles::save_as() {
    QString start = start_folder();
    if (file_.isEmpty())
        start += QStringLiteral("/Velkaran") + suffix;
    else
        start = file_;
    QFileDialog dialog(&window_, QStringLiteral("Save the game"), start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the suffix to a name typed without one before it looks for the file, so
    // that "Friday" where Friday.velkaran lies asks before writing over it; a name typed with
    // another suffix is kept as typed. Qt's own dialog: with a desktop's own, Qt adds the suffix
    // once the dialog has closed, after its question was asked about another file.
    dialog.setDefaultSuffix(suffix.mid(1));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return false;
    return save_to(chosen.first());
}

bool GameFiles::save_to(const QString& path) {
    if (!rng_.place()) {
        // Only a test's scripted generator has no place: such a game cannot be replayed.
        refuse(QStringLiteral("Save the game"),
               QStringLiteral("This game cannot be saved: its dice have no seed."));
        return false;
    }
    const std::string text = write_saved_game(log_, game_.state());
    const QString name = QFileInfo(path).fileName();
    // Written beside the file and put in its place only when whole: a failed save leaves a good
    // file as it was.
    QSaveFile out(path);
    bool ok = out.open(QIODevice::WriteOnly);
    ok = ok && out.write(text.data(), static_cast<qint64>(text.size())) ==
                   static_cast<qint64>(text.size());
    ok = ok && out.commit();
    if (!ok) {
        refuse(QStringLiteral("Save the game"),
               QStringLiteral("The game could not be saved in %1: %2. The game goes on.")
                   .arg(name, out.errorString()));
        return false;
    }
    file_ = path;
    last_error_.clear();
    say_(QStringLiteral(" The game is saved in %1.").arg(name));
    return true;
}

bool GameFiles::may_leave(const QString& question, const QString& leave_word) {
    QMessageBox box(QMessageBox::Question, window_.windowTitle(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
    // Alt and the underlined letter answer too.
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box.button(QMessageBox::Discard)->setText(leave_word);
    box.setDefaultButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void GameFiles::open() {
    const bool in_progress = game_.state().Game_on == 1 && !game_.standing_still();
    if (in_progress && !may_leave(QStringLiteral("Leave this game to open a saved one?"),
                                  QStringLiteral("&Leave without saving")))
        return;
    const QString path =
        QFileDialog::getOpenFileName(&window_, QStringLiteral("Open a saved game"), start_folder(),
                                     filter + QStringLiteral(";;All files (*)"));
    if (!path.isEmpty()) open_file(path);
}

bool GameFiles::open_file(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    auto cannot = [&](int line, const QString& reason) {
        const QString where = line > 0 ? QStringLiteral(" (line %1)").arg(line) : QString();
        refuse(QStringLiteral("Open a saved game"),
               QStringLiteral("%1 cannot be opened%2: %3.").arg(name, where, reason));
        return false;
    };
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return cannot(0, in.errorString());
    // Too large is refused before a byte is read.
    if (static_cast<quint64>(in.size()) > saved_game_max_bytes)
        return cannot(0, QStringLiteral("larger than 64 MiB"));
    const QByteArray bytes = in.read(static_cast<qint64>(saved_game_max_bytes) + 1);
    if (in.error() != QFileDevice::NoError) return cannot(0, in.errorString());
    // The game in progress is not touched until the whole file has been replayed beside it.
    LatestView shown;
    OpenedGame opened(shown);
    if (const auto error = opened.open(std::string_view(bytes.constData(), bytes.size())))
        return cannot(error->line, QString::fromStdString(error->reason));
    log_ = opened.log();
    file_ = path;
    last_error_.clear();
    take_up_(opened, shown, QString::fromStdString(log_.pace));
    return true;
}

} // namespace velkaran::ui
