// Putting a game aside in a file and taking it up again: the log of what the game took, the file
// dialogs, the close question's Save, and the words that say how it went.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "game.h"
#include "latest_view.h"
#include "random.h"
#include "saved_game.h"

class QPushButton;
class QWidget;

namespace velkaran::ui {

// Nothing is read or written unless a player asks: Ctrl+S saves (the first time through the file
// dialog, then to the same file), Ctrl+Shift+S saves as, Ctrl+O opens; the small "Game file"
// button on the board offers the same in a menu.
class GameFiles final : public QObject {
    Q_OBJECT
  public:
    // `take_up`: the window takes up an opened game, shown from what its view was last told, and
    // its computers' pace. `say`: a line for the message bar, heard by a screen reader.
    using TakeUp = std::function<void(OpenedGame&, const LatestView&, const QString& pace)>;
    using Say = std::function<void(const QString&)>;
    GameFiles(QWidget& window, QWidget* board, const Game& game, Random& rng, TakeUp take_up,
              Say say);

    // What the game took, as the window reports it: a board reset (the load, a new game), and
    // every event the game took.
    void seeded();
    void took(const Event& e);
    void set_pace(const QString& word) { log_.pace = word.toStdString(); }

    // Ctrl+S: to the game's file, or through the dialog when it has none yet. Ctrl+Shift+S:
    // always through the dialog. False when nothing was saved.
    bool save();
    bool save_as();
    // Ctrl+O: asks first when a game is in progress, then the dialog.
    void open();
    // The same without a dialog: the command line's file, and the tests.
    bool save_to(const QString& path);
    bool open_file(const QString& path);

    // Before the game in progress ends (the window closes, another game is opened): Save, leave
    // without saving, or Cancel. True when the caller may go on.
    bool may_leave(const QString& question, const QString& leave_word);

    QString file() const { return file_; }
    // Why the last save or open failed, as the player was told; empty after a success.
    QString last_error() const { return last_error_; }
    QPushButton* control() const { return control_; }
    const GameLog& log() const { return log_; }

  private:
    void refuse(const QString& title, const QString& text);
    QString start_folder() const;

    QWidget& window_;
    const Game& game_;
    Random& rng_;
    TakeUp take_up_;
    Say say_;
    GameLog log_;
    QString file_;
    QString last_error_;
    QPushButton* control_ = nullptr;
};

} // namespace velkaran::ui
