// The rotating announcers: each piece of news set as a notification's name, then shown.
#include "announcers.h"

#include <QAccessible>
#include <QLabel>

#include "object_names.h"

namespace velkaran::ui {

Announcers::Announcers(QWidget& window) {
    // A way to hear that announcements were missed: with it set, nothing is announced.
    announcing_ = qEnvironmentVariableIsEmpty("VELKARAN_NO_ANNOUNCEMENTS");
    for (QLabel*& label : labels_) {
        label = new QLabel(&window);
        label->setObjectName(QLatin1String(names::announcer));
        label->setGeometry(0, 0, 0, 0);
        label->show();
    }
}

void Announcers::announce(const QString& text) {
    if (!announcing_ || text.isEmpty()) return;
    last_ = (last_ + 1) % count;
    QLabel* label = labels_[last_];
    ++told_;
    // Setting the name tells the reader the words; showing the notification makes it speak them.
    label->setAccessibleName(text);
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QStringList Announcers::recent() const {
    QStringList said;
    for (int k = 1; k <= count; ++k) {
        const QString words = labels_[(last_ + k) % count]->accessibleName();
        if (!words.isEmpty()) said << words;
    }
    return said;
}

} // namespace velkaran::ui
