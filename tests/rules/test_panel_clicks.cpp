// The business panel's driver, click by click: the clicks it sends, who sends them, and when it
// stops short.
#include <ostream>
#include <vector>

#include "panel.h"
#include "seats_fixture.h"

namespace velkaran::testing {

namespace {

// The driver with every click it sends kept.
class KeptClicks : public PanelClicks {
  public:
    using PanelClicks::PanelClicks;
    std::vector<Event> sent;

  protected:
    bool send(const Event& e) override {
        sent.push_back(e);
        return PanelClicks::send(e);
    }
};

struct MortgageCase {
    const char* what;
    int player;
    int sender; // the seat the clicks come from: 0 a person
    friend std::ostream& operator<<(std::ostream& os, const MortgageCase& c) {
        return os << c.what;
    }
};

class PanelClicksTest : public Seats, public ::testing::WithParamInterface<MortgageCase> {};

// A person's clicks are a person's; a computer's seat clicks for itself, or the game refuses them.
TEST_P(PanelClicksTest, AMortgageTakesFourClicksFromTheSeatWhosePanelItIs) {
    const MortgageCase& c = GetParam();
    lay({{2, c.player}});
    const Amount cash = s.Cash[c.player];
    KeptClicks clicks(game);
    ASSERT_TRUE(clicks.on(c.player, 2, option_mortgage));
    EXPECT_EQ(s.Mortgage[2], 1);
    EXPECT_EQ(s.Cash[c.player], cash + s.t.Price[2] / 2);
    const std::vector<Event> expected{
        Event{EventKind::Slika_ID, c.player}.by(c.sender),
        Event{EventKind::Zastava, 2}.by(c.sender),
        Event{EventKind::Posao_op, option_mortgage}.by(c.sender),
        Event{EventKind::Prihvati_p}.by(c.sender),
    };
    EXPECT_EQ(clicks.sent, expected);

    // The game opens the panel again after the business: choosing the square again is one click,
    // choosing it once more none, and reopening the panel always a click on the picture.
    clicks.sent.clear();
    ASSERT_TRUE(clicks.choose(c.player, 2));
    ASSERT_TRUE(clicks.choose(c.player, 2));
    EXPECT_EQ(clicks.sent.size(), 1u);
    ASSERT_TRUE(clicks.reopen(c.player));
    EXPECT_EQ(clicks.sent.back(), Event(EventKind::Slika_ID, c.player).by(c.sender));
    EXPECT_EQ(s.chosen_square, 0);

    // Closing it is OK with nothing selected: the panel goes, and nothing else happens.
    const Amount after = s.Cash[c.player];
    clicks.close();
    EXPECT_EQ(clicks.sent.back(), Event(EventKind::Prihvati_p).by(c.sender));
    EXPECT_FALSE(panel_open(game.table(), c.player));
    EXPECT_EQ(s.Cash[c.player], after);
    const std::size_t sent = clicks.sent.size();
    clicks.close();
    EXPECT_EQ(clicks.sent.size(), sent) << "a closed panel takes no click";
}

INSTANTIATE_TEST_SUITE_P(Seats, PanelClicksTest,
                         ::testing::Values(MortgageCase{"a person", 1, 0},
                                           MortgageCase{"a computer", 2, 2},
                                           MortgageCase{"another computer", 3, 3}));

// A computer's business one event at a time: each step is the next click from wherever the panel
// stands, the same clicks as the driver's, and `feasible` foresees on a copy what goes through.
TEST_F(Seats, StepByStepAComputerSendsTheDriversClicks) {
    for (int p : {2, 3}) {
        SCOPED_TRACE(p);
        const int q = p == 2 ? 2 : 4;
        lay({{q, p}});
        const Intent mortgage{q, option_mortgage, 0};
        EXPECT_FALSE(feasible(game.table(), p, Intent{q, option_build, 0}));
        ASSERT_TRUE(feasible(game.table(), p, mortgage));
        EXPECT_EQ(s.Mortgage[q], 0) << "foreseen on a copy";
        std::vector<Event> steps;
        while (s.Mortgage[q] == 0 && steps.size() < 6) {
            steps.push_back(step_toward(game.table(), p, mortgage));
            ASSERT_TRUE(game.apply(steps.back()));
        }
        const std::vector<Event> expected{
            Event{EventKind::Slika_ID, p}.by(p),
            Event{EventKind::Zastava, q}.by(p),
            Event{EventKind::Posao_op, option_mortgage}.by(p),
            Event{EventKind::Prihvati_p}.by(p),
        };
        EXPECT_EQ(steps, expected);
        // Done, the panel is closed without an option, and the same business is no longer there.
        EXPECT_FALSE(feasible(game.table(), p, mortgage));
        ASSERT_TRUE(game.apply(step_toward(game.table(), p, Intent{})));
        EXPECT_FALSE(panel_open(game.table(), p));
    }
}

// An option switched off is never selected: the driver says no, and nothing changes.
TEST_F(Seats, AnOptionSwitchedOffIsNeitherSelectedNorDone) {
    lay({{2, 2}}); // one city of a country: no house
    const Amount cash = s.Cash[2];
    KeptClicks clicks(game);
    EXPECT_FALSE(clicks.on(2, 2, option_build));
    EXPECT_EQ(s.Buildings[2], 0);
    EXPECT_EQ(s.Cash[2], cash);
    ASSERT_FALSE(clicks.sent.empty());
    EXPECT_EQ(clicks.sent.back().kind, EventKind::Zastava);
    EXPECT_TRUE(panel_open(game.table(), 2)) << "the panel waits, its square chosen";
}

// A square the player may not choose is not chosen: nothing is done there.
TEST_F(Seats, ASquareThatCannotBeChosenStopsTheBusiness) {
    lay({{2, 3, 1}}); // player 3's city with a house: nobody else may choose it
    KeptClicks clicks(game);
    EXPECT_FALSE(clicks.on(2, 2, option_buy));
    EXPECT_EQ(s.Owner[2], 3);
    EXPECT_EQ(s.chosen_square, 0);
}

} // namespace

} // namespace velkaran::testing
