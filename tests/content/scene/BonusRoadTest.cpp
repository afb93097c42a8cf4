// The bonus road in the real scene: in through its cover, run, and out again to the normal
// track; a run that enters it must come back to play rather than hang in the bonus effect.

#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {
namespace {

class BonusRoadTest : public MainSceneFixture {};

TEST_F(BonusRoadTest, TheRoadIsEnteredAndLeftBackToTheNormalTrack) {
    Modules::gameGuide = "NO";
    StartRun();
    HeroController* hero = Hero();
    ASSERT_NE(hero, nullptr);
    hero->RunFunctionItem(TypeItems::roadBonus, 0, false);
    ASSERT_TRUE(RunUntil([] { return Modules::useBonus && Modules::statusGame == StatusGame::play; }, 10.0f))
        << "the launch ends on the bonus road, status " << Modules::statusGame;
    // Left to itself the runner ends the road (a fall, a hit or the prize box) and drops back.
    ASSERT_TRUE(RunUntil([] { return !Modules::useBonus; }, 120.0f));
    EXPECT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 5.0f))
        << "status stayed " << Modules::statusGame;
    EXPECT_TRUE(Modules::runAffterDownBonus);
    EXPECT_TRUE(RunUntil([&] { return !Shown("PanelBGEffectBonus"); }, 1.0f)) << "the cover fades away";
}

}  // namespace
}  // namespace zd::test
