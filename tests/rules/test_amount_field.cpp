// The amount field of the business panel: its prefill, the key filter, the cash cap, pasted text.
#include <initializer_list>
#include <ostream>

#include "business_fixture.h"

namespace velkaran::testing {

// Player 2 of 3 selects "Buy a contract" on the square.
struct PrefillCase {
    // Names the case in test output and in the generated test name.
    const char* what;
    std::vector<Holding> board;
    Amount cash;
    int square;
    const char* text;
    bool editable;
    friend std::ostream& operator<<(std::ostream& os, const PrefillCase& c) { return os << c.what; }
};

// Joins the business fixture to the case table, so each row runs on a fresh three-player game.
class AmountPrefill : public BusinessTest, public ::testing::WithParamInterface<PrefillCase> {};

// Player 1's opening walk onto the jail corner brings the panels alive, then player 2 opens its
// own panel. The field stays hidden until option 1 is selected, and its text is checked in both
// the game state and the view's caption.
TEST_P(AmountPrefill, FillsThePriceShareOrRedemptionCappedAtCash) {
    const PrefillCase& c = GetParam();
    begin(3);
    lay(c.board);
    set_cash(2, c.cash);
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(c.square));
    ASSERT_FALSE(view.visible(Control::Cifra));
    ASSERT_TRUE(select(1));
    EXPECT_TRUE(view.visible(Control::Cifra));
    EXPECT_EQ(view.enabled(Control::Cifra), c.editable);
    EXPECT_EQ(s.cifra_text, c.text);
    EXPECT_EQ(view.caption(Control::Cifra), c.text);
}

// Milano 2 costs 60, London 20 costs 200, Current 13 costs 150, Zagreb 40 costs 400.
INSTANTIATE_TEST_SUITE_P(
    Table, AmountPrefill,
    ::testing::Values(
        PrefillCase{"offered_at_its_price", {{2, offered}}, 3000, 2, " 60", true},
        PrefillCase{"offered_with_less_cash", {{2, offered}}, 40, 2, " 40", true},
        PrefillCase{"offered_with_no_cash", {{2, offered}}, 0, 2, " 0", true},
        PrefillCase{"anothers_city_at_its_price", {{20, 3}}, 3000, 20, " 200", true},
        PrefillCase{"anothers_mortgage_at_five_percent", {{13, 3, 0, 1}}, 3000, 13, " 7", true},
        PrefillCase{"anothers_mortgage_capped", {{40, 3, 0, 1}}, 5, 40, " 5", true},
        PrefillCase{"own_mortgage_at_redemption", {{13, 2, 0, 1}}, 3000, 13, " 82", false},
        PrefillCase{"own_mortgage_with_exact_cash", {{40, 2, 0, 1}}, 220, 40, " 220", false}),
    [](const auto& info) { return std::string(info.param.what); });

// Shared setup for tests that edit the amount while buying the offered Milano, which is prefilled
// " 60" whenever the cash reaches 60.
class AmountField : public BusinessTest {
  protected:
    // Player 2 selects "Buy a contract" on the offered Milano (price 60).
    void buy_milano(Amount cash) {
        begin(3);
        lay({{2, offered}});
        set_cash(2, cash);
        ASSERT_TRUE(open(2));
        ASSERT_TRUE(choose(2));
        ASSERT_TRUE(select(1));
    }
};

// Player 2's own mortgaged Milano prefills the redemption " 33". With the field disabled, keys and
// pastes are refused and the text stays; OK still pays the full 33.
TEST_F(AmountField, ARedemptionCannotBeEdited) {
    begin(3);
    lay({{2, 2, 0, 1}});
    const Amount cash = s.Cash[2];
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(2));
    ASSERT_TRUE(select(1));
    ASSERT_EQ(s.cifra_text, " 33");
    EXPECT_FALSE(key('5'));
    EXPECT_FALSE(key(8));
    EXPECT_FALSE(paste("1"));
    EXPECT_EQ(s.cifra_text, " 33");
    ASSERT_TRUE(ok());
    EXPECT_EQ(s.Cash[2], cash - 33);
}

// Cifra_KeyPress reports whether a key passes the filter: only ASCII digits and 8, the backspace.
// Enter (13), escape (27) and 0 are refused too.
TEST_F(AmountField, KeyFilterPassesDigitsAndBackspaceOnly) {
    buy_milano(3000);
    const std::initializer_list<int> passing{'0', '1', '5', '9', 8};
    const std::initializer_list<int> dropped{'a', 'Z', ' ', '.', ',', '-',
                                             '+', '/', ':', 13,  27,  0};
    for (int k : passing)
        EXPECT_TRUE(game.Cifra_KeyPress(k)) << k;
    for (int k : dropped)
        EXPECT_FALSE(game.Cifra_KeyPress(k)) << k;
    // Through apply, a filtered-out key is still accepted as an event but changes nothing, and the
    // beep count shows it is dropped without a beep.
    const int beeps = view.beeps;
    for (int k : {'a', ' ', '.', '-'}) {
        ASSERT_TRUE(key(k));
        EXPECT_EQ(s.cifra_text, " 60") << k;
    }
    EXPECT_EQ(view.beeps, beeps);
}

// Backspace removes the last character, " 60" to " 6", then " ", then "". Typed text carries no
// leading space, unlike the game's own prefill. The Milano contract adds 30 to capital beside the
// cash left.
TEST_F(AmountField, TypingEditsTheAmountThatOkPays) {
    buy_milano(3000);
    ASSERT_TRUE(key(8));
    EXPECT_EQ(s.cifra_text, " 6");
    ASSERT_TRUE(key(8));
    ASSERT_TRUE(key(8));
    EXPECT_EQ(s.cifra_text, "");
    for (int k : {'1', '2', '5'})
        ASSERT_TRUE(key(k));
    EXPECT_EQ(s.cifra_text, "125");
    EXPECT_EQ(view.caption(Control::Cifra), "125");
    ASSERT_TRUE(ok());
    EXPECT_EQ(s.Owner[2], 2);
    EXPECT_EQ(s.Cash[2], 3000 - 125);
    EXPECT_EQ(s.Capital[2], 3000 - 125 + 30);
    expect_sound();
}

// With cash 600, typing '0' makes " 600", equal to the cash, so it stands. Typing '1' would make
// 6001, so the text becomes the cash " 600" and the caption is rewritten to match.
TEST_F(AmountField, TypingBeyondTheCashTurnsTheTextIntoTheCash) {
    buy_milano(600);
    ASSERT_TRUE(key('0'));
    EXPECT_EQ(s.cifra_text, " 600"); // exactly the cash stays
    ASSERT_TRUE(key('1'));
    EXPECT_EQ(s.cifra_text, " 600");
    EXPECT_EQ(view.caption(Control::Cifra), " 600");
    ASSERT_TRUE(ok());
    EXPECT_EQ(s.Cash[2], 0);
    expect_sound();
}

// Three backspaces empty " 60". OK then buys Milano for nothing: cash stays 3000 and capital rises
// by the contract's 30 to 3030.
TEST_F(AmountField, AnEmptyFieldBuysForNothing) {
    buy_milano(3000);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(key(8));
    ASSERT_EQ(s.cifra_text, "");
    ASSERT_TRUE(ok());
    EXPECT_EQ(s.Owner[2], 2);
    EXPECT_EQ(s.Cash[2], 3000);
    EXPECT_EQ(s.Capital[2], 3030);
    expect_sound();
}

// With Jail_count of player 2 set to 2, the reopened panel on Milano offers options 1, 5 and 6.
// Switching from 1 to either of the others hides and disables the field and makes it refuse keys.
TEST_F(AmountField, EveryOtherOptionHidesTheField) {
    buy_milano(3000);
    s.Jail_count[2] = 2;
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(choose(2));
    ASSERT_EQ(options(), "156");
    for (int other : {5, 6}) {
        ASSERT_TRUE(select(1));
        ASSERT_TRUE(view.visible(Control::Cifra));
        ASSERT_TRUE(select(other));
        EXPECT_FALSE(view.visible(Control::Cifra)) << other;
        EXPECT_FALSE(view.enabled(Control::Cifra)) << other;
        EXPECT_FALSE(key('1')) << other;
    }
    // Options 2 to 4 never share a square with option 1; the handler hides the field all the same.
    for (int other : {2, 3, 4}) {
        // The handler is called directly, not through apply, because options 2 to 4 are not
        // enabled on this square.
        game.Posao_op_Click(1);
        ASSERT_TRUE(view.visible(Control::Cifra));
        game.Posao_op_Click(other);
        EXPECT_FALSE(view.visible(Control::Cifra)) << other;
    }
}

// Text pasted or dropped into the field: player 2 with the given cash buys the offered Milano.
struct PasteCase {
    // Names the case in test output and in the generated test name.
    const char* what;
    std::string pasted;
    Amount cash;
    const char* kept; // the text the field holds afterwards
    Amount paid;
    friend std::ostream& operator<<(std::ostream& os, const PasteCase& c) { return os << c.what; }
};

// Reuses buy_milano, so every row starts from " 60" with the row's cash.
class PastedAmount : public AmountField, public ::testing::WithParamInterface<PasteCase> {};

// Paid is what leaves the cash. Capital always ends at the cash left plus Milano's 30, and cash
// never goes negative.
TEST_P(PastedAmount, IsReadAsDigitsSaturatedAndCappedAtCash) {
    const PasteCase& c = GetParam();
    buy_milano(c.cash);
    ASSERT_TRUE(paste(c.pasted));
    EXPECT_EQ(s.cifra_text, c.kept);
    // The field shows what the game made of the paste whenever that differs from the paste.
    if (c.pasted != c.kept) {
        EXPECT_EQ(view.caption(Control::Cifra), c.kept);
    }
    ASSERT_TRUE(ok());
    EXPECT_EQ(s.Owner[2], 2);
    EXPECT_EQ(s.Cash[2], c.cash - c.paid);
    EXPECT_EQ(s.Capital[2], c.cash - c.paid + 30);
    EXPECT_GE(s.Cash[2], 0);
    expect_sound();
}

// Only ASCII digits are kept, so signs and letters fall away ("-50" keeps "50"). Too many digits
// saturate and are then capped at the cash. The game writes capped results with a leading space ("
// 500"), while kept digits have none.
INSTANTIATE_TEST_SUITE_P(
    Table, PastedAmount,
    ::testing::Values(
        // 4294967346 is 2^32 + 50: read into 32 unsigned bits it would buy Milano for 50.
        PasteCase{"two_to_the_32_plus_50", "4294967346", 500, " 500", 500},
        // 2^31 would turn negative in 32 signed bits and slip under the cap.
        PasteCase{"two_to_the_31", "2147483648", 500, " 500", 500},
        PasteCase{"letters_after_digits", "12abc", 500, "12", 12},
        PasteCase{"letters_after_digits_capped", "12abc", 5, " 5", 5},
        PasteCase{"thirty_digits", std::string(30, '9'), 500, " 500", 500},
        PasteCase{"a_minus_sign", "-50", 500, "50", 50},
        PasteCase{"non_ascii_around_a_digit",
                  "\xc5\xbe"
                  "7\xe2\x82\xac",
                  500, "7", 7},
        PasteCase{"fullwidth_digits", "\xef\xbc\x95\xef\xbc\x90", 500, "", 0},
        PasteCase{"empty", "", 500, "", 0}, PasteCase{"a_plain_amount", " 45", 500, " 45", 45}),
    [](const auto& info) { return std::string(info.param.what); });

// A view that counts how often the game writes the amount field's text.
class CountingView final : public View {
  public:
    // Every call is forwarded to the recording view, so queries still work through inner.
    void set_visible(Control c, int i, bool on) override { inner.set_visible(c, i, on); }
    void set_enabled(Control c, int i, bool on) override { inner.set_enabled(c, i, on); }
    void set_caption(Control c, int i, const std::string& text) override {
        // Only captions of the amount field are counted; other controls' captions pass through
        // uncounted.
        if (c == Control::Cifra) ++cifra_writes;
        inner.set_caption(c, i, text);
    }
    void set_value(Control c, int i, bool on) override { inner.set_value(c, i, on); }
    void set_picture(Control c, int i, Picture p) override { inner.set_picture(c, i, p); }
    void move_token(int p, int x, int y) override { inner.move_token(p, x, y); }
    void place_window(int left, int top) override { inner.place_window(left, top); }
    void set_timer_interval(int ms) override { inner.set_timer_interval(ms); }
    void beep() override { inner.beep(); }

    RecordingView inner;
    int cifra_writes = 0;
};

// Its own fixture, because GameTest's view is a plain RecordingView and this suite needs the
// counting one.
class AmountWrites : public ::testing::Test {
  protected:
    CountingView view;
    ScriptedRandom rng;
    TestGame game{view, rng};
    GameState& s = game.state();

    // A game of three in which player 2 has selected "Buy a contract" on the offered Milano.
    void SetUp() override {
        // The same start and opening roll as begin(3): player 1 walks 4 + 6 onto the jail corner.
        game.Odabir_Click(3);
        rng.identity_deck();
        rng.identity_deck();
        game.Pocetak_Click();
        rng.dice(4, 6);
        ASSERT_TRUE(game.apply({EventKind::Baci_kocke}));
        // Unlike walk(), this loop has no tick limit.
        while (s.timer_interval != 0)
            game.Timer1_Timer();
        s.Owner[2] = offered;
        s.Owner[4] = 3; // mortgaged: Roma (60) goes for 5 %, 3
        s.Mortgage[4] = 1;
        // Cash 500 is the cap the oversized paste is brought down to.
        s.Cash[2] = s.Capital[2] = 500;
        ASSERT_TRUE(game.apply({EventKind::Slika_ID, 2}));
        ASSERT_TRUE(game.apply({EventKind::Zastava, 2}));
        ASSERT_TRUE(game.apply({EventKind::Posao_op, 1}));
        ASSERT_EQ(s.cifra_text, " 60");
        // Setup itself writes the field; zeroing the count leaves only each test's writes.
        view.cifra_writes = 0;
    }
};

// The oversized paste is capped to " 500" and written back in a single caption write.
TEST_F(AmountWrites, ACappedPasteWritesTheFieldOnce) {
    ASSERT_TRUE(game.apply({EventKind::Cifra_text, 0, "4294967346"}));
    EXPECT_EQ(s.cifra_text, " 500");
    EXPECT_EQ(view.cifra_writes, 1);
}

TEST_F(AmountWrites, ACleanPasteWithinTheCashIsNotWrittenBack) {
    ASSERT_TRUE(game.apply({EventKind::Cifra_text, 0, "75"}));
    EXPECT_EQ(s.cifra_text, "75");
    EXPECT_EQ(view.cifra_writes, 0);
}

// Selecting option 1 again gives the same " 60", so the caption is not rewritten.
TEST_F(AmountWrites, SelectingTheSameOptionAgainLeavesAnUnchangedTextAlone) {
    ASSERT_TRUE(game.apply({EventKind::Posao_op, 1}));
    EXPECT_EQ(s.cifra_text, " 60");
    EXPECT_EQ(view.cifra_writes, 0);
}

// Choosing Roma clears the selected option without running the option handler. The field is hidden
// and unclickable, but its text and caption are left as they were.
TEST_F(AmountWrites, ClearingTheOptionsDoesNotRunTheOptionHandler) {
    // Choosing another square clears the options.
    ASSERT_TRUE(game.apply({EventKind::Zastava, 4}));
    EXPECT_EQ(s.chosen_square, 4);
    EXPECT_EQ(s.selected_option, 0);
    EXPECT_FALSE(view.inner.visible(Control::Cifra));
    EXPECT_FALSE(game.can_click(Control::Cifra, 0));
    EXPECT_EQ(s.cifra_text, " 60");
    EXPECT_EQ(view.cifra_writes, 0);

    // So does an opening, the re-opening after a transaction included.
    ASSERT_TRUE(game.apply({EventKind::Posao_op, 1}));
    ASSERT_EQ(s.cifra_text, " 3");
    view.cifra_writes = 0;
    // Opening the panel again clears the option and hides the field, still without writing the
    // field's text.
    ASSERT_TRUE(game.apply({EventKind::Slika_ID, 2}));
    EXPECT_EQ(s.selected_option, 0);
    EXPECT_FALSE(view.inner.visible(Control::Cifra));
    EXPECT_EQ(s.cifra_text, " 3");
    EXPECT_EQ(view.cifra_writes, 0);
    // No option button is left checked after the reopening.
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(view.inner.value(Control::Posao_op, i)) << i;
}

} // namespace velkaran::testing
