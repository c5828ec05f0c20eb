// Placing, colouring and bordering the window's controls; the fonts and their stand-ins.
#include "controls.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "object_names.h"
#include "twips.h"

namespace velkaran::ui {

// The families a font is asked for by: the first of the wished family and its stand-ins that
// this machine has, then the stand-ins after it. Asked for a family it lacks ("Comic Sans MS"),
// Qt first has fontconfig sort a whole list of look-alikes (some 2.6 million instructions a
// family, twice for a bold and a plain wish) before it tries the stand-ins and lands on the same
// font; asked for the font it lands on, it goes straight to it. The stand-ins that follow keep
// the fallbacks for letters the font lacks in the same order as before.
static QStringList families_of(const QString& wish) {
    static QHash<QString, QStringList> known;
    if (const auto it = known.constFind(wish); it != known.constEnd()) return *it;
    const QStringList chain = QStringList{wish} + QFont::substitutes(wish);
    const QStringList installed = QFontDatabase::families();
    qsizetype first = 0;
    while (first < chain.size() && !installed.contains(chain[first], Qt::CaseInsensitive))
        ++first;
    // None installed: the wish as it is, for fontconfig to match as it can.
    return *known.insert(wish, first < chain.size() ? chain.mid(first) : QStringList{wish});
}

QFont font_of(const QString& family, double points, bool bold) {
    const QStringList families = families_of(family);
    QFont f(families.first());
    f.setFamilies(families);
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

// A switched-off face: its colour most of the way to a pale grey, so that "Roll" after the game
// no longer looks lit.
static QColor muted(const QColor& c) {
    auto toward = [](int v) { return (v + 3 * 208) / 4; };
    return QColor(toward(c.red()), toward(c.green()), toward(c.blue()));
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    // Only a button switched off itself looks it. One that is off with its panel, as the dice
    // panel is while a token walks, keeps its face: it will be pressable again in a moment.
    const bool off = !isEnabledTo(parentWidget());
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(r, off ? muted(face) : isDown() ? face.darker(125) : face);
    painter.setPen(off ? QColor(160, 160, 160) : QColor(64, 64, 64));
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
        painter.setPen(off ? QColor(150, 150, 150) : palette().color(QPalette::ButtonText));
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

QWidget* square_object(QWidget* window, int s) {
    return window->findChild<QWidget*>(indexed_name(names::square_kind(s), s));
}

static void place(QWidget* w, const QString& name, QRect r) {
    w->setObjectName(name);
    place_in_twips(w, r);
}

namespace {
constexpr char twips_property[] = "velkaran_twips";
constexpr char scale_property[] = "velkaran_scale";
constexpr char origin_property[] = "velkaran_origin";
constexpr char font_property[] = "velkaran_font_px";
} // namespace

Zoom zoom_of(const QWidget* w) {
    const QWidget* window = w->window();
    Zoom z;
    const QVariant scale = window->property(scale_property);
    if (scale.isValid()) z.scale = scale.toDouble();
    z.origin = window->property(origin_property).toPoint();
    return z;
}

void set_zoom(QWidget* window, const Zoom& zoom) {
    window->setProperty(scale_property, zoom.scale);
    window->setProperty(origin_property, zoom.origin);
}

void place_in_twips(QWidget* w, QRect twips) {
    w->setProperty(twips_property, twips);
    const Zoom z = zoom_of(w);
    QRect r = twips_rect(twips, z.scale);
    // The window's own children lie on the layout, which starts at the zoom's origin.
    if (!w->isWindow() && w->parentWidget() == w->window()) r.translate(z.origin);
    w->setGeometry(r);
}

QRect twips_of(const QWidget* w) {
    return w->property(twips_property).toRect();
}

// Every control placed in twips goes to its place at the window's scale, and every font set on
// a control grows with it: the pixel size it was first set at is kept as the font's own.
void follow_zoom(QWidget* root) {
    const double scale = zoom_of(root).scale;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (w->isWindow() && w != root->window()) continue;
        const QRect twips = twips_of(w);
        if (twips.isValid()) place_in_twips(w, twips);
        if (!w->testAttribute(Qt::WA_SetFont)) continue;
        QFont f = w->font();
        QVariant base = w->property(font_property);
        if (!base.isValid()) {
            if (f.pixelSize() <= 0) continue;
            base = f.pixelSize();
            w->setProperty(font_property, base);
        }
        const int size = scaled_size(base.toInt(), scale);
        if (f.pixelSize() != size) {
            f.setPixelSize(size);
            w->setFont(f);
        }
    }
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
