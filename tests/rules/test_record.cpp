// The game's record: a scripted game line by line, rounds and capitals, the end, copies, replays.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game_access.h"
#include "play.h"
#include "record.h"

namespace velkaran::testing {

// Turns a business into the same events the panel produces, so the scripted game below goes
// through the game's own rules; each helper returns whether game.apply took the event, and the
// void helpers stop at the first refusal through ASSERT.
class RecordTest : public PlayTest {
  protected:
    const Record& record() const { return s.record; }
    // Renders the record's lines from index `first` to its end with line_text against the live
    // state s, so a step's new lines are texts_from(size before the step).
    std::vector<std::string> texts_from(std::size_t first) const {
        std::vector<std::string> out;
        record().lines.for_each_from(first,
                                     [&](const RecordLine& l) { out.push_back(line_text(l, s)); });
        return out;
    }
    std::vector<std::string> texts() const { return texts_from(0); }

    // The seat defaults to 0, a person's click, as in the panel tests; a computer's seat passes
    // its own number.
    bool open(int p, int seat = 0) { return game.apply(Event{EventKind::Slika_ID, p}.by(seat)); }
    bool choose(int q, int seat = 0) {
        // The board table decides the event: cities are chosen with Zastava, every other square
        // with Nezastava.
        const bool city = board_table[q].kind == SquareKind::City;
        return game.apply(Event{city ? EventKind::Zastava : EventKind::Nezastava, q}.by(seat));
    }
    bool select(int option, int seat = 0) {
        return game.apply(Event{EventKind::Posao_op, option}.by(seat));
    }
    bool ok(int seat = 0) { return game.apply(Event{EventKind::Prihvati_p}.by(seat)); }
    // Next goes out without a seat; whether it passes the turn is the game's call, as Eva's unpaid
    // debt shows below.
    bool next() { return game.apply({EventKind::Slijedeci}); }
    // Player p picks option `option` on square q (0: none) and presses OK.
    void business(int p, int q, int option, int seat = 0) {
        ASSERT_TRUE(open(p, seat));
        // q 0 skips choosing a square, for options that need none, such as leaving the jail (6) or
        // going bankrupt (5) in the script.
        if (q != 0) {
            ASSERT_TRUE(choose(q, seat));
        }
        ASSERT_TRUE(select(option, seat));
        ASSERT_TRUE(ok(seat));
    }
    // Option 1 with an amount typed as text before OK: on another player's square it buys from
    // them at that price, or leaves an offer waiting when the owner is a computer.
    void buy_for(int p, int q, const std::string& amount) {
        ASSERT_TRUE(open(p));
        ASSERT_TRUE(choose(q));
        ASSERT_TRUE(select(1));
        ASSERT_TRUE(game.apply({EventKind::Cifra_text, 0, amount}));
        ASSERT_TRUE(ok());
    }
};

// One step of the scripted game: what the players do, and the lines the record gains by it.
struct Step {
    // The label shown through SCOPED_TRACE when a check in this step fails.
    const char* what;
    std::function<void()> play;
    // Every line this step must add to the record, in order and with nothing more.
    std::vector<std::string> lines;
};

// Three players play four rounds in which every kind of line turns up once or more; between
// their clicks the test lays out what would take many rounds to come about (cash run low, a
// country built up, a licence in the pocket).
TEST_F(RecordTest, AScriptedGameTellsEverythingThatHappenedLineByLine) {
    start_named({"Ana", "Ivo", "Eva"});
    // Index 0 holds the capitals at the setup; each next_round adds those at the end of the round
    // it closes.
    std::vector<Capitals> rounds_ended{s.Capital};
    auto next_round = [&] {
        // Taken before the Next that closes the round, since that is when the record keeps a
        // round's capitals.
        const Capitals at_end = s.Capital;
        ASSERT_TRUE(next());
        rounds_ended.push_back(at_end);
    };

    const std::vector<Step> steps{
        {"Ana walks onto Roma and buys it from the bank",
         [&] {
             // From the start at square 1, a 3 lands on square 4, Roma, bought below with option
             // 1.
             roll(1, 2);
             business(1, 4, 1);
         },
         {"Round 1 · Ana rolled 1 and 2 and walked to Roma", "Round 1 · Ana: bought Roma for 60"}},
        {"Ivo walks onto Roma and pays the rent",
         [&] {
             ASSERT_TRUE(next());
             roll(2, 1);
         },
         {"Round 1 · Ivo rolled 2 and 1 and walked to Roma",
          "Round 1 · Ivo: paid 4 rent for Roma to Ana",
          "Round 1 · Ivo: Pay a rent of 4 to the player Ana."}},
        {"Eva throws a double onto a card that pays, then walks on to Hamburg and buys it",
         [&] {
             ASSERT_TRUE(next());
             roll(1, 1);
             // The double gives Eva a second roll: from Possible at square 3, a 4 takes her to
             // square 7, Hamburg.
             roll(1, 3);
             business(3, 7, 1);
             // Eva is the last seat, so her Next hands the turn back to Ana and ends round 1.
             next_round();
         },
         {"Round 1 · Eva rolled 1 and 1, a double, and walked to Possible",
          "Round 1 · Eva: got 50 from the bank for a card",
          "Round 1 · Eva: You've got 50 from your bank.",
          "Round 1 · Eva rolled 1 and 3 and walked to Hamburg",
          "Round 1 · Eva: bought Hamburg for 100"}},
        {"Ana pays the luxury tax, throws again past the start and buys Milano and a house",
         [&] {
             // stand_on moves Ana without a record line; from 37 the double takes her to the
             // luxury tax at 39, then a 3 wraps round past the start to square 2, Milano.
             stand_on(1, 37);
             roll(1, 1);
             roll(1, 2);
             business(1, 2, 1);
             // Option 2 on Roma builds; the line costs 50, and the sale of a house in round 3
             // brings back half of that, 25.
             business(1, 4, 2);
             ASSERT_TRUE(next());
         },
         {"Round 2 · Ana rolled 1 and 1, a double, and walked to the luxury tax",
          "Round 2 · Ana: paid 100 tax to the bank", "Round 2 · Ana: Pay 100 for a luxury tax.",
          "Round 2 · Ana rolled 1 and 2 and walked to Milano",
          "Round 2 · Ana: You've got 200 for the going through the start from the bank.",
          "Round 2 · Ana: got 200 from the bank for the start",
          "Round 2 · Ana: You've passed through the start and have got 200 from the bank.",
          "Round 2 · Ana: bought Milano for 60", "Round 2 · Ana: built a house on Roma for 50"}},
        {"the policeman sends Ivo to the jail",
         [&] {
             stand_on(2, 28);
             roll(1, 2);
             ASSERT_TRUE(next());
         },
         {"Round 2 · Ivo rolled 1 and 2 and walked to the policeman",
          "Round 2 · Ivo met the policeman and was sent to the jail",
          "Round 2 · Ivo: A policeman put a player in a jail."}},
        {"Eva, short of cash, draws a penalty she cannot pay and may not pass the turn",
         [&] {
             // With 10 in cash the 15 penalty can't be paid, so the Next below is taken but the
             // turn stays with Eva, and the record gains "Pay debts!".
             set_cash(3, 10);
             stand_on(3, 34);
             roll(1, 2);
             ASSERT_TRUE(next());
             ASSERT_EQ(s.Current, 3);
         },
         {"Round 2 · Eva rolled 1 and 2 and walked to Luck",
          "Round 2 · Eva: could not pay 15 to the bank for a card and owes it",
          "Round 2 · Eva: Penalty: 15 for a driving without a license.",
          "Round 2 · Eva: Pay debts!"}},
        {"Ana buys Hamburg from Eva for 150, and Eva pays her debt from it",
         [&] {
             // The 150 Eva gets is first used to pay her 15 debt to the bank, which adds its own
             // line.
             buy_for(1, 7, "150");
             next_round();
         },
         {"Round 2 · Ana: bought Hamburg from Eva for 150",
          "Round 2 · Eva: paid a debt of 15 to the bank"}},
        {"Ana builds the hotel on Roma, sells it and a house, mortgages Hamburg and redeems it",
         [&] {
             roll(3, 4);
             // Four houses each on Milano and Roma, laid without record lines, make Roma's next
             // building the hotel, sold back for half its 250.
             own(2, 1, 4);
             own(4, 1, 4);
             business(1, 4, 2);
             business(1, 4, 3);
             business(1, 4, 3);
             // Mortgaging Hamburg pays half its price of 100; redeeming it with option 1 costs 55,
             // more than was received.
             business(1, 7, 4);
             business(1, 7, 1);
             ASSERT_TRUE(next());
         },
         {"Round 3 · Ana rolled 3 and 4 and walked to Berlin",
          "Round 3 · Ana: built the hotel on Roma for 250",
          "Round 3 · Ana: sold the hotel on Roma for 125",
          "Round 3 · Ana: sold a house on Roma for 25", "Round 3 · Ana: mortgaged Hamburg for 50",
          "Round 3 · Ana: redeemed the mortgage on Hamburg for 55"}},
        {"Ivo pays his way out of the jail and, short of cash, runs up a rent debt to Eva",
         [&] {
             // Paying 50 leaves the jail first; the cash is then set to 5 so the 12 rent for
             // Paris, laid out as Eva's, turns into a debt.
             business(2, 0, 6);
             own(12, 2);
             own(15, 3);
             set_cash(2, 5);
             roll(1, 3);
         },
         {"Round 3 · Ivo: paid 50 to leave the jail",
          "Round 3 · Ivo rolled 1 and 3 and walked to Paris",
          "Round 3 · Ivo: could not pay 12 rent for Paris to Eva and owes it",
          "Round 3 · Ivo: Pay a rent of 12 to the player Eva."}},
        {"Eva, now played by the computer, declines Ana's offer for Paris and accepts a better one",
         [&] {
             // From here Ana's offers for Eva's squares wait for the computer's answer, sent from
             // seat 3 as a computer clicks for itself.
             s.Computer[3] = 1;
             buy_for(1, 15, "300");
             ASSERT_TRUE(game.offer_waiting());
             ASSERT_TRUE(game.apply(Event{EventKind::Ponuda_ne}.by(3)));
             buy_for(1, 15, "400");
             ASSERT_TRUE(game.apply(Event{EventKind::Ponuda_da}.by(3)));
         },
         {"Round 3 · Eva: declined the offer of 300 for Paris from Ana",
          "Round 3 · Eva: Eva does not sell Paris for 300.",
          "Round 3 · Eva: accepted the offer of 400 for Paris from Ana",
          "Round 3 · Ana: bought Paris from Eva for 400"}},
        {"Eva goes bankrupt owing the bank and Ana",
         [&] {
             own(19, 3);
             // Debt is indexed creditor first, then debtor: 50 owed by Eva to the bank, 100 to
             // Ana.
             s.Debt[bank][3] = 50;
             s.Debt[1][3] = 100;
             // Eva's own seat (3) sends the bankruptcy; her Glasgow is then offered to any buyer.
             business(3, 0, 5, 3);
         },
         {"Round 3 · Eva: went bankrupt", "Round 3 · Eva: the 50 owed to the bank is lost",
          "Round 3 · Eva: Ana gets the 100 owed",
          "Round 3 · Eva: Glasgow is offered to any buyer"}},
        {"Ivo mortgages Lyon and pays his debt to Eva, who is out and gets nothing",
         [&] {
             business(2, 12, 4);
             // Ivo's Next skips the bankrupt Eva and comes back to Ana, which ends round 3.
             next_round();
             ASSERT_EQ(s.Current, 1) << "the bankrupt Eva is passed over";
         },
         {"Round 3 · Ivo: mortgaged Lyon for 70",
          "Round 3 · Ivo: paid a debt of 12 owed to Eva, who has no capital and gets nothing"}},
        {"Ana leaves the jail with the licence",
         [&] {
             // Puts Ana in the jail with a licence, so option 6 uses the licence instead of
             // paying.
             s.Jail_count[1] = 4;
             s.Exit_card[1] = 1;
             business(1, 0, 6);
         },
         {"Round 4 · Ana: left the jail with the licence"}},
        {"Ivo goes bankrupt and Ana wins",
         [&] { business(2, 0, 5); },
         {"Round 4 · Ivo: went bankrupt", "Round 4 · Ivo: Lyon is offered to any buyer",
          "Round 4 · Ana: won the game with a capital of "}},
    };

    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::size_t before = record().lines.size();
        step.play();
        // A failed ASSERT inside a helper or lambda only leaves that function, so the loop checks
        // here and stops rather than comparing lines after a broken step.
        if (::testing::Test::HasFatalFailure()) return;
        expect_sound();
        std::vector<std::string> expected = step.lines;
        // Ana's capital at the end is known only once the game is over, so the winner line's
        // expected text is completed here.
        if (game.standing_still()) expected.back() += std::to_string(s.Capital[1]);
        EXPECT_EQ(texts_from(before), expected);
    }

    ASSERT_TRUE(game.standing_still());
    EXPECT_EQ(record().winner, 1);
    // The capitals at the setup, at the end of rounds 1 to 3, and when the game ended in round 4.
    rounds_ended.push_back(s.Capital);
    // Five snapshots: the setup, the ends of rounds 1 to 3 and the end of the game in round 4.
    ASSERT_EQ(record().capitals.size(), rounds_ended.size());
    for (std::size_t r = 0; r < rounds_ended.size(); ++r)
        EXPECT_EQ(record().capitals[r], rounds_ended[r]) << "round " << r;
    EXPECT_EQ(s.Round, 4);

    // Clicks after the end that the game still takes add nothing.
    const std::size_t lines = record().lines.size();
    // The results are ignored: whether these events are taken or refused, the record must not
    // grow.
    game.apply({EventKind::Vlasnik, 4});
    game.apply({EventKind::Baci_kocke});
    EXPECT_EQ(record().lines.size(), lines);
}

TEST_F(RecordTest, AGameWithNobodyLeftToPlaySaysSo) {
    start_named({"Ana", "Ivo"});
    roll(1, 2);
    // Ivo has no cash, so once Ana goes bankrupt nobody can play on, and the winner stays 0.
    set_cash(2, 0);
    business(1, 0, 5);
    ASSERT_TRUE(game.standing_still());
    EXPECT_EQ(record().winner, 0);
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"Round 1 · The game begins: Ana and Ivo, 3500 each.",
                                        "Round 1 · Ana rolled 1 and 2 and walked to Roma",
                                        "Round 1 · Ana: went bankrupt",
                                        "Round 1 · Ana: the game is over: nobody can play on"}));
    // Only the setup's capitals and those at the end, since no round was finished.
    ASSERT_EQ(record().capitals.size(), 2u);
    EXPECT_EQ(record().capitals[1], s.Capital);
}

// When does a round end: the turn passes to a lower or the same seat, bankrupt seats passed over.
struct RoundCase {
    const char* what;
    int players;
    std::vector<int> bankrupt;
    // Worked example: three players with seat 2 bankrupt; one pass goes from seat 1 to seat 3,
    // still round 1; a second goes from 3 back to 1, round 2.
    int passes;  // clicks of "Next" (after a roll each)
    int round;   // the round then
    int current; // whose turn it is then
    friend std::ostream& operator<<(std::ostream& os, const RoundCase& c) { return os << c.what; }
};

class Rounds : public RecordTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(Rounds, ARoundEndsWhenTheTurnComesBackRound) {
    const RoundCase& c = GetParam();
    std::vector<std::string> names;
    for (int p = 1; p <= c.players; ++p) {
        std::string name = "P";
        names.push_back(name += std::to_string(p));
    }
    start_named(names);
    for (int p : c.bankrupt)
        make_bankrupt(p);
    for (int i = 0; i < c.passes; ++i) {
        // Every pass starts from square 21, so the roll of 3 always lands on square 24, whatever
        // earlier turns did.
        stand_on(s.Current, 21);
        roll(1, 2); // onto Canberra: nothing to pay
        ASSERT_TRUE(next());
    }
    EXPECT_EQ(s.Round, c.round);
    EXPECT_EQ(s.Current, c.current);
    // One capitals snapshot for the setup and one for each ended round, so their count equals the
    // round number.
    EXPECT_EQ(record().capitals.size(), static_cast<std::size_t>(c.round));
}

INSTANTIATE_TEST_SUITE_P(
    Seats, Rounds,
    ::testing::Values(RoundCase{"two players, one pass", 2, {}, 1, 1, 2},
                      RoundCase{"two players, back to the first", 2, {}, 2, 2, 1},
                      RoundCase{"four players, three rounds", 4, {}, 12, 4, 1},
                      RoundCase{"the last seat bankrupt", 3, {3}, 2, 2, 1},
                      RoundCase{"the middle seat bankrupt", 3, {2}, 1, 1, 3},
                      RoundCase{"the middle seat bankrupt, round again", 3, {2}, 2, 2, 1}));

TEST_F(RecordTest, ACopyForLookAheadCarriesTheRecordAndWritesOnlyItsOwn) {
    start_named({"Ana", "Ivo"});
    // A copy at every turn of a long stretch: copies meet the record's last chunk at every
    // filling, empty, half full, about to be frozen.
    for (int turn = 0; turn < 40; ++turn) {
        SCOPED_TRACE(turn);
        // From 37 the double of 1 lands on the luxury tax at 39; the 5 that follows goes past the
        // start.
        stand_on(1, 37);
        roll(1, 1); // the luxury tax
        roll(2, 3); // past the start
        ASSERT_TRUE(next());
        set_cash(2, 3000); // Ivo pays a tax every turn, and may not run into debt
        const std::vector<std::string> original = texts();

        NullView quiet;
        ScriptedRandom dice;
        // The copy gets its own view and scripted dice, so its roll neither shows up in the real
        // game nor takes numbers from the real dice.
        Game copy = game.fork(quiet, dice);
        ASSERT_TRUE(copy.state().record.extends(s.record));
        dice.dice(3, 4);
        // 32 plus the scripted 7 is 39, the luxury tax, whatever square Ivo stands on in the real
        // game.
        GameAccess::state(copy).Position[2] = 32; // onto the luxury tax
        ASSERT_TRUE(copy.apply({EventKind::Baci_kocke}));
        // The walk goes on through Timer1 events until the timer stops, and only then are its
        // lines all in the record.
        while (copy.state().timer_interval != 0)
            copy.apply({EventKind::Timer1});
        const std::size_t copied = copy.state().record.lines.size();
        ASSERT_EQ(copied, original.size() + 3) << "the roll, the tax and its message";
        // The real game has not moved, so the copy still begins with all of its lines.
        EXPECT_TRUE(copy.state().record.extends(s.record));
        ASSERT_EQ(texts(), original) << "the copy's lines stay out of the real game's record";

        // The real game goes on with lines of its own, which the copy does not see.
        stand_on(2, 2);
        // From square 2 a 3 lands on square 5, where Ivo again pays a tax: again a roll, a tax and
        // a message, so both records hold `copied` lines but differ in the last three.
        roll(1, 2); // the other tax
        EXPECT_EQ(copy.state().record.lines.size(), copied);
        EXPECT_EQ(record().lines.size(), copied);
        EXPECT_FALSE(copy.state().record.extends(s.record)) << "the two stories part";
        ASSERT_TRUE(next());
    }
}

TEST_F(RecordTest, TheSameSeedAndEventsGiveTheSameRecord) {
    auto play = [](std::uint64_t seed) {
        NullView view;
        SeededRandom rng(seed);
        TestGame g(view, rng);
        // Odabir with 3 and then Pocetak are the same events a person sends before the game
        // begins.
        g.apply({EventKind::Odabir, 3});
        g.apply({EventKind::Pocetak});
        // Roll, walk, buy whatever is offered, pass, for a few dozen turns.
        for (int turn = 0; turn < 60 && !g.standing_still(); ++turn) {
            // At most three rolls a turn; a refused roll ends the loop, and each walk runs its
            // timer out.
            for (int rolls = 0; rolls < 3 && g.apply({EventKind::Baci_kocke}); ++rolls)
                while (g.state().timer_interval != 0)
                    g.apply({EventKind::Timer1});
            const int p = g.state().Current;
            const int q = g.state().Position[p];
            // Buys only squares still offered, with the same open, choose, option 1 and OK clicks
            // as the panel.
            if (g.state().Owner[q] == offered && g.apply({EventKind::Slika_ID, p}) &&
                g.apply({board_table[q].kind == SquareKind::City ? EventKind::Zastava
                                                                 : EventKind::Nezastava,
                         q}) &&
                g.apply({EventKind::Posao_op, 1}))
                g.apply({EventKind::Prihvati_p});
            g.apply({EventKind::Slijedeci});
        }
        std::vector<std::string> lines;
        g.state().record.lines.for_each_from(
            0, [&](const RecordLine& l) { lines.push_back(line_text(l, g.state())); });
        return lines;
    };
    const auto first = play(7);
    EXPECT_GT(first.size(), 30u);
    // Same seed, same events: the records match line by line; a different seed must give some
    // other line.
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

// The log under the record: copies share, writes stay private, and any change to an old item
// is seen.
TEST(SharedLog, CopiesShareTheirStartAndPartWhenEitherWrites) {
    SharedLog<int, 4> a;
    for (int i = 0; i < 10; ++i)
        a.push_back(i);
    // The copy takes a's ten items; each then appends its own item 10, 100 against 200, and
    // neither extends the other.
    SharedLog<int, 4> b = a;
    b.push_back(100);
    a.push_back(200);
    ASSERT_EQ(a.size(), 11u);
    ASSERT_EQ(b.size(), 11u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a[i], i);
        EXPECT_EQ(b[i], i);
    }
    EXPECT_EQ(a[10], 200);
    EXPECT_EQ(b[10], 100);
    EXPECT_FALSE(a.extends(b));
    EXPECT_FALSE(b.extends(a));

    SharedLog<int, 4> c = a;
    // With nine more items c is a's twenty items: a's eleven followed by 300 to 308, so c extends
    // a.
    for (int i = 0; i < 9; ++i)
        c.push_back(300 + i);
    EXPECT_TRUE(c.extends(a));
    EXPECT_FALSE(a.extends(c)) << "a shorter log does not extend a longer one";
    std::vector<int> tail;
    // From index 9 on: a's last original item 9, a's 200, then c's nine items, eleven in all.
    c.for_each_from(9, [&](int v) { tail.push_back(v); });
    EXPECT_EQ(tail, (std::vector<int>{9, 200, 300, 301, 302, 303, 304, 305, 306, 307, 308}));
}

TEST(SharedLog, ALogBuiltAgainWithOneItemChangedDoesNotExtendTheOld) {
    // Chunks not shared are compared item by item, whichever chunk the change is in.
    for (int changed : {0, 3, 4, 9}) {
        SharedLog<int, 4> old_log;
        SharedLog<int, 4> rebuilt;
        for (int i = 0; i < 10; ++i) {
            old_log.push_back(i);
            rebuilt.push_back(i == changed ? -1 : i);
        }
        // The extra item makes the rebuilt log longer, so only the changed item can make extends
        // false.
        rebuilt.push_back(10);
        EXPECT_FALSE(rebuilt.extends(old_log)) << "item " << changed;
    }
}

TEST(RecordLineText, AMessageTooLongForTheLineIsCutAtAWholeCharacter) {
    RecordLine line;
    std::string text(RecordLine::text_capacity - 1, 'a');
    text += "čč"; // the room ends inside the first č
    line.set_message(text);
    EXPECT_EQ(line.message(), std::string(RecordLine::text_capacity - 1, 'a'));
    // A short message replaces the cut one whole, with no bytes of the old text left behind.
    line.set_message(" Pay debts!");
    EXPECT_EQ(line.message(), " Pay debts!");
}

} // namespace velkaran::testing
