// Computer seats: choosing them at setup, who may act for which seat, and offers with answers.
#include <ostream>

#include "seats_fixture.h"

namespace velkaran::testing {

// The setup panel: a seat's picture switches it between a person and the computer.
class SeatSetup : public GameTest {
  protected:
    // Choosing three players first puts every test in this fixture at the setup panel, with seats
    // 1 to 3 shown and seats 4 to 6 hidden. The result of that choice is not checked here, so a
    // refusal would only show up in the tests' own assertions.
    void SetUp() override {
        game.apply({EventKind::Odabir, 3});
    }
};

// Two clicks on seat 2's picture flip Computer from 0 to 1 and back. Each click also swaps the
// picture between Racunalo and Slika_ID and the untyped default name between "Robot 2" and "Player
// 2". Seat 3 then shows that a typed name is not touched by the switch.
TEST_F(SeatSetup, ThePictureSwitchesTheSeatAndItsUntypedName) {
    ASSERT_TRUE(game.apply({EventKind::Slicica, 2}));
    EXPECT_EQ(s.Computer[2], 1);
    EXPECT_EQ(view.picture(Control::Slicica, 2), (Picture{Control::Racunalo, 2}));
    EXPECT_EQ(s.name_field[2], "Robot 2");
    EXPECT_EQ(view.caption(Control::Ime_ID, 2), "Robot 2");

    ASSERT_TRUE(game.apply({EventKind::Slicica, 2}));
    EXPECT_EQ(s.Computer[2], 0);
    EXPECT_EQ(view.picture(Control::Slicica, 2), (Picture{Control::Slika_ID, 2}));
    EXPECT_EQ(s.name_field[2], "Player 2");

    // A name somebody typed is the player's own, whoever plays the seat.
    game.apply({EventKind::Ime_ID, 3, "Ana"});
    game.apply({EventKind::Slicica, 3});
    EXPECT_EQ(s.Computer[3], 1);
    EXPECT_EQ(s.name_field[3], "Ana");
}

// The first three calls check the gates: seat 4 is beyond the three chosen seats, an event sent by
// seat 1 rather than the table is refused, and seat 0 is out of range. Seat 5 is then switched
// while five players are chosen, and the count drops back to three before the start. So the start
// must clear that seat's flag and leave no computer at all.
TEST_F(SeatSetup, OnlyTheSeatsOfTheGameSwitchAndOnlyAtTheTable) {
    EXPECT_FALSE(game.apply({EventKind::Slicica, 4}));               // hidden for 3 players
    EXPECT_FALSE(game.apply(Event{EventKind::Slicica, 1}.by(1)));    // a computer never does
    EXPECT_FALSE(game.apply({EventKind::Slicica, 0}));
    game.apply({EventKind::Odabir, 5});
    game.apply({EventKind::Slicica, 5});
    game.apply({EventKind::Odabir, 3});
    game.apply({EventKind::Pocetak});
    EXPECT_EQ(s.Computer[5], 0) << "a seat left out of the game plays nobody";
    EXPECT_FALSE(game.apply({EventKind::Slicica, 1})) << "the setup panel is gone";
    EXPECT_FALSE(game.any_computer());
}

// Emptying the name before the switch leaves seat 2 with no typed name. The start then gives it
// the computer's default with the same leading space every started name gets.
TEST_F(SeatSetup, AComputersNameDefaultsLikeAPersons) {
    game.apply({EventKind::Ime_ID, 2, ""});
    game.apply({EventKind::Slicica, 2});
    rng.identity_deck();
    rng.identity_deck();
    game.apply({EventKind::Pocetak});
    EXPECT_EQ(s.name[2], " Robot 2");
}

// The seat's picture by level: each click one step round person, easy, normal, hard.
TEST_F(SeatSetup, TheLevelClickGoesRoundTheLevelsAndBackToAPerson) {
    // Each row holds what seat 2 should show after one more level click: its computer flag, level,
    // picture and default name.
    struct Step {
        int computer, level;
        Control picture;
        const char* name;
    };
    // The five rows go once round the cycle and one step on: easy, normal, hard, back to a person
    // with level 0 and "Player 2", then easy again. This proves the cycle wraps rather than
    // sticking at hard.
    const Step round[] = {{1, level_easy, Control::Racunalo, "Rookie 2"},
                          {1, level_normal, Control::Racunalo, "Robot 2"},
                          {1, level_hard, Control::Racunalo, "Master 2"},
                          {0, 0, Control::Slika_ID, "Player 2"},
                          {1, level_easy, Control::Racunalo, "Rookie 2"}};
    for (const Step& step : round) {
        ASSERT_TRUE(game.apply({EventKind::Razina, 2}));
        EXPECT_EQ(s.Computer[2], step.computer) << step.level;
        EXPECT_EQ(s.Level[2], step.level);
        EXPECT_EQ(view.picture(Control::Slicica, 2), (Picture{step.picture, 2})) << step.level;
        EXPECT_EQ(s.name_field[2], step.name) << step.level;
    }
    // Only seat 2 was clicked, so seats 1 and 3 keep level 0, the level a person's seat holds.
    EXPECT_EQ(s.Level[1], 0) << "the other seats stay as they were";
    EXPECT_EQ(s.Level[3], 0);
}

// A typed name stays whatever the level; a default one follows the level even from the plain
// switch's "Robot".
TEST_F(SeatSetup, ATypedNameStaysThroughTheLevels) {
    // Seat 3 is typed "Robot 2", which is a default name but seat 2's, so for seat 3 it counts as
    // typed and must survive. Four clicks take each seat once round the cycle and back to a
    // person.
    ASSERT_TRUE(game.apply({EventKind::Ime_ID, 2, "Ana"}));
    ASSERT_TRUE(game.apply({EventKind::Ime_ID, 3, "Robot 2"}));
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(game.apply({EventKind::Razina, 2}));
        ASSERT_TRUE(game.apply({EventKind::Razina, 3}));
        EXPECT_EQ(s.name_field[2], "Ana") << i;
        EXPECT_EQ(s.name_field[3], "Robot 2") << "another seat's default is typed here: " << i;
    }
    // Seat 1 is untouched, so the plain switch gives it normal and the level click moves it to
    // hard. Its default name follows the level to "Master 1" even though the switch had set "Robot
    // 1".
    ASSERT_TRUE(game.apply({EventKind::Slicica, 1}));
    ASSERT_TRUE(game.apply({EventKind::Razina, 1}));
    EXPECT_EQ(s.name_field[1], "Master 1");
}

// The plain switch sets the normal level, and the level click continues from there rather than
// restarting at easy. Switching back to a person clears both the flag and the level, whatever the
// level was.
TEST_F(SeatSetup, ThePlainSwitchTakesTheNormalLevelAndGivesAnyLevelBack) {
    ASSERT_TRUE(game.apply({EventKind::Slicica, 2}));
    EXPECT_EQ(s.Level[2], level_normal) << "the computer of a game without levels";
    ASSERT_TRUE(game.apply({EventKind::Razina, 2}));
    EXPECT_EQ(s.Level[2], level_hard) << "the level click goes on from normal";
    ASSERT_TRUE(game.apply({EventKind::Slicica, 2}));
    EXPECT_EQ(s.Computer[2], 0);
    EXPECT_EQ(s.Level[2], 0);
}

// Razina is refused for seat 4 (hidden), for an event sent by a seat, and for seats 0 and 7, which
// lie outside 1 to 6. With five players, three clicks take seat 3 to hard and one click takes seat
// 5 to easy. Dropping to four players leaves seat 5 out, so the start must clear its flag and
// level while seat 3 keeps hard.
TEST_F(SeatSetup, TheLevelClickIsTheSetupsAloneAndStaysWithTheGame) {
    EXPECT_FALSE(game.apply({EventKind::Razina, 4}));            // hidden for 3 players
    EXPECT_FALSE(game.apply(Event{EventKind::Razina, 1}.by(1))); // a computer never does
    EXPECT_FALSE(game.apply({EventKind::Razina, 0}));
    EXPECT_FALSE(game.apply({EventKind::Razina, 7}));
    game.apply({EventKind::Odabir, 5});
    for (int i = 0; i < 3; ++i)
        game.apply({EventKind::Razina, 3});
    game.apply({EventKind::Razina, 5});
    game.apply({EventKind::Odabir, 4});
    rng.identity_deck();
    rng.identity_deck();
    game.apply({EventKind::Pocetak});
    EXPECT_EQ(s.Level[3], level_hard);
    EXPECT_EQ(s.Computer[3], 1);
    EXPECT_EQ(s.Computer[5], 0) << "a seat left out of the game plays nobody";
    EXPECT_EQ(s.Level[5], 0);
    EXPECT_FALSE(game.apply({EventKind::Razina, 3})) << "the setup panel is gone";
    EXPECT_EQ(s.Level[3], level_hard);
}

// A replay file holds the level clicks: read back and applied to a fresh game, they give every
// seat the same player at the same level.
TEST(SeatLevels, AGamesLevelsReplayFromItsLines) {
    // The expected levels follow from the click counts. Seat 2 gets one level click, so easy. Seat
    // 3 gets three, so hard. Seat 4 gets the plain switch, so normal. Seat 1 is untouched and
    // stays at 0.
    const std::vector<Event> setup{{EventKind::Odabir, 4}, {EventKind::Razina, 2},
                                   {EventKind::Razina, 3}, {EventKind::Razina, 3},
                                   {EventKind::Razina, 3}, {EventKind::Slicica, 4},
                                   {EventKind::Pocetak}};
    std::vector<std::string> lines;
    for (const Event& e : setup)
        lines.push_back(to_line(e));
    EXPECT_EQ(lines[1], "Razina 2");
    // Index 0 of each array holds the run that applies the events directly, and index 1 the run
    // that parses them back from their lines.
    std::array<PerPlayer, 2> levels{};
    std::array<PerPlayer, 2> computers{};
    for (int run = 0; run < 2; ++run) {
        NullView view;
        SeededRandom rng(7);
        TestGame game(view, rng);
        for (const std::string& line : lines) {
            // The first run finds each line's event by its position: the line's address minus
            // lines.data() is its index, and setup holds the events in the same order.
            const auto e =
                run == 0 ? std::optional<Event>(setup[&line - lines.data()]) : parse_event(line);
            ASSERT_TRUE(e.has_value()) << line;
            ASSERT_TRUE(game.apply(*e)) << line;
        }
        levels[run] = game.state().Level;
        computers[run] = game.state().Computer;
    }
    EXPECT_EQ(levels[1], levels[0]);
    EXPECT_EQ(computers[1], computers[0]);
    EXPECT_EQ(levels[0][1], 0);
    EXPECT_EQ(levels[0][2], level_easy);
    EXPECT_EQ(levels[0][3], level_hard);
    EXPECT_EQ(levels[0][4], level_normal);
}

// Each case names who sends the event and the event itself. Seat 0 is used for every case told as
// a person at the table, and a nonzero seat for a computer. taken says whether the game must
// accept the event.
struct GateCase {
    const char* what;
    int seat;
    EventKind kind;
    int index;
    bool taken;
    friend std::ostream& operator<<(std::ostream& os, const GateCase& c) { return os << c.what; }
};

class SeatGate : public Seats, public ::testing::WithParamInterface<GateCase> {};

// as returns whether the game took the event sent on behalf of that seat. expect_sound runs after
// refused events as well as accepted ones.
TEST_P(SeatGate, DecidesWhoMayAct) {
    const GateCase& c = GetParam();
    EXPECT_EQ(as(c.seat, {c.kind, c.index}), c.taken);
    expect_sound();
}

// Read together, the cases make seat 1 a person whose turn it is, seats 2 and 3 computers, and
// seat 4 a seat nobody plays. Ponuda_da and Ponuda_ne are refused from anyone while no offer
// waits.
INSTANTIATE_TEST_SUITE_P(
    People, SeatGate,
    ::testing::Values(
        GateCase{"a person opens his own panel", 0, EventKind::Slika_ID, 1, true},
        GateCase{"a person opens a computer's panel", 0, EventKind::Slika_ID, 2, false},
        GateCase{"a person passes his own turn", 0, EventKind::Slijedeci, 0, true},
        GateCase{"a computer opens its own panel", 2, EventKind::Slika_ID, 2, true},
        GateCase{"a computer opens another's panel", 2, EventKind::Slika_ID, 3, false},
        GateCase{"a computer opens a person's panel", 2, EventKind::Slika_ID, 1, false},
        GateCase{"a computer passes a person's turn", 2, EventKind::Slijedeci, 0, false},
        GateCase{"a seat nobody plays", 4, EventKind::Slika_ID, 4, false},
        GateCase{"a computer at the setup", 2, EventKind::Odabir, 3, false},
        GateCase{"an answer with no offer", 0, EventKind::Ponuda_da, 0, false},
        GateCase{"a computer's answer with no offer", 2, EventKind::Ponuda_ne, 0, false}));

// After Next the turn belongs to seat 2, a computer, so every click from the table is refused,
// including the roll. The same actions sent as seat 2 are accepted.
TEST_F(Seats, APersonNeitherRollsForAComputerNorTouchesItsPanel) {
    game.apply({EventKind::Slijedeci});
    ASSERT_EQ(s.Current, 2);
    EXPECT_FALSE(game.apply({EventKind::Baci_kocke}));
    s.Owner[12] = offered;
    ASSERT_TRUE(as(2, {EventKind::Slika_ID, 2}));
    EXPECT_FALSE(game.apply({EventKind::Zastava, 12}));
    EXPECT_FALSE(game.apply({EventKind::Posao_op, 5}));
    EXPECT_FALSE(game.apply({EventKind::Prihvati_p}));
    // chosen_square stays 0, which shows the refused Zastava left no selection behind. The same
    // click sent as seat 2 then selects square 12.
    EXPECT_EQ(s.chosen_square, 0);
    // The computer itself goes on.
    EXPECT_TRUE(as(2, {EventKind::Zastava, 12}));
    EXPECT_EQ(s.chosen_square, 12);
    rng.dice(1, 2);
    EXPECT_TRUE(as(2, {EventKind::Baci_kocke}));
}

// Seat 1 owns square 40 and computer seat 2 offers 900 for it. The offer waits for a person's
// answer, and nothing changes until it is accepted. On acceptance, each capital moves by 700
// rather than 900, so the square itself counts 200 in capital: the seller gains 900 cash but loses
// 200 of property worth, and the buyer the reverse.
TEST_F(Seats, AComputersOfferToAPersonWaitsAndIsCarriedOutOnAcceptance) {
    lay({{40, 1}});
    const Amount cash1 = s.Cash[1], cash2 = s.Cash[2];
    const Amount capital1 = s.Capital[1], capital2 = s.Capital[2];
    offer(2, 40, 900);

    EXPECT_TRUE(game.offer_waiting());
    EXPECT_EQ(s.Owner[40], 1) << "nothing moves while the offer waits";
    EXPECT_EQ(s.Cash[1], cash1);
    EXPECT_TRUE(view.visible(Control::Ponuda));
    EXPECT_TRUE(view.enabled(Control::Ponuda_da)) << "a person answers with the buttons";
    EXPECT_EQ(view.caption(Control::Ponuda_tekst), " Player 2 offers 900 for Zagreb of Player 1.");
    // While the offer waits, all of the following are refused: the roll, Next, the panels, the
    // purchase button, and seat 2 trying to open its panel or answer its own offer.
    for (const Event& e : {Event{EventKind::Baci_kocke}, Event{EventKind::Slijedeci},
                           Event{EventKind::Slika_ID, 1}, Event{EventKind::Prihvati_p},
                           Event{EventKind::Slika_ID, 2}.by(2), Event{EventKind::Ponuda_da}.by(2)})
        EXPECT_FALSE(game.apply(e)) << to_line(e);
    expect_sound();

    ASSERT_TRUE(game.apply({EventKind::Ponuda_da}));
    EXPECT_FALSE(game.offer_waiting());
    EXPECT_FALSE(view.visible(Control::Ponuda));
    EXPECT_EQ(s.Owner[40], 2);
    EXPECT_EQ(s.Cash[1] - cash1, 900);
    EXPECT_EQ(s.Capital[1] - capital1, 900 - 200);
    EXPECT_EQ(s.Cash[2] - cash2, -900);
    EXPECT_EQ(s.Capital[2] - capital2, -900 + 200);
    EXPECT_EQ(view.picture(Control::Vlasnik, 40), (Picture{Control::Vlasnik_im, 2}));
    EXPECT_EQ(s.Dialog_player, 2) << "the buyer's panel opens again, as after any purchase";
    expect_sound();
}

// A full copy of the state is taken before the offer, so the decline can be checked to leave
// Owner, Cash and Capital exactly as they were. The stored DeclinedOffer holds the offering seat
// 2, the owner 1, square 40 and the price 900.
TEST_F(Seats, ADeclinedOfferChangesNothingAndIsNotAskedAgain) {
    lay({{40, 1}});
    const GameState before = s;
    offer(2, 40, 900);
    ASSERT_TRUE(game.apply({EventKind::Ponuda_ne}));
    EXPECT_EQ(view.caption(Control::Tekst_poruke), " Player 1 does not sell Zagreb for 900.");
    EXPECT_EQ(s.Owner, before.Owner);
    EXPECT_EQ(s.Cash, before.Cash);
    EXPECT_EQ(s.Capital, before.Capital);
    EXPECT_FALSE(view.visible(Control::Ponuda));
    ASSERT_EQ(s.Declined.size(), 1u);
    EXPECT_EQ(s.Declined[0], (DeclinedOffer{2, 1, 40, 900}));

    // The same or less never again; more, not in the same turn; more, in a later turn, yes.
    EXPECT_FALSE(game.may_offer(2, 40, 900));
    // Even a higher price is refused while the turn lasts.
    EXPECT_FALSE(game.may_offer(2, 40, 1000)) << "one offer to a person a turn";
    const int beeps = view.beeps;
    // Seat 2's purchase button is accepted as an event, but it opens no offer. It is turned down
    // with one beep, counted against the number of beeps taken just before.
    ASSERT_TRUE(as(2, {EventKind::Prihvati_p}));
    EXPECT_FALSE(game.offer_waiting()) << "the same offer again is refused with a beep";
    EXPECT_EQ(view.beeps, beeps + 1);
    // Once the turn passes, only a price above the declined 900 may be offered again.
    game.apply({EventKind::Slijedeci});
    EXPECT_FALSE(game.may_offer(2, 40, 900));
    EXPECT_TRUE(game.may_offer(2, 40, 1000));
    // Other computers and other squares are not bound by it.
    EXPECT_TRUE(game.may_offer(3, 40, 900));
    expect_sound();
}

// Seat 2 is made a person here, so seat 3 is the only computer left. It owns square 38, and only
// an event sent as seat 3 may answer the offer from seat 1.
TEST_F(Seats, APersonsOfferToAComputerIsAnsweredByThatComputerAlone) {
    lay({{38, 3}});
    s.Computer[2] = 0;
    offer(1, 38, 500);
    ASSERT_TRUE(game.offer_waiting());
    EXPECT_FALSE(view.enabled(Control::Ponuda_da)) << "nobody at the table answers for it";
    EXPECT_FALSE(game.apply({EventKind::Ponuda_da}));
    EXPECT_FALSE(as(2, {EventKind::Ponuda_da}));
    EXPECT_EQ(s.Owner[38], 3);
    ASSERT_TRUE(as(3, {EventKind::Ponuda_da}));
    EXPECT_EQ(s.Owner[38], 1);
    expect_sound();
}

// Both seats are computers, so the decline does not bar a higher offer in the same turn. The 700
// offer is then accepted. Declined still holds one entry, and Offers_made counts both of seat 2's
// offers.
TEST_F(Seats, BetweenTwoComputersTheSellerAnswersAndMayBeAskedAgain) {
    lay({{38, 3}});
    offer(2, 38, 400);
    ASSERT_TRUE(as(3, {EventKind::Ponuda_ne}));
    EXPECT_EQ(view.caption(Control::Tekst_poruke), " Player 3 does not sell Zadar for 400.");
    EXPECT_TRUE(game.may_offer(2, 38, 500)) << "computers do not tire of each other";
    offer(2, 38, 700);
    ASSERT_TRUE(as(3, {EventKind::Ponuda_da}));
    EXPECT_EQ(s.Owner[38], 2);
    ASSERT_EQ(s.Declined.size(), 1u);
    EXPECT_EQ(s.Offers_made[2], 2);
    expect_sound();
}

// With both seats people, the offer completes at once: no offer waits, and the square changes
// hands immediately.
TEST_F(Seats, BetweenTwoPeopleThePurchaseStaysImmediate) {
    s.Computer[2] = 0;
    s.Computer[3] = 0;
    lay({{38, 3}});
    offer(1, 38, 10);
    EXPECT_FALSE(game.offer_waiting());
    EXPECT_EQ(s.Owner[38], 1);
}

// Each event, with or without a sending seat, must come back equal after being written to a line
// and parsed again. The last check shows that a line ending in "@x" does not parse.
TEST(SeatEvents, AComputersEventKeepsItsSeatInTheReplayLine) {
    for (const Event& e : {Event{EventKind::Zastava, 40}.by(3), Event{EventKind::Ponuda_ne}.by(6),
                           Event{EventKind::Cifra_text, 0, " 12"}.by(2),
                           Event{EventKind::Slicica, 4}}) {
        const auto back = parse_event(to_line(e));
        ASSERT_TRUE(back.has_value()) << to_line(e);
        EXPECT_EQ(*back, e) << to_line(e);
    }
    EXPECT_FALSE(parse_event("Zastava 40 @x").has_value());
}

} // namespace velkaran::testing
