// The tests' way past the game's door: a game whose handlers and procedures a test may call one by
// one, and a state it may set to any position. Only tests include this; the game itself, the
// window, the computer and the tools send events through Game::apply and read the state.
#pragma once

#include "game.h"

namespace velkaran::testing {

// A game on the rules tests' own terms: every handler and procedure in reach, the state writable.
class TestGame : public Game {
  public:
    using Game::Game;

    GameState& state() { return Game::writable_state(); }
    const GameState& state() const { return Game::state(); }

    using Game::Baci_kocke_Click;
    using Game::Business_options;
    using Game::Cifra_Change;
    using Game::Credit;
    using Game::crtaj;
    using Game::Deck1_card;
    using Game::Deck2_card;
    using Game::Ime_ID_Change;
    using Game::Land;
    using Game::Nezastava_Click;
    using Game::Nova_igra;
    using Game::Odabir_Click;
    using Game::Pay_or_owe;
    using Game::Pocet;
    using Game::Pocetak_Click;
    using Game::Ponuda_cijena_Click;
    using Game::Ponuda_da_Click;
    using Game::Ponuda_ne_Click;
    using Game::Ponuda_trazi_Click;
    using Game::Posao_op_Click;
    using Game::Prihvati_p_Click;
    using Game::Razina_Click;
    using Game::Settle_debts;
    using Game::Show_buildings;
    using Game::Show_owners;
    using Game::Slicica_Click;
    using Game::Slijedeci_Click;
    using Game::Slika_ID_Click;
    using Game::Timer1_Timer;
    using Game::Vlasnik_Click;
    using Game::Zastava_Click;
};

// For a game a test did not make itself (the window's, the soak's), which the window hands out
// read-only: its state to set up an odd position, the game itself for a test that sends an event
// past the window, and the one procedure the window tests call to draw the markers afresh. The
// game behind the reference is never a const object (the session's member, the soak's local), so
// taking its constness off is sound; only tests may.
class GameAccess {
  public:
    static Game& game(const Game& g) { return const_cast<Game&>(g); }
    static GameState& state(const Game& g) { return game(g).writable_state(); }
    static GameOwn& own(const Game& g) { return game(g).own_; }
    static void Show_owners(const Game& g) { game(g).Show_owners(); }
};

} // namespace velkaran::testing
