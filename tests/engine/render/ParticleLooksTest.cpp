// Particle looks are found by name in the program's table, and are pure functions of the time
// since the play: they repeat exactly, end on time, stream while looping or when the look
// streams, and stay bounded whatever the scene asks for.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleEffect.h"
#include "engine/render/ParticleLooks.h"

namespace {

using namespace eng;

// The output starts empty, so its size is the number of particles alive at that one moment. The
// fixed default seed stands for one play, so two calls with equal arguments can be compared
// particle by particle.
std::vector<Particle> At(const ParticleParams& p, float t, uint32_t seed = 7) {
    std::vector<Particle> out;
    EmitParticles(p, {0, 0, 0}, t, seed, out);
    return out;
}

ParticleLook Look(ParticleMotion motion, float lifetime = 0.5f, Color color = {1, 0.85f, 0.2f, 1},
                  bool streams = false) {
    return {motion, lifetime, color, streams};
}

TEST(ParticleLooksTest, ANameTakesTheFirstEntryItContainsInAnyCaseElseTheDefault) {
    ParticleLooks looks;
    // The order of adding decides between entries. "ThrownRing" contains both "ring" and "thrown"
    // and takes ring because that was added first, not because of where it stands in the name. For
    // the same reason "thrown" goes in before its own prefix "throw", which would otherwise claim
    // "thrownBits" as well.
    looks.Add("Ring", Look(ParticleMotion::ring));
    looks.Add("thrown", Look(ParticleMotion::thrown));
    looks.Add("throw", Look(ParticleMotion::sprayBack));
    struct Case {
        const char* name;
        ParticleMotion motion;
    };
    for (const Case& c :
         {Case{"ring", ParticleMotion::ring}, Case{"bigRINGnow", ParticleMotion::ring},
          Case{"ThrownRing", ParticleMotion::ring}, Case{"thrownBits", ParticleMotion::thrown},
          Case{"throwing", ParticleMotion::sprayBack}, Case{"rin", ParticleMotion::burst},
          Case{"", ParticleMotion::burst}})
        EXPECT_EQ(looks.Find(c.name).motion, c.motion) << c.name;

    // The default is a plain burst until the program sets another, and an empty table has
    // nothing but the default.
    EXPECT_EQ(looks.Default().motion, ParticleMotion::burst);
    EXPECT_FALSE(looks.Default().streams);
    looks.SetDefault(Look(ParticleMotion::twinkle));
    EXPECT_EQ(looks.Find("anything").motion, ParticleMotion::twinkle);
    // Clearing drops the default along with the entries: had twinkle survived, this lookup would
    // return it instead of burst.
    looks.Clear();
    EXPECT_EQ(looks.Find("ring").motion, ParticleMotion::burst);
}

TEST(ParticleLooksTest, AnEffectsParamsComeFromItsLookAndItsOwnFields) {
    ParticleLooks looks;
    looks.Add("ring", Look(ParticleMotion::ring, 1.2f));
    ParticleEffect effect;
    effect.look = "theRing";
    effect.burst = 7;
    effect.duration = 2;
    effect.loop = true;
    // Green differs from the gold of the look, so the check on p.color shows that the effect's own
    // field was copied and not the look's.
    effect.color = {0, 1, 0, 1};
    const ParticleParams p = ParticleParamsOf(effect, looks);
    EXPECT_EQ(p.look.motion, ParticleMotion::ring);
    EXPECT_EQ(p.look.lifetime, 1.2f);
    EXPECT_EQ(p.count, 7);
    EXPECT_EQ(p.duration, 2);
    EXPECT_TRUE(p.loop);
    EXPECT_EQ(p.color, (Color{0, 1, 0, 1}));
}

TEST(ParticleLooksTest, TheSameMomentGivesTheSameParticles) {
    ParticleParams p;
    p.look = Look(ParticleMotion::thrown, 0.9f);
    p.count = 30;
    auto a = At(p, 0.3f), b = At(p, 0.3f);
    // This stops the test here on a wrong count, because the loop would pass unnoticed on an empty
    // vector and a[0] further down would read past its end.
    ASSERT_EQ(a.size(), 30u);
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].position, b[i].position);
    // Another seed (another play) scatters them differently.
    auto c = At(p, 0.3f, 8);
    EXPECT_NE(a[0].position, c[0].position);
}

TEST(ParticleLooksTest, ABurstEndsWithItsDurationWhileALoopOrAStreamingLookGoesOn) {
    ParticleParams burst;
    burst.look = Look(ParticleMotion::burstUp, 0.5f);
    // The duration is shorter than the 0.5 s lifetime, so it is what ends the burst: all 12 are
    // there at 0.39 s and none at 0.41 s, although each could have lived until 0.5 s.
    burst.duration = 0.4f;
    burst.count = 12;
    EXPECT_EQ(At(burst, 0.0f).size(), 12u);
    EXPECT_EQ(At(burst, 0.39f).size(), 12u);
    EXPECT_TRUE(At(burst, 0.41f).empty());

    ParticleParams sparks;
    sparks.look = Look(ParticleMotion::sprayBack, 0.4f);
    sparks.loop = true;
    sparks.count = 20;
    // 0.05 s is an eighth of the 0.4 s lifetime, too early for the stream to have filled up.
    EXPECT_LT(At(sparks, 0.05f).size(), 20u) << "a stream starts with the first few";
    EXPECT_EQ(At(sparks, 30.0f).size(), 20u) << "and keeps all of them going";

    ParticleParams twinkles;
    twinkles.look = Look(ParticleMotion::twinkle, 0.8f, {1, 1, 1, 1}, true);
    twinkles.duration = 0.4f;
    twinkles.count = 10;
    EXPECT_EQ(At(twinkles, 30.0f).size(), 10u) << "a streaming look outlives the duration unlooped";
}

TEST(ParticleLooksTest, FadingLooksFadeAndCountsAreBounded) {
    ParticleParams p;
    p.duration = 1;  // the default look: a burst living 0.7 s
    p.count = 100000;
    // Both times lie within the 0.7 s lifetime and the 1 s duration, so the late sample is faded
    // but not yet empty.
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
    p.look = Look(ParticleMotion::burstUp, 0.5f, {1, 0.85f, 0.2f, 1});
    auto gold = At(p, 0.1f);
    ASSERT_FALSE(gold.empty());
    EXPECT_GT(gold[0].color.r, gold[0].color.b) << "golden";
    // The effect's colour replaces the look's and is not multiplied with it: a product with gold
    // would leave blue at 0.2 instead of 1.
    p.color = {0, 0, 1, 1};
    auto blue = At(p, 0.1f);
    EXPECT_EQ(blue[0].color.b, 1);
    EXPECT_EQ(blue[0].color.r, 0);
}

}  // namespace
