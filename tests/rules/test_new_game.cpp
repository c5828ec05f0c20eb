// A new game at the same table: the setup again with the same players, names and seats, and a
// game that then starts exactly as a first one would.
#include "fixture.h"

namespace velkaran::testing {

class NewGame : public GameTest {
  protected:
    // Three players, "Ann" in seat 1, the computer in seat 2, OK.
    static void set_up_table(TestGame& g, ScriptedRandom& r) {
        g.Odabir_Click(3);
        g.Slicica_Click(2);
        g.Ime_ID_Change(1, "Ann");
        r.identity_deck();
        r.identity_deck();
        g.Pocetak_Click();
    }
    // Player 1 walks onto Roma (4) and buys it, builds nothing, mortgages it; then seats 2 and 3
    // go bankrupt: the game stands still with player 1 the winner.
    void play_to_the_end() {
        roll(1, 2);
        game.Slika_ID_Click(1);
        game.Zastava_Click(4);
        game.Posao_op_Click(1);
        game.Prihvati_p_Click();
        game.Zastava_Click(4);
        game.Posao_op_Click(4);
        game.Prihvati_p_Click();
        ASSERT_EQ(s.Owner[4], 1);
        ASSERT_EQ(s.Mortgage[4], 1);
        for (int p : {2, 3}) {
            game.Slika_ID_Click(p);
            game.Posao_op_Click(5);
            game.Prihvati_p_Click();
        }
        ASSERT_TRUE(game.standing_still());
    }
};

TEST_F(NewGame, ShowsTheSetupAgainWithTheSamePlayersNamesAndSeats) {
    set_up_table(game, rng);
    play_to_the_end();
    ASSERT_TRUE(game.apply({EventKind::Nova_igra}));

    EXPECT_EQ(s.Game_on, 0);
    EXPECT_FALSE(game.standing_still());
    EXPECT_TRUE(game.visible(Control::Picture3, 0));
    EXPECT_TRUE(game.visible(Control::Pocetak, 0)) << "the number is chosen: OK is there";
    EXPECT_TRUE(view.value(Control::Odabir, 3));
    EXPECT_FALSE(view.value(Control::Odabir, 2));
    for (int p = 1; p <= max_players; ++p) {
        EXPECT_EQ(game.visible(Control::Ime_ID, p), p <= 3) << p;
        EXPECT_EQ(game.visible(Control::Slicica, p), p <= 3) << p;
        EXPECT_FALSE(game.visible(Control::Picture1, p)) << p;
        EXPECT_FALSE(game.visible(Control::Igrac, p)) << "token " << p;
    }
    EXPECT_EQ(view.caption(Control::Ime_ID, 1), "Ann");
    EXPECT_EQ(view.caption(Control::Ime_ID, 2), "Robot 2");
    EXPECT_EQ(view.caption(Control::Ime_ID, 3), "Player 3");
    EXPECT_EQ(view.picture(Control::Slicica, 2), (Picture{Control::Racunalo, 2}));
    EXPECT_EQ(view.picture(Control::Slicica, 1), (Picture{Control::Slika_ID, 1}));
    EXPECT_EQ(s.Computer[2], 1);
    EXPECT_FALSE(game.visible(Control::Picture2, 0));
    EXPECT_FALSE(game.visible(Control::Poruke, 0));
    EXPECT_FALSE(game.visible(Control::Posao_podloga, 0));
    EXPECT_EQ(view.caption(Control::Tekst_poruke), "");
    // The board is the bank's again, drawn so.
    EXPECT_EQ(s.Owner[4], bank);
    EXPECT_EQ(s.Mortgage[4], 0);
    EXPECT_EQ(view.picture(Control::Vlasnik, 4), (Picture{Control::Vlasnik_im, 0}));
    EXPECT_EQ(view.picture(Control::Hipoteka, 4), (Picture{Control::Hipot_im, 0}));
    EXPECT_EQ(s.record.lines.size(), 0u) << "the story starts again";
    EXPECT_EQ(s.Round, 0);
}

// Played to its end and set up again, the game starts as the same table's first game would: every
// control shown and enabled alike, the same money, names, seats, decks and board.
TEST_F(NewGame, StartsAsTheFirstGameOfTheSameTable) {
    RecordingView fresh_view;
    ScriptedRandom fresh_rng;
    TestGame fresh(fresh_view, fresh_rng);
    set_up_table(fresh, fresh_rng);

    set_up_table(game, rng);
    play_to_the_end();
    ASSERT_TRUE(game.apply({EventKind::Nova_igra}));
    rng.identity_deck();
    rng.identity_deck();
    ASSERT_TRUE(game.apply({EventKind::Pocetak}));

    for (int c = 0; c < control_count; ++c)
        for (int i = 0; i <= 40; ++i) {
            const auto control = static_cast<Control>(c);
            EXPECT_EQ(game.visible(control, i), fresh.visible(control, i))
                << "shown: " << control_name(control) << "(" << i << ")";
            EXPECT_EQ(game.enabled(control, i), fresh.enabled(control, i))
                << "enabled: " << control_name(control) << "(" << i << ")";
        }
    const GameState& f = fresh.state();
    EXPECT_EQ(s.Players, f.Players);
    EXPECT_EQ(s.Current, f.Current);
    EXPECT_EQ(s.Rolls, f.Rolls);
    EXPECT_EQ(s.Owner, f.Owner);
    EXPECT_EQ(s.Mortgage, f.Mortgage);
    EXPECT_EQ(s.Group, f.Group);
    EXPECT_EQ(s.Buildings, f.Buildings);
    EXPECT_EQ(s.Position, f.Position);
    EXPECT_EQ(s.Cash, f.Cash);
    EXPECT_EQ(s.Capital, f.Capital);
    EXPECT_EQ(s.Debt, f.Debt);
    EXPECT_EQ(s.Bankrupt, f.Bankrupt);
    EXPECT_EQ(s.Jail_count, f.Jail_count);
    EXPECT_EQ(s.Exit_card, f.Exit_card);
    EXPECT_EQ(s.Deck1, f.Deck1);
    EXPECT_EQ(s.Deck2, f.Deck2);
    EXPECT_EQ(s.Computer, f.Computer);
    EXPECT_EQ(s.name, f.name);
    EXPECT_EQ(s.Round, f.Round);
    EXPECT_EQ(s.record.lines.size(), f.record.lines.size());
    EXPECT_EQ(s.t.Price, f.t.Price);
    EXPECT_EQ(s.t.Square_name, f.t.Square_name);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(view.caption(Control::Kapital_l, p), " 3000");
        EXPECT_EQ(view.caption(Control::Ime, p), fresh_view.caption(Control::Ime, p));
        EXPECT_EQ(view.token(p), fresh_view.token(p));
    }
    EXPECT_EQ(view.caption(Control::Ime, 1), " Ann");
    expect_sound();
    // And it plays: the first roll walks.
    roll(1, 2);
    EXPECT_EQ(s.Position[1], 4);
    expect_sound();
}

TEST_F(NewGame, OnlyAPersonStartsAgainAndOnlyOnceAGameWasSetUp) {
    game.Odabir_Click(3);
    EXPECT_FALSE(game.apply({EventKind::Nova_igra})) << "the setup is already there";
    game.Slicica_Click(2);
    rng.identity_deck();
    rng.identity_deck();
    game.Pocetak_Click();
    EXPECT_FALSE(game.apply(Event{EventKind::Nova_igra}.by(2))) << "a computer never does";
    EXPECT_EQ(s.Game_on, 1);
    // In the middle of a game, with an offer waiting for a person's answer, a person still may.
    roll(4, 6);
    s.Owner[40] = 1;
    recount_capital(1);
    ASSERT_TRUE(game.apply(Event{EventKind::Slika_ID, 2}.by(2)));
    ASSERT_TRUE(game.apply(Event{EventKind::Zastava, 40}.by(2)));
    ASSERT_TRUE(game.apply(Event{EventKind::Posao_op, 1}.by(2)));
    ASSERT_TRUE(game.apply(Event{EventKind::Prihvati_p}.by(2)));
    ASSERT_TRUE(game.offer_waiting());
    ASSERT_TRUE(game.apply({EventKind::Nova_igra}));
    EXPECT_FALSE(game.offer_waiting());
    EXPECT_FALSE(game.visible(Control::Ponuda, 0));
    EXPECT_TRUE(game.visible(Control::Picture3, 0));
}

TEST(NewGameEvent, KeepsItsNameInTheReplayLine) {
    const Event e{EventKind::Nova_igra};
    EXPECT_EQ(to_line(e), "Nova_igra 0");
    const auto back = parse_event(to_line(e));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, e);
}

} // namespace velkaran::testing
