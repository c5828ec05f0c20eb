// Computer seats in the window: the seat switch at setup, the robot's face, the paced computers
// playing a game to its end, and the offer panel a person answers.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "art.h"
#include "computer_player.h"
#include "computer_seats.h"
#include "invariants.h"
#include "player_names.h"
#include "window_harness.h"

using velkaran::GameState;
using velkaran::level_easy;
using velkaran::level_hard;
using velkaran::level_normal;
using velkaran::SeededRandom;
using velkaran::ui::ComputerSeats;
using namespace window_test;

namespace {

QImage icon_image(QWidget* w) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    return b ? b->icon().pixmap(b->iconSize(), b->devicePixelRatioF()).toImage() : QImage();
}

QImage button_source(Picture p, QWidget* w, int level = 0) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    return QtView::picture_pixmap(p, b->iconSize(), b->devicePixelRatioF(), 0, level).toImage();
}

// The computer player, but on its turn it first makes the moves it is given: an offer the tests
// can count on, whatever the computer's own valuation would say.
class ScriptedComputer final : public velkaran::ai::Policy {
  public:
    explicit ScriptedComputer(std::vector<Event> moves)
        : moves_(std::move(moves)), rest_(velkaran::players::make_policy("computer")) {}
    std::optional<Event> next(const velkaran::Table& table, int seat) override {
        const velkaran::TableState& s = table.state();
        if (s.Current == seat && s.timer_interval == 0 && !table.offer_waiting() &&
            done_ < moves_.size())
            return moves_[done_++].by(seat);
        return rest_->next(table, seat);
    }

  private:
    std::vector<Event> moves_;
    std::size_t done_ = 0;
    std::unique_ptr<velkaran::ai::Policy> rest_;
};

// A computer seat's player that thinks until the test lets it go: asked the first time, it waits
// at its gate and then wants `move`; after that it wants nothing.
class SlowPlayer final : public velkaran::ai::Policy {
  public:
    struct Gate {
        std::mutex m;
        std::condition_variable cv;
        bool open = false;
        std::atomic<int> asked{0};
        void release() {
            {
                std::lock_guard lock(m);
                open = true;
            }
            cv.notify_all();
        }
    };
    SlowPlayer(std::shared_ptr<Gate> gate, Event move) : gate_(std::move(gate)), move_(move) {}
    std::optional<Event> next(const velkaran::Table&, int seat) override {
        if (gate_->asked++ > 0) return std::nullopt;
        std::unique_lock lock(gate_->m);
        gate_->cv.wait(lock, [this] { return gate_->open; });
        return Event(move_).by(seat);
    }

  private:
    std::shared_ptr<Gate> gate_;
    Event move_;
};

// Every widget of the window with its rectangle in the window's coordinates.
QList<QPair<QWidget*, QRect>> placed(QWidget* window, const QList<QWidget*>& widgets) {
    QList<QPair<QWidget*, QRect>> out;
    for (QWidget* w : widgets)
        out.append({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    return out;
}

} // namespace

// A seeded generator: the computers' games need dice that vary.
class TestComputerSeats : public QObject, public WindowControls {
    Q_OBJECT

    SeededRandom rng_{0};
    std::shared_ptr<SlowPlayer::Gate> gate_;

    void open_window(std::uint64_t seed) {
        rng_ = SeededRandom(seed);
        w_.open(rng_);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_.session().load();
    }
    // `players` seats, the computer at those in `computers` at `level` (each click on a seat's
    // picture one step round person, easy, normal, hard), and OK.
    void set_up(int players, std::initializer_list<int> computers, int level = level_normal) {
        click(at("Odabir", players));
        for (int p : computers)
            for (int i = 0; i < level; ++i)
                click(at("Slicica", p));
        click(QStringLiteral("Pocetak"));
    }
    const GameState& state() const { return w_->game().state(); }
    ComputerSeats& seats() const { return w_.session().computer_seats(); }

    // Lets the window run: a walk's ticks through its timer, a computer's events when due, until
    // `done` or the bound. Fails when the game waits on nobody before it stands still.
    template <typename Done> int run(Done done, int bound) {
        QTimer& ticks = w_->view().timer();
        int n = 0;
        for (; n < bound && !done(); ++n) {
            if (ticks.isActive()) {
                QMetaObject::invokeMethod(&ticks, "timeout");
            } else if (seats().waiting()) {
                let_computers_act(seats());
            } else {
                break;
            }
        }
        return n;
    }
    // Ticks through the window's own timer until the token stands.
    void walk_to_the_end() {
        QTimer& ticks = w_->view().timer();
        for (int i = 0; i < 4000 && ticks.isActive(); ++i)
            QMetaObject::invokeMethod(&ticks, "timeout");
        QVERIFY(!ticks.isActive());
    }
    // The person on turn rolls until the dice let go, walks, and passes the turn.
    void play_persons_turn() {
        QTimer& ticks = w_->view().timer();
        const int me = state().Current;
        for (int rolls = 0; rolls < 10 && state().Current == me; ++rolls) {
            if (ctl(QStringLiteral("Baci_kocke"))->isVisible()) {
                click(QStringLiteral("Baci_kocke"));
            } else {
                click(QStringLiteral("Slijedeci"));
            }
            for (int i = 0; i < 4000 && ticks.isActive(); ++i)
                QMetaObject::invokeMethod(&ticks, "timeout");
            // Debts after a landing are the person's to pay; these tests keep clear of them.
            QCOMPARE(w_->game().Debts_outstanding(), 0);
        }
        QVERIFY(state().Current != me);
    }

  private slots:
    void init() {
        open_window(7);
        // A computer acts only when a test lets it.
        seats().set_pace_ms(24 * 3600 * 1000);
    }
    void cleanup() {
        // A slow player a failed test left waiting is let go, so that the window can close.
        if (gate_) gate_->release();
        gate_.reset();
        w_.reset();
    }

    // Each click on a seat's picture is a step round: the computer easy, normal, hard, and a
    // person again; the picture shows the robot of the level and the untyped name follows it.
    void the_seat_picture_goes_round_the_levels() {
        click(at("Odabir", 3));
        QWidget* setup = ctl(QStringLiteral("Picture3"));
        QList<QRect> before;
        for (QWidget* child : setup->findChildren<QWidget*>())
            before << child->geometry();

        auto* picture = ctl<QLabel>(at("Slicica", 2));
        auto* name = ctl<QLineEdit>(at("Ime_ID", 2));
        const QImage face = label_image(picture);
        struct Step {
            int computer, level;
            const char* name;
        };
        const Step round[] = {{1, level_easy, "Rookie 2"},
                              {1, level_normal, "Robot 2"},
                              {1, level_hard, "Master 2"},
                              {0, 0, "Player 2"}};
        QList<QImage> seen;
        for (const Step& step : round) {
            click(at("Slicica", 2));
            QCOMPARE(state().Computer[2], step.computer);
            QCOMPARE(state().Level[2], step.level);
            QCOMPARE(name->text(), QString::fromLatin1(step.name));
            const QImage now = label_image(picture);
            if (step.computer == 1)
                QCOMPARE(now, source_image({Control::Racunalo, 2}, picture, step.level));
            else
                QCOMPARE(now, face);
            QVERIFY2(!seen.contains(now), step.name);
            seen << now;
            QCOMPARE(state().Computer[1], 0);
            QCOMPARE(state().Computer[3], 0);
        }

        // Nothing in the panel moves.
        QList<QRect> after;
        for (QWidget* child : setup->findChildren<QWidget*>())
            after << child->geometry();
        QCOMPARE(after, before);
    }

    // The setup's levels are the levels the seats play at, and their robots show them in play.
    void each_computer_plays_at_its_seats_level() {
        QList<QPair<int, int>> made;
        seats().set_policy_factory([&made](int seat, int level) {
            made << qMakePair(seat, level);
            return velkaran::players::make_policy(velkaran::players::level_policy(level));
        });
        click(at("Odabir", 4));
        for (int p = 2; p <= 4; ++p)
            for (int i = 0; i < p - 1; ++i)
                click(at("Slicica", p));
        click(QStringLiteral("Pocetak"));
        QCOMPARE(made,
                 (QList<QPair<int, int>>{{2, level_easy}, {3, level_normal}, {4, level_hard}}));
        QCOMPARE(seats().seated(), 3);
        for (int p = 2; p <= 4; ++p) {
            QWidget* button = ctl(at("Slika_ID", p));
            QCOMPARE(icon_image(button), button_source({Control::Racunalo, p}, button, p - 1));
        }
        QCOMPARE(ctl<QLabel>(at("Ime", 4))->text(), QStringLiteral(" Master 4"));
        // Drawn afresh for a larger window, each robot keeps its level.
        QWidget* button = ctl(at("Slika_ID", 4));
        const QSize before = qobject_cast<QAbstractButton*>(button)->iconSize();
        w_->resize(w_->size() * 3 / 2);
        QTRY_VERIFY(qobject_cast<QAbstractButton*>(button)->iconSize() != before);
        QTRY_COMPARE(icon_image(button), button_source({Control::Racunalo, 4}, button, level_hard));
    }

    // The computers think on their own copy of the game beside the window: the window takes
    // a person's clicks meanwhile, and an answer thought out on a game that has moved on since
    // is thrown away, never sent.
    void a_think_on_a_game_that_moved_on_is_thrown_away() {
        auto gate = gate_ = std::make_shared<SlowPlayer::Gate>();
        // Seat 2 would open its business panel; the stale answer must never reach the game.
        seats().set_policy_factory([gate](int, int) {
            return std::make_unique<SlowPlayer>(gate, Event{EventKind::Slika_ID, 2});
        });
        set_up(2, {2}, level_hard);
        seats().set_pace_ms(0);
        QVERIFY(seats().thinking());
        // The window is free while the computer thinks: a timer fires, the person rolls and walks.
        bool fired = false;
        QTimer::singleShot(0, this, [&fired] { fired = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fired, 2000);
        QVERIFY(seats().thinking());
        QTRY_COMPARE_WITH_TIMEOUT(gate->asked.load(), 1, 5000);
        click(QStringLiteral("Baci_kocke"));
        QVERIFY(w_->view().timer().isActive());
        QMetaObject::invokeMethod(&w_->view().timer(), "timeout");
        QVERIFY(seats().thinking());

        gate->release();
        QTRY_VERIFY_WITH_TIMEOUT(!seats().thinking(), 5000);
        QCOMPARE(seats().thoughts_discarded(), 1);
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QVERIFY2(!seats().waiting(), "no think starts while the token walks");
        // The walk's end asks the computer again, on the game as it stands now.
        walk_to_the_end();
        QTRY_VERIFY_WITH_TIMEOUT(!seats().waiting(), 5000);
        QCOMPARE(gate->asked.load(), 2);
        QCOMPARE(seats().thoughts_discarded(), 1);
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());
    }

    // An answer that is still good is sent: the same slow player, nothing moving meanwhile.
    void a_think_on_the_game_as_it_stands_is_sent() {
        auto gate = gate_ = std::make_shared<SlowPlayer::Gate>();
        seats().set_policy_factory([gate](int, int) {
            return std::make_unique<SlowPlayer>(gate, Event{EventKind::Baci_kocke});
        });
        set_up(2, {1}, level_hard);
        seats().set_pace_ms(0);
        QVERIFY(seats().thinking());
        gate->release();
        QTRY_VERIFY_WITH_TIMEOUT(w_->view().timer().isActive(), 5000);
        QCOMPARE(state().Rolls, 1);
        QCOMPARE(seats().thoughts_discarded(), 0);
    }

    void a_computer_seat_shows_its_robot_wherever_its_face_shows() {
        set_up(3, {1, 3});
        QCOMPARE(seats().seated(), 2);
        for (int p = 1; p <= 3; ++p) {
            QWidget* button = ctl(at("Slika_ID", p));
            const Control source = p == 2 ? Control::Slika_ID : Control::Racunalo;
            QCOMPARE(icon_image(button),
                     button_source({source, p}, button, p == 2 ? 0 : level_normal));
        }
        // Seat 1 is on turn: the dice panel's picture is its robot.
        QWidget* current = ctl(QStringLiteral("Slika_tekuceg"));
        QCOMPARE(label_image(current), source_image({Control::Racunalo, 1}, current, level_normal));
        QCOMPARE(ctl<QLabel>(at("Ime", 1))->text(), QStringLiteral(" Robot 1"));
    }

    void a_persons_clicks_on_a_computers_seat_are_refused_and_leave_no_trace() {
        set_up(2, {2});
        play_persons_turn();
        QCOMPARE(state().Current, 2);
        QWidget* panel = ctl(QStringLiteral("Posao_podloga"));
        click(at("Slika_ID", 2));
        QVERIFY(!panel->isVisible());
        click(QStringLiteral("Baci_kocke"));
        QVERIFY(!w_->view().timer().isActive());
        QCOMPARE(state().Rolls, 0);

        // The computer opens its panel; a person's click on its options or its amount is refused
        // and shows nothing the game did not take.
        // Player 1 holds Roma, which the computer will ask for.
        GameState& s = velkaran::testing::GameAccess::state(w_->game());
        s.Owner[4] = 1;
        s.Capital[1] = velkaran::expected_capital(s, 1);
        QVERIFY(velkaran::testing::GameAccess::game(w_->game()).apply(Event{EventKind::Slika_ID, 2}.by(2)));
        QVERIFY(panel->isVisible());
        auto* bankrupt = ctl<QRadioButton>(at("Posao_op", 5));
        QVERIFY(bankrupt->isVisible() && bankrupt->isEnabled());
        click(at("Posao_op", 5));
        QVERIFY(!bankrupt->isChecked());
        QCOMPARE(state().selected_option, 0);
        QCOMPARE(state().Bankrupt[2], 0);

        // The computer asks for Roma: the amount is its own to type.
        for (const Event& e : {Event{EventKind::Zastava, 4}, Event{EventKind::Posao_op, 1}})
            QVERIFY(velkaran::testing::GameAccess::game(w_->game()).apply(Event(e).by(2)));
        auto* amount = ctl<QLineEdit>(QStringLiteral("Cifra"));
        QVERIFY(amount->isVisible() && amount->isEnabled());
        const QString typed = amount->text();
        QCOMPARE(typed.toStdString(), state().cifra_text);
        amount->selectAll();
        amount->insert(QStringLiteral("1"));
        QCOMPARE(amount->text(), typed);
        QCOMPARE(state().cifra_text, typed.toStdString());
    }

    void people_alone_start_no_timer() {
        set_up(3, {});
        QCOMPARE(seats().seated(), 0);
        play_persons_turn();
        click(at("Slika_ID", 1));
        QVERIFY(!seats().waiting());
        QVERIFY(!seats().thinking());
    }

    void a_computer_with_nothing_to_do_leaves_no_timer_running() {
        set_up(2, {2});
        seats().set_pace_ms(0);
        // Seat 1's first walk; then its own business panel open, which the computer waits out.
        click(QStringLiteral("Baci_kocke"));
        run([] { return false; }, 4000);
        click(at("Slika_ID", 1));
        QVERIFY(ctl(QStringLiteral("Posao_podloga"))->isVisible());
        const GameState before = state();
        for (int i = 0; i < 5 && seats().waiting(); ++i)
            let_computers_act(seats());
        QVERIFY(!seats().waiting());
        QCOMPARE(state().Cash, before.Cash);
        QCOMPARE(state().Dialog_player, 1);
        // The person's next click asks the computer again.
        click(at("Slika_ID", 1));
        QVERIFY(seats().waiting());
    }

    void three_computers_play_a_game_to_its_end_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("normal") << level_normal;
        QTest::newRow("hard") << level_hard;
    }
    void three_computers_play_a_game_to_its_end() {
        QFETCH(int, level);
        set_up(3, {1, 2, 3}, level);
        seats().set_pace_ms(0);
        QVERIFY(seats().waiting());
        const int steps = run([this] { return w_->game().standing_still(); }, 200'000);
        QVERIFY2(w_->game().standing_still(),
                 qPrintable(QStringLiteral("after %1 steps the game stands in round %2")
                                .arg(steps)
                                .arg(state().Rolls)));
        qInfo("the game ended after %d steps", steps);
        QVERIFY(!seats().waiting());
        QVERIFY(!w_->view().timer().isActive());
        const auto broken = velkaran::check_invariants(w_->game());
        QVERIFY2(broken.empty(), broken.empty() ? "" : broken.front().c_str());
        int left = 0;
        for (int p = 1; p <= 3; ++p)
            left += state().Bankrupt[p] == 0;
        QCOMPARE(left, 1);
    }

    void the_offer_panel_covers_no_control() {
        QWidget* board = ctl(QStringLiteral("Podloga"));
        QWidget* offer = ctl(QStringLiteral("Ponuda"));
        QVERIFY(offer && offer->parentWidget() == board);
        QVERIFY(board->rect().contains(offer->geometry()));
        const QRect mine(offer->mapTo(w_.get(), QPoint(0, 0)), offer->size());
        // Every control of the window that is not the panel, its content or what holds it.
        QList<QWidget*> others;
        for (QWidget* w : w_->findChildren<QWidget*>()) {
            if (w == offer || offer->isAncestorOf(w) || w->isAncestorOf(offer)) continue;
            if (w->objectName().startsWith(QLatin1String("Igrac"))) continue; // tokens walk
            // The history and the result lie over the board only when a player opens them; the
            // offer panel stays above the history (test_history checks it).
            bool overlay = false;
            for (QWidget* a = w; a && !overlay; a = a->parentWidget())
                overlay = a->objectName() == QLatin1String("Povijest") ||
                          a->objectName() == QLatin1String("Rezultat");
            if (overlay) continue;
            others << w;
        }
        QVERIFY(others.size() > 100);
        for (const auto& [w, r] : placed(w_.get(), others))
            QVERIFY2(!mine.intersects(r), qPrintable(w->objectName()));
        // Its own controls lie inside it.
        for (QWidget* child : offer->findChildren<QWidget*>())
            QVERIFY2(offer->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    void a_computers_offer_to_a_person_is_answered_in_the_panel_data() {
        QTest::addColumn<bool>("sell");
        QTest::newRow("Sell") << true;
        QTest::newRow("Keep") << false;
    }
    void a_computers_offer_to_a_person_is_answered_in_the_panel() {
        QFETCH(bool, sell);
        set_up(2, {2});
        // Zagreb (40) would complete the computer's Croatia: it holds Zadar (38).
        croatia_one_purchase_away(2, 1);
        const GameState& s = state();
        // On its turn the computer asks for Zagreb through its business panel.
        seats().use_policy(2, std::make_unique<ScriptedComputer>(
                                  std::vector<Event>{{EventKind::Slika_ID, 2},
                                                     {EventKind::Zastava, 40},
                                                     {EventKind::Posao_op, 1},
                                                     {EventKind::Cifra_text, 0, "981"},
                                                     {EventKind::Prihvati_p}}));
        play_persons_turn();

        QWidget* panel = ctl(QStringLiteral("Ponuda"));
        QVERIFY(!panel->isVisible());
        seats().set_pace_ms(0);
        run([this] { return w_->game().offer_waiting(); }, 100);
        QVERIFY2(w_->game().offer_waiting(), "the computer made no offer for Zagreb");
        QCOMPARE(s.Offer_buyer, 2);
        QCOMPARE(s.Offer_square, 40);
        const velkaran::Amount amount = s.Offer_amount;
        QCOMPARE(amount, 981);
        QVERIFY(panel->isVisible());
        // The computer asks once more, finds the answer is the person's, and waits without a
        // timer.
        for (int i = 0; i < 5 && seats().waiting(); ++i)
            let_computers_act(seats());
        QVERIFY(!seats().waiting());
        QVERIFY(w_->game().offer_waiting());
        const QString text = ctl<QLabel>(QStringLiteral("Ponuda_tekst"))->text();
        QCOMPARE(text, QStringLiteral(" Robot 2 offers %1 for Zagreb of Player 1.").arg(amount));
        // The computer's panel shows the amount it typed.
        QVERIFY(ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QCOMPARE(ctl<QLineEdit>(QStringLiteral("Cifra"))->text().toStdString(), s.cifra_text);
        QWidget* owner = ctl(QStringLiteral("Vlasnik_p"));
        QCOMPARE(label_image(owner), source_image({Control::Racunalo, 2}, owner, level_normal));
        QWidget* buyer = ctl(QStringLiteral("Ponuda_kupac"));
        QCOMPARE(label_image(buyer), source_image({Control::Racunalo, 2}, buyer, level_normal));

        const velkaran::Amount cash1 = s.Cash[1];
        click(QString::fromLatin1(sell ? "Ponuda_da" : "Ponuda_ne"));
        QVERIFY(!w_->game().offer_waiting());
        QVERIFY(!panel->isVisible());
        QCOMPARE(s.Owner[40], sell ? 2 : 1);
        QCOMPARE(s.Cash[1] - cash1, sell ? amount : 0);
        if (!sell)
            QCOMPARE(ctl<QLabel>(QStringLiteral("Tekst_poruke"))->text(),
                     QStringLiteral(" Player 1 does not sell Zagreb for %1.").arg(amount));
        // The answer goes back to the computer, which plays on.
        QVERIFY(seats().waiting());
    }

    void a_person_asks_the_computer_a_price_data() {
        QTest::addColumn<bool>("paid");
        QTest::newRow("what Zagreb is worth to it") << true;
        QTest::newRow("a price beyond it") << false;
    }
    void a_person_asks_the_computer_a_price() {
        QFETCH(bool, paid);
        set_up(2, {2});
        croatia_one_purchase_away(2, 1);
        seats().use_policy(2, std::make_unique<ScriptedComputer>(
                                  std::vector<Event>{{EventKind::Slika_ID, 2},
                                                     {EventKind::Zastava, 40},
                                                     {EventKind::Posao_op, 1},
                                                     {EventKind::Cifra_text, 0, "500"},
                                                     {EventKind::Prihvati_p}}));
        play_persons_turn();
        seats().set_pace_ms(0);
        run([this] { return w_->game().offer_waiting(); }, 100);
        QVERIFY2(w_->game().offer_waiting(), "the computer made no offer for Zagreb");
        for (int i = 0; i < 5 && seats().waiting(); ++i)
            let_computers_act(seats());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ponuda_ulog"))->text(),
                 QStringLiteral("Zagreb would complete Croatia for Robot 2. Robot 2 holds Zadar."));
        // Four answers in a row, none over another, all inside the panel.
        QWidget* panel = ctl(QStringLiteral("Ponuda"));
        QList<QWidget*> row;
        for (const char* name : {"Ponuda_da", "Ponuda_ne", "Ponuda_trazi", "Ponuda_cifra"}) {
            QWidget* w = ctl(QLatin1String(name));
            QVERIFY2(w && w->isVisible() && w->isEnabled(), name);
            QVERIFY2(panel->rect().contains(QRect(w->mapTo(panel, QPoint(0, 0)), w->size())),
                     name);
            for (QWidget* other : row)
                QVERIFY2(!other->geometry().intersects(w->geometry()), name);
            row << w;
        }
        QCOMPARE(ctl<QPushButton>(QStringLiteral("Ponuda_trazi"))->text(),
                 QStringLiteral("Ask for"));
        save_shot(QStringLiteral("offer_ask"));

        // What Zagreb is worth to the hard computer, as its own futures reckon it.
        velkaran::ai::ComputerPlayer hard(level_hard);
        const velkaran::Amount worth = hard.most_to_pay(w_->game().table(), 2, 40);
        // Both rows ask above the computer's own offer of 500: the position (Croatia one purchase
        // away, the seeded futures) makes Zagreb worth more than that to it, and a row that could
        // not ask above the offer would show nothing, so it fails instead of passing unseen.
        QVERIFY2(worth > 500, qPrintable(QStringLiteral("Zagreb is worth only %1 to the computer")
                                             .arg(worth)));
        const velkaran::Amount asked = paid ? worth : worth + 1;
        auto* amount = ctl<QLineEdit>(QStringLiteral("Ponuda_cifra"));
        amount->setFocus();
        QTest::keyClicks(amount, QString::number(asked));
        click(QStringLiteral("Ponuda_trazi"));
        QCOMPARE(state().Offer_asked, asked);
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ponuda_tekst"))->text(),
                 QStringLiteral(" Player 1 asks %1 for Zagreb of Robot 2.").arg(asked));
        for (const char* name : {"Ponuda_da", "Ponuda_ne", "Ponuda_trazi", "Ponuda_cifra"})
            QVERIFY2(!ctl(QLatin1String(name))->isEnabled(), name);
        const velkaran::Amount cash = state().Cash[1];
        run([this] { return !w_->game().offer_waiting(); }, 100);
        QVERIFY(!w_->game().offer_waiting());
        QCOMPARE(state().Owner[40], paid ? 2 : 1);
        QCOMPARE(state().Cash[1] - cash, paid ? asked : 0);
        if (!paid)
            QCOMPARE(ctl<QLabel>(QStringLiteral("Tekst_poruke"))->text(),
                     QStringLiteral(" Robot 2 won't pay %1 for Zagreb.").arg(asked));
    }

    void a_persons_offer_to_a_computer_waits_for_the_computers_answer() {
        set_up(2, {2});
        GameState& s = velkaran::testing::GameAccess::state(w_->game());
        s.Owner[38] = 2;
        s.Capital[2] = velkaran::expected_capital(s, 2);
        click(QStringLiteral("Baci_kocke"));
        run([] { return false; }, 4000);
        QCOMPARE(state().Current, 1);
        type_an_offer_for_zadar();
        click(QStringLiteral("Prihvati_p"));

        QVERIFY(w_->game().offer_waiting());
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ponuda_tekst"))->text(),
                 QStringLiteral(" Player 1 offers 50 for Zadar of Robot 2."));
        QWidget* buyer = ctl(QStringLiteral("Ponuda_kupac"));
        QCOMPARE(label_image(buyer), source_image({Control::Slika_ID, 1}, buyer));
        // The buttons are the computer's: switched off, and seen to be.
        auto* sell = ctl<QPushButton>(QStringLiteral("Ponuda_da"));
        QVERIFY(!sell->isEnabled());
        QVERIFY(!ctl(QStringLiteral("Ponuda_ne"))->isEnabled());
        const QImage off = shot(sell);
        click(QStringLiteral("Ponuda_da"));
        QVERIFY(w_->game().offer_waiting());
        sell->setEnabled(true);
        QVERIFY(shot(sell) != off);
        sell->setEnabled(false);

        // What is at stake is shown with the offer; no price can be asked of a person buyer.
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ponuda_ulog"))->text(),
                 QStringLiteral("Zagreb is still for sale."));
        QVERIFY(!ctl(QStringLiteral("Ponuda_trazi"))->isVisible());
        QVERIFY(!ctl(QStringLiteral("Ponuda_cifra"))->isVisible());

        // 50 for Zadar is not an offer the computer takes: it names the least it takes, its
        // asking price of one and a half times the printed 350.
        seats().set_pace_ms(0);
        run([this] { return state().Offer_named != 0; }, 100);
        QCOMPARE(state().Offer_named, 525);
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ponuda_tekst"))->text(),
                 QStringLiteral(" Robot 2 would sell Zadar for 525."));
        QCOMPARE(sell->text(), QStringLiteral("Buy for 525"));
        auto* no = ctl<QPushButton>(QStringLiteral("Ponuda_ne"));
        QCOMPARE(no->text(), QStringLiteral("No"));
        QVERIFY(sell->isEnabled() && no->isEnabled());
        // The answer is the person's now: the computer asks once more and waits.
        for (int i = 0; i < 5 && seats().waiting(); ++i)
            let_computers_act(seats());
        QVERIFY(!seats().waiting());
        QCOMPARE(state().Offer_named, 525);
        // The caption fits its button.
        QVERIFY(sell->fontMetrics().horizontalAdvance(sell->text()) < sell->width());
        save_shot(QStringLiteral("offer_named_price"));
        const velkaran::Amount cash = state().Cash[1];
        click(QStringLiteral("Ponuda_da"));
        QVERIFY(!w_->game().offer_waiting());
        QVERIFY(!ctl(QStringLiteral("Ponuda"))->isVisible());
        QCOMPARE(state().Owner[38], 1);
        QCOMPARE(cash - state().Cash[1], 525);
    }

    // At a table of three, the hard computer holds Zagreb, which completes Croatia for a person who
    // has never sold a contract. Money would still help the computer to its Germany (the person at
    // seat 3 holds Bonn), but this buyer only buys: its price is all the buyer could pay, so that
    // nothing is left to build with. The panel names that price, and a buyer who pays it has not
    // the price of a house left.
    void a_hard_computer_names_a_price_a_buyer_who_never_sold_cannot_build_after() {
        set_up(3, {2}, level_hard);
        // Zadar the person's, Zagreb the computer's; of Germany the computer lacks only Bonn.
        give_contracts({{38, 1}, {40, 2}, {7, 2}, {9, 2}, {10, 3}});
        click(QStringLiteral("Baci_kocke"));
        run([] { return false; }, 4000);
        QCOMPARE(state().Current, 1);

        type_an_offer(40, QStringLiteral("400"));
        click(QStringLiteral("Prihvati_p"));
        QVERIFY2(w_->game().offer_waiting(),
                 qPrintable(ctl<QLabel>(QStringLiteral("Tekst_poruke"))->text()));
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ponuda_ulog"))->text().left(37),
                 QStringLiteral("Zagreb would complete Croatia for Pla"));

        seats().set_pace_ms(0);
        run([this] { return state().Offer_named != 0 || !w_->game().offer_waiting(); }, 100);
        const velkaran::Amount cash = state().Cash[1];
        const velkaran::Amount cheapest =
            std::min(state().t.House_price[38], state().t.House_price[40]);
        const velkaran::Amount named = state().Offer_named;
        QVERIFY2(named >= cash + state().t.Price[38] / 2 - cheapest + 1,
                 qPrintable(QString::number(named)));
        QCOMPARE(ctl<QLabel>(QStringLiteral("Ponuda_tekst"))->text(),
                 QStringLiteral(" Master 2 would sell Zagreb for %1.").arg(named));
        auto* buy = ctl<QPushButton>(QStringLiteral("Ponuda_da"));
        QCOMPARE(buy->text(), QStringLiteral("Buy for %1").arg(named));
        QCOMPARE(buy->isEnabled(), named <= cash);
        QVERIFY(ctl(QStringLiteral("Ponuda_ne"))->isEnabled());
        save_shot(QStringLiteral("offer_floor_price"));
        if (!buy->isEnabled()) {
            click(QStringLiteral("Ponuda_ne"));
            QCOMPARE(state().Owner[40], 2);
            return;
        }
        // Bought: Croatia is whole, and not a house of it can be paid for.
        click(QStringLiteral("Ponuda_da"));
        QVERIFY(!w_->game().offer_waiting());
        QCOMPARE(state().Owner[40], 1);
        QCOMPARE(state().Cash[1], cash - named);
        QVERIFY(state().Cash[1] < cheapest);
    }

    void the_robot_is_drawn_in_its_seats_colour_data() {
        QTest::addColumn<int>("seat");
        for (int p = 1; p <= 6; ++p)
            QTest::addRow("seat %d", p) << p;
    }
    void the_robot_is_drawn_in_its_seats_colour() {
        QFETCH(int, seat);
        const QSize size(20, 20);
        for (const qreal dpr : {1.0, 2.0}) {
            const QPixmap robot = velkaran::art::robot(seat, size, dpr);
            QCOMPARE(robot.deviceIndependentSize().toSize(), size);
            QCOMPARE(robot.devicePixelRatio(), dpr);
            const QImage img = robot.toImage();
            QVERIFY(img != velkaran::art::face(seat, size, dpr).toImage());
            // Much of it is the seat's colour, and the visor is dark.
            const QColor colour = velkaran::art::player_colour(seat);
            int own = 0, dark = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    own += close_colour(c, colour, 56);
                    dark += qGray(c.rgb()) < 60;
                }
            const int all = img.width() * img.height();
            QVERIFY2(own > all / 8, qPrintable(QString::number(own)));
            QVERIFY2(dark > all / 40, qPrintable(QString::number(dark)));
        }
    }
};

QTEST_MAIN(TestComputerSeats)
#include "test_computer_seats.moc"
