// The whole loop of runs in the real main scene, with its saved progress in a data folder: a
// new player's first run ends in the save-me offer, its countdown runs out into the first-play
// gift, the run's end pages follow, play starts the next run at once, and the second crash goes
// to the end pages without the gift. A restart keeps what was won.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "MainSceneFixture.h"
#include "content/MainScene.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"
#include "game/ui/main/PageMainGame.h"
#include "tests/support/ScratchDir.h"

namespace zd::testing {
namespace {

class RunEndPagesTest : public test::MainSceneFixture {
protected:
    void SetUp() override {
        dataDir = scratch.Path();
        MainSceneFixture::SetUp();
    }
    testsupport::ScratchDir scratch{"zd-pages"};

    using MainSceneFixture::Shown;
    static bool Shown(const ObjectRef& o) { return o && o->IsShown(); }
    // Presses the button and lets the frame that takes the tap run.
    bool Press(std::string_view name) {
        const bool pressed = eng::UiSystem::Current()->PressButton(name);
        Frames(1);
        return pressed;
    }
    std::string PageText(const ObjectRef& shown, std::string_view name) const {
        const eng::SceneObject* o = shown ? shown->FindDescendant(name) : nullptr;
        const auto* text = o ? o->GetComponent<eng::Text>() : nullptr;
        return text ? text->text : "<none>";
    }

    void Swipe(eng::Vec2 d) {
        const eng::Vec2 mid{240, 400};
        for (eng::Vec2 p : {mid, mid + d * 0.5f, mid + d}) {
            if (p == mid) {
                eng::Input::PointerDown(p);
            } else {
                eng::Input::PointerMove(p);
            }
            Frames(1);
        }
        eng::Input::PointerUp(mid + d);
        Frames(1);
    }
    void Tap() {
        eng::Input::PointerDown({240, 400});
        eng::Input::PointerUp({240, 400});
        Frames(1);
    }

    // The first run teaches the moves: each step waits for its own.
    void FollowTheGuide() {
        const std::function<void()> moves[] = {
            [&] { Swipe({-150, 0}); }, [&] { Swipe({150, 0}); }, [&] { Swipe({0, 150}); },
            [&] { Swipe({0, -150}); }, [&] { Tap(), Tap(); },    [&] { Press("ClickButton"); },
        };
        for (int step = 0; step < 6; ++step) {
            Seconds(0.5f);
            moves[step]();
            ASSERT_TRUE(RunUntil([&] { return Modules::stepGuide == step + 1; }, 1.0f))
                << "guide step " << step;
        }
    }

    // Runs on until a crash opens the save-me offer.
    void RunIntoACrash() {
        ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::over; }, 180.0f))
            << "status " << Modules::statusGame << " score " << Modules::scorePlayer << " guide "
            << Modules::gameGuide << " step " << Modules::stepGuide << " skis " << Modules::useSkis
            << " cable " << Modules::useCable;
        ASSERT_TRUE(RunUntil([&] { return Shown("MesSaveMeBox"); }, 5.0f));
    }

    // From the new-best page or the mystery boxes on to the results page.
    void OnToTheResults() {
        if (Shown(Modules::containHighScore)) {
            Seconds(0.5f);
            ASSERT_TRUE(Press("TapToContinue"));
        }
        for (int tap = 0; tap < 40 && Shown(Modules::containOpenBox); ++tap) {
            Press("TapScene");
            Seconds(1.1f);
        }
        ASSERT_TRUE(Shown(Modules::containAchievement));
    }
};

TEST_F(RunEndPagesTest, TheGiftOnceThenTheResultsAndStraightOnToTheNextRun) {
    ASSERT_EQ(Modules::bonusFirst, 0);
    ASSERT_EQ(Modules::totalCoin, 0);
    ASSERT_TRUE(Press("ClickPlayGame"));
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 5.0f));
    ASSERT_NO_FATAL_FAILURE(FollowTheGuide());
    ASSERT_NO_FATAL_FAILURE(RunIntoACrash());

    // No revive: the offer runs out into the gift.
    Seconds(2.5f);
    EXPECT_TRUE(Shown("MesSaveMeBox"));
    Seconds(1.0f);
    EXPECT_FALSE(Shown("MesSaveMeBox"));
    ASSERT_TRUE(Shown("BonusFirstBox"));
    EXPECT_EQ(Modules::totalCoin, 5000);
    EXPECT_EQ(std::count(Modules::listSkisUnlock.begin(), Modules::listSkisUnlock.end(), "002"), 1);

    const int runCoins = Modules::coinPlayer;
    const float runScore = Modules::scorePlayer;
    ASSERT_TRUE(Press("ButtonCloseBox"));
    EXPECT_EQ(Modules::totalCoin, 5000 + runCoins);
    ASSERT_NO_FATAL_FAILURE(OnToTheResults());
    Seconds(0.5f);  // the figures count up
    EXPECT_EQ(PageText(Modules::containAchievement, "TextHighScore"),
              std::to_string(static_cast<long long>(std::nearbyint(runScore))));
    EXPECT_EQ(PageText(Modules::containAchievement, "TextHighCoin"), std::to_string(runCoins));

    // Play starts the next run at once, without the menu's tap.
    ASSERT_TRUE(Press("ButtonPlayClick"));
    EXPECT_FALSE(Shown(Modules::containAchievement));
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 5.0f));
    const int coinsBefore = Modules::totalCoin;
    ASSERT_NO_FATAL_FAILURE(RunIntoACrash());
    Seconds(3.5f);
    EXPECT_FALSE(Shown("MesSaveMeBox"));
    EXPECT_FALSE(Shown("BonusFirstBox")) << "the gift comes once";
    EXPECT_EQ(Modules::totalCoin, coinsBefore + Modules::coinPlayer);
    EXPECT_TRUE(Shown(Modules::containAchievement) || Shown(Modules::containHighScore) ||
                Shown(Modules::containOpenBox));
    const int coinsOwned = Modules::totalCoin;

    // What was won survives a restart.
    Build();
    EXPECT_EQ(Modules::totalCoin, coinsOwned);
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(std::count(Modules::listSkisUnlock.begin(), Modules::listSkisUnlock.end(), "002"), 1);
}

}  // namespace
}  // namespace zd::testing
