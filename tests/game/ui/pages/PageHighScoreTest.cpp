// The new-best page: the run-in of the character and the tap that moves on.

#include "game/state/EffectUpScore.h"
#include "game/ui/pages/PageHighScore.h"
#include "tests/game/ui/pages/PagesFixture.h"

namespace zd::testing {
namespace {

// Exercises the new-best page in a small world: opening it sends "CallStart" to the page's camera,
// which brings in a runner and starts the score label counting, and a tap moves on to another
// page. The choice of runner, the score and the box count all come from the shared Modules state,
// so each test sets what it needs there before opening or tapping. The neighbouring pages are
// stubs that count their starts.
class HighScoreTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        StubPages();
        // Must follow StubPages, which also fills this reference: the new container takes the
        // stub's place, so CameraOf leads to the real page.
        eng::SceneObject* container = Container("ContainHighScore", Modules::containHighScore);
        best = Label("TextHighScore", container);
        best->Object().AddComponent<EffectUpScore>();
        page = CameraOf(Modules::containHighScore)->AddConfigured<PageHighScore>([&](PageHighScore& p) {
            p.textHighScore = best;
            p.pointBeginHero = {-6, 0, 0};
            p.angleBeginHero = {0, 90, 0};
            p.pointShowHero = {0, 0, 0};
        });
    }
    // As the run end opens it.
    void Open() {
        Modules::containHighScore->SetShown(true);
        CameraOf(Modules::containHighScore)->SendMessage("CallStart");
    }

    eng::Text* best = nullptr;
    PageHighScore* page = nullptr;
};

TEST_F(HighScoreTest, TheCharacterRunsInOnTheSpotWhileTheNewBestCountsUp) {
    HeroTemplate("001");
    Modules::totalScore = 2468;
    Open();
    eng::SceneObject* hero = page->Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Parent(), Modules::containHighScore.Get());
    EXPECT_EQ(hero->Position(), (eng::Vec3{-6, 0, 0}));
    EXPECT_NEAR(hero->Euler().y, 90.0f, 1e-3f);
    auto* shown = hero->GetComponent<HeroController>();
    EXPECT_EQ(shown->onlyShowMenu, 1);
    EXPECT_TRUE(hero->GetComponent<eng::ClipPlayer>()->IsPlaying("Run"));

    // From x = -6 the runner covers 3 units in this second and reaches -3. The later 1.5 s would
    // carry it 4.5 further, past the end at 0, so the check there proves that it stops.
    Wait(1.0f);  // 3 units a second
    EXPECT_NEAR(hero->Position().x, -3.0f, 0.1f);
    EXPECT_EQ(best->text, "2468");
    Wait(1.5f);
    EXPECT_EQ(hero->Position(), (eng::Vec3{0, 0, 0})) << "stops where it is shown";

    const ObjectRef first = hero;
    Open();  // a new opening replaces the runner
    Frames(1);
    EXPECT_FALSE(first);
    ASSERT_NE(page->Hero(), nullptr);
    // One frame of 0.02 s at 3 units a second moves the new runner 0.06, within the 0.1 allowed.
    EXPECT_NEAR(page->Hero()->Position().x, -6.0f, 0.1f) << "from the start again";
}

TEST_F(HighScoreTest, WithoutTheChosenCharacterThereIsNoRunnerButTheScoreCounts) {
    // The test above gets its runner from template "001"; with only "002" present nothing matches,
    // and the page must do without.
    HeroTemplate("002");
    Modules::totalScore = 10;
    Open();
    EXPECT_EQ(page->Hero(), nullptr);
    Wait(0.5f);
    EXPECT_EQ(best->text, "10");
}

TEST_F(HighScoreTest, TapToContinueGoesToTheBoxesWhenThereAreAnyElseToTheResults) {
    Open();
    Modules::totalMysteryBox = 1;
    // A different value beforehand shows that the tap itself writes "ShowAchievement".
    Modules::nextPageOpenBox = "ShopItems";
    Hush();
    CameraOf(Modules::containHighScore)->SendMessage("TapToContinue");
    EXPECT_TRUE(Played(button));
    EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
    EXPECT_TRUE(Shown(Modules::containOpenBox));
    EXPECT_FALSE(Shown(Modules::containHighScore));
    EXPECT_EQ(Starts(Modules::containOpenBox), 1);
    EXPECT_EQ(Starts(Modules::containAchievement), 0);

    Open();
    Modules::totalMysteryBox = 0;
    page->TapToContinue();
    EXPECT_TRUE(Shown(Modules::containAchievement));
    EXPECT_FALSE(Shown(Modules::containHighScore));
    EXPECT_EQ(Starts(Modules::containAchievement), 1);
    // Still the one start from the first half: without boxes the box page is passed over.
    EXPECT_EQ(Starts(Modules::containOpenBox), 1);
}

}  // namespace
}  // namespace zd::testing
