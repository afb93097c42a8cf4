// The start-up scene as the game opens on it: consent on the first launch only, the answer
// handed to advertising, the keys the game reads created first, and the main scene in place
// only once the loading bar has filled.

#include <gtest/gtest.h>

#include <memory>

#include "content/StartupScene.h"
#include "engine/core/World.h"
#include "engine/net/FakeHttp.h"
#include "engine/net/Http.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/monetisation/AdvertisingService.h"
#include "game/monetisation/fake_loading.h"
#include "game/monetisation/kiru_ads.h"
#include "game/state/Modules.h"
#include "game/ui/main/PageMainGame.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

class StartupSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void TearDown() override {
        world.reset();
        eng::Http::Use(nullptr);
    }
    // A launch of the program: the store carries over between launches of one test.
    void Launch() {
        world.reset();
        Modules::ResetToInitialValues();
        eng::FakeHttp::Install();
        world = std::make_unique<eng::World>();
        SceneOptions options;
        options.contentDir = DefaultContentDir();
        world->LoadScene([options](eng::World& w) { BuildStartupScene(w, options); });
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world->RunFrame(kFrame);
    }
    bool Shown(std::string_view name) const {
        for (eng::SceneObject* root : world->Roots()) {
            if (root->name == name) return root->IsShown();
            if (eng::SceneObject* o = root->FindDescendant(name)) return o->IsShown();
        }
        return false;
    }
    AdvertisingService* Ads() const {
        kiru_ads* ads = kiru_ads::Find();
        return ads ? ads->Service() : nullptr;
    }

    std::unique_ptr<eng::World> world;
    GameStateGuard guard;
};

TEST_F(StartupSceneTest, FirstLaunchAsksThenTheBarReleasesTheMainScene) {
    eng::Preferences::Use(nullptr);
    Launch();
    // The keys the game reads exist before anything reads them.
    EXPECT_EQ(eng::Preferences::GetInt("consent", 5), -1);
    EXPECT_EQ(eng::Preferences::GetInt("level_number", 0), 1);
    EXPECT_EQ(eng::Preferences::GetInt("level_start_count", 0), 1);
    EXPECT_EQ(eng::Preferences::GetInt("yes_no_rate_us", 0), -1);
    EXPECT_EQ(eng::Preferences::GetInt("rate_us_pressed", 5), 0);
    EXPECT_TRUE(eng::Preferences::HasKey("which_country"));
    EXPECT_FALSE(eng::Preferences::HasKey("language_selected"));

    EXPECT_TRUE(Shown("ConsentDialog"));
    EXPECT_FALSE(Shown("LoadingPanel"));
    ASSERT_NE(Ads(), nullptr);
    EXPECT_FALSE(Ads()->IsInitialized()) << "advertising waits for the answer";
    // However long the question waits, nothing loads.
    Frames(600);
    EXPECT_EQ(PageMainGame::Current(), nullptr);

    ASSERT_TRUE(eng::UiSystem::Current()->PressButton("ConsentYes"));
    Frames(2);
    EXPECT_EQ(eng::Preferences::GetInt("consent", -1), 1);
    EXPECT_FALSE(Shown("ConsentDialog"));
    EXPECT_TRUE(Shown("LoadingPanel"));
    EXPECT_TRUE(Ads()->IsInitialized());

    Frames(60 * 6);
    EXPECT_EQ(PageMainGame::Current(), nullptr) << "the bar has not filled yet";
    Frames(60 * 1 + 10);
    ASSERT_NE(PageMainGame::Current(), nullptr);
    EXPECT_FALSE(Shown("CanvasStartup"));
    // The advertising object came along, still running.
    ASSERT_NE(Ads(), nullptr);
    EXPECT_TRUE(Ads()->IsInitialized());

    // The next launch goes straight to loading.
    Launch();
    EXPECT_FALSE(Shown("ConsentDialog"));
    EXPECT_TRUE(Shown("LoadingPanel"));
}

TEST_F(StartupSceneTest, RefusedConsentIsStoredAndStillLoads) {
    eng::Preferences::Use(nullptr);
    Launch();
    ASSERT_TRUE(eng::UiSystem::Current()->PressButton("ConsentNo"));
    Frames(2);
    EXPECT_EQ(eng::Preferences::GetInt("consent", -1), 0);
    EXPECT_TRUE(Shown("LoadingPanel"));
    ASSERT_TRUE(Ads()->IsInitialized());
    Frames(60 * 7 + 10);
    EXPECT_NE(PageMainGame::Current(), nullptr);
}

}  // namespace
}  // namespace zd
