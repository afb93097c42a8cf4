// Particle looks are pure functions of the time since the play: they repeat exactly, end on
// time, stream while looping and stay bounded whatever the scene asks for.

#include <gtest/gtest.h>

#include <vector>

#include "engine/desktop/ParticleLooks.h"

namespace {

using namespace eng;

// Each call fills a fresh vector, so nothing carries over between two moments. The fixed default
// seed makes calls with equal p and t comparable, and a test passes its own seed only to stand for
// another play.
std::vector<Particle> At(const ParticleParams& p, float t, uint32_t seed = 7) {
    std::vector<Particle> out;
    EmitParticles(p, {0, 0, 0}, t, seed, out);
    return out;
}

TEST(ParticleLooksTest, LooksAreChosenByTheWordsOfTheirNames) {
    struct Case {
        const char* name;
        ParticleLook look;
    };
    // A name holding both "coin" and "Pickup" must give coinPickup, while "Pickup" without "coin"
    // falls back to itemPickup. "coinShine" holds "coin" too, yet must give shine, so "coin" alone
    // does not settle the look.
    for (const Case& c :
         {Case{"speedLines", ParticleLook::speedLines}, Case{"EffectRevive", ParticleLook::revive},
          Case{"boardCrash", ParticleLook::crash}, Case{"coinShine", ParticleLook::shine},
          Case{"coinPickup", ParticleLook::coinPickup}, Case{"itemPickup", ParticleLook::itemPickup},
          Case{"Pickup", ParticleLook::itemPickup}, Case{"sparksSkis", ParticleLook::sparks},
          Case{"burst", ParticleLook::burst}, Case{"", ParticleLook::burst}})
        EXPECT_EQ(ParticleLookFromName(c.name), c.look) << c.name;
}

TEST(ParticleLooksTest, TheSameMomentGivesTheSameParticles) {
    ParticleParams p;
    p.look = ParticleLook::crash;
    p.count = 30;
    auto a = At(p, 0.3f), b = At(p, 0.3f);
    // Stops the test before the loop indexes the particles if the count was not met.
    ASSERT_EQ(a.size(), 30u);
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].position, b[i].position);
    // Another seed (another play) scatters them differently.
    auto c = At(p, 0.3f, 8);
    EXPECT_NE(a[0].position, c[0].position);
}

TEST(ParticleLooksTest, ABurstEndsWithItsDurationAndALoopKeepsStreaming) {
    ParticleParams burst;
    burst.look = ParticleLook::coinPickup;
    burst.duration = 0.4f;
    burst.count = 12;
    EXPECT_EQ(At(burst, 0.0f).size(), 12u);
    // 0.39 and 0.41 lie just either side of the 0.4 duration: all 12 particles last until the end
    // and then go together, not one by one.
    EXPECT_EQ(At(burst, 0.39f).size(), 12u);
    EXPECT_TRUE(At(burst, 0.41f).empty());

    ParticleParams sparks;
    sparks.look = ParticleLook::sparks;
    sparks.loop = true;
    sparks.count = 20;
    // Early in a loop fewer than count particles are out; long afterwards exactly count are, so
    // finished ones must be replaced.
    EXPECT_LT(At(sparks, 0.05f).size(), 20u) << "a stream starts with the first few";
    EXPECT_EQ(At(sparks, 30.0f).size(), 20u) << "and keeps all of them going";
}

TEST(ParticleLooksTest, FadingLooksFadeAndCountsAreBounded) {
    ParticleParams p;
    p.look = ParticleLook::burst;
    p.duration = 1;
    p.count = 100000;
    // Both moments lie inside the duration of 1, so the later, fainter alpha comes from fading and
    // not from the effect having ended.
    auto early = At(p, 0.05f), late = At(p, 0.65f);
    EXPECT_LE(early.size(), 256u);
    ASSERT_FALSE(late.empty());
    EXPECT_LT(late[0].color.a, early[0].color.a);
    p.count = -5;
    EXPECT_TRUE(At(p, 0.1f).empty());
    EXPECT_TRUE(At(p, -1.0f).empty());
}

TEST(ParticleLooksTest, AWhiteEffectTakesTheLooksColourAndAnyOtherColourWins) {
    ParticleParams p;
    p.look = ParticleLook::coinPickup;
    auto gold = At(p, 0.1f);
    ASSERT_FALSE(gold.empty());
    EXPECT_GT(gold[0].color.r, gold[0].color.b) << "golden";
    // Blue must come out as exactly 1 and red as 0: the given colour replaces the look's gold and
    // is not multiplied with it.
    p.color = {0, 0, 1, 1};
    auto blue = At(p, 0.1f);
    EXPECT_EQ(blue[0].color.b, 1);
    EXPECT_EQ(blue[0].color.r, 0);
}

}  // namespace
