// The game's one-shot sounds as they are heard: rendered through OpenAL's loopback device (no
// sound card needed) while the game plays them through its pool of sound players.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/World.h"
#include "engine/desktop/OpenAlAudio.h"
#include "game/state/Modules.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

constexpr int kRate = 44100;
constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<const eng::AudioClip> Sine(float hz, float seconds, float amplitude) {
    auto c = std::make_shared<eng::AudioClip>();
    c->sampleRate = kRate;
    c->samples.resize(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < c->samples.size(); ++i)
        c->samples[i] =
            static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / kRate)));
    return c;
}

// Frequency from rising zero crossings of the loud part of a stretch of output.
double Frequency(const std::vector<int16_t>& s) {
    std::vector<double> crossings;
    bool armed = false;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] < -1000) armed = true;
        if (armed && s[i - 1] < 0 && s[i] >= 0) {
            crossings.push_back(static_cast<double>(i - 1) + double(-s[i - 1]) / (s[i] - s[i - 1]));
            armed = false;
        }
    }
    if (crossings.size() < 2) return 0;
    return static_cast<double>(crossings.size() - 1) * kRate / (crossings.back() - crossings.front());
}

int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

class GameSoundsLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto loopback = eng::OpenAlAudio::OpenLoopback(kRate);
        if (!loopback) GTEST_SKIP() << "OpenAL Soft loopback is not available";
        al = loopback.get();
        eng::AudioSystem::Use(std::move(loopback));
        world = std::make_unique<eng::World>();
        eng::SceneObject* pool = world->CreateObject("AudioSource");
        for (int i = 0; i < kPlayers; ++i)
            Modules::audioSource.emplace_back(pool->AddComponent<eng::SoundPlayer>());
    }
    void TearDown() override {
        world.reset();
        eng::AudioSystem::Use(nullptr);
    }
    // Runs game frames while the device mixes the same stretch of time.
    std::vector<int16_t> Play(float seconds) {
        std::vector<int16_t> out;
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        const int perFrame = kRate / 60;
        for (int i = 0; i < frames; ++i) {
            world->RunFrame(kFrame);
            std::vector<int16_t> chunk(static_cast<size_t>(perFrame));
            al->Render(chunk.data(), perFrame);
            out.insert(out.end(), chunk.begin(), chunk.end());
        }
        return out;
    }
    int PlayingCount() const {
        int n = 0;
        for (const auto& ref : Modules::audioSource)
            if (const eng::SoundPlayer* p = ref.Get(); p && p->IsPlaying()) ++n;
        return n;
    }

    static constexpr int kPlayers = 3;
    eng::OpenAlAudio* al = nullptr;
    std::unique_ptr<eng::World> world;
    GameStateGuard guard;
};

// Coins picked up in a row climb in pitch, 0.04 a coin from 0.75 up to 0.95, and start low
// again after a pause of half a second.
TEST_F(GameSoundsLoopbackTest, CoinsInARowClimbInPitchAndStartLowAfterAPause) {
    auto coin = Sine(440, 0.12f, 0.2f);
    Play(0.5f);
    const double expected[] = {0.75, 0.79, 0.83, 0.87, 0.91, 0.95, 0.95};
    for (double pitch : expected) {
        SCOPED_TRACE(pitch);
        Modules::PlayAudioClipFree(coin, true);
        EXPECT_NEAR(Frequency(Play(0.2f)), 440 * pitch, 2.0);
    }
    Play(0.6f);
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_NEAR(Frequency(Play(0.2f)), 440 * 0.75, 2.0) << "after a pause the climb starts again";
}

// A second coin within 0.1 s of the last is not heard at all: one voice, one loudness.
TEST_F(GameSoundsLoopbackTest, ACoinWithinATenthOfASecondIsNotHeard) {
    auto coin = Sine(440, 0.3f, 0.2f);
    Play(0.5f);
    Modules::PlayAudioClipFree(coin, true);
    Play(1.0f / 60);
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_EQ(PlayingCount(), 1);
    const int single = Peak(Play(0.2f));
    EXPECT_NEAR(single, 0.2 * 32767, 0.05 * 32767);
}

// The pool has a fixed number of players: more one-shot sounds at once than players are
// dropped, so the mix is exactly as loud as the players that play.
TEST_F(GameSoundsLoopbackTest, MoreSoundsAtOnceThanPlayersAreDropped) {
    auto hit = Sine(330, 1.0f, 0.1f);
    Play(0.2f);
    for (int i = 0; i < kPlayers + 2; ++i)
        Modules::PlayAudioClipFree(hit, false);
    EXPECT_EQ(PlayingCount(), kPlayers);
    const int mixed = Peak(Play(0.3f));
    EXPECT_NEAR(mixed, kPlayers * 0.1 * 32767, 0.05 * 32767) << "three voices in phase, not five";
    Play(1.0f);
    Modules::PlayAudioClipFree(hit, false);
    EXPECT_EQ(PlayingCount(), 1) << "the pool is free again once they ended";
}

// Game sounds switched off in the settings play nothing.
TEST_F(GameSoundsLoopbackTest, SoundsOffPlaysNothing) {
    Modules::volumeAction = 0;
    Modules::PlayAudioClipFree(Sine(440, 0.5f, 0.2f), false);
    EXPECT_EQ(PlayingCount(), 0);
    EXPECT_LE(Peak(Play(0.3f)), 8);
}

}  // namespace
}  // namespace zd
