// What the window's objects are to a screen reader where Qt's own answer misleads it: Qt's
// accessibility factory for the game's pictures, panels and announcers.
#include "accessible_objects.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>

#include "controls.h"
#include "object_names.h"

namespace velkaran::ui {

namespace {

// A picture that takes the keyboard's focus (a seat's picture in the setup) is a button to a
// reader, and a reader's press is its click: the same signal, the same gate.
class PressablePicture final : public QAccessibleWidget {
  public:
    explicit PressablePicture(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) emit static_cast<ClickLabel*>(widget())->pressed();
    }
};

// The objects that carry the announcements: a reader speaks a notification when it is shown.
const QLatin1String announcer_name(names::announcer);

// What the window's widgets are to a reader where Qt's own answer misleads it:
// - a picture that takes the keyboard's focus (a seat's picture) is a button;
// - a panel (a plain frame) groups its controls: Qt calls it a border, which reaches a reader as
//   a window's frame, and a reader drops the focus of every control in a frame that is not the
//   active window;
// - an announcer is a notification.
QAccessibleInterface* game_objects(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (class_name == QLatin1String(ClickLabel::staticMetaObject.className()))
        return w->focusPolicy() & Qt::TabFocus ? new PressablePicture(w) : nullptr;
    if (class_name == QLatin1String(QFrame::staticMetaObject.className()) && !w->isWindow())
        return new QAccessibleWidget(w, QAccessible::Grouping);
    if (class_name == QLatin1String(QLabel::staticMetaObject.className()) &&
        object->objectName() == announcer_name)
        return new QAccessibleWidget(w, QAccessible::Notification);
    return nullptr;
}

} // namespace

void install_accessible_objects() {
    static const bool installed = [] {
        QAccessible::installFactory(game_objects);
        return true;
    }();
    (void)installed;
}

} // namespace velkaran::ui
