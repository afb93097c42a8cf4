// After a paid revive the save-me box plays its closing for a moment: while it does, its
// buttons must not end the run that goes on, and the revived run must still end properly at
// its next crash.

#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {
namespace {

class SaveMeReviveTest : public MainSceneFixture {
protected:
    void CrashAndRevive() {
        Hero()->ColliderWithBarrier(TypeFalling::front);
        ASSERT_TRUE(RunUntil([&] { return Shown("MesSaveMeBox"); }, 5.0f));
        Frames(5);
        ASSERT_TRUE(Press("ButtonSaveMeClick"));
        Frames(2);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        ASSERT_TRUE(Shown("MesSaveMeBox")) << "the closing should still be playing";
    }
};

TEST_F(SaveMeReviveTest, TheClosingBoxIgnoresItsButtonsAndTheNextCrashEndsTheRun) {
    for (const char* button : {"PanelOutsideClick", "GoHome"}) {
        SCOPED_TRACE(button);
        Build();
        Modules::gameGuide = "NO";
        Modules::bonusFirst = 1;
        Modules::totalKey = 3;
        StartRun();
        CrashAndRevive();
        Press(button);
        Frames(30);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_FALSE(Shown("MesSaveMeBox"));
        EXPECT_FALSE(Shown("ContainAchievement"));
        EXPECT_FALSE(Shown("ContainHighScore"));
        EXPECT_TRUE(Shown("ContainMainGame"));

        // The second crash offers a revive again and, left alone, ends the run with its pages.
        Modules::scorePlayer = 0;
        Modules::totalMysteryBox = 0;
        Hero()->ColliderWithBarrier(TypeFalling::front);
        ASSERT_TRUE(RunUntil([&] { return Shown("MesSaveMeBox"); }, 5.0f));
        EXPECT_TRUE(RunUntil([&] { return Shown("ContainAchievement"); }, 6.0f));
        EXPECT_EQ(Modules::totalKey, 2);
    }
}

}  // namespace
}  // namespace zd::test
