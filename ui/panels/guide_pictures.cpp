// The guide's pictures: the art library's flags, buildings, dice, corner and card squares, and
// the business and offer panels of a game played behind the scenes.
#include "guide_pictures.h"

#include <QPainter>
#include <memory>
#include <optional>

#include "art.h"
#include "capital_chart.h"
#include "computer_seats.h"
#include "game.h"
#include "main_window.h"
#include "offer_panel.h"
#include "policy.h"
#include "qt_view.h"
#include "random.h"

namespace velkaran::ui::guide {

namespace {

// An image of `size` page pixels at `dpr`, transparent, to paint on in page pixels.
QImage blank(QSizeF size, qreal dpr) {
    QImage image((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

QSize scaled(int w, int h, double zoom) {
    return QSize(qRound(w * zoom), qRound(h * zoom));
}

// Squares of the board in a row as the bottom row shows them: each picture above its name strip.
QImage squares(const std::vector<std::pair<QPixmap, QString>>& pieces, QSize picture, double zoom,
               qreal dpr) {
    const int strip = qRound(18 * zoom);
    const int gap = qRound(8 * zoom);
    const int n = static_cast<int>(pieces.size());
    QImage image =
        blank(QSizeF(n * picture.width() + (n - 1) * gap, picture.height() + strip), dpr);
    QPainter p(&image);
    int x = 0;
    for (const auto& [pixmap, name] : pieces) {
        p.drawPixmap(QPoint(x, 0), pixmap);
        p.drawPixmap(QPoint(x, picture.height()),
                     art::name_strip(name, QSize(picture.width(), strip), 0, dpr));
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(QRectF(x + 0.5, 0.5, picture.width() - 1, picture.height() + strip - 1));
        x += picture.width() + gap;
    }
    return image;
}

QImage flag_row(double zoom, qreal dpr) {
    constexpr int croatia = country_of(square_named("Zagreb"));
    const QSize size = scaled(81, 54, zoom);
    return squares({{art::flag(croatia, size, 0, dpr), QStringLiteral("Zadar")},
                    {art::flag(croatia, size, 0, dpr), QStringLiteral("Zagreb")}},
                   size, zoom, dpr);
}

// Building strips as a city's square shows them, one under another: levels `from` to `to`.
QImage buildings(int from, int to, double zoom, qreal dpr) {
    const QSize size = scaled(132, 33, zoom);
    const int gap = qRound(6 * zoom);
    const int n = to - from + 1;
    QImage image = blank(QSizeF(size.width(), n * size.height() + (n - 1) * gap), dpr);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    for (int level = from; level <= to; ++level) {
        const int y = (level - from) * (size.height() + gap);
        p.drawPixmap(QPoint(0, y), art::buildings(level, false, size, dpr));
        p.drawRect(QRectF(0.5, y + 0.5, size.width() - 1, size.height() - 1));
    }
    return image;
}

QImage dice(double zoom, qreal dpr) {
    const QSize die = scaled(44, 44, zoom);
    const int gap = qRound(10 * zoom);
    QImage image = blank(QSizeF(2 * die.width() + gap, die.height()), dpr);
    QPainter p(&image);
    p.drawPixmap(QPoint(0, 0), art::die(1, 3, die, dpr));
    p.drawPixmap(QPoint(die.width() + gap, 0), art::die(2, 4, die, dpr));
    return image;
}

QImage jail(double zoom, qreal dpr) {
    return art::corner(jail_square, scaled(100, 100, zoom), dpr).toImage();
}

QImage card_squares(double zoom, qreal dpr) {
    const QSize size = scaled(81, 54, zoom);
    return squares({{art::card_square(1, size, dpr), QStringLiteral("Luck")},
                    {art::card_square(2, size, dpr), QStringLiteral("Possible")}},
                   size, zoom, dpr);
}

// A game of four as the result shows it: Ana's capital climbs, the others' fall away in turn.
QImage chart(double zoom, qreal dpr) {
    std::vector<Capitals> capitals;
    const int rounds = 24;
    for (int r = 0; r <= rounds; ++r) {
        Capitals c{};
        const double t = static_cast<double>(r) / rounds;
        c[1] = static_cast<std::int32_t>(3000 + 9000 * t * t);
        c[2] = static_cast<std::int32_t>(std::max(0.0, 3000 + 2600 * t - 5600 * t * t * t));
        c[3] = static_cast<std::int32_t>(std::max(0.0, 3000 + 1500 * t - 6000 * t * t));
        c[4] = static_cast<std::int32_t>(std::max(0.0, 3000 + 500 * t - 3500 * t));
        capitals.push_back(c);
    }
    CapitalChart widget;
    widget.set_data(std::move(capitals), 4,
                    {QString(), QStringLiteral("Ana"), QStringLiteral("Robot 2"),
                     QStringLiteral("Boris"), QStringLiteral("Vesna")});
    widget.set_scale(zoom);
    widget.resize(scaled(340, 200, zoom));
    QImage image = blank(widget.size(), dpr);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// A game of Ana and the computer at the normal level, played behind the scenes to the two
// moments the guide shows: Ana's business panel with an offer for the computer's Bonn typed, and
// the computer's answer, the price it names.
class Specimen {
  public:
    explicit Specimen(double zoom)
        : game_(view_, rng_, loader_),
          window_(game_, view_, [this](const Event& e) { return send(e); }) {
        window_.setAttribute(Qt::WA_DontShowOnScreen);
        window_.setWindowTitle(QStringLiteral("How to play: a game behind the scenes"));
        offer_ = std::make_unique<OfferPanel>(window_.inner_board(), game_, view_,
                                              [this](const Event& e) { return send(e); });
        window_.resize(
            scaled(MainWindow::layout_size().width(), MainWindow::layout_size().height(), zoom));
        window_.show();
        loader_.load();
    }

    // Plays up to the offer; false where the game took another way than the guide tells.
    bool play_to_offer() {
        // A click on the seat's picture seats the computer at the normal level.
        bool ok = send({EventKind::Odabir, 2}) && send({EventKind::Ime_ID, 1, "Ana"}) &&
                  send({EventKind::Slicica, 2}) && game_.state().Level[2] == level_normal;
        ok = ok && send({EventKind::Pocetak}) && game_.state().Current == 1;
        // Ana throws 1 and 2 and buys Roma; the computer throws 4 and 5 and buys Bonn.
        ok = ok && roll_and_buy(0, 1, 2, roma) && roll_and_buy(2, 4, 5, bonn);
        // Ana offers 150 for Bonn.
        ok = ok && send({EventKind::Slika_ID, 1}) && send({EventKind::Zastava, bonn}) &&
             send({EventKind::Posao_op, 1}) && send({EventKind::Cifra_text, 0, "150"});
        return ok && game_.state().Owner[bonn] == 2;
    }
    // Ana's offer goes to the computer, and the player the window seats there answers it, as it
    // would at the table: it refuses 150 and names the least it takes.
    bool answer_offer() {
        if (!send({EventKind::Prihvati_p}) || !game_.offer_waiting()) return false;
        const std::unique_ptr<ai::Policy> computer = ComputerSeats::table_player(level_normal);
        ai::Seats seats{};
        seats[2] = computer.get();
        // An answer is one event; a few more would be a computer that does something else first.
        for (int i = 0; i < 4 && game_.offer_waiting() && game_.state().Offer_named == 0; ++i) {
            const std::optional<Event> e = ai::next_event(game_.table(), seats);
            if (!e || !send(*e)) return false;
        }
        return game_.offer_waiting() && game_.state().Offer_named != 0;
    }
    int named_price() const { return game_.state().Offer_named; }

    QImage grab(const char* name, qreal dpr) {
        auto* panel = window_.findChild<QWidget*>(QLatin1String(name));
        if (!panel || !panel->isVisible()) return {};
        QImage image = blank(panel->size(), dpr);
        panel->render(&image);
        return image;
    }

  private:
    static constexpr int roma = square_named("Roma");
    static constexpr int bonn = square_named("Bonn");
    static_assert(square_after(start_square, 1 + 2) == roma &&
                  square_after(start_square, 4 + 5) == bonn);

    bool send(const Event& e) {
        const bool taken = game_.apply(e);
        window_.after_event(e, taken);
        if (offer_) offer_->after_event();
        return taken;
    }
    bool roll_and_buy(int seat, int d1, int d2, int square) {
        rng_.dice(d1, d2);
        bool ok = send(Event{EventKind::Baci_kocke}.by(seat));
        for (int tick = 0; ok && tick < 2000 && game_.state().timer_interval != 0; ++tick)
            send(Event{EventKind::Timer1});
        ok = ok && send(Event{EventKind::Slika_ID, seat == 0 ? 1 : seat}.by(seat)) &&
             send(Event{EventKind::Zastava, square}.by(seat)) &&
             send(Event{EventKind::Posao_op, 1}.by(seat)) &&
             send(Event{EventKind::Prihvati_p}.by(seat));
        return ok && send(Event{EventKind::Slijedeci}.by(seat));
    }

    QtView view_;
    ScriptedRandom rng_;
    Game::Loader loader_;
    Game game_;
    MainWindow window_;
    std::unique_ptr<OfferPanel> offer_;
};

} // namespace

Pictures pictures(double zoom, qreal dpr) {
    Pictures all;
    std::map<Figure, QImage>& images = all.images;
    images[Figure::FlagRow] = flag_row(zoom, dpr);
    images[Figure::House] = buildings(1, hotel_level - 1, zoom, dpr);
    images[Figure::Hotel] = buildings(hotel_level, hotel_level, zoom, dpr);
    images[Figure::Dice] = dice(zoom, dpr);
    images[Figure::Jail] = jail(zoom, dpr);
    images[Figure::CardSquares] = card_squares(zoom, dpr);
    images[Figure::Chart] = chart(zoom, dpr);
    Specimen game(zoom);
    if (game.play_to_offer()) {
        images[Figure::Business] = game.grab("Posao_podloga", dpr);
        if (game.answer_offer()) {
            images[Figure::Offer] = game.grab("Ponuda", dpr);
            all.named_price = game.named_price();
        }
    }
    return all;
}

} // namespace velkaran::ui::guide
