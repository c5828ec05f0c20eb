// The kinds of control the window is made of, and the helpers that place and colour them.
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "twips.h"
#include "view.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velkaran::ui {

// An image that reports a press of the left mouse button: flags, facility pictures and owner
// markers answer at once, as soon as the button goes down.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
  signals:
    void pressed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    // A picture keeps its colours when its panel is switched off: the dice and the current
    // player's face must not fade while a token walks.
    void paintEvent(QPaintEvent* event) override;
};

// A command button with a flat face in its own background colour: the style's gradient would wash
// the layout's colours out. Pressed, the face darkens; with the keyboard's focus it carries a
// dotted rectangle; switched off itself, it is drawn muted, pale with a grey caption.
class FlatButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// objectName of a control the rules drive, from the rules' own name for it: "Baci_kocke", or
// "Zastava(2)" for square 2's control of an indexed array.
QString object_name(Control c);
QString object_name(Control c, int index);
// objectName of an object of an indexed array that only the window knows: "Hor_polje(2)".
QString indexed_name(const char* name, int index);
// The object of square s (1 to 40) in the window: its corner or its label.
QWidget* square_object(QWidget* window, int s);

// Every helper takes the rectangle in twips, relative to the parent.
QFrame* make_panel(QWidget* parent, const QString& name, QRect twips, const QColor& background);
QLabel* make_label(QWidget* parent, const QString& name, QRect twips, const QString& caption,
                   bool border);
ClickLabel* make_image(QWidget* parent, const QString& name, QRect twips, bool border);
QPushButton* make_button(QWidget* parent, const QString& name, QRect twips, const QString& caption);
QRadioButton* make_option(QWidget* parent, const QString& name, QRect twips,
                          const QString& caption);
QLineEdit* make_field(QWidget* parent, const QString& name, QRect twips, int max_length);
QGroupBox* make_frame(QWidget* parent, const QString& name, QRect twips, const QString& caption);
QFrame* make_shape(QWidget* parent, const QString& name, QRect twips);

// The window's zoom, kept on the window itself; scale 1 at the origin until it is set.
Zoom zoom_of(const QWidget* w);
void set_zoom(QWidget* window, const Zoom& zoom);
// Re-places `root` and every control in it placed in twips at the window's zoom, and sizes the
// fonts set on them to its scale. Pictures are not redrawn here.
void follow_zoom(QWidget* root);

// Places a control at a rectangle in twips, relative to its parent, and keeps the rectangle
// with it: the window re-places it at every change of its scale.
void place_in_twips(QWidget* w, QRect twips);
// The rectangle in twips a control was placed at; an invalid one for a control placed otherwise.
QRect twips_of(const QWidget* w);

// Background colour of a label, panel, option button or command button.
void set_background(QWidget* w, const QColor& colour);
// A container that is switched off keeps its look, as the game's panels always did: only
// clicks stop, nothing turns grey while a token walks.
void keep_look_when_disabled(QWidget* w);

// Twips rectangle shorthand.
constexpr QRect tw(int x, int y, int w, int h) {
    return QRect(x, y, w, h);
}

inline const QColor grey{192, 192, 192};
inline const QColor light_grey{224, 224, 224};
inline const QColor pale_yellow{255, 255, 192};

} // namespace velkaran::ui
