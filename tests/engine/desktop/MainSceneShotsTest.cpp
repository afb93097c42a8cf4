// The game's own main scene drawn offscreen in its four looks: the menu, a run, the bonus
// road and the pause dialog. The scene grows with the game, so these pictures are checked
// for being drawn (many colours, texts on screen, each look differing from the menu), not
// against goldens; ZD_UPDATE_SCREENSHOTS=1 writes them to docs/screenshots/.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DesktopScenes.h"
#include "content/MainScene.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/device/Device.h"
#include "engine/net/FakeHttp.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UiSystem.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/state/SaveStore.h"

namespace {

using namespace desktoptest;

// The fixture pins what could vary between runs, then hands each picture to Shot, which draws it
// and checks it.
class MainSceneShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so Shot can use the renderer
        // without asking again.
        ASSERT_TRUE(View::Get().renderer && View::Get().renderer->Ready())
            << "no offscreen OpenGL 3.3 context";
        dataDir = std::filesystem::path(::testing::TempDir()) / "zandeck-main-shots";
        // Leftovers of a run that was cut short must go before the store opens, or an old save
        // would decide what the menu and the run look like.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        // The seed, device identity, language, reachability and clock are all fixed before the
        // scene is built, so the scene starts from the same inputs on each run.
        eng::Random::Seed(1);
        eng::Device::ResetOverrides();
        eng::Device::OverrideUniqueIdentifier("screenshot-device");
        eng::Device::OverrideLanguage("English");
        eng::Device::OverrideInternetReachable(false);
        eng::Device::OverrideClock(eng::LocalDateTime{2026, 6, 1, 12, 0, 0});
        eng::FakeHttp::Install();
        ASSERT_TRUE(zd::SaveStore::Open(dataDir));
    }
    void TearDown() override {
        eng::RenderSettings::Reset();
        std::filesystem::remove_all(dataDir);
    }

    void Frames(eng::World& world, int n) {
        for (int i = 0; i < n; ++i)
            world.RunFrame(1.0f / 60.0f);
    }
    // Draws the full-size window picture and checks it was drawn.
    eng::ImageData Shot(eng::World& world, const char* name) {
        // LastFrame describes the latest drawing, so Draw has to come before the counts are read.
        eng::ImageData img = View::Get().Draw(world);
        // A function that returns a value cannot use ASSERT, so a failed check is recorded and the
        // picture is still written, if asked for, and returned.
        EXPECT_GT(eng::CountColours(img), 300) << name;
        EXPECT_GT(View::Get().renderer->LastFrame().texts, 0) << name;
        EXPECT_GT(View::Get().renderer->LastFrame().shapes, 20) << name;
        if (const char* update = std::getenv("ZD_UPDATE_SCREENSHOTS"); update && *update == '1')
            eng::WritePng(std::string(ZD_SOURCE_DIR) + "/docs/screenshots/" + name + ".png", img);
        return img;
    }

    std::filesystem::path dataDir;
};

TEST_F(MainSceneShotsTest, MenuRunBonusRoadAndPauseDialogAreDrawn) {
    eng::World world;
    zd::SceneOptions options;
    options.contentDir = zd::DefaultContentDir();
    // The scene gets the same folder that SetUp opened the save store on.
    options.dataDir = dataDir;
    options.headless = true;
    world.LoadScene([&](eng::World& w) { zd::BuildMainScene(w, options); });
    // Steps are 1/60 s, so 120 frames give the scene two seconds to settle in the menu.
    Frames(world, 120);
    ASSERT_EQ(zd::Modules::statusGame, zd::StatusGame::menu);
    eng::ImageData menu = Shot(world, "menu");

    // The button is pressed by name through the interface, so the run starts the way a player
    // starts it; 150 frames are 2.5 s.
    ASSERT_TRUE(eng::UiSystem::Current()->PressButton("ClickPlayGame"));
    Frames(world, 150);
    ASSERT_EQ(zd::Modules::statusGame, zd::StatusGame::play);
    eng::ImageData run = Shot(world, "run");
    // More than a fifth of the pixels must differ by over 24 in a channel. Colour and text counts
    // alone would also pass if the menu were still showing.
    EXPECT_GT(eng::CompareImages(menu, run, 24).differingFraction, 0.2);

    eng::SceneObject* hero = zd::Modules::mainCharacter.Get();
    ASSERT_NE(hero, nullptr);
    auto* controller = hero->GetComponent<zd::HeroController>();
    ASSERT_NE(controller, nullptr);
    // The item's effect is run directly at the hero's own x, so the test need not wait for the run
    // to bring one along.
    controller->RunFunctionItem(zd::TypeItems::roadBonus, hero->Position().x, false);
    Frames(world, 200);
    eng::ImageData bonus = Shot(world, "bonus_road");
    EXPECT_GT(eng::CompareImages(run, bonus, 24).differingFraction, 0.2);

    ASSERT_TRUE(eng::UiSystem::Current()->PressButton("ButtonPauseGameClick"));
    Frames(world, 30);
    // RunFrame still receives 1/60 s per frame, yet the scale stays 0, and the dialog must be
    // drawn in that state.
    ASSERT_EQ(eng::Time::Scale(), 0.0f) << "pausing stops the game clock";
    Shot(world, "dialog");
}

}  // namespace
