// The capital chart: axes with round numbers and amounts, a line per player and the legend.
#include "capital_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "signs.h"

namespace velkaran::ui {

namespace {

// A step for the axis marks that gives about `marks` marks up to `top`: 1, 2 or 5 times a power
// of ten.
double nice_step(double top, int marks) {
    const double raw = std::max(1.0, top / marks);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (raw <= f * power) return f * power;
    return 10 * power;
}

} // namespace

CapitalChart::CapitalChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CapitalChart::set_data(std::vector<Capitals> capitals, int players,
                            std::vector<QString> names) {
    capitals_ = std::move(capitals);
    players_ = players;
    names_ = std::move(names);
    update();
}

void CapitalChart::set_scale(double scale) {
    if (scale == scale_) return;
    scale_ = scale;
    update();
}

void CapitalChart::set_shapes(bool on) {
    if (on == shapes_) return;
    shapes_ = on;
    update();
}

// Told apart along a few pixels of the legend as well as along the line: solid, long dashes,
// dots, dash and dot, short dashes, dash and two dots.
QList<qreal> CapitalChart::line_dashes(int player) {
    switch (player) {
    case 2:
        return {4, 1.5};
    case 3:
        return {1, 1.2};
    case 4:
        return {4, 1.5, 1, 1.5};
    case 5:
        return {2, 1.5};
    case 6:
        return {4, 1.5, 1, 1.5, 1, 1.5};
    default:
        return {};
    }
}

qreal CapitalChart::legend_width() const {
    // With the signs, each row shows a longer sample of its line (one whole round of its dash)
    // and the sign between it and the name.
    return (shapes_ ? 104 : 78) * scale_;
}

qreal CapitalChart::legend_row(int player) const {
    const QFontMetrics fm(font());
    const qreal row = shapes_ ? std::max<qreal>(fm.height(), 12 * scale_) : fm.height();
    return plot_area().top() + (player - 1) * (row + 4) + row / 2.0;
}

QRectF CapitalChart::legend_line(int player) const {
    const qreal x = plot_area().right() + 12, y = legend_row(player);
    if (shapes_) return QRectF(x, y - 1.25 * scale_, 30 * scale_, 2.5 * scale_);
    return QRectF(x, y - 1.5 * scale_, 16 * scale_, 3 * scale_);
}

QRectF CapitalChart::legend_sign(int player) const {
    if (!shapes_) return {};
    const qreal x = plot_area().right() + 12 + 33 * scale_, y = legend_row(player);
    return QRectF(x, y - 6 * scale_, 12 * scale_, 12 * scale_);
}

QColor CapitalChart::line_colour(int player) {
    switch (player) {
    case 1:
        return QColor(210, 30, 30);
    case 2:
        return QColor(40, 90, 225);
    case 3:
        return QColor(20, 140, 50);
    case 4:
        return QColor(200, 145, 0);
    case 5:
        return QColor(0, 150, 175);
    case 6:
        return QColor(90, 90, 90);
    default:
        return Qt::black;
    }
}

QRectF CapitalChart::plot_area() const {
    const QFontMetrics fm(font());
    // Room for the axis' name and the amounts on the left, the round numbers and the axis' name
    // below, and the legend on the right.
    const qreal legend_width = this->legend_width();
    const qreal left = fm.height() + 4 + fm.horizontalAdvance(QStringLiteral("00000")) + 8;
    const qreal bottom = 2 * fm.height() + 6;
    return QRectF(left, fm.height() / 2.0 + 2, width() - left - legend_width - 8,
                  height() - bottom - fm.height() / 2.0 - 2);
}

// Painted afresh at every repaint, in the widget's own coordinates: Qt draws it at the screen's
// device pixel ratio, so lines and letters stay sharp at any scale.
void CapitalChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const QRectF area = plot_area();
    if (area.width() < 10 || area.height() < 10) return;

    const int last_round = std::max(1, static_cast<int>(capitals_.size()) - 1);
    std::int32_t top = 1;
    for (const Capitals& c : capitals_)
        for (int q = 1; q <= players_; ++q)
            top = std::max(top, c[q]);
    const double amount_step = nice_step(top, 4);
    const double y_top = std::ceil(top / amount_step) * amount_step;
    auto x_of = [&](double round) { return area.left() + area.width() * round / last_round; };
    auto y_of = [&](double amount) { return area.bottom() - area.height() * amount / y_top; };

    // Marks and the grid: amounts up the left, round numbers along the bottom.
    p.setFont(font());
    const QPen grid(QColor(225, 225, 225), 1);
    const QPen ink(Qt::black, 1);
    for (double a = 0; a <= y_top + 0.5; a += amount_step) {
        const qreal y = y_of(a);
        p.setPen(grid);
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(ink);
        p.drawText(QRectF(fm.height() + 4, y - fm.height() / 2.0, area.left() - 5 - fm.height() - 4,
                          fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(static_cast<long long>(a)));
    }
    const double round_step = nice_step(last_round, 6);
    for (double r = 0; r <= last_round + 0.5; r += round_step) {
        const qreal x = x_of(r);
        p.setPen(ink);
        p.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 3));
        p.drawText(QRectF(x - 20, area.bottom() + 3, 40, fm.height()), Qt::AlignCenter,
                   QString::number(static_cast<int>(r)));
    }
    p.drawText(QRectF(area.left(), area.bottom() + 3 + fm.height(), area.width(), fm.height()),
               Qt::AlignCenter, QStringLiteral("round"));
    // The amounts' axis reads "capital" from bottom to top, along the left edge.
    p.save();
    p.translate(0, area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2, 0, area.height(), fm.height()), Qt::AlignCenter,
               QStringLiteral("capital"));
    p.restore();
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.drawLine(area.bottomLeft(), area.bottomRight());

    // One line per player, the first players drawn last so that they stay on top where lines
    // meet.
    for (int q = players_; q >= 1; --q) {
        QPainterPath path;
        for (std::size_t r = 0; r < capitals_.size(); ++r) {
            const QPointF point(x_of(static_cast<double>(r)), y_of(capitals_[r][q]));
            if (r == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        QPen line(line_colour(q), 2.5 * scale_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (shapes_ && !line_dashes(q).isEmpty()) {
            line.setCapStyle(Qt::FlatCap);
            line.setDashPattern(line_dashes(q));
        }
        p.setPen(line);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // The signs along the lines: six to a line, each player's a little further along than the
    // player's before, so that lines that run together (at the start, every one) still show
    // every sign; a game over in its first round has one point a line, and one sign.
    if (shapes_ && !capitals_.empty()) {
        const int marks = capitals_.size() > 1 ? 6 : 1;
        const qreal side = 10 * scale_;
        for (int q = players_; q >= 1; --q)
            for (int k = 0; k < marks; ++k) {
                const double round = (k + (q - 0.5) / players_) * last_round / marks;
                const auto r = std::min(static_cast<std::size_t>(round), capitals_.size() - 1);
                const auto next = std::min(r + 1, capitals_.size() - 1);
                const double part = std::min(1.0, round - static_cast<double>(r));
                const double amount = (1 - part) * capitals_[r][q] + part * capitals_[next][q];
                const QPointF centre(x_of(std::min<double>(round, capitals_.size() - 1)),
                                     y_of(amount));
                art::draw_sign(p, sign_of(q),
                               QRectF(centre - QPointF(side, side) / 2, QSizeF(side, side)),
                               line_colour(q));
            }
    }

    // The legend: a stroke of each colour and the player's name; with the signs, a longer
    // sample of the line with its dash, and the sign between it and the name.
    const qreal legend_width = this->legend_width();
    const qreal lx = area.right() + 12;
    for (int q = 1; q <= players_; ++q) {
        const qreal y = legend_row(q);
        const QRectF stroke = legend_line(q);
        QPen sample(line_colour(q), stroke.height(), Qt::SolidLine, Qt::FlatCap);
        if (shapes_ && !line_dashes(q).isEmpty()) sample.setDashPattern(line_dashes(q));
        p.setPen(sample);
        p.drawLine(QPointF(lx, y), QPointF(stroke.right(), y));
        if (shapes_) art::draw_sign(p, sign_of(q), legend_sign(q), line_colour(q));
        p.setPen(ink);
        const qreal name_x = shapes_ ? legend_sign(q).right() + 3 * scale_ : lx + 20 * scale_;
        const qreal room =
            shapes_ ? lx + legend_width - 2 * scale_ - name_x : legend_width - 22 * scale_;
        const QString name = q < static_cast<int>(names_.size()) ? names_[q] : QString();
        p.drawText(QRectF(name_x, y - fm.height() / 2.0, room, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(name, Qt::ElideRight, qRound(room)));
    }
}

} // namespace velkaran::ui
