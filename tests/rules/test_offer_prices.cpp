// The price talked over between a computer and a person: named by a computer seller, asked by a
// person seller, answered once by the buyer; and what the offered contract means at the table.
#include <ostream>

#include "seats_fixture.h"

namespace velkaran::testing {

// Fixture for price talks over an offer. Player 1 is the person; players 2 and 3 are computers.
// Tests read the record from a saved line count onward.
class Prices : public Seats {
  protected:
    // The record's lines from `from` on, as a player reads them, without the round.
    std::vector<std::string> words_from(std::size_t from) const {
        // The lines from index `from` to the end, each turned into a player's words by line_words
        // using the current state.
        std::vector<std::string> out;
        for (std::size_t i = from; i < s.record.lines.size(); ++i)
            out.push_back(line_words(s.record.lines[i], s));
        return out;
    }
    // The current record length, saved before a step so that words_from returns only what that
    // step wrote.
    std::size_t lines() const { return s.record.lines.size(); }
};

// Player 1 offers 250 for Zadar (38), held by computer 3, which names 420. The purchase waits for
// the person's answer. Until then, the seller's answers, a second named price, an ask, and a roll
// are all refused.
TEST_F(Prices, AComputerNamesItsPriceAndThePersonBuysAtIt) {
    lay({{38, 3}});
    const Amount cash1 = s.Cash[1], cash3 = s.Cash[3];
    offer(1, 38, 250);
    const std::size_t from = lines();
    ASSERT_TRUE(as(3, {EventKind::Ponuda_cijena, 420}));

    // Offer_named holds the computer's price while the answer is pending. A purchase resets it to
    // 0.
    EXPECT_EQ(s.Offer_named, 420);
    EXPECT_EQ(s.Owner[38], 3) << "nothing moves while the person thinks it over";
    EXPECT_EQ(view.caption(Control::Ponuda_tekst), " Player 3 would sell Zadar for 420.");
    EXPECT_EQ(view.caption(Control::Ponuda_da), "Buy for 420");
    EXPECT_EQ(view.caption(Control::Ponuda_ne), "No");
    EXPECT_TRUE(view.enabled(Control::Ponuda_da));
    EXPECT_TRUE(view.enabled(Control::Ponuda_ne));
    EXPECT_EQ(words_from(from),
              std::vector<std::string>{"Player 3: would sell Zadar to Player 1 for 420"});
    // Now the buyer answers, and the price is named once.
    for (const Event& e : {Event{EventKind::Ponuda_da}.by(3), Event{EventKind::Ponuda_ne}.by(3),
                           Event{EventKind::Ponuda_cijena, 400}.by(3),
                           Event{EventKind::Ponuda_trazi, 500}, Event{EventKind::Baci_kocke}})
        EXPECT_FALSE(game.apply(e)) << to_line(e);

    // Buying at the named price writes two lines: first taking the price, then the sale at 420.
    const std::size_t before_buy = lines();
    ASSERT_TRUE(game.apply({EventKind::Ponuda_da}));
    EXPECT_FALSE(game.offer_waiting());
    EXPECT_EQ(s.Offer_named, 0);
    EXPECT_FALSE(view.visible(Control::Ponuda));
    EXPECT_EQ(s.Owner[38], 1);
    EXPECT_EQ(s.Cash[1] - cash1, -420);
    EXPECT_EQ(s.Cash[3] - cash3, 420);
    const std::vector<std::string> bought = words_from(before_buy);
    ASSERT_GE(bought.size(), 2u);
    EXPECT_EQ(bought[0], "Player 1: takes the price of 420 Player 3 named for Zadar");
    EXPECT_EQ(bought[1], "Player 1: bought Zadar from Player 3 for 420");
    expect_sound();
}

// Leaving the named price moves no owner or cash and writes one record line. The next offer starts
// with Offer_named back at 0 and the captions back to Sell and Keep.
TEST_F(Prices, ThePersonLeavesTheNamedPriceAndNothingMoves) {
    lay({{38, 3}});
    const GameState before = s;
    offer(1, 38, 250);
    ASSERT_TRUE(as(3, {EventKind::Ponuda_cijena, 420}));
    const std::size_t from = lines();
    ASSERT_TRUE(game.apply({EventKind::Ponuda_ne}));
    EXPECT_FALSE(game.offer_waiting());
    EXPECT_EQ(s.Owner, before.Owner);
    EXPECT_EQ(s.Cash, before.Cash);
    EXPECT_EQ(words_from(from), std::vector<std::string>{
                                    "Player 1: leaves the price of 420 Player 3 named for Zadar"});
    // The next offer starts plain again, with the plain answers.
    offer(1, 38, 300);
    EXPECT_EQ(s.Offer_named, 0);
    EXPECT_EQ(view.caption(Control::Ponuda_da), "Sell");
    EXPECT_EQ(view.caption(Control::Ponuda_ne), "Keep");
    expect_sound();
}

// A named 401 against the buyer's cash of 400 disables the buy button and refuses the event. The
// only way out is to leave the price.
TEST_F(Prices, APriceBeyondTheBuyersCashCanOnlyBeLeft) {
    lay({{38, 3}});
    set_cash(1, 400);
    offer(1, 38, 250);
    ASSERT_TRUE(as(3, {EventKind::Ponuda_cijena, 401}));
    EXPECT_FALSE(view.enabled(Control::Ponuda_da));
    EXPECT_TRUE(view.enabled(Control::Ponuda_ne));
    EXPECT_FALSE(game.apply({EventKind::Ponuda_da}));
    EXPECT_TRUE(game.apply({EventKind::Ponuda_ne}));
    EXPECT_EQ(s.Owner[38], 3);
    expect_sound();
}

// A named price of 0 closes the offer at once. It writes the refusal and the message as two record
// lines, and the panel is hidden.
TEST_F(Prices, AComputerThatSellsAtNoPriceSaysSo) {
    lay({{38, 3}});
    offer(1, 38, 250);
    const std::size_t from = lines();
    ASSERT_TRUE(as(3, {EventKind::Ponuda_cijena, 0}));
    EXPECT_FALSE(game.offer_waiting());
    EXPECT_FALSE(view.visible(Control::Ponuda));
    EXPECT_EQ(view.caption(Control::Tekst_poruke), " Player 3 won't sell Zadar.");
    EXPECT_EQ(words_from(from),
              (std::vector<std::string>{"Player 3: won't sell Zadar to Player 1, who offered 250",
                                        "Player 3: Player 3 won't sell Zadar."}));
    expect_sound();
}

// Computer 2 offers 900 for Zagreb (40), held by the person, who asks 1200. Every control on the
// panel is then disabled, and any answer not sent by computer 2 is refused. When computer 2
// refuses, the square stays with player 1 and the record gets three lines.
TEST_F(Prices, APersonAsksAPriceAndTheComputerRefusesIt) {
    lay({{40, 1}});
    offer(2, 40, 900);
    EXPECT_TRUE(view.visible(Control::Ponuda_trazi));
    EXPECT_TRUE(view.enabled(Control::Ponuda_trazi));
    EXPECT_TRUE(view.visible(Control::Ponuda_cifra));
    const std::size_t from = lines();
    ASSERT_TRUE(game.apply({EventKind::Ponuda_trazi, 1200}));

    EXPECT_EQ(s.Offer_asked, 1200);
    EXPECT_EQ(view.caption(Control::Ponuda_tekst), " Player 1 asks 1200 for Zagreb of Player 2.");
    for (Control c :
         {Control::Ponuda_da, Control::Ponuda_ne, Control::Ponuda_trazi, Control::Ponuda_cifra})
        EXPECT_FALSE(view.enabled(c)) << control_name(c) << ": the computer answers now";
    for (const Event& e : {Event{EventKind::Ponuda_da}, Event{EventKind::Ponuda_ne},
                           Event{EventKind::Ponuda_trazi, 1500}, Event{EventKind::Ponuda_da}.by(3)})
        EXPECT_FALSE(game.apply(e)) << to_line(e);

    ASSERT_TRUE(as(2, {EventKind::Ponuda_ne}));
    EXPECT_FALSE(game.offer_waiting());
    EXPECT_EQ(s.Owner[40], 1);
    EXPECT_EQ(view.caption(Control::Tekst_poruke), " Player 2 won't pay 1200 for Zagreb.");
    EXPECT_EQ(words_from(from),
              (std::vector<std::string>{"Player 1: asks 1200 of Player 2 for Zagreb",
                                        "Player 2: won't pay 1200 for Zagreb to Player 1",
                                        "Player 2: Player 2 won't pay 1200 for Zagreb."}));
    // Its own offer counts as refused: it does not offer as little again.
    ASSERT_EQ(s.Declined.size(), 1u);
    // The refused entry holds the computer 2, the person 1, square 40, and the computer's own
    // offer of 900, not the 1200 that was asked.
    EXPECT_EQ(s.Declined[0], (DeclinedOffer{2, 1, 40, 900}));
    expect_sound();
}

// Computer 2 pays the asked 1000. Cash moves by 1000 each way, and two lines are recorded: the
// payment of the ask, then the purchase.
TEST_F(Prices, TheComputerPaysTheAskedPrice) {
    lay({{40, 1}});
    const Amount cash1 = s.Cash[1], cash2 = s.Cash[2];
    offer(2, 40, 900);
    ASSERT_TRUE(game.apply({EventKind::Ponuda_trazi, 1000}));
    const std::size_t from = lines();
    ASSERT_TRUE(as(2, {EventKind::Ponuda_da}));
    EXPECT_EQ(s.Owner[40], 2);
    EXPECT_EQ(s.Cash[1] - cash1, 1000);
    EXPECT_EQ(s.Cash[2] - cash2, -1000);
    const std::vector<std::string> said = words_from(from);
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[0], "Player 2: pays the 1000 Player 1 asked for Zagreb");
    EXPECT_EQ(said[1], "Player 2: bought Zagreb from Player 1 for 1000");
    expect_sound();
}

// One attempt at naming or asking a price. A buyer of 0 means no offer is made. In the person's
// cases the seat is 0. `index` is the amount, and `taken` says whether apply accepts the event.
struct PriceCase {
    const char* what;
    int seller; // who holds Zadar: 1 the person, or 3 a computer
    int buyer;  // who offers 250 for it
    int seat;   // who sends the event
    EventKind kind;
    int index;
    bool taken;
    friend std::ostream& operator<<(std::ostream& os, const PriceCase& c) { return os << c.what; }
};

class PriceGate : public Prices, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceGate, LetsThePriceBeTalkedOverOnceAndByTheRightSide) {
    const PriceCase& c = GetParam();
    lay({{38, c.seller}});
    // Computer 2 gets 5000 so that its cash never limits the cases where it is the buyer.
    set_cash(2, 5000);
    if (c.buyer != 0) offer(c.buyer, 38, 250);
    EXPECT_EQ(as(c.seat, {c.kind, c.index}), c.taken);
    expect_sound();
}

// A computer seller's named price is accepted only from that seller, only toward the person, and
// only if it is above the offer of 250 (251 passes, 250 and 100 do not) or exactly 0. A person
// seller's ask must also exceed 250, and 0 is refused. Every case without an offer is refused.
INSTANTIATE_TEST_SUITE_P(
    Offers, PriceGate,
    ::testing::Values(
        PriceCase{"a computer seller names more", 3, 1, 3, EventKind::Ponuda_cijena, 251, true},
        PriceCase{"a computer seller names the offer", 3, 1, 3, EventKind::Ponuda_cijena, 250,
                  false},
        PriceCase{"a computer seller sells at no price", 3, 1, 3, EventKind::Ponuda_cijena, 0,
                  true},
        PriceCase{"a computer seller names less", 3, 1, 3, EventKind::Ponuda_cijena, 100, false},
        PriceCase{"another computer names it", 3, 1, 2, EventKind::Ponuda_cijena, 300, false},
        PriceCase{"the person names a computer's price", 3, 1, 0, EventKind::Ponuda_cijena, 300,
                  false},
        PriceCase{"to a computer buyer", 3, 2, 3, EventKind::Ponuda_cijena, 300, false},
        PriceCase{"with no offer", 3, 0, 3, EventKind::Ponuda_cijena, 300, false},
        PriceCase{"a person seller asks more", 1, 2, 0, EventKind::Ponuda_trazi, 251, true},
        PriceCase{"a person seller asks the offer", 1, 2, 0, EventKind::Ponuda_trazi, 250, false},
        PriceCase{"a person seller asks nothing", 1, 2, 0, EventKind::Ponuda_trazi, 0, false},
        PriceCase{"a computer asks for the person", 1, 2, 2, EventKind::Ponuda_trazi, 300, false},
        PriceCase{"a person asks a computer seller's price", 3, 1, 0, EventKind::Ponuda_trazi, 300,
                  false},
        PriceCase{"an ask with no offer", 1, 0, 0, EventKind::Ponuda_trazi, 300, false}));

// An ask of one more than computer 2's cash cannot be paid, so only the refusal is accepted.
TEST_F(Prices, TheComputerCannotPayAnAskBeyondItsCash) {
    lay({{40, 1}});
    offer(2, 40, 900);
    ASSERT_TRUE(game.apply({EventKind::Ponuda_trazi, s.Cash[2] + 1}));
    EXPECT_FALSE(as(2, {EventKind::Ponuda_da}));
    EXPECT_TRUE(as(2, {EventKind::Ponuda_ne}));
    expect_sound();
}

// When computer 2 offers to computer 3, the ask controls are hidden and the refusal message reads
// "does not sell". When the person offers to computer seller 3, there is still no ask.
TEST_F(Prices, BetweenComputersAndForTheirOffersThePanelHasNoAsk) {
    lay({{38, 3}});
    offer(2, 38, 400);
    EXPECT_FALSE(view.visible(Control::Ponuda_trazi));
    EXPECT_FALSE(view.visible(Control::Ponuda_cifra));
    ASSERT_TRUE(as(3, {EventKind::Ponuda_ne}));
    EXPECT_EQ(view.caption(Control::Tekst_poruke), " Player 3 does not sell Zadar for 400.")
        << "computers refuse each other as before";
    offer(1, 38, 400);
    EXPECT_FALSE(view.visible(Control::Ponuda_trazi)) << "a computer seller is not asked";
}

struct StakesCase {
    const char* what;
    std::vector<Holding> board;
    int buyer;
    int q;
    std::string said;
    friend std::ostream& operator<<(std::ostream& os, const StakesCase& c) { return os << c.what; }
};

class Stakes : public Prices, public ::testing::WithParamInterface<StakesCase> {};

// offer_stakes builds its sentence only from ownership that everyone can see on the board. The
// panel caption is checked only in cases where player 1, the person, is the buyer or the seller.
TEST_P(Stakes, TellWhatTheContractMeansFromWhatAllCanSee) {
    const StakesCase& c = GetParam();
    lay(c.board);
    const int seller = s.Owner[c.q];
    EXPECT_EQ(offer_stakes(s, c.buyer, seller, c.q), c.said);
    if (c.buyer != 1 && seller != 1) return;
    offer(c.buyer, c.q, 200);
    EXPECT_EQ(view.caption(Control::Ponuda_ulog), c.said) << "the panel shows it with the offer";
}

// The four cases: a sale that would complete the buyer's country, a country split between hands
// with one city still the bank's, a sale that would break the seller's whole country, and a
// facility that would gather all four for the buyer.
INSTANTIATE_TEST_SUITE_P(
    Offers, Stakes,
    ::testing::Values(
        StakesCase{"the last city of the buyer's country",
                   {{7, 1}, {9, 2}, {10, 2}},
                   2,
                   7,
                   "Hamburg would complete Germany for Player 2. Player 2 holds Berlin and Bonn."},
        StakesCase{"a country in three hands and the bank's",
                   {{12, 1}, {14, 3}},
                   2,
                   12,
                   "Player 3 holds Nice. Paris is still for sale."},
        StakesCase{
            "the seller's whole country",
            {{38, 3}, {40, 3}},
            1,
            38,
            "Without Zadar, Player 3 no longer holds all of Croatia. Player 3 holds Zagreb."},
        StakesCase{"the facilities gathered",
                   {{6, 3}, {16, 1}, {26, 1}, {36, 1}},
                   1,
                   6,
                   "Highway would give Player 1 all four facilities. Player 1 holds Railway, "
                   "Harbour and Airport."}));

// Each event must come back equal after to_line and parse_event. A seat named with by is written
// as "@3" after the amount, and an event with no seat gets no suffix.
TEST(PriceEvents, KeepTheirAmountAndSeatInTheReplayLine) {
    for (const Event& e :
         {Event{EventKind::Ponuda_cijena, 420}.by(3), Event{EventKind::Ponuda_trazi, 1200}}) {
        const auto back = parse_event(to_line(e));
        ASSERT_TRUE(back.has_value()) << to_line(e);
        EXPECT_EQ(*back, e) << to_line(e);
    }
    EXPECT_EQ(to_line(Event{EventKind::Ponuda_cijena, 420}.by(3)), "Ponuda_cijena 420 @3");
    EXPECT_EQ(to_line(Event{EventKind::Ponuda_trazi, 1200}), "Ponuda_trazi 1200");
}

} // namespace velkaran::testing
