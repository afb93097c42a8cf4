/*
 * Drives ParticleEffect's play state through whole frames of a World. Play starts the effect and
 * its children, RunFrame advances its clock, and the end of the duration, Stop or hiding the
 * object ends it. The clock follows scaled game time unless the effect asks for unscaled time.
 */
#include "engine/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

TEST(ParticleEffectTest, PlaysForItsDurationOrUntilStoppedWhenLooping) {
    World world;
    auto* fx = world.CreateObject("coin")->AddConfigured<ParticleEffect>(
        [](ParticleEffect& p) { p.duration = 0.5f; });
    EXPECT_FALSE(fx->IsPlaying());
    fx->Play();
    EXPECT_TRUE(fx->IsPlaying());
    world.RunFrame(0.25f);
    EXPECT_TRUE(fx->IsPlaying());
    world.RunFrame(0.25f);
    // 0.25 + 0.25 reaches the duration of 0.5 exactly, and reaching it is enough to end the
    // effect.
    EXPECT_FALSE(fx->IsPlaying());

    fx->loop = true;
    fx->Play();
    // Ten frames make 2.5 s, five times the duration, so a loop that ended would show here.
    for (int i = 0; i < 10; ++i)
        world.RunFrame(0.25f);
    EXPECT_TRUE(fx->IsPlaying());
    fx->Stop();
    EXPECT_FALSE(fx->IsPlaying());
    // One count for each Play call; the repeats of the loop add nothing.
    EXPECT_EQ(fx->PlayCount(), 2u);
}

TEST(ParticleEffectTest, GameTimeEffectWaitsOutAPauseUnscaledOneDoesNot) {
    World world;
    auto* gameFx =
        world.CreateObject("a")->AddConfigured<ParticleEffect>([](ParticleEffect& p) { p.duration = 0.5f; });
    auto* realFx = world.CreateObject("b")->AddConfigured<ParticleEffect>([](ParticleEffect& p) {
        p.duration = 0.5f;
        p.unscaledTime = true;
    });
    gameFx->Play();
    realFx->Play();
    Time::SetScale(0);
    // One real second passes, twice the duration, while scaled time stands still.
    for (int i = 0; i < 4; ++i)
        world.RunFrame(0.25f);
    EXPECT_TRUE(gameFx->IsPlaying());
    EXPECT_FALSE(realFx->IsPlaying());
}

TEST(ParticleEffectTest, ChildrenFollowAndHiddenEffectsDoNotPlay) {
    World world;
    SceneObject* root = world.CreateObject("sparks");
    auto* parent = root->AddComponent<ParticleEffect>();
    auto* child = world.CreateObject("left", root)->AddComponent<ParticleEffect>();
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    parent->Stop();
    EXPECT_FALSE(child->IsPlaying());

    // The flag is read at Play, so changing it between plays takes effect at once.
    parent->withChildren = false;
    parent->Play();
    EXPECT_FALSE(child->IsPlaying());

    root->SetShown(false);
    EXPECT_FALSE(parent->IsPlaying());

    auto* onShow = world.CreateObject("revive")->AddConfigured<ParticleEffect>(
        [](ParticleEffect& p) { p.playOnShow = true; });
    // No frame has run: adding the component to a shown object is enough to start it.
    EXPECT_TRUE(onShow->IsPlaying());
}

}  // namespace
