// The game: its state, its handlers under the game's own names, and the one entry point for events.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "event.h"
#include "game_own.h"
#include "random.h"
#include "state.h"
#include "view.h"

namespace velkaran {

constexpr int walk_interval_ms = 50;
constexpr int step_twips = 192;

// Number text: " 0", " 2500", "-50".
std::string number_text(long long amount);
// Text trimmed of spaces at both ends.
std::string trim(std::string_view text);
// A country's name by its group, 1..8: "Germany", "the United Kingdom"; "" for any other group.
std::string country_name(int group);
// What the contract on square q means to the players, from what all of them can see, told in
// sentences: "Hamburg would complete Germany for Master 2. Master 3 holds Berlin and Bonn."
std::string offer_stakes(const TableState& s, int buyer, int seller, int q);

// The square card k (1..14) of deck 1 or 2, drawn on square `from`, sends the token to; `from`
// itself for a card that does not move it.
int card_destination(int deck, int k, int from);

class OpenedGame;
class Table;
#ifdef VELKARAN_TEST_ACCESS
namespace testing {
class TestGame;
class GameAccess;
} // namespace testing
#endif

class Game {
  public:
    // A game is born loaded: the window's Form_Load runs here, once, and never again.
    Game(View& view, Random& rng);
    // The one right to load a game later: the window is made after its game, and is shown before
    // it is placed and loaded. A game made with a loader waits for its `load()`, which loads it
    // once; the loader loads nothing else, and nothing else loads the game.
    class Loader {
      public:
        Loader() = default;
        Loader(const Loader&) = delete;
        Loader& operator=(const Loader&) = delete;
        // Loads the game made with this loader; false, and nothing done, for a second call.
        bool load();

      private:
        friend class Game;
        Game* game_ = nullptr;
    };
    Game(View& view, Random& rng, Loader& loader);
    // A game is never copied by accident: a copy would speak to the original's window and draw
    // from its generator.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    // A new game that goes on from this one as it stands, speaking to another view and drawing
    // from another generator: for look-ahead on a null view, where the real window must not hear
    // of it.
    Game fork(View& view, Random& rng) const { return Game(*this, view, rng); }
    // A new game that goes on from the table as it stands, with decks laid in the given orders:
    // what a player at the table can build without knowing the real ones.
    Game(const Table& table, const Deck& deck1, const Deck& deck2, View& view, Random& rng);
    // The game as the table sees it.
    Table table() const;

    // Takes over the whole of a saved game opened beside it, keeping this game's own view and
    // generator; the view hears nothing of it, and the window shows the game afresh. Only a game
    // read from a file, every event of it through `apply`, may come to the table this way;
    // nothing if the opened game holds none.
    void take_over(OpenedGame&& opened);

    const GameState& state() const { return s_; }
    // What the game holds beside its state (game_own.h).
    const GameOwn& own() const { return own_; }

    // The one entry point for events: the window, its keys, the computer players, their futures,
    // the soak, the arena, the bench and replays all come through here (the build refuses a
    // handler called from outside the rules; only the rules' own tests drive the procedures one
    // by one). A click on a control that the window shows hidden or disabled is refused (returns
    // false), exactly as the window itself would never report it, and so is an event that its
    // sender may not send (`may_act`).
    // A timer tick, dozens per walk, is decided here inline; everything else goes on to the
    // handlers.
    bool apply(const Event& e) {
        if (e.kind != EventKind::Timer1) return apply_other(e);
        // A stopped timer does not tick.
        if (s_.timer_interval == 0) return false;
        Timer1_Timer();
        return true;
    }
    // Whether a click on the control would reach the game now: it and its containers are shown
    // and enabled.
    bool can_click(Control c, int index) const;
    bool visible(Control c, int index) const { return own_.shown[slot(c, index)]; }
    bool enabled(Control c, int index) const { return own_.enabled[slot(c, index)]; }
    // The game stands still: a winner is left, or fewer than two players can play on.
    bool standing_still() const { return own_.standing_still; }

    // Questions anybody may ask. Whether a key typed in the amount field passes its filter.
    static bool Cifra_KeyPress(int key);
    // What player d owes in all, and what all players owe.
    Amount Debt_total(int d) const;
    Amount Debts_outstanding() const;
    // Who answers the offer waiting: its seller, or its buyer once a price was named or asked.
    int offer_answerer() const {
        return s_.Offer_named != 0 || s_.Offer_asked != 0 ? s_.Offer_buyer : s_.Offer_seller;
    }
    // What a yes to the offer waiting pays: the price named or asked, else the amount offered.
    Amount offer_price() const {
        return s_.Offer_named != 0   ? s_.Offer_named
               : s_.Offer_asked != 0 ? s_.Offer_asked
                                     : s_.Offer_amount;
    }
    // Whether `buyer` may offer `amount` for the contract on square `s` now. A computer asks a
    // person at most once a turn, and never again for what that person refused before.
    bool may_offer(int buyer, int s, Amount amount) const;
    bool offer_waiting() const { return s_.Offer_buyer != 0; }
    // Whether whoever sends the event may act so now: nothing but the seller's answer while an
    // offer waits, a computer only for its own seat, a person never for a computer's. The
    // controls' own state is `can_click`'s to judge.
    bool may_act(const Event& e) const;
    // A person seated, or a computer seated, among the players of this game.
    bool any_computer() const;
    // With a computer at the table the bank sells an offered contract at its printed price: the
    // amount is no longer the table's to agree on, for a computer cannot object.
    bool bank_price_fixed(int s) const {
        return s >= 1 && s <= square_count && s_.Owner[s] == offered && any_computer();
    }

    // A future: a game made from a table (the constructor above) that a computer plays forward
    // to judge a choice, never the game at the table. Only such a game takes these.
    bool is_future() const { return own_.future; }
    // The future starts from the board: no record of the past, the offer waiting declined by
    // whoever answers it, every seat played by the model's clicks as a person's (so that no
    // purchase waits for an answer), and a business panel left open closed unused.
    void start_future();
    // The contract on square q passes from its owner (the bank for one offered) to `buyer` for
    // `amount`, as an agreed sale does: the record's line, the seller's debts paid from the
    // money, then the buyer's. False, and nothing done, outside a future or for no contract.
    bool transfer_contract(int buyer, int q, Amount amount);

    // Fix(Price x 0.55) in whole numbers.
    static int redemption_price(int price) { return price * 55 / 100; }

  private:
    // The handlers and procedures under the game's own names: only the rules call them, and the
    // rules' tests through their own access (tests/access/game_access.h), whose library alone
    // defines VELKARAN_TEST_ACCESS: elsewhere the friendship is not declared, so a class named
    // after the tests' own gets nothing, and the build refuses that name, the access's header
    // and its library anywhere outside tests/ (cmake/check_layer.cmake). Everybody else sends
    // events through `apply`.
#ifdef VELKARAN_TEST_ACCESS
    friend class testing::TestGame;
    friend class testing::GameAccess;
#endif
    GameState& writable_state() { return s_; }

    // Start-up and setup
    // Loads the window: the setup panel for a new table. Building a game is no event; everything
    // after it comes through `apply`.
    void Form_Load();
    void Pocet();
    void Odabir_Click(int index);
    void Ime_ID_Change(int p, const std::string& text);
    void Pocetak_Click();
    // A new game at the same table: the setup panel again with the same number of players, names
    // and seats; the board cleared, the generator seeded afresh, the decks shuffled at OK.
    void Nova_igra();

    // Turns, walks, landing, cards
    void Baci_kocke_Click();
    void Slijedeci_Click();
    void Timer1_Timer();
    void Land();
    void Deck1_card();
    void Deck2_card();
    // Inline: a walk calls it at every tick.
    void crtaj(int i, int x, int y) {
        if (i >= 1 && i <= max_players) view_.move_token(i, x, y);
    }

    // Money ledger
    void Credit(int p, Amount a);
    void Pay_or_owe(int p, int c, Amount a);
    void Settle_debts(int d);

    // Business panel
    void Slika_ID_Click(int p);
    void Business_options();
    void Zastava_Click(int s);
    void Nezastava_Click(int s);
    void Posao_op_Click(int i);
    void Cifra_Change(const std::string& text);
    void Prihvati_p_Click();

    // Computer seats and offers
    void Slicica_Click(int p);
    void Razina_Click(int p);
    void Ponuda_da_Click();
    void Ponuda_ne_Click();
    // The computer seller's price, named to the person whose offer it refuses (0: it sells at
    // none, and the offer closes); a person seller's price, asked of the computer buyer. A price
    // waits for the buyer's yes or no.
    void Ponuda_cijena_Click(Amount price);
    void Ponuda_trazi_Click(Amount price);

    // Markers and info panels
    void Show_owners();
    void Show_buildings(int s);
    void Vlasnik_Click(int s);

    // A copy of everything the game holds: its state and its own (the fork, and through it a
    // future made from a table), and a game taken over assigns the same two.
    Game(const Game& other, View& view, Random& rng)
        : s_(other.s_), own_(other.own_), view_(view), rng_(rng) {}
    // A game not yet loaded, for the loader.
    struct Unloaded {};
    Game(View& view, Random& rng, Unloaded);

    static int slot(Control c, int index) {
        return static_cast<int>(c) * control_index_count + index;
    }

    // Window primitives: they record what the rules must know of the window and pass it on.
    void show(Control c, int index, bool on);
    void enable(Control c, int index, bool on);
    void caption(Control c, int index, const std::string& text);
    void picture(Control c, int index, Picture p) { view_.set_picture(c, index, p); }
    // Every message the bar shows is also a line of the record, told by `actor` (0: the player
    // whose turn it is).
    void message(const std::string& text, int actor = 0);
    // The message of card k of a deck, drawn on `square`: its line names the card.
    void card_message_shown(int deck, int k, int square);
    void set_timer(int ms);
    void beep() { view_.beep(); }
    void show_capital(int p);
    void set_cifra_text(const std::string& text);
    long long cifra_amount() const;

    // Pieces of the handlers
    bool debts_gate();
    void start_walk(int direction, int target);
    void choose_square(int s);
    void compute_selectable();
    void bankruptcy(int P);
    void buy_contract(int P, int s, Amount a);
    void set_panels_enabled(bool on);
    bool apply_other(const Event& e);
    void make_offer(int buyer, int s, Amount amount);
    void close_offer();
    bool may_talk_price(const Event& e) const;
    void remember_declined(const DeclinedOffer& d);
    void seat_played_by(int p, int level);
    // The rare branches of a tick, kept out of its straight path.
    void pass_start(int p);
    void arrive(int p);
    void apply_card(int deck, int card);
    void repairs(int p);
    void fill_axis_table();
    void fill_square_points();
    void clear_options();
    // The record: a line of what happened, the end of a round, the end of the game.
    void note(LineKind kind, int actor, int other = 0, int square = 0, Amount amount = 0);
    // The line of a message the bar now shows, by `actor`; none when the bar shows no message or
    // the one it showed already.
    RecordLine* note_message(const std::string& text, int actor);
    // A roll or a walk of the current player's token, ending on `square`.
    void note_walk(LineKind kind, int square, int die1 = 0, int die2 = 0, Amount amount = 0);
    void end_of_round();
    void end_of_game(int last); // `last`: the player whose bankruptcy ended it

    // Everything the game holds: the copy and the take-over above copy these two and nothing
    // else (game.cpp checks that nothing more is held).
    GameState s_;
    GameOwn own_;
    View& view_;
    Random& rng_;
};

} // namespace velkaran
