// The result panel: who won, the standings table, the chart of capitals and the history's end.
#include "result_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "art.h"
#include "capital_chart.h"
#include "controls.h"
#include "history_panel.h"
#include "object_names.h"
#include "signs.h"
#include "twips.h"

namespace velkaran::ui {

// Builds one row per seat from 1 to s.Players, counts each player's contracts, houses and hotels
// from Owner and Buildings, sorts the rows and then gives them places, with equal rows sharing
// one.
std::vector<Standing> standings_of(const GameState& s) {
    // When each player went bankrupt, by the record's line; 0 for those still in.
    std::array<std::size_t, max_players + 1> out_at{};
    // The count starts at 1 for the first line, so 0 in out_at can mean "never went out". A player
    // whose Bankrupt line is the 12th line gets 12, and a later Bankrupt line for the same player
    // overwrites it.
    std::size_t index = 0;
    s.record.lines.for_each_from(0, [&](const RecordLine& l) {
        ++index;
        // The actor check keeps the index inside out_at, which has max_players + 1 slots.
        if (l.kind == LineKind::Bankrupt && l.actor >= 1 && l.actor <= max_players)
            out_at[l.actor] = index;
    });
    std::vector<Standing> rows;
    for (int p = 1; p <= s.Players; ++p) {
        Standing r;
        r.player = p;
        r.capital = s.Capital[p];
        r.cash = s.Cash[p];
        for (int q = 1; q <= square_count; ++q) {
            if (s.Owner[q] != p) continue;
            ++r.contracts;
            // A square at hotel_level counts as one hotel and no houses; any other level adds its
            // value to the houses, so a level of 3 adds 3 houses.
            if (s.Buildings[q] == hotel_level)
                ++r.hotels;
            else
                r.houses += s.Buildings[q];
        }
        rows.push_back(r);
    }
    // Still in before out, then more capital, then the later bankruptcy.
    auto key = [&](const Standing& r) {
        // Tuples compare from the first field on and in ascending order, so the negations put
        // larger values first. Two players still in with capitals 900 and 500 give (0,-900,0) and
        // (0,-500,0), and both come before any bankrupt player. Among bankrupt players, capital
        // decides before the line they went out at.
        const bool out = s.Bankrupt[r.player] == 1;
        return std::tuple(out ? 1 : 0, -static_cast<long long>(r.capital),
                          -static_cast<long long>(out_at[r.player]));
    };
    // A stable sort keeps rows with equal keys in player-number order.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Standing& a, const Standing& b) { return key(a) < key(b); });
    // A row whose key equals the one before takes that row's place; any other row takes its
    // position plus one. Keys A, A, B give places 1, 1, 3.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].place =
            i > 0 && key(rows[i]) == key(rows[i - 1]) ? rows[i - 1].place : static_cast<int>(i) + 1;
    return rows;
}

// Builds the top row (face, title, New game, Close), then the standings table, the chart and the
// history, stacked in one column; the panel stays hidden until a caller shows it.
ResultPanel::ResultPanel(QWidget* window, const QRect& place) : QFrame(window) {
    setObjectName(QLatin1String(names::result));
    setAccessibleName(QStringLiteral("Result of the game"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    set_background(this, QColor(255, 255, 255));
    place_in_twips(this, place);
    const QFont arial = font_of(QStringLiteral("Arial"), 8.25, true);
    setFont(arial);

    column_ = new QVBoxLayout(this);
    auto* column = column_;
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);

    auto* top = new QHBoxLayout;
    face_ = new QLabel(this);
    face_->setObjectName(QLatin1String(names::result_face));
    face_->setFixedSize(44, 44);
    top->addWidget(face_);
    title_ = new QLabel(this);
    title_->setObjectName(QLatin1String(names::result_title));
    title_->setFont(font_of(QStringLiteral("Comic Sans MS"), 14.25, true));
    title_->setWordWrap(true);
    top->addWidget(title_, 1);
    close_ =
        make_button(this, QLatin1String(names::result_close), QRect(), QStringLiteral("Close"));
    set_background(close_, light_grey);
    close_->setFixedSize(76, 28);
    close_->setToolTip(QStringLiteral("Close the result to look at the board (Escape); the "
                                      "message bar opens it again"));
    // Close only hides the panel; its contents stay, so showing it again needs no refill.
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    new_game_ = make_button(this, QLatin1String(names::result_new_game), QRect(),
                            QStringLiteral("New game"));
    set_background(new_game_, light_grey);
    new_game_->setFixedSize(96, 28);
    new_game_->setToolTip(
        QStringLiteral("Play again with the same players, names and seats (Ctrl+N)"));
    top->addWidget(new_game_, 0, Qt::AlignTop);
    top->addWidget(close_, 0, Qt::AlignTop);
    column->addLayout(top);

    // The table starts with no rows; show_result sets the rows and fills the seven columns.
    standings_ = new QTableWidget(0, 7, this);
    standings_->setObjectName(QLatin1String(names::standings));
    standings_->setHorizontalHeaderLabels({QStringLiteral("Place"), QStringLiteral("Name"),
                                           QStringLiteral("Capital"), QStringLiteral("Cash"),
                                           QStringLiteral("Contracts"), QStringLiteral("Houses"),
                                           QStringLiteral("Hotels")});
    standings_->verticalHeader()->hide();
    standings_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    standings_->setSelectionMode(QAbstractItemView::NoSelection);
    standings_->setFocusPolicy(Qt::NoFocus);
    standings_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    standings_->verticalHeader()->setDefaultSectionSize(18);
    // No scroll bars are needed, since fit_standings makes the table exactly as tall as its rows.
    standings_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    standings_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    standings_->setFont(font_of(QStringLiteral("Arial"), 8.25, false));
    column->addWidget(standings_);

    chart_ = new CapitalChart(this);
    chart_->setObjectName(QLatin1String(names::capital_chart));
    chart_->setFont(font_of(QStringLiteral("Arial"), 7.5, false));
    // The chart's stretch of 3 against the history's 2 splits the height left over after the table
    // 3 to 2.
    column->addWidget(chart_, 3);

    history_ = new HistoryPanel(this);
    history_->setObjectName(QLatin1String(names::result_history));
    history_->show();
    column->addWidget(history_, 2);
    hide();
}

void ResultPanel::show_result(const Game& game) {
    const GameState& s = game.state();
    const int winner = s.record.winner;
    // winner_ is stored before redraw, which reads it to draw the winner's face.
    winner_ = winner;
    if (winner >= 1) {
        redraw();
        face_->show();
        title_->setText(
            QStringLiteral("%1 wins the game!").arg(QString::fromStdString(trim(s.name[winner]))));
    } else {
        face_->clear();
        face_->hide();
        title_->setText(QStringLiteral("Nobody could play on: the game is over."));
    }

    const std::vector<Standing> rows = standings_of(s);
    standings_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Standing& r = rows[i];
        const QString cells[7] = {
            QString::number(r.place),     QString::fromStdString(trim(s.name[r.player])),
            QString::number(r.capital),   QString::number(r.cash),
            QString::number(r.contracts), QString::number(r.houses),
            QString::number(r.hotels)};
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            // The name cell carries the player's number, so show_signs can find each row's player
            // after the sort has reordered the rows.
            if (c == 1) {
                item->setForeground(CapitalChart::line_colour(r.player));
                item->setData(Qt::UserRole, r.player);
            }
            standings_->setItem(i, c, item);
        }
    }
    // The redraw above ran before these rows existed, so the signs are put on the new name cells
    // here.
    show_signs();

    // Done once the rows are in, since the height depends on the row count.
    fit_standings();

    // A reader on the panel hears who won before the table.
    setAccessibleDescription(title_->text());
    standings_->setAccessibleName(QStringLiteral("Standings"));
    chart_->setAccessibleName(QStringLiteral("Capital of every player by round"));

    std::vector<Capitals> capitals;
    s.record.capitals.for_each_from(0, [&](const Capitals& c) { capitals.push_back(c); });
    // Slot 0 stays empty so that names[p] belongs to player p, as it does in s.name.
    std::vector<QString> names(1);
    for (int p = 1; p <= s.Players; ++p)
        names.push_back(QString::fromStdString(trim(s.name[p])));
    chart_->set_data(std::move(capitals), s.Players, std::move(names));
    catch_up(s);
}

// The table is as tall as its rows: the chart follows right below the last player, with no
// empty rows between them.
void ResultPanel::fit_standings() {
    // The height is the header plus both frame edges plus every row. With a header of 20, a frame
    // of 1 and four rows of 18, that gives 20 + 2 + 72 = 94.
    const int rows = standings_->rowCount();
    int height = standings_->horizontalHeader()->sizeHint().height() + 2 * standings_->frameWidth();
    for (int i = 0; i < rows; ++i)
        height += standings_->rowHeight(i);
    standings_->setFixedHeight(height);
}

void ResultPanel::redraw() {
    if (winner_ >= 1) {
        // The device pixel ratio is passed so the pixmap is drawn at the screen's real resolution.
        const qreal dpr = face_->devicePixelRatioF();
        face_->setPixmap(shapes_ ? art::sign_face(sign_of(winner_), art::player_colour(winner_),
                                                  face_->size(), dpr)
                                 : art::face(winner_, face_->size(), dpr));
    }
    show_signs();
}

void ResultPanel::set_shapes(bool on) {
    // An unchanged setting returns at once, with no redraw.
    if (on == shapes_) return;
    shapes_ = on;
    chart_->set_shapes(on);
    redraw();
}

// A sign as tall as a row's letters, before the name. Without the signs, names that never
// wore one are left alone.
void ResultPanel::show_signs() {
    // signs_shown_ records whether the rows carry icons. Turning the shapes off clears the icons
    // once; after that, calls with both flags false do nothing.
    if (!shapes_ && !signs_shown_) return;
    signs_shown_ = shapes_;
    const int side = scaled_size(13, zoom_of(this).scale);
    if (shapes_) standings_->setIconSize(QSize(side, side));
    for (int i = 0; i < standings_->rowCount(); ++i) {
        QTableWidgetItem* name = standings_->item(i, 1);
        // Any row without a name item is skipped.
        if (!name) continue;
        const int player = name->data(Qt::UserRole).toInt();
        name->setIcon(
            shapes_ ? QIcon(art::sign_token(sign_of(player), art::player_colour(player),
                                            QSize(side, side), standings_->devicePixelRatioF()))
                    : QIcon());
    }
}

// The panel's own measures, in pixels at the layout's size, grow with the window.
void ResultPanel::follow_zoom() {
    const double scale = zoom_of(this).scale;
    // Each measure is written at the layout's size and scaled, so 8 stays 8 at a scale of 1.
    auto at = [scale](int pixels) { return scaled_size(pixels, scale); };
    column_->setContentsMargins(at(8), at(8), at(8), at(8));
    column_->setSpacing(at(6));
    face_->setFixedSize(at(44), at(44));
    close_->setFixedSize(at(76), at(28));
    new_game_->setFixedSize(at(96), at(28));
    // A minimum section size of 1 lets scaled-down rows shrink below the header's own minimum.
    standings_->verticalHeader()->setMinimumSectionSize(1);
    standings_->verticalHeader()->setDefaultSectionSize(at(18));
    // The default size applies only to rows made later, so the existing rows are resized one by
    // one.
    for (int i = 0; i < standings_->rowCount(); ++i)
        standings_->setRowHeight(i, at(18));
    chart_->set_scale(scale);
    history_->follow_zoom();
    // This comes last, after the row heights have changed, so the table's height matches them.
    fit_standings();
}

void ResultPanel::catch_up(const GameState& s) {
    // Hands the state to the history, which adds the record lines it has not shown yet.
    history_->catch_up(s);
}

} // namespace velkaran::ui
