// What arriving on a square does: taxes, the policeman, and the rents of cities, facilities, utilities.
#include <vector>

#include "play.h"

namespace velkaran::testing {

namespace {

// Fixture for the landing tests: player 1 is Eve, who does all the rolling, player 2 is Ann, who
// owns whatever charges rent, and player 3 is Cid.
class LandingTest : public PlayTest {
  protected:
    // Each player starts with 3000, and the expectations depend on it. A tax, for example, leaves
    // player 1 with 3000 minus the amount, and players 2 and 3 hold 6000 between them.
    void SetUp() override { start_named({"Eve", "Ann", "Cid"}); }
};

// One tax square: where it is, what it takes, and the message shown whether the tax is paid or
// owed.
struct TaxCase {
    int square;
    int amount;
    const char* text;
};

class TaxTest : public LandingTest, public ::testing::WithParamInterface<TaxCase> {};

// The first pass pays from the starting 3000. Players 2 and 3 still hold 6000 afterwards, which
// shows the tax went to the bank and not to a player. The second pass leaves player 1 one short,
// and the same message appears with the charge booked instead.
TEST_P(TaxTest, ATaxGoesToTheBankPaidOrOwedWithTheSameMessage) {
    const TaxCase c = GetParam();
    roll_onto(c.square);
    EXPECT_EQ(s.Cash[1], 3000 - c.amount);
    EXPECT_EQ(message(), c.text);
    EXPECT_EQ(s.Cash[2] + s.Cash[3], 6000);
    expect_sound();

    // Cash one short: the whole tax is owed and the cash stays.
    set_cash(1, c.amount - 1);
    // Rolls is cleared before each further roll_onto so that player 1 can throw again in the same
    // test.
    s.Rolls = 0;
    roll_onto(c.square);
    EXPECT_EQ(s.Cash[1], c.amount - 1);
    // Debt is indexed creditor first and debtor second. Row 0 is the bank, so the full tax sits in
    // the bank's cell for player 1. Nothing is paid in part.
    EXPECT_EQ(s.Debt[0][1], c.amount);
    EXPECT_EQ(message(), c.text);
    expect_sound();
}

// Square 5 takes 200 and square 39 takes 100.
INSTANTIATE_TEST_SUITE_P(Taxes, TaxTest,
                         ::testing::Values(TaxCase{5, 200, " Pay 200 for the property tax."},
                                           TaxCase{39, 100, " Pay 100 for a luxury tax."}));

// City rents: player 1 lands on `square`; Ann (player 2) holds what the case says.
struct RentCase {
    const char* what;
    int square;
    std::vector<std::pair<int, int>> owners;  // square, owner
    std::vector<int> mortgaged;               // squares
    std::vector<std::pair<int, int>> objects; // square, building level
    int rent;                                 // 0: nothing charged
};

class CityRentTest : public LandingTest, public ::testing::WithParamInterface<RentCase> {};

// Holdings are laid in a fixed order: owners first, then mortgages, then buildings. The mortgage
// and building steps re-own each square under s.Owner[q], so they need the owner already set; if
// they ran first they would read the bank.
TEST_P(CityRentTest, RentByLevelDoubledOnlyBareAndForAWholeCountry) {
    const RentCase& c = GetParam();
    for (auto [q, o] : c.owners) own(q, o);
    // The third argument of own is the building level and the fourth is the mortgage flag, as the
    // cases use them.
    for (int q : c.mortgaged) own(q, s.Owner[q], 0, 1);
    for (auto [q, b] : c.objects) own(q, s.Owner[q], b);
    // Ann is player 2, the owner in every case that charges, so her cash must rise by exactly the
    // rent. A rent of 0 must leave it unchanged.
    const Amount owner_cash = s.Cash[2];
    roll_onto(c.square);
    EXPECT_EQ(s.Cash[1], 3000 - c.rent);
    EXPECT_EQ(s.Cash[2], owner_cash + c.rent);
    if (c.rent > 0) {
        EXPECT_EQ(message(), " Pay a rent of " + std::to_string(c.rent) + " to the player Ann.");
        // A paid rent also redraws the owner's capital label, formatted by number_text.
        EXPECT_EQ(view.caption(Control::Kapital_l, 2), number_text(s.Capital[2]));
    } else {
        EXPECT_EQ(message(), "");
    }
    // Player 1 holds 3000, which covers every rent in the table, so no case may leave a debt
    // behind.
    EXPECT_EQ(game.Debts_outstanding(), 0);
    expect_sound();
}

// Lyon (12) alone takes 10. With all of 12, 14 and 15 held it doubles to 20, even when 14 is
// mortgaged or built on. Splitting the country, or holding a mate in the cases named "offered",
// keeps it at 10. On a whole country, 1 to 4 houses take 50, 150, 450 and 620, and a hotel takes
// 750. Toronto doubles to 44. A mortgaged, own, or unowned square takes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cities, CityRentTest,
    ::testing::Values(
        RentCase{"alone in its country", 12, {{12, 2}}, {}, {}, 10},
        RentCase{"whole country", 12, {{12, 2}, {14, 2}, {15, 2}}, {}, {}, 20},
        RentCase{"whole country, a mate mortgaged", 12, {{12, 2}, {14, 2}, {15, 2}}, {14}, {}, 20},
        RentCase{"country split", 12, {{12, 2}, {14, 2}, {15, 3}}, {}, {}, 10},
        RentCase{"a mate offered", 12, {{12, 2}, {14, 2}, {15, 7}}, {}, {}, 10},
        RentCase{"two-city country", 40, {{38, 2}, {40, 2}}, {}, {}, 100},
        RentCase{"Toronto doubled", 27, {{27, 2}, {28, 2}, {30, 2}}, {}, {}, 44},
        RentCase{"one house", 12, {{12, 2}, {14, 2}, {15, 2}}, {}, {{12, 1}}, 50},
        RentCase{"two houses", 12, {{12, 2}, {14, 2}, {15, 2}}, {}, {{12, 2}}, 150},
        RentCase{"three houses", 12, {{12, 2}, {14, 2}, {15, 2}}, {}, {{12, 3}}, 450},
        RentCase{"four houses", 12, {{12, 2}, {14, 2}, {15, 2}}, {}, {{12, 4}}, 620},
        RentCase{"hotel", 12, {{12, 2}, {14, 2}, {15, 2}}, {}, {{12, 5}}, 750},
        RentCase{"bare while a mate is built", 12, {{12, 2}, {14, 2}, {15, 2}}, {}, {{14, 1}}, 20},
        RentCase{"own city", 12, {{12, 1}}, {}, {}, 0},
        RentCase{"the bank's", 12, {}, {}, {}, 0},
        RentCase{"offered", 12, {{12, 7}}, {}, {}, 0},
        RentCase{"mortgaged", 12, {{12, 2}, {14, 2}, {15, 2}}, {12}, {}, 0}));

// Toronto's doubled rent of 44 against cash of 43 is booked whole as Ann's claim on player 1.
// Neither player's cash moves.
TEST_F(LandingTest, ARentTheCashDoesNotCoverIsOwedWhole) {
    for (int q : {27, 28, 30}) own(q, 2);
    set_cash(1, 43);
    roll_onto(27);
    EXPECT_EQ(s.Debt[2][1], 44);
    EXPECT_EQ(s.Cash[1], 43);
    EXPECT_EQ(s.Cash[2], 3000);
    EXPECT_EQ(message(), " Pay a rent of 44 to the player Ann.");
    expect_sound();
}

// Facilities sit at 6, 16, 26 and 36. The charge doubles with each one the owner holds: 25, 50,
// 100, 200. A mortgaged facility still counts toward the number, as in the fourth case, which
// charges 100 for 3.
TEST_F(LandingTest, FacilitiesChargeByTheNumberTheOwnerHolds) {
    struct Case {
        std::vector<int> held;
        std::vector<int> mortgaged;
        int charge;
        int count;
    };
    const Case cases[] = {
        {{16}, {}, 25, 1},
        {{16, 36}, {}, 50, 2},
        {{6, 16, 26}, {}, 100, 3},
        {{6, 16, 26}, {6}, 100, 3},
        {{6, 16, 26, 36}, {}, 200, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charge);
        // All four facilities go back to the bank at the start of each case, so the holdings of
        // the previous case do not add to the count.
        for (int q : {6, 16, 26, 36}) own(q, bank);
        for (int q : c.held) own(q, 2);
        for (int q : c.mortgaged) own(q, 2, 0, 1);
        // Player 1's cash is restored because the previous case already paid its charge.
        set_cash(1, 3000);
        const Amount before = s.Cash[2];
        s.Rolls = 0;
        roll_onto(16);
        EXPECT_EQ(s.Cash[1], 3000 - c.charge);
        EXPECT_EQ(s.Cash[2], before + c.charge);
        EXPECT_EQ(message(), " Player Ann has charged " + std::to_string(c.charge) + " for " +
                                 std::to_string(c.count) + " facilities.");
        expect_sound();
    }
}

// The message counts the mortgaged facility at 6 too, so it reads 3 facilities and a charge of
// 100.
TEST_F(LandingTest, ThreeFacilitiesOneMortgagedReadExactly) {
    own(6, 2, 0, 1);
    own(16, 2);
    own(26, 2);
    roll_onto(16);
    EXPECT_EQ(message(), " Player Ann has charged 100 for 3 facilities.");
}

// Utilities are 13 and 29. Ann always holds 13. She charges 20 unless she also holds 29, and then
// 100, even when 29 is mortgaged. Whoever else holds 29 (the bank, an offer, or Cid) leaves it at
// 20.
TEST_F(LandingTest, UtilitiesChargeTwentyOrAHundredForBoth) {
    struct Case {
        const char* what;
        int other_owner;
        int other_mortgaged;
        int charge;
    };
    const Case cases[] = {{"water with the bank", bank, 0, 20},
                          {"water offered", offered, 0, 20},
                          {"water with Cid", 3, 0, 20},
                          {"both with Ann", 2, 0, 100},
                          {"both with Ann, water mortgaged", 2, 1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        own(29, c.other_owner, 0, c.other_mortgaged);
        own(13, 2);
        set_cash(1, 3000);
        const Amount before = s.Cash[2];
        s.Rolls = 0;
        roll_onto(13);
        EXPECT_EQ(s.Cash[1], 3000 - c.charge);
        EXPECT_EQ(s.Cash[2], before + c.charge);
        EXPECT_EQ(message(), " Pay " + std::to_string(c.charge) +
                                 " for the water and/or electricity to the player Ann.");
        expect_sound();
        own(29, bank);
    }
}

// Ann holds utility 29 unmortgaged, yet nothing is charged on 16 or 13, because each of those
// squares is mortgaged itself.
TEST_F(LandingTest, NoRentOnAMortgagedFacilityOrUtility) {
    own(16, 2, 0, 1);
    own(13, 2, 0, 1);
    own(29, 2);
    roll_onto(16);
    s.Rolls = 0;
    roll_onto(13);
    EXPECT_EQ(s.Cash[1], 3000);
    EXPECT_EQ(message(), "");
    expect_sound();
}

TEST_F(LandingTest, ThePolicemanSendsThePlayerBackToJail) {
    // From 28, a throw of 1 and 2 lands on 31. The landing moves the token to 11, sets Jail_count
    // to 4 and Direction to -1, and takes no cash.
    roll_from(28, 1, 2);
    walk();
    EXPECT_EQ(s.Position[1], 11);
    EXPECT_EQ(token(1), player1_point(11));
    EXPECT_EQ(s.Jail_count[1], 4);
    EXPECT_EQ(s.Direction, -1);
    EXPECT_EQ(s.Cash[1], 3000);
    EXPECT_EQ(message(), " A policeman put a player in a jail.");
    expect_sound();
}

// Landing on 11 or 21 changes no position, jail count or cash, and shows no message.
TEST_F(LandingTest, QuietCornersDoNothing) {
    for (int q : {11, 21}) {
        SCOPED_TRACE(q);
        s.Rolls = 0;
        roll_onto(q);
        EXPECT_EQ(s.Position[1], q);
        EXPECT_EQ(s.Jail_count[1], 0);
        EXPECT_EQ(s.Cash[1], 3000);
        EXPECT_EQ(message(), "");
        expect_sound();
    }
}

// Starting from 38, a throw of 5 passes the start and lands on 3. Cash of 3250 is 3000 plus 50
// from the card plus 200 for passing the start. Only the card's message remains.
TEST_F(LandingTest, ACardSquareMessageReplacesTheStartBonusMessage) {
    stack(s.Deck2, 1); // 50 from your bank
    roll_from(38, 2, 3); // over the start onto 3
    walk();
    EXPECT_EQ(s.Cash[1], 3250);
    EXPECT_EQ(message(), " You've got 50 from your bank.");
    expect_sound();
}

} // namespace

} // namespace velkaran::testing
