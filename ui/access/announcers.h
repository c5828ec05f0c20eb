// The objects a screen reader hears the game's news from: notifications that take turns, so that
// a reader that reads one late still finds its own words there.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

class QLabel;
class QWidget;

namespace velkaran::ui {

class Announcers {
  public:
    // How many objects take turns: one event never says more pieces of news than this.
    static constexpr int count = 32;

    // Zero pixels wide, on the window: they cover nothing; they are there to be heard.
    // VELKARAN_NO_ANNOUNCEMENTS set makes them keep quiet.
    explicit Announcers(QWidget& window);

    // Says a piece of news on the next object in turn.
    void announce(const QString& text);
    // The object that carried the latest announcement.
    QLabel* latest() const { return labels_[last_]; }
    // The announcements still held by the objects, oldest first, and how many were made in all:
    // what a reader was told lately.
    QStringList recent() const;
    int told() const { return told_; }

  private:
    // Announcements take turns on notification objects: a reader that reads an object's name a
    // while after it was shown (it reads it then, not with the event) still finds the words of
    // its own announcement there, as long as fewer announcements than objects came after it.
    std::array<QLabel*, count> labels_{};
    int last_ = 0;
    int told_ = 0;
    bool announcing_ = true;
};

} // namespace velkaran::ui
