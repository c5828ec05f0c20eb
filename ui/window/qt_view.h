// The game's view on real Qt widgets: every call of the rules lands on one widget of the window.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "board.h"
#include "twips.h"
#include "view.h"

class QWidget;

namespace velkaran::ui {

// Hears what the game shows, as it shows it: the screen reader's side of the window follows the
// captions and pictures without the rules knowing of it.
class ViewListener {
  public:
    virtual ~ViewListener() = default;
    virtual void caption_set(Control c, int index, const QString& text) = 0;
    virtual void picture_set(Control c, int index, Picture picture) = 0;
};

class QtView final : public View {
  public:
    QtView();

    // The window registers every control the game names, with its index (0 for single ones).
    void add(Control c, int index, QWidget* w);
    QWidget* widget(Control c, int index) const;
    void set_window(QWidget* window) { window_ = window; }
    void set_listener(ViewListener* listener) { listener_ = listener; }
    // The level at which the computer plays seat p, 0 for a person's seat: the face of a
    // computer's seat is drawn as its robot of that level wherever the game shows that seat's
    // face, and so is the robot the game shows for the seat.
    void set_computer_levels(std::function<int(int)> level) { level_ = std::move(level); }

    // The animation timer; the window connects its ticks to the game.
    QTimer& timer() { return timer_; }
    // Whether each player's sign is drawn with the colour, on markers, faces and tokens: off,
    // every picture is as the game has always drawn it. A change draws every picture the game
    // shows afresh and places the tokens anew.
    void set_shapes(bool on);
    bool shapes() const { return shapes_; }

    // The interval of a walk's ticks in place of the game's own, 0 for the game's own: the
    // computers' instant pace lets the tokens walk as fast as they can be drawn.
    void set_walk_ms(int ms);
    // How often the game asked for the beep: tests listen to it here.
    int beeps() const { return beeps_; }

    void set_visible(Control c, int index, bool visible) override;
    void set_enabled(Control c, int index, bool enabled) override;
    void set_caption(Control c, int index, const std::string& text) override;
    void set_value(Control c, int index, bool selected) override;
    void set_picture(Control c, int index, Picture picture) override;
    void move_token(int player, int x, int y) override;
    // After a change of the window's scale: the tokens to where the game put them, and every
    // picture the game shows drawn afresh for its target's new size.
    void follow_zoom();
    void redraw_pictures();
    // Draws again on `w` the picture the game last set there, if any: the window drew its own
    // picture over it.
    void redraw_picture(QWidget* w);
    void place_window(int left, int top) override;
    void set_timer_interval(int ms) override;
    void beep() override;

    // The pixmap of a picture source drawn for a target of `size` pixels. A building strip shown
    // on square `square` (1..40) has its roofs turned toward the board's middle.
    // A robot is drawn at `level` (0: the robot of no level). With `shapes`, owner markers,
    // faces and robots carry the player's sign.
    static QPixmap picture_pixmap(Picture picture, QSize size, qreal dpr, int square = 0,
                                  int level = 0, bool shapes = false);
    // Where the window draws player p's token whose point the game put at (x, y), in twips:
    // the point itself, or with the shapes shown, the players 4 to 6 a little further out from
    // the board's middle and 1 to 3 a little further in, so that a token stacked on another on
    // a side square leaves its shape in sight. The game's own point never changes.
    QPoint token_place(int player, int x, int y) const;

  private:
    std::map<std::pair<Control, int>, QWidget*> widgets_;
    // What each target shows now, so that a picture that does not change is not redrawn.
    struct Shown {
        Control control;
        int index;
        Picture picture;
        int level = 0; // of a robot
        bool same_as(const Picture& p, int l) const { return picture == p && level == l; }
    };
    std::map<QWidget*, Shown> shown_pictures_;
    void draw_picture(QWidget* w, Control c, int index, Picture picture, int level);
    QWidget* window_ = nullptr;
    ViewListener* listener_ = nullptr;
    std::function<int(int)> level_;
    // Where the game placed the window, in pixels, until a window manager's frame is known and
    // the frame has been put there.
    QPoint wanted_place_;
    bool frame_to_place_ = false;
    std::unique_ptr<QObject> frame_placer_;
    friend class FramePlacer;
    void place_frame();
    QTimer timer_;
    int walk_ms_ = 0;
    int beeps_ = 0;
    bool shapes_ = false;
    std::array<QPoint, max_players + 1> token_twips_{};
    Zoom zoom_; // the window's, as of its last change of scale
};

} // namespace velkaran::ui
