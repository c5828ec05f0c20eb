// The game from the keyboard alone: setup, a purchase, a mortgage and "Next" by keys; keys the game
// refuses change nothing; Escape leaves a selected business undone; the focus is always visible;
// the seats switched, an offer answered and the history opened and closed by keys.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include <optional>
#include <vector>

#include "computer_seats.h"
#include "invariants.h"
#include "keyboard.h"
#include "policy.h"
#include "square_focus.h"
#include "state_fields.h"
#include "window_harness.h"

using namespace window_test;
using velkaran::GameState;

namespace {

// What a key could change: a refused key must leave every bit of it as it was: every field of the
// game's state, the business panel and the beeps.
QString fingerprint(const GameState& s, const velkaran::Game& g, const QtView& v) {
    return QString::number(velkaran::state_fingerprint(s)) + QLatin1Char(' ') +
           QString::number(g.visible(Control::Posao_podloga, 0)) + QLatin1Char(' ') +
           QString::number(v.beeps());
}

// A computer seat that makes the moves it is given, one each time it is asked, and then nothing.
class MovesOnly final : public velkaran::ai::Policy {
  public:
    explicit MovesOnly(std::vector<Event> moves) : moves_(std::move(moves)) {}
    std::optional<Event> next(const velkaran::Table& table, int seat) override {
        if (table.offer_waiting() || done_ == moves_.size()) return std::nullopt;
        return moves_[done_++].by(seat);
    }

  private:
    std::vector<Event> moves_;
    std::size_t done_ = 0;
};

} // namespace

class TestKeyboard : public QObject, public WindowHarness {
    Q_OBJECT

    // A key as the player presses it: to whatever has the focus in the window.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = w_->focusWidget() ? w_->focusWidget() : w_.get();
        QTest::keyClick(target, key, mods);
    }
    void type(const QString& text) {
        QWidget* target = w_->focusWidget() ? w_->focusWidget() : w_.get();
        QTest::keyClicks(target, text);
    }
    QString focus_name() const {
        return w_->focusWidget() ? w_->focusWidget()->objectName() : QString();
    }
    const GameState& st() const { return w_->game().state(); }
    void start_by_keys(int players) {
        press(Qt::Key(Qt::Key_0 + players));
        press(Qt::Key_Return);
        QCOMPARE(st().Game_on, 1);
    }

    // Tab from wherever the focus is until it reaches `name`; false if it never does.
    bool tab_to(const QString& name) {
        for (int n = 0; n < 30 && focus_name() != name; ++n)
            press(Qt::Key_Tab);
        return focus_name() == name;
    }
    bool shown(const QString& name) const {
        QWidget* w = ctl(name);
        return w && w->isVisible();
    }
    // Two players, the computer at seat 2 (switched by keys), holding Zadar; Player 1 holds
    // Zagreb, which would complete the computer's Croatia. Player 1 walks to Roma and passes;
    // the computer asks 981 for Zagreb: the offer waits for Player 1's answer.
    void an_offer_waits_for_player_1() {
        press(Qt::Key_2);
        QVERIFY(tab_to(at("Slicica", 2)));
        press(Qt::Key_Space);
        QCOMPARE(st().Computer[2], 1);
        // Enter on the picture would switch it back: the name's Enter starts the game.
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        QCOMPARE(st().Game_on, 1);
        auto& seats = w_.session().computer_seats();
        seats.set_pace_ms(24 * 3600 * 1000);
        croatia_one_purchase_away(2, 1);
        seats.use_policy(
            2, std::make_unique<MovesOnly>(std::vector<Event>{{EventKind::Slika_ID, 2},
                                                              {EventKind::Zastava, 40},
                                                              {EventKind::Posao_op, 1},
                                                              {EventKind::Cifra_text, 0, "981"},
                                                              {EventKind::Prihvati_p}}));
        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        press(Qt::Key_Space);
        QCOMPARE(st().Current, 2);
        seats.set_pace_ms(0);
        for (int n = 0; n < 50 && !w_->game().offer_waiting() && seats.waiting(); ++n)
            let_computers_act(seats);
        QVERIFY2(w_->game().offer_waiting(), "the computer made no offer for Zagreb");
        QCOMPARE(st().Offer_seller, 1);
        QCOMPARE(st().Offer_amount, 981);
    }

  private slots:
    void init() {
        open_window();
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }
    void cleanup() { w_.reset(); }

    // However the business panel closes, the focus comes back to "Roll" or "Next", whichever is
    // open, so that Space plays on instead of opening the panel again: for a mouse's player
    // (who clicked the picture and OK) as for the keys'.
    void a_closed_business_panel_gives_the_focus_to_roll_or_next_data() {
        QTest::addColumn<bool>("double_thrown");
        QTest::addColumn<QString>("close"); // "ok" clicked, "escape" pressed, "keys" 1 and Escape
        for (bool twice : {false, true})
            for (const char* close : {"ok", "escape", "keys"})
                QTest::addRow("%s, %s", twice ? "a double" : "no double", close)
                    << twice << QString::fromLatin1(close);
    }
    void a_closed_business_panel_gives_the_focus_to_roll_or_next() {
        QFETCH(bool, double_thrown);
        QFETCH(QString, close);
        start_game(2);
        if (double_thrown)
            roll(2, 2);
        else
            roll(1, 2);
        const QString home =
            double_thrown ? QStringLiteral("Baci_kocke") : QStringLiteral("Slijedeci");
        if (close == QLatin1String("keys")) {
            press(Qt::Key_1);
        } else {
            click(at("Slika_ID", 1));
            ctl(at("Slika_ID", 1))->setFocus(Qt::MouseFocusReason); // as a real click leaves it
        }
        QVERIFY(shown(QStringLiteral("Posao_podloga")));
        if (close == QLatin1String("ok"))
            click(QStringLiteral("Prihvati_p"));
        else
            press(Qt::Key_Escape);
        QVERIFY(!shown(QStringLiteral("Posao_podloga")));
        QCOMPARE(focus_name(), home);
        // Space plays on: the roll again, or the next player's turn.
        const int at_square = st().Position[1];
        rng_.dice(2, 5);
        press(Qt::Key_Space);
        walk();
        QVERIFY(!shown(QStringLiteral("Posao_podloga")));
        if (double_thrown)
            QCOMPARE(st().Position[1], at_square + 7);
        else
            QCOMPARE(st().Current, 2);
    }

    void keys_play_from_setup_to_a_purchase_a_mortgage_and_next() {
        press(Qt::Key_3);
        QCOMPARE(st().Players, 3);
        QVERIFY(ctl<QRadioButton>(at("Odabir", 3))->isChecked());
        // Tab reaches the first name; typing replaces it; Enter starts the game.
        for (int n = 0; n < 10 && focus_name() != at("Ime_ID", 1); ++n)
            press(Qt::Key_Tab);
        QCOMPARE(focus_name(), at("Ime_ID", 1));
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Ann"));
        press(Qt::Key_Return);
        QCOMPARE(st().Game_on, 1);
        QCOMPARE(ctl<QLabel>(at("Ime", 1))->text(), QStringLiteral(" Ann"));
        QCOMPARE(focus_name(), QStringLiteral("Baci_kocke"));

        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        QCOMPARE(st().Position[1], 4);
        QCOMPARE(focus_name(), QStringLiteral("Slijedeci"));

        // 1 opens Ann's business with the ring on her own square; Enter chooses it.
        press(Qt::Key_1);
        QVERIFY(ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QCOMPARE(focus_name(), QStringLiteral("Fokus_polja"));
        QCOMPARE(w_.session().keyboard().square_focus()->square(), 4);
        press(Qt::Key_Return);
        QCOMPARE(st().chosen_square, 4);
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), at("Posao_op", 1));
        press(Qt::Key_Space);
        QCOMPARE(st().selected_option, 1);
        press(Qt::Key_Return);
        QCOMPARE(st().Owner[4], 1);
        QCOMPARE(st().Cash[1], 2940);

        // Typing "ro" takes the ring past Railway back to Roma, which Ann now mortgages.
        type(QStringLiteral("ro"));
        QCOMPARE(focus_name(), QStringLiteral("Fokus_polja"));
        QCOMPARE(w_.session().keyboard().square_focus()->square(), 4);
        press(Qt::Key_Return);
        QCOMPARE(st().chosen_square, 4);
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), at("Posao_op", 4));
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        QCOMPARE(st().Mortgage[4], 1);
        QCOMPARE(st().Cash[1], 2970);

        press(Qt::Key_Escape);
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());
        press(Qt::Key_Space);
        QCOMPARE(st().Current, 2);
        QCOMPARE(w_->view().beeps(), 0);
    }

    void arrows_follow_the_board_and_enter_chooses_like_a_click() {
        start_by_keys(2);
        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        press(Qt::Key_1);
        auto* ring = w_.session().keyboard().square_focus();
        struct Step {
            Qt::Key key;
            int from, to;
        };
        // Along each side the arrow that points clockwise goes clockwise, past squares
        // without a contract and round the corners.
        const Step steps[] = {
            {Qt::Key_Right, 4, 6},   {Qt::Key_Left, 6, 4}, {Qt::Key_Right, 10, 12},
            {Qt::Key_Down, 12, 13},  {Qt::Key_Up, 12, 10}, {Qt::Key_Left, 22, 24},
            {Qt::Key_Right, 22, 20}, {Qt::Key_Up, 40, 2},  {Qt::Key_Down, 32, 30},
        };
        for (const Step& s : steps) {
            ring->set_square(s.from);
            press(s.key);
            QCOMPARE(ring->square(), s.to);
            // The ring stands over its square, and a reader hears the square's name.
            QVERIFY(ring->accessibleName().contains(
                QString::fromLatin1(velkaran::board_table[s.to].name.data(),
                                    int(velkaran::board_table[s.to].name.size()))));
        }
        // A square the panel may not take beeps, exactly as its click does.
        ring->set_square(6);
        const int beeps = w_->view().beeps();
        press(Qt::Key_Return);
        QCOMPARE(w_->view().beeps(), beeps + 1);
        QCOMPARE(st().chosen_square, 0);
        QCOMPARE(st().Info_square, 6);
    }

    void refused_keys_change_nothing_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("key");
        // stage 0: the setup; 1: a token walking; 2: after the walk, business closed.
        QTest::newRow("1 in the setup") << 0 << int(Qt::Key_1);
        QTest::newRow("Escape in the setup") << 0 << int(Qt::Key_Escape);
        QTest::newRow("Enter in the setup before a number") << 0 << int(Qt::Key_Return);
        QTest::newRow("Space while the token walks") << 1 << int(Qt::Key_Space);
        QTest::newRow("Enter while the token walks") << 1 << int(Qt::Key_Return);
        QTest::newRow("1 while the token walks") << 1 << int(Qt::Key_1);
        QTest::newRow("a player who is not playing") << 2 << int(Qt::Key_5);
        QTest::newRow("Escape with no business open") << 2 << int(Qt::Key_Escape);
    }
    void refused_keys_change_nothing() {
        QFETCH(int, stage);
        QFETCH(int, key);
        if (stage >= 1) {
            start_by_keys(2);
            rng_.dice(1, 2);
            press(Qt::Key_Space);
            QMetaObject::invokeMethod(&w_->view().timer(), "timeout");
            if (stage == 2) walk();
        }
        const QString before = fingerprint(st(), w_->game(), w_->view());
        press(Qt::Key(key));
        QCOMPARE(fingerprint(st(), w_->game(), w_->view()), before);
    }

    void escape_leaves_a_selected_business_undone() {
        start_by_keys(2);
        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        press(Qt::Key_1);
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
        QCOMPARE(st().selected_option, 1);
        const int cash = st().Cash[1];
        press(Qt::Key_Escape);
        QVERIFY(!ctl(QStringLiteral("Posao_podloga"))->isVisible());
        QCOMPARE(st().Owner[4], 7);
        QCOMPARE(st().Cash[1], cash);
        // The focus comes home to the button that is shown.
        QCOMPARE(focus_name(), QStringLiteral("Slijedeci"));
    }

    void tab_reaches_each_seat_before_its_name_and_space_or_enter_switches_it() {
        press(Qt::Key_3);
        const QStringList order{at("Slicica", 1),         at("Ime_ID", 1),  at("Slicica", 2),
                                at("Ime_ID", 2),          at("Slicica", 3), at("Ime_ID", 3),
                                QStringLiteral("Pocetak")};
        // The number chosen has the focus; the first Tab goes on to seat 1's picture.
        QCOMPARE(focus_name(), at("Odabir", 3));
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), order.first());
        for (const QString& next : order.mid(1)) {
            press(Qt::Key_Tab);
            QCOMPARE(focus_name(), next);
        }
        // Back to seat 2's picture: Space or Enter is a step round the levels, the computer
        // easy, normal, hard and a person's again, as a click is, and the untyped name follows;
        // the focus stays on the picture.
        QVERIFY(tab_to(at("Slicica", 2)));
        auto* name = ctl<QLineEdit>(at("Ime_ID", 2));
        struct Step {
            Qt::Key key;
            int level;
            const char* name;
        };
        const Step round[] = {{Qt::Key_Space, velkaran::level_easy, "Rookie 2"},
                              {Qt::Key_Return, velkaran::level_normal, "Robot 2"},
                              {Qt::Key_Space, velkaran::level_hard, "Master 2"},
                              {Qt::Key_Return, 0, "Player 2"}};
        for (const Step& step : round) {
            press(step.key);
            QCOMPARE(st().Computer[2], step.level != 0 ? 1 : 0);
            QCOMPARE(st().Level[2], step.level);
            QCOMPARE(name->text(), QString::fromLatin1(step.name));
            QCOMPARE(focus_name(), at("Slicica", 2));
            QCOMPARE(st().Game_on, 0);
        }
        QCOMPARE(st().Computer[1], 0);
        QCOMPARE(st().Computer[3], 0);
        // Enter from a name still starts the game, with the seats as they are.
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        QCOMPARE(st().Game_on, 1);
        QCOMPARE(w_.session().computer_seats().seated(), 0);
    }

    void the_seat_in_focus_shows_it() {
        press(Qt::Key_2);
        QVERIFY(tab_to(at("Slicica", 1)));
        auto* picture = ctl(at("Slicica", 1));
        auto yellow = [](const QImage& img) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += close_colour(img.pixelColor(x, y), QColor(255, 255, 0), 8);
            return n;
        };
        const int focused = yellow(shot(picture));
        press(Qt::Key_Tab);
        const int unfocused = yellow(shot(picture));
        QVERIFY2(focused >= 4 * (picture->width() - 4) + unfocused,
                 qPrintable(QStringLiteral("%1 yellow pixels with the focus, %2 without")
                                .arg(focused)
                                .arg(unfocused)));
    }

    void a_seat_key_the_game_refuses_changes_nothing_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("seat");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("switches");
        QTest::newRow("a seat of the setup") << 3 << 2 << false << true;
        QTest::newRow("a seat beyond the players") << 3 << 5 << false << false;
        QTest::newRow("a seat once the game is on") << 3 << 2 << true << false;
    }
    void a_seat_key_the_game_refuses_changes_nothing() {
        QFETCH(int, players);
        QFETCH(int, seat);
        QFETCH(bool, started);
        QFETCH(bool, switches);
        press(Qt::Key(Qt::Key_0 + players));
        if (started) press(Qt::Key_Return);
        const QString before = fingerprint(st(), w_->game(), w_->view());
        // The key goes straight to the picture, shown or not: the gate alone decides.
        QTest::keyClick(ctl(at("Slicica", seat)), Qt::Key_Space);
        QCOMPARE(st().Computer[seat], switches ? 1 : 0);
        if (!switches) QCOMPARE(fingerprint(st(), w_->game(), w_->view()), before);
    }

    void an_offer_is_answered_by_keys_data() {
        QTest::addColumn<bool>("sell");
        QTest::newRow("Enter keeps") << false;
        QTest::newRow("Tab to Sell, Space sells") << true;
    }
    void an_offer_is_answered_by_keys() {
        QFETCH(bool, sell);
        an_offer_waits_for_player_1();
        // The safe answer has the focus; Tab and the arrows go round the answers ("Sell",
        // "Keep", "Ask for" and its amount) and stay there; Left and Right move in the amount.
        QCOMPARE(focus_name(), QStringLiteral("Ponuda_ne"));
        const char* const round_trip[] = {"Ponuda_trazi", "Ponuda_cifra", "Ponuda_da", "Ponuda_ne"};
        for (const char* name : round_trip) {
            press(Qt::Key_Tab);
            QCOMPARE(focus_name(), QLatin1String(name));
        }
        press(Qt::Key_Left);
        QCOMPARE(focus_name(), QStringLiteral("Ponuda_da"));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focus_name(), QStringLiteral("Ponuda_cifra"));
        press(Qt::Key_Left);
        QCOMPARE(focus_name(), QStringLiteral("Ponuda_cifra"));
        press(Qt::Key_Down);
        QCOMPARE(focus_name(), QStringLiteral("Ponuda_da"));
        press(Qt::Key_Right);
        QCOMPARE(focus_name(), QStringLiteral("Ponuda_ne"));
        // Nothing else moves while the offer waits: keys for other things change nothing.
        const QString waiting = fingerprint(st(), w_->game(), w_->view());
        for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Escape})
            press(key);
        QCOMPARE(fingerprint(st(), w_->game(), w_->view()), waiting);
        QCOMPARE(focus_name(), QStringLiteral("Ponuda_ne"));

        const auto cash = st().Cash[1];
        if (sell) {
            press(Qt::Key_Left);
            press(Qt::Key_Space);
        } else {
            press(Qt::Key_Return);
        }
        QVERIFY(!w_->game().offer_waiting());
        QVERIFY(!shown(QStringLiteral("Ponuda")));
        QCOMPARE(st().Owner[40], sell ? 2 : 1);
        QCOMPARE(st().Cash[1] - cash, sell ? 981 : 0);
        // The focus leaves the hidden panel for a control in sight.
        QVERIFY(w_->focusWidget() && w_->focusWidget()->isVisible());
        QVERIFY(!focus_name().startsWith(QLatin1String("Ponuda")));
    }

    // A price asked by keys: Tab to the amount, the digits typed, Enter asks it.
    void a_price_is_asked_by_keys() {
        an_offer_waits_for_player_1();
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), QStringLiteral("Ponuda_cifra"));
        type(QStringLiteral("1500"));
        QCOMPARE(ctl<QLineEdit>(QStringLiteral("Ponuda_cifra"))->text(), QStringLiteral("1500"));
        QVERIFY2(w_->game().offer_waiting(), "digits in the amount do nothing else");
        press(Qt::Key_Return);
        QCOMPARE(st().Offer_asked, 1500);
        QVERIFY(!ctl(QStringLiteral("Ponuda_ne"))->isEnabled());
        // The focus leaves the answers, now switched off, for a control in sight.
        QVERIFY(w_->focusWidget() && w_->focusWidget()->isVisible() &&
                w_->focusWidget()->isEnabled());
    }

    void ctrl_h_opens_and_closes_the_history_and_escape_closes_it() {
        // In the setup there is no message bar to click, and no history to open.
        press(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!shown(QStringLiteral("Povijest")));
        start_by_keys(2);
        QVERIFY(!shown(QStringLiteral("Povijest")));
        press(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(shown(QStringLiteral("Povijest")));
        // The focus goes into the lines, the newest last, for a reader to go through.
        QCOMPARE(focus_name(), QStringLiteral("Povijest_tekst"));
        press(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!shown(QStringLiteral("Povijest")));
        QCOMPARE(focus_name(), QStringLiteral("Baci_kocke"));
        press(Qt::Key_H, Qt::ControlModifier);
        press(Qt::Key_Escape);
        QVERIFY(!shown(QStringLiteral("Povijest")));
        QCOMPARE(focus_name(), QStringLiteral("Baci_kocke"));
        // Space in the lines is the game's: it goes on while the history is open.
        press(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(shown(QStringLiteral("Povijest")));
        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        QCOMPARE(st().Position[1], 4);
        QVERIFY(shown(QStringLiteral("Povijest")));
        // The reader stays in the lines while the game goes on.
        QCOMPARE(focus_name(), QStringLiteral("Povijest_tekst"));
    }

    void escape_goes_to_what_has_the_focus_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("history_closes");
        QTest::addColumn<bool>("business_closes");
        QTest::newRow("the ring") << QStringLiteral("Fokus_polja") << false << true;
        QTest::newRow("an option") << at("Posao_op", 5) << false << true;
        QTest::newRow("the history") << QStringLiteral("Povijest_tekst") << true << false;
    }
    void escape_goes_to_what_has_the_focus() {
        QFETCH(QString, focus);
        QFETCH(bool, history_closes);
        QFETCH(bool, business_closes);
        start_by_keys(2);
        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        press(Qt::Key_1);
        press(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(shown(QStringLiteral("Povijest")) && shown(QStringLiteral("Posao_podloga")));
        ctl(focus)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(focus_name(), focus);
        press(Qt::Key_Escape);
        QCOMPARE(shown(QStringLiteral("Povijest")), !history_closes);
        QCOMPARE(shown(QStringLiteral("Posao_podloga")), !business_closes);
        // The focus stays in sight, and a second Escape closes the other one.
        QVERIFY(w_->focusWidget() && w_->focusWidget()->isVisible());
        press(Qt::Key_Escape);
        QVERIFY(!shown(QStringLiteral("Povijest")));
        QVERIFY(!shown(QStringLiteral("Posao_podloga")));
        QCOMPARE(st().Owner[4], 7);
        QCOMPARE(w_->view().beeps(), 0);
    }

    void ctrl_h_reopens_the_result_at_the_end() {
        start_by_keys(2);
        // Player 1 walks, then gives up by keys: the game stands still with the result in view.
        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        press(Qt::Key_1);
        press(Qt::Key_Tab);
        for (int n = 0; n < 6 && focus_name() != at("Posao_op", 5); ++n)
            press(Qt::Key_Down);
        QCOMPARE(focus_name(), at("Posao_op", 5));
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        QVERIFY(w_->game().standing_still());
        QVERIFY(shown(QStringLiteral("Rezultat")));
        press(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!shown(QStringLiteral("Rezultat")));
        press(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(shown(QStringLiteral("Rezultat")));
        QCOMPARE(focus_name(), QStringLiteral("Rezultat_zatvori"));
        press(Qt::Key_Escape);
        QVERIFY(!shown(QStringLiteral("Rezultat")));
    }

    // After the end the board takes no square: the keys' ring is gone, arrows and letters do not
    // bring it back, and the focus is on the result.
    void the_ring_goes_at_the_end() {
        start_by_keys(2);
        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        press(Qt::Key_2);
        QCOMPARE(focus_name(), QStringLiteral("Fokus_polja"));
        press(Qt::Key_Tab);
        for (int n = 0; n < 6 && focus_name() != at("Posao_op", 5); ++n)
            press(Qt::Key_Down);
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        QVERIFY(w_->game().standing_still());
        QCOMPARE(focus_name(), QStringLiteral("Rezultat_zatvori"));
        press(Qt::Key_Escape);
        QVERIFY(!shown(QStringLiteral("Rezultat")));
        auto* ring = w_.session().keyboard().square_focus();
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Z, Qt::Key_Space}) {
            press(k);
            QVERIFY2(!ring->hasFocus(), qPrintable(QKeySequence(k).toString()));
        }
        QVERIFY(!ctl(QStringLiteral("Baci_kocke"))->hasFocus());
    }

    void the_focus_shows() {
        start_by_keys(2);
        // A focused button carries a dotted rectangle inside its face.
        auto* roll = ctl(QStringLiteral("Baci_kocke"));
        QVERIFY(roll->hasFocus());
        const QImage focused = shot(roll);
        QVERIFY(dark_pixels(focused.copy(4, 4, focused.width() - 8, focused.height() - 8)) > 0);
        rng_.dice(1, 2);
        press(Qt::Key_Space);
        walk();
        press(Qt::Key_1);
        // The ring: black outside, yellow within, on every side of the square.
        auto* ring = w_.session().keyboard().square_focus();
        QCOMPARE(ring->geometry(), ctl(at("Hor_polje", 4))->geometry());
        const QImage window = shot(w_.get());
        const QRect r = ring->geometry();
        for (const QPoint p :
             {QPoint(r.center().x(), r.top() + 1), QPoint(r.center().x(), r.bottom() - 1),
              QPoint(r.left() + 1, r.center().y()), QPoint(r.right() - 1, r.center().y())}) {
            QCOMPARE(window.pixelColor(p), QColor(255, 255, 0));
        }
        QCOMPARE(window.pixelColor(r.topLeft()), QColor(Qt::black));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
