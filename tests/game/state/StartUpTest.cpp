/*
 * Checks what happens as the main scene starts: the use counter and reward clocks, the publishing
 * of shared resources, and the delayed building of the track pool. Preferences live in a memory
 * store whose unsaved changes are dropped before each start, so only flushed values pass from one
 * start to the next. The components write their results into static members of Modules and
 * AllLanguages, where the tests read them. Device identifier, language and clock are fixed, so the
 * results don't depend on the machine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/modules/ListResourcesGame.h"
#include "game/state/LoadDataGame.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/track/LoadController.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

// Only the hour varies between calls, so a changed result can come from nothing but the time of
// day.
eng::LocalDateTime Moment(int hour) {
    eng::LocalDateTime t;
    t.year = 2026, t.month = 12, t.day = 23, t.hour = hour;
    return t;
}

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto s = std::make_unique<eng::MemoryPreferenceStore>();
        store = s.get();
        eng::Preferences::Use(std::move(s));
        eng::Device::OverrideUniqueIdentifier("start-device");
        eng::Device::OverrideLanguage("English");
        eng::Device::OverrideClock(Moment(9));
    }
    void TearDown() override { eng::Device::ResetOverrides(); }
    // One start of the main scene.
    void Start(eng::World& world) {
        Modules::ResetToInitialValues();
        store->RevertToSaved();
        world.CreateObject("LoadDataGame")->AddComponent<LoadDataGame>();
    }
    eng::MemoryPreferenceStore* store = nullptr;
    GameStateGuard guard;
};

TEST_F(StartUpTest, TheFirstStartSetsTheRewardClocksAndCountsUpTo1000) {
    eng::World world;
    // Starts from a stopped clock, so the scale of 1 checked below has to be set by the start
    // itself.
    eng::Time::SetScale(0);
    Start(world);
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_EQ(Modules::totalUseGame, 1);
    // The fallback of -1 is no possible hour, so a key that was never written can't be mistaken
    // for a stored one.
    EXPECT_EQ(eng::Preferences::GetInt("GetSkisHour", -1), 9);
    EXPECT_EQ(eng::Preferences::GetInt("GetKeyHour", -1), 9);
    EXPECT_EQ(Modules::totalKey, 0) << "saved progress was loaded";
    EXPECT_EQ(SaveLoadData::khoaBiMat, "start");

    eng::Device::OverrideClock(Moment(15));
    Start(world);
    EXPECT_EQ(Modules::totalUseGame, 2);
    EXPECT_EQ(eng::Preferences::GetInt("GetKeyHour", -1), 9) << "only the first start sets the clocks";

    // The Save is needed because Start reverts to the saved values and would otherwise lose this
    // 1000. The start then adds one, and the count has to be held at 1000 instead of reaching
    // 1001.
    eng::Preferences::SetInt("SaveTotalUseGame", 1000);
    eng::Preferences::Save();
    Start(world);  // the 1001st start
    EXPECT_EQ(Modules::totalUseGame, 1000);
    // Looks at the saved count as well, in case only the one in memory was held at the limit.
    store->RevertToSaved();
    EXPECT_EQ(eng::Preferences::GetInt("SaveTotalUseGame", 0), 1000);
}

TEST_F(StartUpTest, ResourcesArePublishedBeforeTheFirstFrame) {
    AllLanguages::menuWaitMoment[0] = "Wait a moment...";
    eng::World world;
    eng::SceneObject* o = world.CreateObject("ListResources");
    eng::SceneObject* wait = world.CreateObject("TextWait");
    auto* waitText = wait->AddComponent<eng::Text>();
    auto* player = o->AddComponent<eng::SoundPlayer>();
    auto clip = std::make_shared<eng::AudioClip>();
    auto sprite = std::make_shared<eng::Sprite>();
    o->AddConfigured<ListResourcesGame>([&](ListResourcesGame& r) {
        r.listIconItem = {sprite, sprite};
        r.listIconLang = {sprite};
        r.listChallenge = {ListChallengeClass("R", ObjectRef{})};
        r.iconAvatarNull = sprite;
        r.audioSource = {player};
        r.audioButton = clip;
        r.audioPoFar = clip;
        r.textWaitAMoment = waitText;
    });
    // Adding the component publishes nothing yet. That is left to the frame below, whose zero
    // length shows that no time has to pass first.
    EXPECT_TRUE(Modules::listIconItem.empty());
    world.RunFrame(0);
    EXPECT_EQ(Modules::listIconItem.size(), 2u);
    EXPECT_EQ(AllLanguages::listIconLang.size(), 1u);
    EXPECT_EQ(Modules::listChallenge.at(0).value, "R");
    EXPECT_EQ(Modules::iconAvatarNull, sprite);
    EXPECT_EQ(Modules::audioSource.at(0).Get(), player);
    EXPECT_EQ(Modules::audioButton, clip);
    EXPECT_EQ(Modules::audioPoFar, clip);
    EXPECT_EQ(waitText->text, "Wait a moment...");
    // This list is static and would otherwise carry the test's sprite into later tests.
    AllLanguages::listIconLang.clear();
}

TEST_F(StartUpTest, PoolsArePublishedAndTheTrackPoolIsBuiltASecondLater) {
    eng::World world;
    eng::SceneObject* terrains = world.CreateObject("PoolTerrains");
    eng::SceneObject* others = world.CreateObject("PoolOthers");
    auto* loader = world.CreateObject("Load")->AddConfigured<LoadController>([&](LoadController& l) {
        l.poolTerrains = terrains;
        l.poolOthers = others;
    });
    // Called directly, without a frame, so the pools are seen to be published at once while
    // CallRun is only scheduled.
    loader->CallStart();
    EXPECT_EQ(Modules::poolTerrains.Get(), terrains);
    EXPECT_EQ(Modules::poolOthers.Get(), others);
    EXPECT_TRUE(loader->IsCallPending("CallRun"));
    // Quarter seconds are exact in binary, so the sum has no rounding error: after three frames
    // 0.75 s have passed and the call is still pending. The fourth reaches 1.0 s, and the extra
    // 0.05 s takes the clock clearly past the boundary, so the result doesn't hang on how an exact
    // tie is handled.
    world.RunFrame(0.25f);
    world.RunFrame(0.25f);
    world.RunFrame(0.25f);
    EXPECT_TRUE(loader->IsCallPending("CallRun"));
    world.RunFrame(0.25f);
    world.RunFrame(0.05f);
    EXPECT_FALSE(loader->IsCallPending("CallRun"));
}

}  // namespace
}  // namespace zd
