// Every sound clip of the game: its format, length, loudness, that it never clips or clicks,
// that it is the same on every run, that no two sound alike, and that the names other parts
// use exist.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/modules/ListResourcesGame.h"

namespace zd {
namespace {

using ClipPtr = std::shared_ptr<const eng::AudioClip>;

// These names are judged as looping tunes, with 5 to 20 seconds allowed and a check of the seam. A
// clip not listed here must pass as a one-shot: at most 1.5 seconds, near silence at both ends.
const std::set<std::string> kMusic = {"audioBackgrond", "audioRoadBonus"};

// Loudness of samples from up to but not including to, as a fraction of full scale: a constant
// 16384 gives 0.5. The default end is clamped to the clip's size, and an empty range gives 0
// instead of dividing by zero.
double Rms(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    if (to <= from) return 0;
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from)) / 32768.0;
}

// Each sample is widened to int before abs, so -32768 counts as 32768. An empty clip gives 0.
int Peak(const std::vector<int16_t>& s) {
    int p = 0;
    for (int16_t v : s)
        p = std::max(p, std::abs(int(v)));
    return p;
}

// The clips are made once and shared by the whole suite, so a test must only read them.
class AllSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        clips_ = new std::map<std::string, ClipPtr>;
        // Keyed by name, so a name listed twice fills one entry and leaves the map smaller than
        // the list. Make is used rather than Synthesise because a later test expects Make to hand
        // back these same objects.
        for (const std::string& n : Sounds::Names())
            (*clips_)[n] = Sounds::Make(n);
    }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }
    static std::map<std::string, ClipPtr>* clips_;
};
std::map<std::string, ClipPtr>* AllSounds::clips_ = nullptr;

TEST_F(AllSounds, AreShortMonoClipsAndTheTunesAreAFewBars) {
    EXPECT_EQ(clips_->size(), Sounds::Names().size()) << "a name is listed twice";
    for (const auto& [name, clip] : *clips_) {
        SCOPED_TRACE(name);
        // A null clip ends the whole test, not just this round, as the lines below dereference it.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_TRUE(clip->sampleRate == 22050 || clip->sampleRate == 44100);
        if (kMusic.count(name)) {
            EXPECT_GE(clip->Length(), 5.0f);
            EXPECT_LE(clip->Length(), 20.0f);
        } else {
            EXPECT_GE(clip->Length(), 0.05f);
            EXPECT_LE(clip->Length(), 1.5f);
        }
    }
}

TEST_F(AllSounds, AreHeardAndNeverClip) {
    for (const auto& [name, clip] : *clips_) {
        SCOPED_TRACE(name);
        const int peak = Peak(clip->samples);
        // With integer division the peak has to lie between 16384 and 29489.
        EXPECT_LT(peak, 32767 * 9 / 10) << "too close to full scale";
        EXPECT_GT(peak, 32767 / 2);
        EXPECT_GT(Rms(clip->samples), 0.03) << "too quiet to tell";
    }
}

// One-shots start and end at rest (no click when a player starts or drops them); tunes wrap
// round without a jump, since the player loops them.
TEST_F(AllSounds, StartAndEndWithoutAClick) {
    for (const auto& [name, clip] : *clips_) {
        SCOPED_TRACE(name);
        const auto& s = clip->samples;
        // Also keeps front() and back() below from being called on an empty clip.
        ASSERT_GT(s.size(), 100u);
        int largestStep = 0;
        for (size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        if (kMusic.count(name)) {
            // The wrap from last sample to first is treated as one more step, which may be no
            // larger than the largest inside the tune. The fixed limit of 3276 below still holds
            // when the tune itself has big steps.
            EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << "a seam where the tune loops";
            EXPECT_LT(std::abs(s.front() - s.back()), 32768 / 10);
        } else {
            // About 2% of full scale: 654 passes, 655 does not.
            EXPECT_LT(std::abs(int(s.front())), 32768 / 50);
            EXPECT_LT(std::abs(int(s.back())), 32768 / 50);
        }
    }
}

TEST_F(AllSounds, AreTheSameOnEveryRunAndShared) {
    for (const char* name : {"audioBackgrond", "audioBrokenGlass", "audioRocket", "coin", "audioHero003"}) {
        SCOPED_TRACE(name);
        const ClipPtr fresh = Sounds::Synthesise(name);
        ASSERT_NE(fresh, nullptr);
        // This compares pointers: Synthesise must build a new object, otherwise the equal samples
        // checked next would prove nothing. Make, in contrast, must return the very clip the suite
        // already holds.
        EXPECT_NE(fresh, clips_->at(name));
        EXPECT_EQ(fresh->samples, clips_->at(name)->samples);
        EXPECT_EQ(Sounds::Make(name), clips_->at(name));
    }
}

// No two clips sound alike: their sample shapes do not correlate over the first half second,
// and no two are the same length with the same loudness.
TEST_F(AllSounds, SoundDistinct) {
    std::vector<std::pair<std::string, ClipPtr>> all(clips_->begin(), clips_->end());
    for (size_t a = 0; a < all.size(); ++a)
        for (size_t b = a + 1; b < all.size(); ++b) {
            const auto& x = all[a].second->samples;
            const auto& y = all[b].second->samples;
            // The shorter clip limits the comparison, capped at 11025 samples, half a second at
            // 22050 Hz.
            const size_t n = std::min({x.size(), y.size(), size_t(11025)});
            double xy = 0, xx = 0, yy = 0;
            for (size_t i = 0; i < n; ++i) {
                xy += double(x[i]) * y[i];
                xx += double(x[i]) * x[i];
                yy += double(y[i]) * y[i];
            }
            // Dividing by both energies takes volume out: a copy at half volume still gives 1, an
            // inverted one -1, hence the abs below. The tiny term keeps two silent stretches from
            // dividing 0 by 0.
            const double correlation = xy / std::sqrt(xx * yy + 1e-9);
            EXPECT_LT(std::abs(correlation), 0.8) << all[a].first << " and " << all[b].first;
            const bool sameLength = x.size() == y.size();
            // Equal length alone is allowed. A pair fails when the sample counts match and the
            // loudness differs by less than 0.002, as with 0.100 and 0.101.
            EXPECT_FALSE(sameLength && std::abs(Rms(x) - Rms(y)) < 0.002)
                << all[a].first << " and " << all[b].first;
        }
}

// Crossings of zero per second between two times: a plain measure of how high a sound is.
double Crossings(const eng::AudioClip& c, double from, double to) {
    // Seconds become sample indexes: at 22050 Hz, 0.05 to 0.15 covers 1102 to 3307. The end is
    // clamped to the clip but the division below uses the full window, so a window past the end
    // reads too low.
    const size_t a = size_t(from * c.sampleRate), b = std::min(c.samples.size(), size_t(to * c.sampleRate));
    // Zero counts as positive, so -1, 0, 1 is one crossing. A steady tone crosses twice per cycle:
    // 440 Hz gives about 880.
    int n = 0;
    for (size_t i = a + 1; i < b; ++i)
        if ((c.samples[i - 1] < 0) != (c.samples[i] < 0)) ++n;
    return n / (to - from);
}

// Sounds whose pitch tells the player something go the right way: the siren rises as the
// officer comes closer and falls as he drops back; the swipes follow the finger; the coin
// and the menu tap step up.
TEST_F(AllSounds, RiseAndFallAsTheyMean) {
    // Two windows in seconds, one early and one late, and whether the pitch should be higher in
    // the late one.
    struct Case {
        const char* name;
        double early0, early1, late0, late1;
        bool rises;
    };
    const Case cases[] = {
        {"audioPoNear", 0.05, 0.15, 0.35, 0.45, true},  {"audioPoFar", 0.05, 0.15, 0.35, 0.45, false},
        {"audioSwipeUp", 0.03, 0.08, 0.14, 0.19, true}, {"audioSwipeDown", 0.03, 0.08, 0.14, 0.19, false},
        {"coin", 0.01, 0.05, 0.07, 0.12, true},         {"audioTapPlay", 0.0, 0.05, 0.19, 0.24, true},
        {"audioTrapoline", 0.02, 0.12, 0.3, 0.4, true}, {"audioEffectLose", 0.0, 0.2, 0.8, 1.0, false},
        {"audioPowerEnd", 0.0, 0.05, 0.25, 0.3, false},
    };
    for (const Case& c : cases) {
        const eng::AudioClip& clip = *clips_->at(c.name);
        const double early = Crossings(clip, c.early0, c.early1), late = Crossings(clip, c.late0, c.late1);
        // A steady pitch fails either way: from 1000 crossings early, a rising sound needs more
        // than 1200 late and a falling one fewer than about 833.
        if (c.rises) {
            EXPECT_GT(late, early * 1.2) << c.name;
        } else {
            EXPECT_LT(late, early / 1.2) << c.name;
        }
    }
}

TEST(Sounds, TheSceneGetsEverySoundOfItsList) {
    ListResourcesGame r;
    Sounds::FillResources(r);
    // Each field is paired with the name its clip must carry, so a clip put in the wrong field is
    // caught. A new sound field needs its own row to be checked.
    const std::vector<std::pair<const char*, ClipPtr>> fields = {
        {"audioBackgrond", r.audioBackgrond},
        {"audioRoadBonus", r.audioRoadBonus},
        {"audioButton", r.audioButton},
        {"audioTapPlay", r.audioTapPlay},
        {"audioOpenBox", r.audioOpenBox},
        {"audioSwipeMove", r.audioSwipeMove},
        {"audioSwipeUp", r.audioSwipeUp},
        {"audioSwipeDown", r.audioSwipeDown},
        {"audioUpSkis", r.audioUpSkis},
        {"audioCollider", r.audioCollider},
        {"audioColliderDie", r.audioColliderDie},
        {"audioSurprise", r.audioSurprise},
        {"audioShowMessage", r.audioShowMessage},
        {"audioRocket", r.audioRocket},
        {"audioCable", r.audioCable},
        {"audioTrapoline", r.audioTrapoline},
        {"audioBrokenGlass", r.audioBrokenGlass},
        {"audioParReborn", r.audioParReborn},
        {"audioParColSkis", r.audioParColSkis},
        {"audioBonusText", r.audioBonusText},
        {"audioEatBonusBox", r.audioEatBonusBox},
        {"audioPoStart", r.audioPoStart},
        {"audioPoNear", r.audioPoNear},
        {"audioPoFar", r.audioPoFar},
        {"audioPowerEnd", r.audioPowerEnd},
    };
    for (const auto& [name, clip] : fields) {
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
    }
    // The order matters: index 2 must hold audioHero003.
    const auto voices = Sounds::HeroVoices();
    ASSERT_EQ(voices.size(), 7u);
    for (size_t i = 0; i < voices.size(); ++i) {
        ASSERT_NE(voices[i], nullptr);
        EXPECT_EQ(voices[i]->name, "audioHero00" + std::to_string(i + 1));
    }
}

TEST(Sounds, EveryHornTheTrackNamesExists) {
    std::ifstream in(std::filesystem::path(ZD_SOURCE_DIR) / "content/track/prefabs.json");
    // Stops before the parser throws on a file that could not be opened.
    ASSERT_TRUE(in);
    const nlohmann::json doc = nlohmann::json::parse(in);
    int horns = 0;
    // A std::function, so that the lambda can call itself for children nested to any depth.
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& node) {
        // Presence is tested before indexing, since [] on a const json object must not be given a
        // missing key.
        if (node.contains("barrier") && node["barrier"].contains("horn")) {
            ++horns;
            EXPECT_TRUE(Sounds::Has(node["barrier"]["horn"].get<std::string>())) << node["barrier"]["horn"];
        }
        if (node.contains("children"))
            for (const auto& c : node["children"])
                visit(c);
    };
    for (const auto& p : doc["prefabs"])
        visit(p);
    // Without this the test would pass unnoticed if the data no longer had horns under these keys.
    EXPECT_GT(horns, 0);
}

TEST(Sounds, UnknownNamesGiveNothingAndSaySo) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it is removed before the first ASSERT, which could
    // leave the test early and destroy the vector.
    eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const ClipPtr none = Sounds::Make("audioCoin");
    const bool has = Sounds::Has("");
    eng::Log::SetSink(nullptr);
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(has);
    // Has ran under the sink too, so one line means that Make reports the unknown name once and
    // Has stays silent.
    ASSERT_EQ(lines.size(), 1u);
    // rfind from position 0 can match only at the very start, so this is a prefix check.
    EXPECT_EQ(lines[0].rfind("SOUNDS: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("audioCoin"), std::string::npos);
}

}  // namespace
}  // namespace zd
