// Players told apart without colour: with the shapes key each player's sign shows wherever a
// colour says who, and the real window is judged through the usual simulations of colour
// blindness and through grey. Off, the window is as it always was, and the same judge finds the
// players it cannot tell apart.
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTableWidget>
#include <QtTest>

#include <map>

#include "accessibility.h"
#include "art.h"
#include "capital_chart.h"
#include "colour_vision.h"
#include "result_panel.h"
#include "sign_masks.h"
#include "story.h"
#include "window_harness.h"

using namespace window_test;
using colour_vision::Vision;
using sign_masks::Shape;

namespace {

// The most two signs may overlap, scaled to one area and centred, to be told apart by shape.
constexpr double most_overlap = 0.7;

// The markers' grey, under every owner's sign.
const QColor marker_grey(128, 128, 128);

// Where the signs are compared: each a set of places, one for each player (and nobody's).
enum class Where { Markers, Tokens, Cards, Chart };
QString where_name(Where w) {
    switch (w) {
    case Where::Markers:
        return QStringLiteral("owner markers");
    case Where::Tokens:
        return QStringLiteral("tokens");
    case Where::Cards:
        return QStringLiteral("player cards");
    case Where::Chart:
        return QStringLiteral("chart's legend");
    }
    return {};
}

// One sign's place in a grab of the window, and what lies under it there.
struct Place {
    int who; // 0 nobody, 1..6 a player
    QRect rect;
    QColor plain;        // the plain background under the sign, when `under` is null
    const QImage* under; // the window grabbed without the sign, or null
};

// Two signs the judge cannot tell apart.
struct Alike {
    int a, b;
    double overlap;
};

QString who_name(int who) {
    return who == 0 ? QStringLiteral("nobody") : QStringLiteral("player %1").arg(who);
}

} // namespace

class TestShapes : public QObject, public WindowHarness {
    Q_OBJECT

    // The squares the six tokens stand on, one each, for their signs to be judged apart; and
    // the contracts each player holds on a mid-game board (Milano, square 2, nobody's).
    static constexpr int token_squares[7] = {0, 3, 8, 14, 18, 24, 34};
    static constexpr int held[7][3] = {{},           {4, 7, 9},    {10, 12, 13}, {15, 17, 19},
                                       {22, 24, 26}, {27, 28, 30}, {32, 33, 35}};

    QImage grab() const { return w_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QRect in_window(const QWidget* w, const QRect& r) const {
        return QRect(w->mapTo(w_.get(), r.topLeft()), r.size());
    }

    // Six players a few rounds into a game, every one holding contracts, Milano nobody's.
    void play_a_few_rounds() {
        start_game(6);
        auto& s = velkaran::testing::GameAccess::state(w_->game());
        // From the airport: onto the luxury tax, Zagreb, the start, Milano, Roma or Highway,
        // never a card's square.
        static constexpr int dice[][2] = {{1, 2}, {2, 3}, {1, 3}, {2, 4}, {3, 5}, {4, 5}};
        for (int round = 0; round < 3; ++round) {
            for (int turn = 0; turn < 6; ++turn) {
                s.Position[s.Current] = 36;
                roll(dice[turn][0], dice[turn][1]);
                click(QStringLiteral("Slijedeci"));
            }
            // A player buys a contract each round: the chart's lines part.
            for (int p = 1; p <= 6; ++p)
                give_contracts({{held[p][round], p}});
        }
        QVERIFY(s.Owner[2] == velkaran::bank || s.Owner[2] == velkaran::offered);
    }

    // Each token alone on a square of its own, at the game's own point there.
    // The board grabbed with the tokens hidden, for the markers under them, and as it is.
    std::pair<QImage, QImage> grabs_without_and_with_tokens() {
        for (int p = 1; p <= 6; ++p)
            token(p)->hide();
        QImage without_tokens = grab();
        for (int p = 1; p <= 6; ++p)
            token(p)->show();
        return {without_tokens, grab()};
    }
    void tokens_apart() {
        auto& s = velkaran::testing::GameAccess::state(w_->game());
        for (int p = 1; p <= 6; ++p) {
            const int q = token_squares[p];
            s.Position[p] = q;
            s.Token_x[p] = s.t.Square_x[p][q];
            s.Token_y[p] = s.t.Square_y[p][q];
            w_->view().move_token(p, s.Token_x[p], s.Token_y[p]);
        }
    }

    // All six on one side square, as after the same roll, in the game's own points.
    void tokens_stacked(int square) {
        auto& s = velkaran::testing::GameAccess::state(w_->game());
        for (int p = 1; p <= 6; ++p)
            w_->view().move_token(p, s.t.Square_x[p][square], s.t.Square_y[p][square]);
    }

    QWidget* token(int p) const { return w_->view().widget(Control::Igrac, p); }

    // The places of every sign on the board and the player cards, in a grab of the window.
    std::map<Where, std::vector<Place>> board_places(const QImage* without_tokens) const {
        std::map<Where, std::vector<Place>> places;
        auto marker = [&](int who, int square) {
            QWidget* m = ctl(at("Vlasnik", square));
            return Place{who, in_window(m, m->contentsRect()), marker_grey, nullptr};
        };
        places[Where::Markers].push_back(marker(0, 2));
        for (int p = 1; p <= 6; ++p) {
            places[Where::Markers].push_back(marker(p, held[p][0]));
            places[Where::Tokens].push_back({p, token(p)->geometry(), {}, without_tokens});
            // The face's picture, drawn in the middle of its button; a pixel in from its edge.
            auto* face = ctl<QPushButton>(at("Slika_ID", p));
            const QRect icon = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                   face->iconSize(), face->rect());
            places[Where::Cards].push_back(
                {p, in_window(face, icon.adjusted(1, 1, -1, -1)), Qt::white, nullptr});
        }
        return places;
    }

    // The legend's signs (without the signs, the samples of the lines that stand for them).
    std::vector<Place> chart_places() const {
        auto* chart = w_->findChild<velkaran::ui::CapitalChart*>();
        std::vector<Place> places;
        for (int p = 1; p <= 6; ++p) {
            const QRectF where = chart->shapes() ? chart->legend_sign(p) : chart->legend_line(p);
            const QRect r = where.toAlignedRect().adjusted(-2, -2, 2, 2);
            places.push_back({p, in_window(chart, r), Qt::white, nullptr});
        }
        return places;
    }

    static Shape sign_at(const QImage& grab, const Place& place, Vision v) {
        const QImage seen = colour_vision::simulate(v, grab.copy(place.rect));
        if (place.under)
            return sign_masks::sign_in(seen,
                                       colour_vision::simulate(v, place.under->copy(place.rect)));
        return sign_masks::sign_in(seen, colour_vision::simulate(v, place.plain));
    }

    // Every pair of places whose signs overlap more than `limit` (by default, more than the
    // judge allows), the most alike first.
    static std::vector<Alike> alike(const QImage& grab, const std::vector<Place>& places, Vision v,
                                    double limit = most_overlap) {
        std::vector<Shape> signs;
        for (const Place& place : places)
            signs.push_back(sign_at(grab, place, v));
        std::vector<Alike> found;
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                const double o = sign_masks::overlap(signs[i], signs[j]);
                if (o > limit) found.push_back({places[i].who, places[j].who, o});
            }
        std::sort(found.begin(), found.end(),
                  [](const Alike& a, const Alike& b) { return a.overlap > b.overlap; });
        return found;
    }

    static QString listed(const std::vector<Alike>& pairs) {
        QStringList words;
        for (const Alike& a : pairs)
            words << QStringLiteral("%1 and %2 (%3%)")
                         .arg(who_name(a.a), who_name(a.b))
                         .arg(qRound(100 * a.overlap));
        return words.join(QStringLiteral(", "));
    }

    // How much of each stacked token's own shape is in sight: its opaque pixels that no token
    // above it covers, even with the faint edge of its outline. The stacking is the window's own
    // (its children's order); that it is what the grab shows is checked pixel by pixel.
    std::map<int, double> in_sight(const QImage& grab, QStringList& unlike) const {
        std::map<int, QImage> alpha;
        for (int p = 1; p <= 6; ++p)
            alpha[p] = qobject_cast<QLabel*>(token(p))->pixmap().toImage().convertToFormat(
                QImage::Format_ARGB32);
        const QObjectList order = w_->children();
        auto above = [&](int p, int q) {
            return order.indexOf(token(q)) > order.indexOf(token(p));
        };
        auto covers = [&](int q, QPoint window_point) {
            const QPoint local = window_point - token(q)->pos();
            const QImage& a = alpha[q];
            return a.rect().contains(local) && qAlpha(a.pixel(local)) > 0;
        };
        std::map<int, double> shares;
        for (int p = 1; p <= 6; ++p) {
            int own = 0, seen = 0, matching = 0;
            const QImage& a = alpha[p];
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    if (qAlpha(a.pixel(x, y)) != 255) continue;
                    ++own;
                    const QPoint at_window = token(p)->pos() + QPoint(x, y);
                    bool covered = false;
                    for (int q = 1; q <= 6 && !covered; ++q)
                        covered = q != p && above(p, q) && covers(q, at_window);
                    if (covered) continue;
                    ++seen;
                    if (grab.pixel(at_window) == a.pixel(x, y)) ++matching;
                }
            shares[p] = own > 0 ? static_cast<double>(seen) / own : 0;
            // The grab shows the token where the stacking says it is in sight.
            if (matching < 0.95 * seen)
                unlike << QStringLiteral("token %1: %2 of %3").arg(p).arg(matching).arg(seen);
        }
        return shares;
    }

    void zoom_to(int scale) {
        if (scale == 1) return;
        QSignalSpy redrawn(w_.get(), &MainWindow::redrawn);
        w_->resize(MainWindow::layout_size() * scale);
        QVERIFY(redrawn.wait(2000));
        QCOMPARE(w_->scale(), double(scale));
    }

    // Ends the game: players 6 to 2 go bankrupt, player 1 wins and the result shows.
    void end_the_game() {
        for (int p = 6; p >= 2; --p) {
            click(at("Slika_ID", p));
            click(at("Posao_op", 5));
            click(QStringLiteral("Prihvati_p"));
        }
        QVERIFY(w_->game().standing_still());
        QVERIFY(w_.session().story().result()->isVisible());
    }

    // With VELKARAN_SHOTS naming a folder: the window as grabbed, and through deuteranopia.
    void save_shots(const QString& name) const {
        const QByteArray folder = qgetenv("VELKARAN_SHOTS");
        if (folder.isEmpty()) return;
        const QString base = QString::fromLocal8Bit(folder) + QLatin1Char('/') + name;
        const QImage window = grab();
        window.save(base + QStringLiteral(".png"));
        colour_vision::simulate(Vision::Deuteranopia, window)
            .save(base + QStringLiteral("_deuteranopia.png"));
    }

  private slots:
    void init() { open_window(); }
    void cleanup() { w_.reset(); }

    // The simulation itself first: the paper's matrices, applied to linear light.
    void the_simulations_are_the_published_ones() {
        using colour_vision::matrix;
        // Machado, Oliveira and Fernandes (2009), their table of matrices, severity 1.0.
        struct Published {
            Vision vision;
            double m[3][3];
        };
        const Published published[] = {
            {Vision::Protanopia,
             {{0.152286, 1.052583, -0.204868},
              {0.114503, 0.786281, 0.099216},
              {-0.003882, -0.048116, 1.051998}}},
            {Vision::Deuteranopia,
             {{0.367322, 0.860646, -0.227968},
              {0.280085, 0.672501, 0.047413},
              {-0.011820, 0.042940, 0.968881}}},
            {Vision::Tritanopia,
             {{1.255528, -0.076749, -0.178779},
              {-0.078411, 0.930809, 0.147602},
              {0.004733, 0.691367, 0.303900}}},
        };
        for (const Published& p : published) {
            // The filter as it acts on each primary of linear light.
            for (int j = 0; j < 3; ++j) {
                colour_vision::Rgb primary{};
                primary[static_cast<std::size_t>(j)] = 1;
                const auto column = colour_vision::simulate_linear(p.vision, primary);
                for (int i = 0; i < 3; ++i)
                    QVERIFY2(std::abs(column[static_cast<std::size_t>(i)] - p.m[i][j]) < 1e-6,
                             qPrintable(colour_vision::vision_name(p.vision)));
            }
            // Each row sums to one: greys stay grey, white stays white.
            for (int i = 0; i < 3; ++i)
                QVERIFY(std::abs(p.m[i][0] + p.m[i][1] + p.m[i][2] - 1) < 1e-5);
        }
        // A dichromat of the first two kinds sees in two dimensions: the matrix is singular.
        for (Vision v : {Vision::Protanopia, Vision::Deuteranopia}) {
            const auto m = matrix(v);
            const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
            QVERIFY2(std::abs(det) < 1e-4, qPrintable(QString::number(det)));
        }
        // The whole filter on 8-bit sRGB: decoded to linear light, transformed, clamped and
        // encoded again. Applied to the encoded values instead, pure red would come out
        // (94, 71, 0) under deuteranopia.
        const struct {
            Vision vision;
            QColor in, out;
        } colours[] = {
            {Vision::Deuteranopia, QColor(255, 0, 0), QColor(163, 144, 0)},
            {Vision::Protanopia, QColor(255, 0, 0), QColor(109, 95, 0)},
            {Vision::Tritanopia, QColor(255, 0, 0), QColor(255, 0, 15)},
            {Vision::Grey, QColor(255, 0, 0), QColor(127, 127, 127)},
            {Vision::Grey, QColor(0, 255, 0), QColor(220, 220, 220)},
            {Vision::Deuteranopia, QColor(255, 255, 255), QColor(255, 255, 255)},
            {Vision::Tritanopia, QColor(128, 128, 128), QColor(128, 128, 128)},
        };
        for (const auto& c : colours) {
            const QColor seen = colour_vision::simulate(c.vision, c.in);
            QVERIFY2(close_colour(seen, c.out, 2),
                     qPrintable(colour_vision::vision_name(c.vision) + QLatin1Char(' ') +
                                seen.name() + QStringLiteral(" for ") + c.out.name()));
            QImage one(1, 1, QImage::Format_RGB32);
            one.fill(c.in);
            QCOMPARE(colour_vision::simulate(c.vision, one).pixelColor(0, 0), seen);
        }
    }

    // The judge: every pair of the seven signs told apart by shape in every simulation, on the
    // board, the tokens, the player cards and the result's chart, at zoom 1 and 2; and six
    // tokens stacked on one side square each show at least half of their shape.
    void signs_are_told_apart_by_shape_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom 1") << 1;
        QTest::newRow("zoom 2") << 2;
    }
    void signs_are_told_apart_by_shape() {
        QFETCH(int, zoom);
        play_a_few_rounds();
        QTest::keyClick(w_.get(), Qt::Key_F4);
        QVERIFY(w_.session().shapes());
        zoom_to(zoom);
        tokens_apart();
        save_shots(QStringLiteral("shapes_zoom%1").arg(zoom));

        const auto [without_tokens, board] = grabs_without_and_with_tokens();
        const auto places = board_places(&without_tokens);
        for (Vision v : colour_vision::visions)
            for (const auto& [where, at] : places) {
                const auto pairs = alike(board, at, v, 0);
                qInfo().noquote() << where_name(where) << colour_vision::vision_name(v)
                                  << "most alike:" << listed({pairs.front()});
                QVERIFY2(pairs.front().overlap <= most_overlap,
                         qPrintable(where_name(where) + QStringLiteral(", ") +
                                    colour_vision::vision_name(v) + QStringLiteral(": ") +
                                    listed(alike(board, at, v))));
            }

        // Stacked on a square of each side, every token shows at least half of its shape.
        for (int square : {5, 17, 25, 37}) {
            tokens_stacked(square);
            QStringList unlike;
            const auto shares = in_sight(grab(), unlike);
            QVERIFY2(unlike.isEmpty(), qPrintable(unlike.join(", ")));
            QStringList report;
            for (const auto& [p, share] : shares)
                report << QStringLiteral("%1: %2%").arg(p).arg(qRound(100 * share));
            qInfo().noquote() << "stacked on square" << square << "in sight:" << report.join(", ");
            for (const auto& [p, share] : shares)
                QVERIFY2(share >= 0.5, qPrintable(QStringLiteral("square %1, token %2: %3%")
                                                      .arg(square)
                                                      .arg(p)
                                                      .arg(qRound(100 * share))));
        }

        end_the_game();
        const QImage result = grab();
        save_shots(QStringLiteral("shapes_result_zoom%1").arg(zoom));
        for (Vision v : colour_vision::visions) {
            const auto pairs = alike(result, chart_places(), v, 0);
            qInfo().noquote() << where_name(Where::Chart) << colour_vision::vision_name(v)
                              << "most alike:" << listed({pairs.front()});
            QVERIFY2(pairs.front().overlap <= most_overlap,
                     qPrintable(colour_vision::vision_name(v) + QStringLiteral(": ") +
                                listed(alike(result, chart_places(), v))));
        }
    }

    // F4 in the setup: the seats' pictures carry the signs, a computer's robot wears its seat's;
    // the reader hears who wears which; F4 again and the window is today's, pixel for pixel.
    void the_shapes_key_works_in_the_setup() {
        using velkaran::art::player_colour;
        click(at("Odabir", 4));
        click(at("Slicica", 2)); // the computer, easy
        const QImage before = grab();
        QSignalSpy changed(&w_.session(), &Session::shapes_changed);
        QTest::keyClick(w_.get(), Qt::Key_F4);
        QVERIFY(w_.session().shapes());
        save_shots(QStringLiteral("setup"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toBool(), true);
        for (int p : {1, 3, 6}) {
            QWidget* seat = ctl(at("Slicica", p));
            QCOMPARE(label_image(seat),
                     velkaran::art::sign_face(p, player_colour(p), seat->contentsRect().size(),
                                              seat->devicePixelRatioF())
                         .toImage());
        }
        QWidget* robot = ctl(at("Slicica", 2));
        QCOMPARE(label_image(robot),
                 velkaran::art::robot(2, robot->contentsRect().size(), robot->devicePixelRatioF(),
                                      velkaran::level_easy, 2)
                     .toImage());
        QCOMPARE(w_.session().accessibility().recent().last(),
                 QStringLiteral("Shapes on: Player 1 a triangle, Rookie 2 a star, Player 3 a "
                                "cross, Player 4 a crescent; a square nobody owns, a dash"));

        QTest::keyClick(w_.get(), Qt::Key_F4);
        QVERIFY(!w_.session().shapes());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(w_.session().accessibility().recent().last(),
                 QStringLiteral("Shapes off: the players are told by their colours alone"));
        QCOMPARE(grab(), before);
    }

    // F4 in play: the markers, the cards, the current player's box, the business panel's owner
    // and the tokens; a token on a side square is drawn a little apart, the game's own point
    // unchanged. Set by the session (as remembered settings would be), nothing is said.
    void the_shapes_key_works_in_play() {
        using velkaran::art::player_colour;
        start_game(3);
        roll(1, 2); // player 1 onto Roma, on the top row
        give_contracts({{7, 2}});
        const auto& s = w_->game().state();
        const QPoint point(s.Token_x[1], s.Token_y[1]);
        const QPoint token_before = token(1)->pos();
        const QImage before = grab();
        const int told = w_.session().accessibility().told();
        QSignalSpy changed(&w_.session(), &Session::shapes_changed);
        w_.session().set_shapes(true);
        QVERIFY(w_.session().shapes());
        QCOMPARE(w_.session().accessibility().told(), told);
        QCOMPARE(changed.count(), 0);

        auto shows = [](QWidget* w, const QPixmap& expected) {
            return label_image(w) == expected.toImage();
        };
        auto sized = [](QWidget* w) { return w->contentsRect().size(); };
        QWidget* owned = ctl(at("Vlasnik", 7));
        QWidget* nobodys = ctl(at("Vlasnik", 9));
        QVERIFY(shows(owned, velkaran::art::sign_marker(2, player_colour(2), sized(owned), 1)));
        QVERIFY(shows(nobodys, velkaran::art::sign_marker(0, player_colour(0), sized(nobodys), 1)));
        QWidget* current = ctl(QStringLiteral("Slika_tekuceg"));
        QVERIFY(shows(current, velkaran::art::sign_face(1, player_colour(1), sized(current), 1)));
        auto* card = ctl<QPushButton>(at("Slika_ID", 3));
        QCOMPARE(card->icon().pixmap(card->iconSize()).toImage(),
                 velkaran::art::sign_face(3, player_colour(3), card->iconSize(), 1).toImage());
        QCOMPARE(qobject_cast<QLabel*>(token(1))->pixmap().toImage(),
                 velkaran::art::sign_token(1, player_colour(1), token(1)->size(), 1).toImage());
        // The offer panel's buyer, drawn once the game names one (set here by hand, and a
        // refused click lets every part look at the game again).
        velkaran::testing::GameAccess::state(w_->game()).Offer_buyer = 3;
        QVERIFY(!w_.session().send({EventKind::Pocetak}));
        QWidget* buyer = ctl(QStringLiteral("Ponuda_kupac"));
        QVERIFY(shows(buyer, velkaran::art::sign_face(3, player_colour(3), sized(buyer), 1)));
        velkaran::testing::GameAccess::state(w_->game()).Offer_buyer = 0;
        // Inward by 64 twips on the top row: four pixels down.
        QCOMPARE(token(1)->pos(), token_before + QPoint(0, 4));
        QCOMPARE(QPoint(s.Token_x[1], s.Token_y[1]), point);
        QTest::keyClick(w_.get(), Qt::Key_F4);
        QVERIFY(!w_.session().shapes());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(token(1)->pos(), token_before);
        QCOMPARE(grab(), before);

        QTest::keyClick(w_.get(), Qt::Key_F4);
        click(at("Slika_ID", 2));
        QWidget* owner = ctl(QStringLiteral("Vlasnik_p"));
        QVERIFY(shows(owner, velkaran::art::sign_face(2, player_colour(2), sized(owner), 1)));
    }

    // The result follows the key: the winner's sign, a sign before each name of the
    // standings, signs and dashes on the chart; and back to today's.
    void the_result_follows_the_shapes_key() {
        start_game(3);
        roll(1, 2);
        click(QStringLiteral("Slijedeci"));
        roll(2, 3);
        for (int p = 3; p >= 2; --p) {
            click(at("Slika_ID", p));
            click(at("Posao_op", 5));
            click(QStringLiteral("Prihvati_p"));
        }
        velkaran::ui::ResultPanel* result = w_.session().story().result();
        QVERIFY(result->isVisible());
        const QImage before = result->grab().toImage();
        QTest::keyClick(w_.get(), Qt::Key_F4);
        QVERIFY(result->chart()->shapes());
        QCOMPARE(
            label_image(result->face()),
            velkaran::art::sign_face(1, velkaran::art::player_colour(1), result->face()->size(), 1)
                .toImage());
        for (int row = 0; row < 3; ++row)
            QVERIFY(!result->standings()->item(row, 1)->icon().isNull());
        QVERIFY(result->grab().toImage() != before);
        QTest::keyClick(w_.get(), Qt::Key_F4);
        QVERIFY(!result->chart()->shapes());
        for (int row = 0; row < 3; ++row)
            QVERIFY(result->standings()->item(row, 1)->icon().isNull());
        QCOMPARE(result->grab().toImage(), before);
    }

    // Pictures for a person to look at, with VELKARAN_SHOTS naming a folder: a mid-game board of
    // six with the shapes on, at zoom 1 and 2, as grabbed and through deuteranopia.
    void mid_game_pictures() {
        if (qEnvironmentVariableIsEmpty("VELKARAN_SHOTS")) QSKIP("VELKARAN_SHOTS names no folder");
        play_a_few_rounds();
        auto business = [this](int p, int square, int option) {
            click(at("Slika_ID", p));
            click(at("Zastava", square));
            click(at("Posao_op", option));
            click(QStringLiteral("Prihvati_p"));
        };
        // Player 6 builds on the United States, player 2 mortgages Lyon.
        for (int square : {32, 33, 35, 35})
            business(6, square, 2);
        business(2, 12, 4);
        // The tokens where a game leaves them: three on Liverpool, two on Sydney.
        auto& s = velkaran::testing::GameAccess::state(w_->game());
        static constexpr int squares[7] = {0, 17, 25, 8, 17, 17, 25};
        for (int p = 1; p <= 6; ++p) {
            const int q = squares[p];
            s.Position[p] = q;
            s.Token_x[p] = s.t.Square_x[p][q];
            s.Token_y[p] = s.t.Square_y[p][q];
            w_->view().move_token(p, s.Token_x[p], s.Token_y[p]);
        }
        QTest::keyClick(w_.get(), Qt::Key_F4);
        click(at("Slika_ID", 3));
        click(at("Zastava", 19));
        save_shots(QStringLiteral("mid_game_zoom1"));
        zoom_to(2);
        save_shots(QStringLiteral("mid_game_zoom2"));
    }

    // The same judge on today's window: the record of who can't be told apart, which shows the
    // judge can fail.
    void without_shapes_the_judge_finds_players_alike() {
        play_a_few_rounds();
        QVERIFY(!w_.session().shapes());
        tokens_apart();
        const auto [without_tokens, board] = grabs_without_and_with_tokens();
        const auto places = board_places(&without_tokens);
        for (Vision v : colour_vision::visions) {
            for (const auto& [where, at] : places) {
                const auto pairs = alike(board, at, v);
                qInfo().noquote() << where_name(where) << colour_vision::vision_name(v)
                                  << "alike by shape:" << listed(pairs);
                // Every player's disc is the one shape; nobody's marker is plain grey.
                QCOMPARE(static_cast<int>(pairs.size()), 15);
                for (const Alike& a : pairs)
                    QVERIFY(a.a != 0);
            }
            // And by colour: the markers' fills as the vision sees them. Under a difference of
            // 20, two marks a few pixels wide pass for one another at a glance (side by side
            // in large patches, about 2 can be seen).
            QStringList close;
            for (int p = 1; p <= 6; ++p)
                for (int q = p + 1; q <= 6; ++q) {
                    auto fill = [&](int who) {
                        const QRect r =
                            places.at(Where::Markers)[static_cast<std::size_t>(who)].rect;
                        return colour_vision::simulate(v, board.pixelColor(r.center()));
                    };
                    const double d = colour_vision::delta_e(fill(p), fill(q));
                    if (d < 20)
                        close << QStringLiteral("%1 and %2 (%3)").arg(p).arg(q).arg(d, 0, 'f', 1);
                }
            qInfo().noquote() << "markers" << colour_vision::vision_name(v)
                              << "alike by colour too (difference under 20):" << close.join(", ");
            // The one in twelve: red and green.
            if (v == Vision::Deuteranopia)
                QVERIFY(close.join(' ').contains(QLatin1String("1 and 3")));
        }
        tokens_stacked(5);
        QStringList unlike;
        const auto shares = in_sight(grab(), unlike);
        QVERIFY2(unlike.isEmpty(), qPrintable(unlike.join(", ")));
        int half_hidden = 0;
        for (const auto& [p, share] : shares) {
            qInfo().noquote() << "stacked token" << p << "in sight:" << qRound(100 * share) << "%";
            if (share < 0.5) ++half_hidden;
        }
        QVERIFY(half_hidden > 0);
    }
};

QTEST_MAIN(TestShapes)
#include "test_shapes.moc"
