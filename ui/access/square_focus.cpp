// The ring the keyboard moves over the board's contract squares, and its keys.
#include "square_focus.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include "board.h"
#include "board_edges.h"
#include "controls.h"
#include "game_words.h"
#include "object_names.h"

namespace velkaran::ui {

int contract_square_after(int s, int n) {
    const int dir = n < 0 ? -1 : 1;
    for (int k = 0; k < (n < 0 ? -n : n); ++k) {
        do
            s = square_after(s, dir);
        while (!has_contract(s));
    }
    return s;
}

namespace {

// The first contract square after the start, and the last before it: where Home and End go.
int first_square() {
    return contract_square_after(start_square, 1);
}
int last_square() {
    return contract_square_after(start_square, -1);
}

} // namespace

SquareFocus::SquareFocus(QWidget* window) : QWidget(window) {
    setObjectName(QLatin1String(names::square_focus));
    // Only a ring: the squares under it keep every click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    set_square(first_square());
}

void SquareFocus::set_square(int s) {
    if (!has_contract(s)) s = contract_square_after(s, 1);
    const bool moved = s != square_;
    square_ = s;
    QWidget* target = square_object(parentWidget(), s);
    if (target) setGeometry(target->geometry());
    raise();
    say();
    // A reader follows the focus: the ring moving with the focus is the square under it taking
    // the focus, a new object with its own words (the ring's own name changing would be the
    // same object and, to a reader, old news).
    if (moved && hasFocus() && target) {
        QAccessibleEvent focus(target, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    update();
}

void SquareFocus::follow() {
    if (QWidget* target = square_object(parentWidget(), square_)) setGeometry(target->geometry());
}

void SquareFocus::say() {
    const QString words = words_ ? words_(square_) : square_title(square_);
    if (accessibleName() != words) setAccessibleName(words);
}

// Along each side the arrows go the way they point: right along the top row, down the right
// column, left along the bottom row, up the left column is clockwise.
int SquareFocus::step(int key) const {
    const int s = square_;
    int forward = 0;
    int backward = 0;
    switch (edge_of(s)) {
    case Edge::Top:
        forward = Qt::Key_Right, backward = Qt::Key_Left;
        break;
    case Edge::Right:
        forward = Qt::Key_Down, backward = Qt::Key_Up;
        break;
    case Edge::Bottom:
        forward = Qt::Key_Left, backward = Qt::Key_Right;
        break;
    case Edge::Left:
        forward = Qt::Key_Up, backward = Qt::Key_Down;
        break;
    }
    if (key == forward) return contract_square_after(s, 1);
    if (key == backward) return contract_square_after(s, -1);
    // Across a side there is nowhere to go but round: a reader need not know which side it is on.
    if (key == Qt::Key_Right || key == Qt::Key_Down) return contract_square_after(s, 1);
    return contract_square_after(s, -1);
}

bool SquareFocus::type(const QString& text) {
    if (text.size() != 1 || !text.at(0).isLetter()) return false;
    if (!last_typed_.isValid() || last_typed_.elapsed() > 1000) typed_.clear();
    last_typed_.start();
    typed_ += text;
    // A letter typed again steps through the squares that start with it.
    const bool repeated = typed_.size() > 1 && typed_.count(typed_.at(0)) == typed_.size();
    const QString wanted = repeated ? typed_.left(1) : typed_;
    const int first =
        (typed_.size() == 1 || repeated) ? contract_square_after(square_, 1) : square_;
    int s = first;
    do {
        if (square_title(s).startsWith(wanted, Qt::CaseInsensitive)) {
            set_square(s);
            return true;
        }
        s = contract_square_after(s, 1);
    } while (s != first);
    return true;
}

void SquareFocus::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        set_square(step(event->key()));
        return;
    case Qt::Key_Home:
        set_square(first_square());
        return;
    case Qt::Key_End:
        set_square(last_square());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit chosen(square_);
        return;
    default:
        break;
    }
    if (!type(event->text())) event->ignore();
}

void SquareFocus::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    raise();
    say();
    update();
}

void SquareFocus::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void SquareFocus::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    // Whole pixels, no smoothing: black, yellow, black, seen on grey, on flags and on white.
    QPainter painter(this);
    const QRect r = rect();
    painter.setPen(Qt::NoPen);
    const QColor rings[] = {Qt::black, QColor(255, 255, 0), QColor(255, 255, 0), Qt::black};
    for (int i = 0; i < 4; ++i) {
        const QRect ring = r.adjusted(i, i, -i, -i);
        painter.setBrush(rings[i]);
        painter.drawRect(ring.x(), ring.y(), ring.width(), 1);
        painter.drawRect(ring.x(), ring.bottom(), ring.width(), 1);
        painter.drawRect(ring.x(), ring.y(), 1, ring.height());
        painter.drawRect(ring.right(), ring.y(), 1, ring.height());
    }
}

} // namespace velkaran::ui
