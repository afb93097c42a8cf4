// However a run starts (the menu's tap, or the play button of another page), the track around
// the runner is clear of obstacles when the run begins.

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/track/BarrierInformation.h"
#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {
namespace {

class StartAreaTest : public MainSceneFixture {
protected:
    // Shown obstacles a crash could come from, within most of the cleared radius.
    int ObstaclesNearTheRunner() const {
        std::vector<eng::Collider*> hits;
        const float radius = 0.9f * Modules::rangeReborn * Modules::speedGame;
        eng::Physics::OverlapSphere(Hero()->Object().Position(), radius, hits);
        int count = 0;
        for (eng::Collider* hit : hits) {
            const auto* barrier = hit->Object().GetComponent<BarrierInformation>();
            if (barrier && !barrier->neverDestroy && hit->Object().IsShown()) ++count;
        }
        return count;
    }
};

TEST_F(StartAreaTest, TheStartAreaIsClearFromEveryPlayButton) {
    struct Start {
        const char* opener;  // pressed on the menu; none: the menu's own tap
        const char* play;
    };
    const Start starts[] = {{nullptr, "ClickPlayGame"},
                            {"ButtonRankingClick", "ButtonPlayClick"},
                            {"ButtonHeroClick", "ButtonPlayClick"},
                            {"ButtonShopClick", "ButtonPlayClick"}};
    for (const Start& s : starts) {
        SCOPED_TRACE(s.opener ? s.opener : "menu");
        for (bool afterARun : {false, true}) {
            SCOPED_TRACE(afterARun ? "after a run" : "first run");
            Build();
            Modules::gameGuide = "NO";
            if (afterARun) {
                StartRun();
                Seconds(1.0f);
                EndRunAndGoHome();
            }
            if (s.opener) {
                ASSERT_TRUE(Press(s.opener));
                Seconds(0.5f);
            }
            ASSERT_TRUE(Press(s.play));
            ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 5.0f));
            EXPECT_EQ(ObstaclesNearTheRunner(), 0);
        }
    }
}

}  // namespace
}  // namespace zd::test
