// A whole turn through the handlers: roll, walk, land, buy, next player.
#include "fixture.h"

namespace velkaran::testing {

TEST_F(GameTest, AWholeTurnRunsHeadless) {
    start(3);
    EXPECT_EQ(s.Cash[1], 3000);
    roll(1, 3); // square 1 + 4 = 5, the property tax
    EXPECT_EQ(s.Position[1], 5);
    EXPECT_EQ(s.Cash[1], 2800);
    EXPECT_EQ(view.caption(Control::Tekst_poruke), " Pay 200 for the property tax.");
    EXPECT_TRUE(view.visible(Control::Slijedeci));
    EXPECT_FALSE(view.visible(Control::Baci_kocke));
    expect_sound();
    ASSERT_TRUE(game.apply({EventKind::Slijedeci}));
    EXPECT_EQ(s.Current, 2);
    roll(3, 3); // 7, Hamburg, a double
    EXPECT_EQ(s.Position[2], 7);
    EXPECT_EQ(s.Owner[7], offered);
    ASSERT_TRUE(game.apply({EventKind::Slika_ID, 2}));
    ASSERT_TRUE(game.apply({EventKind::Zastava, 7}));
    ASSERT_TRUE(game.apply({EventKind::Posao_op, 1}));
    EXPECT_EQ(s.cifra_text, " 100");
    ASSERT_TRUE(game.apply({EventKind::Prihvati_p}));
    EXPECT_EQ(s.Owner[7], 2);
    EXPECT_EQ(s.Cash[2], 2900);
    EXPECT_EQ(s.Capital[2], 2950);
    expect_sound();
}

} // namespace velkaran::testing
