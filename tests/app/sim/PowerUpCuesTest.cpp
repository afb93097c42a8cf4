// What a player sees and hears around power-ups and coins on the real main scene, while the
// autopilot plays: a timed power-up that runs out plays its end sound and a burst at the
// runner in the step it ends (and not before), and picked-up coins sparkle where they were.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/sim/SceneRun.h"
#include "app/sim/SimSession.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/HighItemsController.h"

namespace app::sim {
namespace {

using zd::Modules;

class PowerUpCuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandeck-cues-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        SimSetup setup;
        setup.seed = 1;
        setup.dataDir = folder;
        session = std::make_unique<SimSession>(setup);
        ASSERT_TRUE(StartRunInScene(*session, 0));
        session->Steps(60);
        zd::HighItemsController* others = Others();
        ASSERT_NE(others, nullptr);
    }
    void TearDown() override {
        session.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    static zd::HighItemsController* Others() {
        eng::SceneObject* o = Modules::poolOthers.Get();
        return o ? o->GetComponent<zd::HighItemsController>() : nullptr;
    }
    static bool EndSoundPlaying() {
        for (const auto& ref : Modules::audioSource)
            if (const eng::SoundPlayer* p = ref.Get())
                if (p->IsPlaying() && p->clip && p->clip == Modules::audioPowerEnd) return true;
        return false;
    }
    // The playing effect of `effects` nearest to `point`; its distance, or a large number.
    static float PlayingNear(const std::vector<eng::Ref<eng::SceneObject>>& effects, eng::Vec3 point) {
        float best = 1e9f;
        for (const auto& ref : effects) {
            const eng::SceneObject* o = ref.Get();
            const auto* fx = o ? o->GetComponent<eng::ParticleEffect>() : nullptr;
            if (fx && fx->IsPlaying()) best = std::min(best, glm::length(o->Position() - point));
        }
        return best;
    }

    std::filesystem::path folder;
    std::unique_ptr<SimSession> session;
};

TEST_F(PowerUpCuesTest, AMagnetRunningOutIsHeardAndSeenAtTheRunner) {
    eng::SceneObject* runner = Modules::mainCharacter.Get();
    ASSERT_NE(runner, nullptr);
    auto* hero = runner->GetComponent<zd::HeroController>();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(Modules::audioPowerEnd, nullptr);
    hero->RunFunctionItem(zd::TypeItems::magnet, 0, false);
    ASSERT_TRUE(Modules::useMagnet);
    bool heardEarly = false;
    int frames = 0;
    while (Modules::useMagnet && RunGoesOn() && frames < 60 * 60) {
        heardEarly = heardEarly || EndSoundPlaying();
        session->Step();
        ++frames;
    }
    ASSERT_TRUE(RunGoesOn()) << "the run ended before the magnet ran out";
    ASSERT_FALSE(Modules::useMagnet);
    EXPECT_FALSE(heardEarly);
    EXPECT_TRUE(EndSoundPlaying());
    const eng::Vec3 at = runner->Position() + eng::Vec3(0, 1, 0);
    EXPECT_LT(PlayingNear(Others()->listParEatItems, at), 1.0f);
}

TEST_F(PowerUpCuesTest, PickedUpCoinsSparkleWhereTheyWere) {
    int sparkles = 0, pickups = 0;
    for (int frame = 0; frame < 60 * 20 && RunGoesOn() && pickups < 5; ++frame) {
        const int before = Modules::coinPlayer;
        session->Step();
        if (Modules::coinPlayer <= before) continue;
        ++pickups;
        // The pickup effect stands by the runner (a coin is taken within reach of it).
        sparkles += PlayingNear(Others()->listParEatCoins, Modules::mainCharacter->Position()) < 4.0f;
    }
    ASSERT_GE(pickups, 5) << "the autopilot took too few coins to tell";
    EXPECT_EQ(sparkles, pickups);
}

}  // namespace
}  // namespace app::sim
