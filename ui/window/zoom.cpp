// The window's zoom: the layout drawn at the largest scale the window's size allows, its keys,
// and its pictures drawn afresh for a new size or pixel density, or with the players' signs.
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>

#include "controls.h"
#include "main_window.h"
#include "twips.h"
#include "zoom_steps.h"

namespace velkaran::ui {

namespace {

constexpr int window_width = 10530;
constexpr int window_height = 10560;

} // namespace

void MainWindow::add_zoom_keys() {
    // Ctrl+plus (or Ctrl+= on keyboards where plus needs Shift), Ctrl+minus and Ctrl+0.
    const std::pair<QKeySequence, int> zoom_keys[] = {
        {QKeySequence(QKeySequence::ZoomIn), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
        {QKeySequence(QKeySequence::ZoomOut), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_0), 0},
    };
    for (const auto& [keys, step] : zoom_keys) {
        auto* shortcut = new QShortcut(keys, this);
        const int s = step;
        connect(shortcut, &QShortcut::activated, this, [this, s] { zoom_by(s); });
    }
}

QSize MainWindow::layout_size() {
    return QSize(px(window_width), px(window_height));
}

double MainWindow::scale() const {
    return zoom_of(this).scale;
}

void MainWindow::draw_art(QWidget* shows, std::function<void()> paint) {
    art_.push_back({shows, std::move(paint)});
}

void MainWindow::draw_first_art() {
    if (first_painted_) return;
    first_painted_ = true;
    if (windowHandle()) windowHandle()->removeEventFilter(this);
    draw_shown_art();
}

// The layout's own picture of a control is what it shows until the game shows another there. A
// picture the game set before the layout's was first drawn (a computer's robot on a seat, set as
// a game opened from a file is taken up before the window's first frame) is drawn again over it,
// as after a change of scale.
void MainWindow::draw_shown_art() {
    for (Art& art : art_) {
        if (art.drawn) continue;
        if (art.shows->isVisible()) {
            art.paint();
            art.drawn = true;
            view_.redraw_picture(art.shows);
        } else {
            art.shows->installEventFilter(this);
        }
    }
}

bool MainWindow::draw_art_of(QObject* w) {
    bool found = false;
    for (Art& art : art_)
        if (art.shows == w && !art.drawn) {
            art.paint();
            art.drawn = true;
            view_.redraw_picture(art.shows);
            found = true;
        }
    if (found) w->removeEventFilter(this);
    return found;
}

// The layout fills the window at the largest scale that keeps its proportions, centred; the
// leftover on two sides shows the window's own grey.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize base = layout_size();
    const double scale = std::min(width() / static_cast<double>(base.width()),
                                  height() / static_cast<double>(base.height()));
    const QSize board(px(base.width() * twips_per_pixel, scale),
                      px(base.height() * twips_per_pixel, scale));
    const Zoom zoom{scale, QPoint((width() - board.width()) / 2, (height() - board.height()) / 2)};
    const Zoom before = zoom_of(this);
    if (zoom.scale == before.scale && zoom.origin == before.origin) return;
    set_zoom(this, zoom);
    if (!built_) return; // still being built: every control is placed at the new zoom as made
    follow_zoom(this);
    view_.follow_zoom();
    emit zoomed();
    // The pictures are drawn afresh for their new size once the window stops changing, so that
    // a drag of the window's edge does not draw them at every size it passes.
    art_timer_.start();
}

// Moved to a screen of another pixel density, the pictures are drawn afresh for it.
bool MainWindow::event(QEvent* event) {
    // The pictures are drawn as the first frame begins, once the game has hidden what it hides:
    // when the window's surface is first exposed, before anything is painted (a picture set
    // while its label paints would paint it all again), or at the first paint of a window
    // rendered without a surface.
    if (event->type() == QEvent::Show && !first_painted_ && windowHandle())
        windowHandle()->installEventFilter(this);
    if (event->type() == QEvent::Paint) draw_first_art();
    const bool handled = QWidget::event(event);
    bool screen = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    screen = screen || event->type() == QEvent::DevicePixelRatioChange;
#endif
    if (screen && devicePixelRatioF() != drawn_dpr_) art_timer_.start();
    return handled;
}

void MainWindow::set_shapes(bool on) {
    if (on == shapes_) return;
    shapes_ = on;
    // The layout's own pictures first, then whatever the game shows over them.
    for (const Art& art : art_)
        if (art.drawn) art.paint();
    view_.set_shapes(on);
}

void MainWindow::redraw_art() {
    drawn_dpr_ = devicePixelRatioF();
    // A picture not drawn yet is drawn at the new size when its control first shows.
    for (const Art& art : art_)
        if (art.drawn) art.paint();
    view_.redraw_pictures();
    emit redrawn();
}

// One step of the zoom keys: the window grows or shrinks to the next scale, as far as the
// screen allows; step 0 brings back the layout's own size.
void MainWindow::zoom_by(int step) {
    static constexpr double scales[] = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
    const double wanted = zoom_step(scales, scale(), step, 1.0);
    const QSize base = layout_size();
    QSize size(px(base.width() * twips_per_pixel, wanted),
               px(base.height() * twips_per_pixel, wanted));
    if (QScreen* screen = this->screen(); screen && step > 0) {
        // The frame's edges and title bar stay on the screen too.
        const QSize frame = frameGeometry().size() - geometry().size();
        const QSize room = screen->availableGeometry().size() - frame;
        if (size.width() > room.width() || size.height() > room.height())
            size = base.scaled(room, Qt::KeepAspectRatio);
        if (size.width() <= width() && size.height() <= height()) return;
    }
    if (isMaximized() || isFullScreen()) showNormal();
    resize(size);
    if (QScreen* screen = this->screen(); screen && step > 0) {
        // Grown past the screen's edge, the window comes back onto it.
        const QRect room = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.setSize(frame.size() - geometry().size() + size);
        QPoint to = frame.topLeft();
        if (frame.right() > room.right())
            to.setX(std::max(room.left(), room.right() - frame.width() + 1));
        if (frame.bottom() > room.bottom())
            to.setY(std::max(room.top(), room.bottom() - frame.height() + 1));
        if (to != frame.topLeft()) move(to);
    }
}

} // namespace velkaran::ui
