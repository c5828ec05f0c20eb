// The game's view on real Qt widgets: lookup by control and index, and one Qt call per request.
#include "qt_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "art.h"
#include "board_edges.h"
#include "controls.h"
#include "game.h"
#include "signs.h"
#include "twips.h"

namespace velkaran::ui {

QtView::QtView() {
    timer_.setTimerType(Qt::PreciseTimer);
}

void QtView::add(Control c, int index, QWidget* w) {
    widgets_[{c, index}] = w;
}

QWidget* QtView::widget(Control c, int index) const {
    const auto it = widgets_.find({c, index});
    return it == widgets_.end() ? nullptr : it->second;
}

// The hidden picture sources have no widget: the game may still hide them, and nothing happens.
void QtView::set_visible(Control c, int index, bool visible) {
    if (QWidget* w = widget(c, index)) w->setVisible(visible);
}

void QtView::set_enabled(Control c, int index, bool enabled) {
    if (QWidget* w = widget(c, index)) w->setEnabled(enabled);
}

void QtView::set_caption(Control c, int index, const std::string& text) {
    QWidget* w = widget(c, index);
    if (!w) return;
    const QString caption = QString::fromStdString(text);
    // Told before the widget changes: the same message twice is still news to a listener.
    if (listener_) listener_->caption_set(c, index, caption);
    // A text the game sets is never reported back to the game as typed.
    const QSignalBlocker quiet(w);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text() != caption) edit->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text() != caption) label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text() != caption) button->setText(caption);
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        frame->setTitle(caption);
    }
}

void QtView::set_value(Control c, int index, bool selected) {
    auto* button = qobject_cast<QAbstractButton*>(widget(c, index));
    if (!button || button->isChecked() == selected) return;
    const QSignalBlocker quiet(button);
    // An exclusive group refuses to clear its checked button; the game clears options, so the
    // exclusiveness is lifted for that one change.
    QButtonGroup* group = button->group();
    const bool was_exclusive = group ? group->exclusive() : button->autoExclusive();
    if (!selected) {
        if (group)
            group->setExclusive(false);
        else
            button->setAutoExclusive(false);
    }
    button->setChecked(selected);
    if (!selected) {
        if (group)
            group->setExclusive(was_exclusive);
        else
            button->setAutoExclusive(was_exclusive);
    }
}

namespace {

// The turn of a building strip on square s: the lying strips of the top row upside down, the
// upright strips of the right column a quarter turn the other way from the left column's.
int building_turn(Control source, int s) {
    if (source == Control::Objekti_h) return edge_of(s) == Edge::Top ? 180 : 0;
    return edge_of(s) == Edge::Right ? 270 : 90;
}

} // namespace

QPixmap QtView::picture_pixmap(Picture picture, QSize size, qreal dpr, int square, int level,
                               bool shapes) {
    const int i = picture.index;
    if (shapes) {
        switch (picture.source) {
        case Control::Vlasnik_im:
            return art::sign_marker(sign_of(i), art::player_colour(sign_of(i)), size, dpr);
        case Control::Slika_ID:
        case Control::Slicica:
        case Control::Igrac:
            return art::sign_face(sign_of(i), art::player_colour(i), size, dpr);
        case Control::Racunalo:
            return art::robot(i, size, dpr, level, sign_of(i));
        default:
            break;
        }
    }
    if (square != 0 &&
        (picture.source == Control::Objekti_h || picture.source == Control::Objekti_v))
        return art::buildings_turned(i, building_turn(picture.source, square), size, dpr);
    switch (picture.source) {
    case Control::Zuta_kocka:
        return art::die(1, i, size, dpr);
    case Control::Plava_kocka:
        return art::die(2, i, size, dpr);
    case Control::Prazna_kocka:
        return art::die(0, 0, size, dpr);
    case Control::Vlasnik_im:
        return art::owner_marker(i, size, dpr);
    case Control::Hipot_im:
        return art::mortgage_marker(i, size, dpr);
    case Control::Objekti_h:
        return art::buildings(i, false, size, dpr);
    case Control::Objekti_v:
        return art::buildings(i, true, size, dpr);
    case Control::Slika_ID:
    case Control::Slicica:
    case Control::Igrac:
        return art::face(i, size, dpr);
    case Control::Racunalo:
        return art::robot(i, size, dpr, level);
    default:
        return {};
    }
}

void QtView::set_picture(Control c, int index, Picture picture) {
    QWidget* w = widget(c, index);
    if (!w) return;
    int level =
        level_ && (picture.source == Control::Slika_ID || picture.source == Control::Racunalo)
            ? level_(picture.index)
            : 0;
    if (picture.source == Control::Slika_ID && level != 0) picture.source = Control::Racunalo;
    if (picture.source != Control::Racunalo) level = 0;
    const auto shown = shown_pictures_.find(w);
    if (shown != shown_pictures_.end() && shown->second.same_as(picture, level)) return;
    shown_pictures_[w] = {c, index, picture, level};
    if (listener_) listener_->picture_set(c, index, picture);
    draw_picture(w, c, index, picture, level);
}

// The picture fills the target inside its border, drawn for the target's own screen.
void QtView::draw_picture(QWidget* w, Control c, int index, Picture picture, int level) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    const QSize size = button ? button->iconSize() : w->contentsRect().size();
    const QPixmap pm = picture_pixmap(picture, size, w->devicePixelRatioF(),
                                      c == Control::Objekti ? index : 0, level, shapes_);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setPixmap(pm);
    } else if (button) {
        QIcon icon(pm);
        icon.addPixmap(pm, QIcon::Disabled);
        button->setIcon(icon);
    }
}

void QtView::move_token(int player, int x, int y) {
    if (player < 1 || player >= static_cast<int>(token_twips_.size())) return;
    token_twips_[player] = QPoint(x, y);
    QWidget* w = widget(Control::Igrac, player);
    if (!w) return;
    const QPoint at = shapes_ ? token_place(player, x, y) : QPoint(x, y);
    w->move(zoom_.origin + QPoint(px(at.x(), zoom_.scale), px(at.y(), zoom_.scale)));
}

// The game stands players 4 to 6 on a side square 64 twips further out and 64 along from
// players 1 to 3, each token 255 twips wide: one hides most of the other. Another 64 twips out
// for the one and in for the other leave a strip of 63 twips where they overlap. In the
// corners the game already stands the tokens apart, in two rows of three.
QPoint QtView::token_place(int player, int x, int y) const {
    constexpr int corner = 1155, far_edge = 9390, apart = 64;
    const int out = player >= 4 ? apart : -apart;
    const bool top_or_bottom = x >= corner && x < far_edge;
    const bool left_or_right = y >= corner && y < far_edge;
    if (top_or_bottom == left_or_right) return QPoint(x, y); // a corner
    if (top_or_bottom) return QPoint(x, y < corner ? y - out : y + out);
    return QPoint(x < corner ? x - out : x + out, y);
}

void QtView::set_shapes(bool on) {
    if (on == shapes_) return;
    shapes_ = on;
    redraw_pictures();
    for (int p = 1; p < static_cast<int>(token_twips_.size()); ++p)
        if (widget(Control::Igrac, p)) move_token(p, token_twips_[p].x(), token_twips_[p].y());
}

void QtView::follow_zoom() {
    if (window_) zoom_ = zoom_of(window_);
    const int side = px(255, zoom_.scale);
    for (int p = 1; p < static_cast<int>(token_twips_.size()); ++p)
        if (QWidget* token = widget(Control::Igrac, p)) {
            token->resize(side, side);
            move_token(p, token_twips_[p].x(), token_twips_[p].y());
        }
}

void QtView::redraw_pictures() {
    for (const auto& [w, shown] : shown_pictures_)
        draw_picture(w, shown.control, shown.index, shown.picture, shown.level);
}

void QtView::redraw_picture(QWidget* w) {
    const auto shown = shown_pictures_.find(w);
    if (shown != shown_pictures_.end())
        draw_picture(w, shown->second.control, shown->second.index, shown->second.picture,
                     shown->second.level);
}

// Under a window manager the place the game asks for is the frame's, title bar included. The
// frame is known only once the manager has taken the window in, after the load has moved it:
// the window is moved once more then, and never again, so that a player may drag it elsewhere.
class FramePlacer final : public QObject {
  public:
    explicit FramePlacer(QtView& view) : view_(view) {}
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t == QEvent::Move || t == QEvent::Show || t == QEvent::WindowActivate ||
            t == QEvent::Resize)
            view_.place_frame();
        return false;
    }

  private:
    QtView& view_;
};

void QtView::place_window(int left, int top) {
    if (!window_) return;
    wanted_place_ = QPoint(px(left), px(top));
    window_->move(wanted_place_);
    frame_to_place_ = true;
    if (!frame_placer_) {
        frame_placer_ = std::make_unique<FramePlacer>(*this);
        window_->installEventFilter(frame_placer_.get());
    }
    place_frame();
}

void QtView::place_frame() {
    if (!frame_to_place_ || !window_ || !window_->isVisible()) return;
    const QRect frame = window_->frameGeometry();
    // Without a manager, or before it has framed the window, the frame is the client area.
    if (frame == window_->geometry()) return;
    frame_to_place_ = false;
    if (frame.topLeft() != wanted_place_) window_->move(wanted_place_);
}

void QtView::set_timer_interval(int ms) {
    if (ms > 0 && walk_ms_ > 0) ms = walk_ms_;
    if (ms <= 0) {
        timer_.stop();
    } else if (!timer_.isActive() || timer_.interval() != ms) {
        timer_.start(ms);
    }
}

void QtView::set_walk_ms(int ms) {
    walk_ms_ = ms > 0 ? ms : 0;
    // A walk under way goes on at the new pace.
    if (timer_.isActive()) timer_.start(walk_ms_ > 0 ? walk_ms_ : walk_interval_ms);
}

void QtView::beep() {
    ++beeps_;
    QApplication::beep();
}

} // namespace velkaran::ui
