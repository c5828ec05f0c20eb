// The history panel: a read-only list of the record's lines that scrolls and follows the game.
#include "history_panel.h"

#include <QPlainTextEdit>
#include <QScrollBar>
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
    auto* layout = new QVBoxLayout(this);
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

void HistoryPanel::catch_up(const GameState& s) {
    const std::size_t n = s.record.lines.size();
    if (n == shown_) return;
    QString added;
    s.record.lines.for_each_from(shown_, [&](const RecordLine& line) {
        if (!added.isEmpty()) added += QLatin1Char('\n');
        added += QString::fromStdString(line_text(line, s));
    });
    shown_ = n;
    text_->appendPlainText(added);
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

} // namespace velkaran::ui
