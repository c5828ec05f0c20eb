// Placing, colouring and bordering the window's controls; the fonts and their stand-ins.
#include "controls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "twips.h"

namespace velkaran::ui {

QFont font_of(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPixelSize(static_cast<int>(points * 96.0 / 72.0 + 0.5));
    f.setBold(bold);
    // The name is a wish; fontconfig and the substitutes below pick what this machine has.
    f.setStyleHint(family.startsWith(QLatin1String("Comic")) ? QFont::Cursive : QFont::SansSerif);
    return f;
}

void install_font_substitutes() {
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Relief"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit pressed();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    const QPixmap pm = pixmap();
    if (pm.isNull() || isEnabled()) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        drawFrame(&painter);
        const QSize size = pm.deviceIndependentSize().toSize();
        painter.drawPixmap(
            QStyle::alignedRect(layoutDirection(), alignment(), size, contentsRect()), pm);
    }
    // A picture that takes the keyboard's focus shows it as the board's ring does, yellow inside
    // the black border; only once the keyboard is in use, as on the buttons.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QPainter painter(this);
        painter.setPen(QPen(QColor(255, 255, 0), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(contentsRect()).adjusted(1, 1, -1, -1));
    }
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(r, isDown() ? face.darker(125) : face);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    // Pressed, the caption sinks by a pixel as on a raised key.
    const QRect content = isDown() ? r.translated(1, 1) : r;
    if (!icon().isNull()) {
        const QPixmap pm = icon().pixmap(iconSize(), devicePixelRatioF(),
                                         isEnabled() ? QIcon::Normal : QIcon::Disabled);
        const QSize size = pm.deviceIndependentSize().toSize();
        painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, content),
                           pm);
    }
    if (!text().isEmpty()) {
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.setFont(font());
        painter.drawText(content, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
    // The focus shows only once the keyboard is in use, so a player with the mouse sees the faces
    // as they always were.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QPen dots(Qt::black, 1, Qt::DotLine);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

QString object_name(Control c) {
    return QLatin1String(control_name(c));
}

QString object_name(Control c, int index) {
    return indexed_name(control_name(c), index);
}

QString indexed_name(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

static void place(QWidget* w, const QString& name, QRect r) {
    w->setObjectName(name);
    w->setGeometry(twips_rect(r.x(), r.y(), r.width(), r.height()));
}

static void thin_border(QFrame* f) {
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setLineWidth(1);
}

void set_background(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void keep_look_when_disabled(QWidget* w) {
    QPalette p = w->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        p.setColor(QPalette::Disabled, r, p.color(QPalette::Active, r));
    }
    w->setPalette(p);
}

QFrame* make_panel(QWidget* parent, const QString& name, QRect twips, const QColor& background) {
    auto* f = new QFrame(parent);
    place(f, name, twips);
    set_background(f, background);
    return f;
}

QLabel* make_label(QWidget* parent, const QString& name, QRect twips, const QString& caption,
                   bool border) {
    auto* l = new QLabel(parent);
    place(l, name, twips);
    // Captions are the players' own words too: "<b>Ann" must show as typed.
    l->setTextFormat(Qt::PlainText);
    l->setText(caption);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (border) thin_border(l);
    return l;
}

ClickLabel* make_image(QWidget* parent, const QString& name, QRect twips, bool border) {
    auto* l = new ClickLabel(parent);
    place(l, name, twips);
    l->setAlignment(Qt::AlignCenter);
    if (border) thin_border(l);
    return l;
}

QPushButton* make_button(QWidget* parent, const QString& name, QRect twips,
                         const QString& caption) {
    auto* b = new FlatButton(caption, parent);
    place(b, name, twips);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QRadioButton* make_option(QWidget* parent, const QString& name, QRect twips,
                          const QString& caption) {
    auto* o = new QRadioButton(caption, parent);
    place(o, name, twips);
    o->setFocusPolicy(Qt::TabFocus);
    return o;
}

QLineEdit* make_field(QWidget* parent, const QString& name, QRect twips, int max_length) {
    auto* e = new QLineEdit(parent);
    place(e, name, twips);
    e->setMaxLength(max_length);
    e->setTextMargins(0, 0, 0, 0);
    return e;
}

QGroupBox* make_frame(QWidget* parent, const QString& name, QRect twips, const QString& caption) {
    auto* g = new QGroupBox(caption, parent);
    place(g, name, twips);
    return g;
}

QFrame* make_shape(QWidget* parent, const QString& name, QRect twips) {
    auto* f = new QFrame(parent);
    place(f, name, twips);
    thin_border(f);
    QPalette p = f->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    f->setPalette(p);
    // A rectangle drawn around options must never take their clicks.
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    return f;
}

} // namespace velkaran::ui
