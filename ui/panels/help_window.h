// "How to play": the guide to the game, with the game's own pictures, in a window of its own (F1).
#pragma once

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

class QDialogButtonBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QWidget;

namespace velkaran::ui {

// The guide's sections beside their contents, each section's pictures drawn at the guide's
// zoom for the screen it is on. It does not stop the game: the board stays in reach while the
// guide is open. A screen reader reads the sections as the caret moves through them, and the
// contents' links by Tab; every picture has its words beside it.
class HelpWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent);

    // Shows the guide at the section named by `anchor` (guide::sections()), the caret at its
    // title and the focus on the text.
    void open_at(const QString& anchor);
    // The section the caret is in.
    QString current_section() const;
    // The window's zoom, which the guide follows; its own keys step from there. A new game
    // starts from the window's zoom again.
    void follow_zoom(double window_zoom);
    double zoom() const { return zoom_; }
    // One step of the guide's own zoom keys: +1 larger, -1 smaller, 0 the window's zoom.
    void zoom_by(int step);

    QTextBrowser* text() const { return text_; }
    // The contents: a link (a flat button) for each section, named "Pomoc_sadrzaj_" + anchor.
    QFrame* contents() const { return contents_; }
    QLineEdit* find_field() const { return find_; }
    // Finds the next place of the find field's words after the caret, from the top again after
    // the last; false, and "Not found" beside the field, when there is none.
    bool find_next();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void build_pages();
    void go_to(const QString& anchor);
    void step_section(int step);
    void show_find();

    QFrame* contents_ = nullptr;
    QLabel* contents_title_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QWidget* find_bar_ = nullptr;
    QLineEdit* find_ = nullptr;
    QLabel* find_status_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    double window_zoom_ = 1.0;
    double zoom_ = 1.0;
    double built_zoom_ = 0.0;
    qreal built_dpr_ = 0.0;
    // Each section's anchor and where its title begins in the text.
    std::vector<std::pair<QString, int>> starts_;
};

} // namespace velkaran::ui
