// The chart of every player's capital by round, drawn for the screen it is shown on.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

#include "record.h"

namespace velkaran::ui {

class CapitalChart : public QWidget {
    Q_OBJECT
  public:
    explicit CapitalChart(QWidget* parent = nullptr);

    // One line per player: capitals[r][p] is player p's capital at the end of round r, round 0
    // being the setup.
    void set_data(std::vector<Capitals> capitals, int players, std::vector<QString> names);

    // The line colour of player p: the colour of the player's face and token, deepened where it
    // is too pale to read on white (yellow to gold, light cyan to teal, light grey to dark grey).
    static QColor line_colour(int player);
    // How large the window draws its layout: the legend and the lines grow with it, as the font
    // does.
    void set_scale(double scale);
    // Each line told by more than its colour: the player's sign as markers along it and in the
    // legend, and a dash of its own (player 1's line stays solid).
    void set_shapes(bool on);
    bool shapes() const { return shapes_; }
    // The dash of player p's line with the signs shown, in widths of its pen; empty for solid.
    static QList<qreal> line_dashes(int player);
    // Where the legend shows player p's sign, with the signs shown; an empty rectangle without.
    QRectF legend_sign(int player) const;
    // Where the legend's sample of player p's line lies: a stroke as wide as the line.
    QRectF legend_line(int player) const;
    // Where the plot itself lies inside the widget: the axes run along its left and bottom.
    QRectF plot_area() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    qreal legend_width() const;
    qreal legend_row(int player) const;

    std::vector<Capitals> capitals_;
    int players_ = 0;
    double scale_ = 1.0;
    bool shapes_ = false;
    std::vector<QString> names_; // 1..players, [0] unused
};

} // namespace velkaran::ui
