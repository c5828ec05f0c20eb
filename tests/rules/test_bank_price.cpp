// The bank's price for an offered contract: the buyer's own amount between people, the printed
// price as soon as a computer sits at the table.
#include <ostream>

#include "business_fixture.h"

namespace velkaran::testing {

// Player 2 of 3 takes the offered Milano (square 2, price 60) through the business panel,
// typing `typed` over the prefilled amount when the field takes it.
struct BankCase {
    const char* what;
    int computer;      // the seat the computer plays, 0 for people only
    Amount cash;       // player 2's cash
    const char* typed; // what player 2 types as the field's whole text
    const char* options;
    const char* prefill;
    bool editable;
    Amount paid; // -1: no purchase
    friend std::ostream& operator<<(std::ostream& os, const BankCase& c) { return os << c.what; }
};

class BankPrice : public BusinessTest, public ::testing::WithParamInterface<BankCase> {};

TEST_P(BankPrice, IsTheBuyersAmountBetweenPeopleAndThePrintedPriceWithAComputer) {
    const BankCase& c = GetParam();
    begin(3);
    if (c.computer != 0) s.Computer[c.computer] = 1;
    lay({{2, offered}});
    set_cash(2, c.cash);
    const Amount capital = s.Capital[2];
    // Player 2 acts as its seat: a person, or the computer when it plays seat 2.
    const int seat = c.computer == 2 ? 2 : 0;
    auto act = [&](const Event& e) { return game.apply(e.by(seat)); };
    ASSERT_TRUE(act({EventKind::Slika_ID, 2}));
    ASSERT_TRUE(act({EventKind::Zastava, 2}));
    EXPECT_EQ(options(), c.options);
    if (c.paid < 0) {
        EXPECT_FALSE(act({EventKind::Posao_op, 1})) << "a switched-off option takes no click";
        EXPECT_FALSE(view.visible(Control::Cifra));
        EXPECT_EQ(s.Owner[2], offered);
        expect_sound();
        return;
    }
    ASSERT_TRUE(act({EventKind::Posao_op, 1}));
    EXPECT_EQ(s.cifra_text, c.prefill);
    EXPECT_EQ(view.caption(Control::Cifra), c.prefill);
    EXPECT_EQ(view.enabled(Control::Cifra), c.editable);
    EXPECT_EQ(act({EventKind::Cifra_key, '5'}), c.editable) << "a fixed price takes no key";
    EXPECT_EQ(act({EventKind::Cifra_text, 0, c.typed}), c.editable) << "nor a new text";
    EXPECT_EQ(s.cifra_text, c.editable ? std::string(c.typed) : std::string(c.prefill));
    ASSERT_TRUE(act({EventKind::Prihvati_p}));
    EXPECT_EQ(s.Owner[2], 2);
    EXPECT_EQ(s.Cash[2], c.cash - c.paid);
    EXPECT_EQ(s.Capital[2], capital - c.paid + 30);
    Amount recorded = -1;
    s.record.lines.for_each_from(0, [&](const RecordLine& l) {
        if (l.kind == LineKind::BoughtFromBank && l.square == 2) recorded = l.amount;
    });
    EXPECT_EQ(recorded, c.paid) << "the history tells what was paid";
    expect_sound();
}

INSTANTIATE_TEST_SUITE_P(
    Table, BankPrice,
    ::testing::Values(
        BankCase{"people_pay_what_they_type", 0, 3000, "10", "15", " 60", true, 10},
        BankCase{"people_pay_nothing_if_they_type_nothing", 0, 3000, "", "15", " 60", true, 0},
        BankCase{"people_pay_more_than_the_price", 0, 3000, "200", "15", " 60", true, 200},
        BankCase{"people_short_of_the_price_buy_with_their_cash", 0, 40, "40", "15", " 40", true,
                 40},
        BankCase{"with_a_computer_the_price", 3, 3000, "10", "15", " 60", false, 60},
        BankCase{"a_computer_buyer_pays_the_price_too", 2, 3000, "10", "15", " 60", false, 60},
        BankCase{"with_a_computer_the_exact_cash_buys", 3, 60, "10", "15", " 60", false, 60},
        BankCase{"with_a_computer_short_of_the_price_buys_nothing", 3, 59, "", "5", "", false, -1}),
    [](const auto& info) { return std::string(info.param.what); });

// The fixed price is the bank's alone: another player's contract and one's own mortgage keep
// their amounts with a computer at the table.
TEST_F(BusinessTest, WithAComputerOnlyTheBanksOfferIsFixed) {
    begin(3);
    s.Computer[3] = 1;
    lay({{20, 1}, {13, 2, 0, 1}});
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(20));
    ASSERT_TRUE(select(1));
    EXPECT_TRUE(view.enabled(Control::Cifra)) << "another player's contract is haggled over";
    EXPECT_EQ(s.cifra_text, " 200");
    ASSERT_TRUE(choose(13));
    ASSERT_TRUE(select(1));
    EXPECT_FALSE(view.enabled(Control::Cifra));
    EXPECT_EQ(s.cifra_text, " 82") << "a redemption keeps its own price";
}

// A seat left out of the game plays nobody, so it does not fix the price.
TEST_F(BusinessTest, AComputerOutsideTheGameLeavesTheAmountFree) {
    game.Odabir_Click(4);
    game.Slicica_Click(4);
    game.Odabir_Click(3);
    rng.identity_deck();
    rng.identity_deck();
    game.Pocetak_Click();
    roll(4, 6);
    lay({{2, offered}});
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(2));
    ASSERT_TRUE(select(1));
    EXPECT_TRUE(view.enabled(Control::Cifra));
}

} // namespace velkaran::testing
