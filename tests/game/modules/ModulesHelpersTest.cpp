/*
 * Tests the helpers of Modules that other game code leans on: number parsing, step counts,
 * power-up durations, child search, worn models, layers, the head start lock, swipe thresholds and
 * sounds. The first two tests call plain functions; the rest use a fixture with a world and a
 * silent audio backend. SoundTest adds two players and moves game time on before a test begins.
 * Coin pitch and the time of the last coin stay in Modules between calls, so in the sound tests
 * the order and spacing of calls decide the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/state/ItemAddHero.h"
#include "game/state/Modules.h"
#include "game/ui/main/ButtonItemBuy.h"
#include "game/ui/main/PageMainGame.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

TEST(IntParseFastTest, ParsesDigitsWithoutValidation) {
    struct Case {
        std::string_view text;
        int value;
    };
    // Each character does value * 10 + (code - '0'), kept to 32 bits: 4294967297 is 2^32 + 1 and
    // comes out as 1. In "1.5" the dot counts as 46 - 48 = -2, so the value goes 1, 8, 85.
    const Case cases[] = {
        {"", 0},
        {"0", 0},
        {"007", 7},
        {"5000", 5000},
        {"2147483647", 2147483647},
        {"2147483648", -2147483647 - 1},  // wraps around, no overflow trap
        {"4294967297", 1},
        {"-5", -5},  // a leading minus sign negates (it used to count as a digit: -25)
        {"-250", -250},
        {"-0", 0},
        {"1.5", 10 * (10 * 1 + ('.' - '0')) + 5},  // a non-digit still counts as its code - "0"
    };
    for (const auto& c : cases)
        EXPECT_EQ(Modules::IntParseFast(c.text), c.value) << c.text;
}

TEST(SecondsToTimePerFrameTest, RoundsUpToWholePhysicsSteps) {
    // 1 / 0.03 is 33.3 and becomes 34, so a duration is not cut short. As 0.02 has no exact float
    // form, a quotient may land just above a whole number, and plain rounding up would then add a
    // step.
    EXPECT_EQ(Modules::SecondsToTimePerFrame(1, 0.02f), 50);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(1, 0.03f), 34);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(0, 0.02f), 0);
    // The game's own step: every whole second is exactly 50 steps, never one too many.
    for (int s = 0; s <= 600; ++s)
        ASSERT_EQ(Modules::SecondsToTimePerFrame(s), 50 * s) << s;
}

class ModulesHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { eng::AudioSystem::Use(std::make_unique<eng::NullAudio>()); }
    // Runs before the members are destroyed, so the backend is taken away while the world and its
    // players still exist.
    void TearDown() override { eng::AudioSystem::Use(nullptr); }
    eng::SceneObject* Make(const char* name, eng::SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent);
    }
    eng::World world;
    GameStateGuard guard;
};

TEST_F(ModulesHelpersTest, PowerUpDurationsGrowWithTheirUpgrade) {
    struct Case {
        TypeItems item;
        int* level;
        int setLevel;
        eng::Vec2 range;
    };
    // A level adds 3 s to both ends of the range. Most start from 5 to 10 s, so magnet level 2
    // gives 11 to 16; the hoverboard starts from 10 to 12 s.
    const Case cases[] = {
        {TypeItems::sneaker, &Modules::levelUpgradePower, 0, {5, 10}},
        {TypeItems::sneaker, &Modules::levelUpgradePower, 10, {35, 40}},
        {TypeItems::magnet, &Modules::levelUpgradeMagnet, 2, {11, 16}},
        {TypeItems::jetpack, &Modules::levelUpgradeRocket, 1, {8, 13}},
        {TypeItems::xpoint, &Modules::levelUpgradeXPoint, 3, {14, 19}},
        {TypeItems::hoverbike, &Modules::levelUpgradeCable, 4, {17, 22}},
        {TypeItems::hoverboard, &Modules::levelUpgradeSkis, 0, {10, 12}},
        {TypeItems::hoverboard, &Modules::levelUpgradeSkis, 1, {13, 15}},
        {TypeItems::coin, &Modules::levelUpgradeSkis, 1, {13, 15}},  // any other kind: the board's
    };
    for (const auto& c : cases) {
        // Puts back the level set by the previous case, so that a single upgrade is in play.
        Modules::ResetToInitialValues();
        *c.level = c.setLevel;
        EXPECT_EQ(Modules::GetTimeItemUse(c.item), c.range) << c.item << " level " << c.setLevel;
    }
    Modules::levelUpgradeMagnet = 5;  // other levels do not leak in
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::sneaker), eng::Vec2(5, 10));
}

TEST_F(ModulesHelpersTest, ChildSearchTestsEachChildBeforeItsOwnChildren) {
    eng::SceneObject* root = Make("root");
    eng::SceneObject* first = Make("first", root);
    // Deeper than the other "Bone" but under an earlier sibling. A search level by level would
    // find the direct child first; this one goes down each branch before moving to the next.
    eng::SceneObject* deep = Make("Bone", Make("inner", first));
    eng::SceneObject* direct = Make("Bone", root);
    eng::SceneObject* hidden = Make("Hidden", root);
    hidden->SetShown(false);

    EXPECT_EQ(Modules::GetChildGameObject(root, "Bone"), deep) << "the first child's subtree comes first";
    EXPECT_EQ(Modules::GetChildGameObject(root, "first"), first);
    EXPECT_EQ(Modules::GetChildGameObject(root, "Hidden"), hidden);
    EXPECT_EQ(Modules::GetChildGameObject(root, "root"), nullptr) << "the object itself is not a child";
    EXPECT_EQ(Modules::GetChildGameObject(root, "none"), nullptr);
    EXPECT_EQ(Modules::GetChildGameObject(nullptr, "Bone"), nullptr);
    (void)direct;
}

TEST_F(ModulesHelpersTest, ItemModelsAttachAtTheBoneOfTheirBody) {
    eng::SceneObject* hero = Make("Hero");
    eng::SceneObject* bone = Make("FootL", Make("Legs", hero));
    // Away from the origin, so an offset applied in world space instead of the bone's own would
    // give a different local position.
    bone->SetPosition({1, 2, 3});
    eng::SceneObject* shoe = Make("Shoe");
    shoe->SetLocalScale({2, 2, 2});
    // Each entry ties a body code to the bone, offset, rotation and scale the model gets on that
    // body.
    shoe->AddConfigured<ItemAddHero>([](ItemAddHero& item) {
        item.setupItem = {
            SetupItemBody("N02", "Nothing", {}, {}, {1, 1, 1}),
            SetupItemBody("N01", "FootL", {0.5f, 0, 0}, {0, 90, 0}, {1, 3, 0.5f}),
        };
    });

    // No entry exists for this body code; the next call has an entry, but its bone is not in the
    // hero. Both return nullptr and attach nothing.
    EXPECT_EQ(Modules::SetModelUseItem(hero, "N09", shoe, "ShoeLeft", true), nullptr);
    EXPECT_EQ(Modules::SetModelUseItem(hero, "N02", shoe, "ShoeLeft", true), nullptr) << "missing bone";
    EXPECT_EQ(bone->ChildCount(), 0u);

    eng::SceneObject* worn = Modules::SetModelUseItem(hero, "N01", shoe, "ShoeLeft", true);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Parent(), bone);
    EXPECT_EQ(worn->name, "ShoeLeft");
    EXPECT_NEAR(worn->LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(worn->LocalEuler().y, 90.0f, 1e-3f);
    // The entry's scale multiplies the model's own axis by axis: 2 * 1, 2 * 3 and 2 * 0.5. With
    // the last argument false, as for the right shoe below, the model keeps its own scale.
    EXPECT_EQ(worn->LocalScale(), eng::Vec3(2, 6, 1));

    eng::SceneObject* unscaled = Modules::SetModelUseItem(hero, "N01", shoe, "ShoeRight", false);
    EXPECT_EQ(unscaled->LocalScale(), eng::Vec3(2, 2, 2));

    // Hiding returns the model it found, or nullptr for an unknown name. Removing marks the model
    // for destruction and passes over a name that is not worn.
    EXPECT_EQ(Modules::HideModelUseItem(hero, "ShoeRight"), unscaled);
    EXPECT_FALSE(unscaled->ShownSelf());
    EXPECT_EQ(Modules::HideModelUseItem(hero, "Cape"), nullptr);
    Modules::RemoveModelUseItem(hero, "ShoeLeft");
    Modules::RemoveModelUseItem(hero, "Cape");
    EXPECT_TRUE(worn->IsDestroyPending());
}

TEST_F(ModulesHelpersTest, LayersGoToChildrenOnlyWhenAsked) {
    eng::SceneObject* model = Make("Model");
    eng::SceneObject* child = Make("Child", model);
    eng::SceneObject* grandChild = Make("GrandChild", child);
    Modules::SetLayer(model, "HeroMenu", false);
    EXPECT_EQ(model->layer, eng::Layers::Get("HeroMenu"));
    // Layer 0 shows that the child was not touched by the first call.
    EXPECT_EQ(child->layer, 0);
    Modules::SetLayer(model, "HeroMenu", true);
    EXPECT_EQ(grandChild->layer, eng::Layers::Get("HeroMenu"));
}

TEST_F(ModulesHelpersTest, TheHeadStartButtonShowsItsLockWhileTheHoverbikeIsBarred) {
    Modules::containButtonBuy = Make("ContainButtonBuy");
    // Builds a buy button with its lock switched off and returns the lock. The chain has to be the
    // first child of the lock, because locked() looks there.
    auto button = [&](const char* code) {
        eng::SceneObject* b = Make("Button", Modules::containButtonBuy.Get());
        b->AddConfigured<ButtonItemBuy>([&](ButtonItemBuy& x) { x.codeItem = code; });
        eng::SceneObject* lock = Make("IconLock", b);
        lock->AddComponent<eng::Image>()->SetEnabled(false);
        Make("Chain", lock)->SetShown(false);
        return lock;
    };
    eng::SceneObject* headStart = button(ButtonItemBuy::kHeadStart);
    eng::SceneObject* booster = button(ButtonItemBuy::kScoreBooster);
    // Locked needs both parts: the lock image enabled and the chain shown.
    auto locked = [](eng::SceneObject* lock) {
        return lock->GetComponent<eng::Image>()->IsEnabled() && lock->Child(0)->ShownSelf();
    };

    Modules::SetAllowHoverbike(false);
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_TRUE(locked(headStart));
    EXPECT_FALSE(locked(booster));

    // Hidden by hand as a marker: a repeated call that refreshed the buttons would show it again.
    headStart->Child(0)->SetShown(false);
    Modules::SetAllowHoverbike(false);  // no change of permission: the buttons are left alone
    EXPECT_FALSE(headStart->Child(0)->ShownSelf());

    Modules::SetAllowHoverbike(true);
    EXPECT_FALSE(headStart->GetComponent<eng::Image>()->IsEnabled());
    EXPECT_FALSE(headStart->Child(0)->ShownSelf());
}

TEST_F(ModulesHelpersTest, SensitivityMovesBothSwipeThresholds) {
    auto* page = Make("MainCamera")->AddComponent<PageMainGame>();
    page->originSwipeDistX = 50;
    page->originSwipeDistY = 70;
    struct Case {
        int sensitivity;
        float offset;
    };
    // The offset is (50 - sensitivity) / 5, so 75 gives -5 and 0 gives 10. A higher sensitivity
    // thus needs a shorter swipe. It is added to the original distances, not to the current ones,
    // so the cases do not build on one another.
    for (const Case& c :
         {Case{60, -2}, Case{50, 0}, Case{55, -1}, Case{75, -5}, Case{45, 1}, Case{0, 10}, Case{100, -10}}) {
        Modules::valueSensitivity = c.sensitivity;
        Modules::UpdateValueSensitivity();
        EXPECT_EQ(page->minSwipeDistX, 50 + c.offset) << c.sensitivity;
        EXPECT_EQ(page->minSwipeDistY, 70 + c.offset) << c.sensitivity;
    }
}

// Short enough to be over after the shortest frame the sound tests run, 0.05 s, which frees its
// player.
std::shared_ptr<const eng::AudioClip> ShortClip() {
    auto c = std::make_shared<eng::AudioClip>();
    c->sampleRate = 1000;
    c->samples.assign(20, 0);  // 0.02 s
    return c;
}

class SoundTest : public ModulesHelpersTest {
protected:
    void SetUp() override {
        ModulesHelpersTest::SetUp();
        // Two players are enough to tell the first free one from the next and to reach the state
        // where both are busy.
        for (int i = 0; i < 2; ++i)
            players.push_back(Make("Player")->AddComponent<eng::SoundPlayer>());
        for (auto* p : players)
            Modules::audioSource.emplace_back(p);
        world.RunFrame(0.25f);  // game time well past the coin gate
    }
    // The first busy player in the order of the fixture, or nullptr for silence.
    eng::SoundPlayer* Playing() {
        for (auto* p : players)
            if (p->IsPlaying()) return p;
        return nullptr;
    }
    std::vector<eng::SoundPlayer*> players;
    std::shared_ptr<const eng::AudioClip> clip = ShortClip();
};

TEST_F(SoundTest, CoinsInQuickSuccessionClimbInPitch) {
    // Each coin adds 0.04, from 0.75 up to a ceiling of 0.95.
    const float expected[] = {0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f, 0.95f};
    for (float pitch : expected) {
        Modules::PlayAudioClipFree(clip, true);
        eng::SoundPlayer* p = Playing();
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->pitch, pitch, 1e-5f);
        // Longer than the 0.1 s gate between coins and shorter than the 0.5 s pause that resets
        // the pitch. It also ends the clip, so Playing() finds the new sound next time.
        world.RunFrame(0.2f);
    }
    world.RunFrame(0.2f);
    world.RunFrame(0.2f);  // a pause of 0.5 s or more starts again at the bottom
    Modules::PlayAudioClipFree(clip, true);
    EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-6f);
}

TEST_F(SoundTest, AtMostOneCoinSoundPerTenthOfASecond) {
    Modules::PlayAudioClipFree(clip, true);
    world.RunFrame(0.05f);
    // The first clip must be over, so that the silence below is due to the gate and not to a sound
    // still running.
    ASSERT_EQ(Playing(), nullptr);
    Modules::PlayAudioClipFree(clip, true);
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-6f) << "a gated coin does not move the pitch";
}

TEST_F(SoundTest, OtherSoundsPlayAtPitchOneInTheFirstFreePlayer) {
    Modules::PlayAudioClipFree(clip);
    Modules::PlayAudioClipFree(clip);
    EXPECT_TRUE(players[0]->IsPlaying());
    EXPECT_TRUE(players[1]->IsPlaying());
    EXPECT_EQ(players[1]->pitch, 1.0f);
    Modules::PlayAudioClipFree(clip, true);  // every player busy: dropped after the pitch update
    EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-6f);
    // A dropped coin does not count as played, so it does not hold back the next one.
    EXPECT_EQ(Modules::oldTimePlayCoin, 0.0f);
}

TEST_F(SoundTest, SilentWhenSoundsAreOffOrTheClipIsMissing) {
    Modules::PlayAudioClipFree(nullptr);
    // From here a volume of 0 must keep both ordinary sounds and coins silent; the call before it
    // was silent for want of a clip.
    Modules::volumeAction = 0;
    Modules::PlayAudioClipFree(clip);
    Modules::PlayAudioClipFree(clip, true);
    EXPECT_EQ(Playing(), nullptr);
    Modules::audioSource.clear();
    Modules::volumeAction = 1;
    Modules::PlayAudioClipFree(clip);  // no players at all
    // The fixture's own list still holds the players, so this proves that none of them was
    // started.
    EXPECT_EQ(Playing(), nullptr);
}

TEST_F(SoundTest, MusicLoopsAtTheMusicVolume) {
    eng::SceneObject* camera = Make("MainCamera");
    Modules::volumeBackground = 0;
    // The camera has no player yet, so the call has to add one, even with the music volume at 0.
    Modules::PlayAudioClipLoop(clip, camera);
    auto* music = camera->GetComponent<eng::SoundPlayer>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->volume, 0.0f);
    Modules::volumeBackground = 1;
    Modules::PlayAudioClipLoop(clip, camera);  // restarts on the same player
    std::vector<eng::SoundPlayer*> all;
    camera->GetComponents(all);
    // A second player would run the music twice over itself.
    EXPECT_EQ(all.size(), 1u);
    EXPECT_EQ(music->volume, 1.0f);
    EXPECT_TRUE(music->IsPlaying());
}

}  // namespace
}  // namespace zd
