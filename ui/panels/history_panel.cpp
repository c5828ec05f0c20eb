// The history panel: a read-only list of the record's lines that scrolls and follows the game.
#include "history_panel.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "controls.h"
#include "object_names.h"
#include "twips.h"

namespace velkaran::ui {

HistoryPanel::HistoryPanel(QWidget* board) : QFrame(board) {
    setObjectName(QLatin1String(names::history));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAccessibleName(QStringLiteral("History of the game"));
    setAccessibleDescription(QStringLiteral("every line of the game's record, newest at the "
                                            "bottom; Ctrl+H or Escape closes it"));
    set_background(this, QColor(255, 255, 224));
    layout_ = new QVBoxLayout(this);
    auto* layout = layout_;
    layout->setContentsMargins(3, 3, 3, 3);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QLatin1String(names::history_text));
    text_->setReadOnly(true);
    // A caret the arrow keys move line by line: a screen reader reads the line it stands on.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFrameStyle(QFrame::NoFrame);
    text_->setFont(font_of(QStringLiteral("Arial"), 8.25, false));
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setAccessibleName(QStringLiteral("History"));
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 224));
    text_->setPalette(palette);
    layout->addWidget(text_);
    hide();
}

void HistoryPanel::follow_zoom() {
    const int margin = scaled_size(3, zoom_of(this).scale);
    layout_->setContentsMargins(margin, margin, margin, margin);
}

void HistoryPanel::catch_up(const GameState& s) {
    if (s.record.lines.size() == lines_.read()) return;
    const std::size_t from = lines_.catch_up(s);
    const auto& lines = lines_.lines();
    if (from >= lines.size()) return;
    // A line already shown that now tells more is written anew, with the lines after it.
    if (from < shown_) {
        QTextCursor cursor(text_->document()->findBlockByNumber(static_cast<int>(from)));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (from > 0) cursor.deletePreviousChar();
    }
    QString added;
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (!added.isEmpty()) added += QLatin1Char('\n');
        added += lines[i].text;
    }
    shown_ = lines.size();
    text_->appendPlainText(added);
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

} // namespace velkaran::ui
