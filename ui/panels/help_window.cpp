// "How to play": the sections of guide_words.cpp in Qt's rich text browser, the pictures of
// guide_pictures.cpp as the document's resources, the contents as a column of links, and a find
// bar.
#include "help_window.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "guide_pictures.h"
#include "guide_words.h"
#include "object_names.h"
#include "zoom_steps.h"

namespace velkaran::ui {

namespace {

constexpr int text_pixels = 15; // the guide's words at zoom 1
constexpr double zoom_steps[] = {0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

QUrl figure_url(guide::Figure f) {
    return QUrl(QStringLiteral("guide-figure:%1").arg(static_cast<int>(f)));
}

// Rich text folds a run of spaces into one; a quoted caption with a run of them ("Exit from
// the  jail") keeps its spaces as the control shows them.
QString keep_spaces(QString html) {
    static const QRegularExpression quoted(QStringLiteral("\"([^\"<>]*  [^\"<>]*)\""));
    return html.replace(quoted, QStringLiteral("\"<span style=\"white-space: pre\">\\1</span>\""));
}

// A section's words with each "{figure:N}" replaced by its picture and, under it, its caption.
QString with_figures(QString body, const guide::Pictures& pictures) {
    for (const auto& [f, image] : pictures.images) {
        const QString mark = QStringLiteral("{figure:%1}").arg(static_cast<int>(f));
        if (!body.contains(mark)) continue;
        const QString caption = guide::caption(f, pictures.named_price);
        const QSizeF size = image.isNull() ? QSizeF() : image.size() / image.devicePixelRatio();
        const QString picture =
            image.isNull()
                ? QString()
                : QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
                      .arg(figure_url(f).toString())
                      .arg(qRound(size.width()))
                      .arg(qRound(size.height()))
                      .arg(caption.toHtmlEscaped());
        body.replace(mark, QStringLiteral("<p class=\"figure\">%1</p><p class=\"caption\">%2</p>")
                               .arg(picture, caption.toHtmlEscaped()));
    }
    return body;
}

QString style_sheet() {
    return QStringLiteral("h1 { color: #1f3a68; } h2 { color: #1f3a68; margin-top: 18px; }"
                          "p.figure { margin-top: 10px; margin-bottom: 2px; }"
                          "p.caption { color: #404040; font-style: italic; margin-bottom: 12px; }"
                          "table.keys { border-color: #a0a0a0; border-style: solid; }"
                          "table.keys th { background-color: #dde4f0; text-align: left; }"
                          "table.keys td { border-color: #c8c8c8; }"
                          "a { color: #1f3a68; }");
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QLatin1String(names::help));
    setWindowTitle(guide::window_title());
    setModal(false);
    auto* column = new QVBoxLayout(this);

    find_bar_ = new QWidget(this);
    auto* find_row = new QHBoxLayout(find_bar_);
    find_row->setContentsMargins(0, 0, 0, 0);
    auto* find_label = new QLabel(guide::find_label(), find_bar_);
    find_ = new QLineEdit(find_bar_);
    find_->setObjectName(QStringLiteral("Pomoc_trazi"));
    find_->setAccessibleName(guide::find_name());
    find_label->setBuddy(find_);
    find_status_ = new QLabel(find_bar_);
    find_row->addWidget(find_label);
    find_row->addWidget(find_, 1);
    find_row->addWidget(find_status_);
    find_bar_->hide();
    find_->installEventFilter(this);
    connect(find_, &QLineEdit::textEdited, this, [this] {
        // Each letter looks again from where the last place found begins, so that the words
        // typed so far stay found as the next letter narrows them.
        QTextCursor at = text_->textCursor();
        at.setPosition(std::min(at.selectionStart(), at.selectionEnd()));
        text_->setTextCursor(at);
        find_next();
    });
    column->addWidget(find_bar_);

    auto* pages = new QHBoxLayout;
    // The contents: a link to each section, one Tab stop each, read by its title.
    contents_ = new QFrame(this);
    contents_->setObjectName(QStringLiteral("Pomoc_sadrzaj"));
    contents_->setAccessibleName(guide::contents_title());
    contents_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    contents_->setAutoFillBackground(true);
    QPalette paper = contents_->palette();
    paper.setColor(QPalette::Window, Qt::white);
    contents_->setPalette(paper);
    auto* links = new QVBoxLayout(contents_);
    contents_title_ = new QLabel(guide::contents_title(), contents_);
    links->addWidget(contents_title_);
    for (const guide::Section& section : guide::sections()) {
        auto* link = new QPushButton(section.title, contents_);
        link->setObjectName(QStringLiteral("Pomoc_sadrzaj_") + section.anchor);
        link->setFlat(true);
        link->setCursor(Qt::PointingHandCursor);
        // Enter follows the link under the focus, as Space does.
        link->setAutoDefault(true);
        link->setStyleSheet(QStringLiteral(
            "QPushButton { border: none; color: #1f3a68; text-decoration: underline; "
            "text-align: left; padding: 2px 4px; }"
            "QPushButton:focus { background-color: #dde4f0; }"));
        const QString anchor = section.anchor;
        connect(link, &QPushButton::clicked, this, [this, anchor] { go_to(anchor); });
        links->addWidget(link);
    }
    links->addStretch(1);
    pages->addWidget(contents_);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QLatin1String(names::help_text));
    text_->setAccessibleName(guide::window_title());
    text_->setOpenLinks(false);
    // Tab leaves the text for the next control, as everywhere else in the game.
    text_->setTabChangesFocus(true);
    // A reader (or a player) moves through the lines with the keys as in any text.
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse |
                                   Qt::LinksAccessibleByMouse);
    pages->addWidget(text_, 1);
    column->addLayout(pages, 1);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Enter belongs to the find bar and the links; only a click or Escape closes the guide.
    buttons_->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::close);
    column->addWidget(buttons_);

    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence::Find, [this] { show_find(); }},
        {QKeySequence::FindNext, [this] { find_next(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { step_section(1); }},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { step_section(-1); }},
        {QKeySequence::ZoomIn, [this] { zoom_by(1); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoom_by(1); }},
        {QKeySequence::ZoomOut, [this] { zoom_by(-1); }},
        {QKeySequence(Qt::CTRL | Qt::Key_0), [this] { zoom_by(0); }},
    };
    for (const auto& [sequence, act] : keys) {
        auto* shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, act);
    }
}

void HelpWindow::build_pages() {
    const qreal dpr = devicePixelRatioF();
    if (built_zoom_ == zoom_ && built_dpr_ == dpr) return;
    const QString was = starts_.empty() ? QString() : current_section();
    built_zoom_ = zoom_;
    built_dpr_ = dpr;

    QFont font = text_->font();
    font.setPixelSize(qRound(text_pixels * zoom_));
    text_->setFont(font);
    contents_->setFont(font);
    // A link's style sheet keeps it from taking its parent's font: each is given it.
    for (QPushButton* link : contents_->findChildren<QPushButton*>())
        link->setFont(font);
    // The find bar and the Close button grow with the words.
    for (QWidget* w : {find_bar_, static_cast<QWidget*>(buttons_)}) {
        w->setFont(font);
        for (QWidget* child : w->findChildren<QWidget*>())
            child->setFont(font);
    }
    QFont title = font;
    title.setBold(true);
    title.setPixelSize(qRound(text_pixels * 1.3 * zoom_));
    contents_title_->setFont(title);
    text_->document()->setDefaultFont(font);

    const guide::Pictures pictures = guide::pictures(zoom_, dpr);
    QTextDocument* doc = text_->document();
    for (const auto& [f, image] : pictures.images)
        if (!image.isNull()) doc->addResource(QTextDocument::ImageResource, figure_url(f), image);
    doc->setDefaultStyleSheet(style_sheet());

    QString page = QStringLiteral("<h1>%1</h1>").arg(guide::window_title());
    for (const guide::Section& s : guide::sections()) {
        page += QStringLiteral("<h2><a name=\"%1\"></a>%2</h2>").arg(s.anchor, s.title) +
                with_figures(keep_spaces(s.body), pictures);
    }
    text_->setHtml(page);
    // As wide as its longest title asks at this size: no title is cut.
    contents_->layout()->invalidate();
    contents_->setFixedWidth(contents_->sizeHint().width());

    starts_.clear();
    for (const guide::Section& s : guide::sections())
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            if (b.blockFormat().headingLevel() == 2 && b.text() == s.title) {
                starts_.emplace_back(s.anchor, b.position());
                break;
            }
    // As large as the zoom asks, but within the screen: the words wrap to the width there is.
    QSize size(qRound(820 * zoom_), qRound(640 * zoom_));
    if (const QScreen* on = screen()) {
        const QSize frame = frameGeometry().size() - geometry().size();
        size = size.boundedTo(on->availableGeometry().size() - frame);
    }
    resize(size);
    if (!was.isEmpty()) go_to(was);
}

void HelpWindow::open_at(const QString& anchor) {
    build_pages();
    show();
    raise();
    activateWindow();
    go_to(anchor);
}

void HelpWindow::go_to(const QString& anchor) {
    const auto at = std::find_if(starts_.begin(), starts_.end(),
                                 [&](const auto& s) { return s.first == anchor; });
    if (at == starts_.end()) return;
    QTextCursor cursor(text_->document());
    cursor.setPosition(at->second);
    text_->setTextCursor(cursor);
    text_->scrollToAnchor(anchor);
    text_->setFocus(Qt::OtherFocusReason);
}

QString HelpWindow::current_section() const {
    const int caret = text_->textCursor().position();
    QString found = starts_.empty() ? QString() : starts_.front().first;
    for (const auto& [anchor, start] : starts_)
        if (start <= caret) found = anchor;
    return found;
}

void HelpWindow::step_section(int step) {
    const QString now = current_section();
    for (std::size_t i = 0; i < starts_.size(); ++i)
        if (starts_[i].first == now) {
            const auto next = static_cast<std::ptrdiff_t>(i) + step;
            if (next >= 0 && next < static_cast<std::ptrdiff_t>(starts_.size()))
                go_to(starts_[static_cast<std::size_t>(next)].first);
            return;
        }
}

void HelpWindow::follow_zoom(double window_zoom) {
    window_zoom_ = std::clamp(window_zoom, zoom_steps[0], zoom_steps[std::size(zoom_steps) - 1]);
    zoom_ = window_zoom_;
    if (isVisible()) build_pages();
}

void HelpWindow::zoom_by(int step) {
    zoom_ = zoom_step(zoom_steps, zoom_, step, window_zoom_);
    build_pages();
}

void HelpWindow::show_find() {
    find_bar_->show();
    find_->setFocus(Qt::ShortcutFocusReason);
    find_->selectAll();
}

bool HelpWindow::find_next() {
    const QString words = find_->text();
    find_status_->clear();
    if (words.isEmpty()) return false;
    bool found = text_->find(words);
    if (!found) {
        QTextCursor top(text_->document());
        text_->setTextCursor(top);
        found = text_->find(words);
    }
    find_status_->setText(found ? QString() : guide::not_found());
    return found;
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // In the find bar Enter finds the next place (and follows no link), and Escape closes the
    // bar, the caret staying on what was found.
    if (watched == find_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            find_next();
            return true;
        }
        if (key == Qt::Key_Escape) {
            find_bar_->hide();
            text_->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void HelpWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Moved to a screen of another pixel density, the pictures are drawn afresh for it.
    if (event->type() == QEvent::DevicePixelRatioChange && isVisible()) build_pages();
#endif
}

} // namespace velkaran::ui
