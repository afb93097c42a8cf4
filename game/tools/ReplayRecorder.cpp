/*
 * Builds up a Replay while the game runs. Start captures the build, settings and saved state and
 * makes this recorder the active one. Around each frame, BeforeFrame appends its time, pointer
 * events and button presses, then AfterFrame adds network answers to that same entry and encodes
 * the replay when a run ends. The static methods reach the recorder through gActive: Press queues
 * a button for the next frame, and the watch and text methods work from the last finished run.
 */
#include "game/tools/ReplayRecorder.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/device/BuildInfo.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/prefs/CachedPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/monetisation/AdSettings.h"
#include "game/state/Modules.h"
#include "game/tools/ReplayContent.h"

namespace zd {

namespace {

// Not owned. Stop clears it only when it still points at the recorder being stopped, so stopping
// an earlier one leaves a later one active.
ReplayRecorder* gActive = nullptr;
bool gWatchRequested = false;

// Empty when the store in use is not a CachedPreferenceStore.
std::vector<ReplayPreference> SavedState() {
    std::vector<ReplayPreference> out;
    auto* store = dynamic_cast<eng::CachedPreferenceStore*>(&eng::Preferences::Store());
    if (!store) return out;
    for (const auto& [key, value] : store->AllValues()) {
        ReplayPreference p;
        p.key = key;
        std::visit([&](const auto& v) { p.value = v; }, value);
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace

ReplayRecorder::~ReplayRecorder() {
    Stop();
}

void ReplayRecorder::Start(uint64_t seed, const std::filesystem::path& contentDir, bool startupScene) {
    replay_ = Replay{};
    replay_.version = eng::BuildInfo::Version();
    replay_.commit = eng::BuildInfo::Commit();
    replay_.contentHash = ReplayContent::Hash(contentDir);
    replay_.seed = seed;
    replay_.clockStartMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(eng::Device::UtcNow().time_since_epoch())
            .count();
    replay_.device = eng::Device::UniqueIdentifier();
    replay_.language = eng::Device::Language();
    replay_.territory = eng::Device::Territory();
    // The members remember the size last recorded; BeforeFrame compares against them to note only
    // changes.
    replay_.screenWidth = screenWidth_ = eng::Input::ScreenWidth();
    replay_.screenHeight = screenHeight_ = eng::Input::ScreenHeight();
    replay_.preferences = SavedState();
    replay_.removeAds = AdSettings::removeAds;
    replay_.rewardedOffers = AdSettings::rewardedOffers;
    replay_.sponsorCardSeconds = AdSettings::sponsorCardSeconds;
    replay_.networkRecorded = dynamic_cast<eng::RecordingHttp*>(&eng::Http::Backend()) != nullptr;
    replay_.startupScene = startupScene;
    pendingPresses_.clear();
    lastRunFile_.clear();
    played_ = 0;
    recording_ = true;
    ended_ = false;
    gActive = this;
}

void ReplayRecorder::Stop() {
    recording_ = false;
    if (gActive == this) gActive = nullptr;
}

// Copies the pointer events still waiting in the queue, so it has to run before the frame consumes
// them.
void ReplayRecorder::BeforeFrame(float seconds) {
    if (!recording_) return;
    ReplayFrame& f = replay_.frames.emplace_back();
    f.seconds = seconds;
    played_ += seconds;
    for (const eng::Input::PointerEvent& e : eng::Input::Queued()) {
        if (f.pointers.size() == Replay::kMaxEventsPerFrame) break;
        f.pointers.push_back({static_cast<ReplayPointer::Kind>(e.kind), e.position.x, e.position.y});
    }
    // Presses beyond the limit are dropped, not carried to the next frame, because Decode refuses
    // a frame with more.
    if (pendingPresses_.size() > Replay::kMaxPressesPerFrame)
        pendingPresses_.resize(Replay::kMaxPressesPerFrame);
    f.presses.swap(pendingPresses_);
    pendingPresses_.clear();
    if (eng::Input::ScreenWidth() != screenWidth_ || eng::Input::ScreenHeight() != screenHeight_) {
        f.screenWidth = screenWidth_ = eng::Input::ScreenWidth();
        f.screenHeight = screenHeight_ = eng::Input::ScreenHeight();
    }
}

// True only in the frame where a run ends: if the score display reads off, on, on, off, on, the
// second and fifth calls report an end.
bool ReplayRecorder::AfterFrame() {
    if (!recording_) return false;
    if (auto* http = dynamic_cast<eng::RecordingHttp*>(&eng::Http::Backend());
        http && !replay_.frames.empty()) {
        std::vector<eng::RecordedAnswer> answers = http->TakeAnswers();
        if (answers.size() > Replay::kMaxAnswersPerFrame) answers.resize(Replay::kMaxAnswersPerFrame);
        replay_.frames.back().answers = std::move(answers);
    }
    // The end of a run shows its score; a new run hides it again.
    const bool ended = Modules::showScorePlay;
    const bool justEnded = ended && !ended_;
    ended_ = ended;
    if (justEnded) {
        replay_.score = Modules::scorePlayer;
        replay_.coins = Modules::coinPlayer;
        // Holds everything since Start, not just the latest run, because the frames are not
        // cleared between runs.
        lastRunFile_ = replay_.Encode();
    }
    // Stops one longest frame early, at 1799.75 s of 1800, so the next frame cannot push the total
    // past what Decode accepts.
    if (played_ <= Replay::kMaxPlaySeconds - Replay::kMaxFrameSeconds) return justEnded;
    // Beyond what a replay may hold: the rest of this game goes unrecorded.
    eng::Log::Info("REPLAY: the game is longer than a replay holds; recording stops");
    Stop();
    return justEnded;
}

bool ReplayRecorder::CanWatch() {
    return gActive && !gActive->lastRunFile_.empty();
}

void ReplayRecorder::RequestWatch() {
    gWatchRequested = CanWatch();
}

bool ReplayRecorder::TakeWatchRequest() {
    // Reads and clears in one step, so one request is served once.
    return std::exchange(gWatchRequested, false);
}

std::string ReplayRecorder::LastRunText(float score) {
    if (!gActive || gActive->lastRunFile_.empty()) return "";
    // Compared as whole numbers: a recorded 1200.4 matches 1200, while 1200.6 rounds to 1201 and
    // gives no text.
    if (std::nearbyint(gActive->replay_.score) != std::nearbyint(score)) return "";
    return Replay::ToText(gActive->lastRunFile_);
}

bool ReplayRecorder::Press(eng::Button& button) {
    eng::UiSystem* ui = eng::UiSystem::Current();
    // The place in the list is taken before the press, which may itself change which buttons are
    // pressable. A button not in the list is still pressed but goes unrecorded.
    if (gActive && ui) {
        const std::vector<eng::Button*> buttons = ui->PressableButtons();
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == &button) {
                gActive->pendingPresses_.push_back(static_cast<uint16_t>(i));
                break;
            }
    }
    return button.Press();
}

bool ReplayRecorder::PressNamed(std::string_view objectName) {
    eng::UiSystem* ui = eng::UiSystem::Current();
    if (!ui) return false;
    const std::vector<eng::Button*> buttons = ui->PressableButtons();
    // Searched from the end, so of several buttons with this name the last in the list is pressed.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        if ((*it)->Object().name == objectName) return Press(**it);
    return false;
}

}  // namespace zd
