/*
 * Replays a recorded session by loading the process-wide services (device, preferences, input,
 * random numbers, HTTP) with the recorded values and then running a fresh world on them. The
 * constructor prepares those services before it makes the world, and Step() feeds in one frame's
 * input and network answers, runs it and moves the device clock. Outcome() reads the result from
 * the game's global module state and hashes the world. As all this state is shared, a second
 * player alive at the same time would overwrite the first one's.
 */
#include "content/replay/ReplayPlayer.h"

#include <cmath>

#include "content/MainScene.h"
#include "content/StartupScene.h"
#include "engine/core/Random.h"
#include "engine/core/StateHash.h"
#include "engine/core/World.h"
#include "engine/device/BuildInfo.h"
#include "engine/device/Device.h"
#include "engine/net/FakeHttp.h"
#include "engine/net/Http.h"
#include "engine/net/RecordingHttp.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/monetisation/AdSettings.h"
#include "game/state/Modules.h"
#include "game/tools/ReplayContent.h"
#include "game/track/TerrainController.h"

namespace zd {

namespace {

std::unique_ptr<eng::PreferenceStore> StartingStore(const Replay& replay) {
    auto store = std::make_unique<eng::MemoryPreferenceStore>();
    for (const ReplayPreference& p : replay.preferences) {
        // The value holds one type at a time, so only one of these three tests stores anything.
        if (auto* i = std::get_if<int>(&p.value)) store->SetInt(p.key, *i);
        if (auto* f = std::get_if<float>(&p.value)) store->SetFloat(p.key, *f);
        if (auto* s = std::get_if<std::string>(&p.value)) store->SetString(p.key, *s);
    }
    store->Save();
    return store;
}

void Queue(const ReplayPointer& p) {
    const eng::Vec2 at{p.x, p.y};
    switch (p.kind) {
        case ReplayPointer::Kind::down:
            return eng::Input::PointerDown(at);
        case ReplayPointer::Kind::move:
            return eng::Input::PointerMove(at);
        case ReplayPointer::Kind::up:
            return eng::Input::PointerUp(at);
    }
}

}  // namespace

// The replay is kept by reference, so the caller must keep it alive as long as the player.
ReplayPlayer::ReplayPlayer(const Replay& replay, const std::filesystem::path& contentDir) : replay_(replay) {
    eng::Device::ResetOverrides();
    eng::Device::OverrideClock(
        std::chrono::system_clock::time_point(std::chrono::milliseconds(replay.clockStartMs)));
    eng::Device::OverrideUniqueIdentifier(replay.device);
    eng::Device::OverrideLanguage(replay.language);
    eng::Device::OverrideTerritory(replay.territory);
    eng::Device::OverrideLocationEnabled(false);
    eng::Device::OverrideInternetReachable(false);
    if (replay.networkRecorded) {
        auto http = std::make_unique<eng::ReplayedHttp>();
        // The pointer is taken before ownership moves to Http. It stays null for a replay without
        // recorded traffic, and Step() then delivers nothing.
        network_ = http.get();
        eng::Http::Use(std::move(http));
    } else {
        eng::FakeHttp::Install();
    }
    eng::Preferences::Use(StartingStore(replay));
    Modules::ResetToInitialValues();
    // Reset comes first, as it would otherwise wipe the recorded settings set below.
    AdSettings::Reset();
    AdSettings::removeAds = replay.removeAds;
    AdSettings::rewardedOffers = replay.rewardedOffers;
    AdSettings::sponsorCardSeconds = replay.sponsorCardSeconds;
    eng::Input::Reset();
    eng::Input::SetScreenSize(replay.screenWidth, replay.screenHeight);
    // Seeded before the scenes are built, so that random draws made while building repeat too.
    eng::Random::Seed(replay.seed);
    world_ = std::make_unique<eng::World>();
    SceneOptions scene;
    scene.contentDir = contentDir;
    scene.headless = true;
    if (replay.startupScene)
        world_->LoadScene([scene](eng::World& w) { BuildStartupScene(w, scene); });
    else
        world_->LoadScene([scene](eng::World& w) { BuildMainScene(w, scene); });
}

ReplayPlayer::~ReplayPlayer() {
    // The world goes first, while the services its objects were built on are still in place.
    world_.reset();
    Modules::ResetToInitialValues();
    eng::Input::Reset();
    eng::Preferences::Use(nullptr);
    eng::Http::Use(nullptr);
    eng::Device::ResetOverrides();
}

bool ReplayPlayer::Step() {
    if (Done()) return false;
    // The index moves on before the frame runs, hence the next_ - 1 in the message below.
    const ReplayFrame& f = replay_.frames[next_++];
    // A width of 0 keeps the current screen size.
    if (f.screenWidth > 0) eng::Input::SetScreenSize(f.screenWidth, f.screenHeight);
    for (const ReplayPointer& p : f.pointers)
        Queue(p);
    for (uint16_t index : f.presses) {
        eng::UiSystem* ui = eng::UiSystem::Current();
        // Listed again for each press, as an earlier press in the same frame can change which
        // buttons are there.
        std::vector<eng::Button*> buttons = ui ? ui->PressableButtons() : std::vector<eng::Button*>{};
        if (index >= buttons.size()) {
            // Setting failed_ makes Done() true, so the replay stays stopped.
            failed_ = diverged_ = true;
            why_ = "frame " + std::to_string(next_ - 1) + " presses a button that is not there";
            return false;
        }
        buttons[index]->Press();
    }
    const StatusGame before = Modules::statusGame;
    if (network_) network_->Deliver(f.answers);
    world_->RunFrame(f.seconds);
    // A run's distance counts from its start.
    if (before == StatusGame::menu && Modules::statusGame != StatusGame::menu) runStart_ = Travelled();
    // The device clock follows the frames, as the recording game's clock followed real time.
    clockSeconds_ += f.seconds;
    // Rounding the running total keeps fractions from being lost: three frames of 16.6 ms advance
    // the clock by 16, 17 and 16 ms, 49 in all, where rounding each frame down would give 48.
    const auto millis = static_cast<int64_t>(std::floor(clockSeconds_ * 1000.0));
    eng::Device::AdvanceClock(std::chrono::milliseconds(millis - clockMillis_));
    clockMillis_ = millis;
    return true;
}

ReplayOutcome ReplayPlayer::Outcome() const {
    ReplayOutcome o;
    // A bad press in the last frame also leaves next_ at the end, so failed_ must be checked too.
    o.complete = next_ >= replay_.frames.size() && !failed_;
    o.why = why_;
    o.diverged = diverged_;
    o.frames = next_;
    o.score = Modules::scorePlayer;
    o.coins = Modules::coinPlayer;
    o.runEnded = Modules::showScorePlay;
    o.distance = static_cast<float>(Travelled() - runStart_);
    o.hash = Hash(*world_);
    return o;
}

bool ReplayPlayer::SameBuild(const Replay& replay, const std::filesystem::path& contentDir,
                             std::string& why) {
    // Build identity is compared first; the content is hashed only when it matches.
    if (replay.version != eng::BuildInfo::Version() || replay.commit != eng::BuildInfo::Commit()) {
        why = "recorded by build " + replay.version + " (" + replay.commit + "), not this one";
        return false;
    }
    if (replay.contentHash != ReplayContent::Hash(contentDir)) {
        why = "recorded with other track content";
        return false;
    }
    return true;
}

ReplayOutcome ReplayPlayer::PlayHeadless(const Replay& replay, const std::filesystem::path& contentDir,
                                         std::chrono::duration<double> budget) {
    const auto start = std::chrono::steady_clock::now();
    ReplayPlayer player(replay, contentDir);
    uint64_t frames = 0;
    while (player.Step()) {
        // The time is checked once per 256 frames, so a run can overshoot the budget by up to that
        // many, and a shorter replay is never cut off.
        if (++frames % 256 == 0 && std::chrono::steady_clock::now() - start > budget) {
            ReplayOutcome o = player.Outcome();
            // Forced, because the budget can run out right after the last frame, when Outcome()
            // would report completion.
            o.complete = false;
            o.why = "took longer than allowed";
            return o;
        }
    }
    return player.Outcome();
}

double ReplayPlayer::Travelled() const {
    const auto* track = world_->FindComponent<TerrainController>(true);
    // Without a track in the world the distance counts as 0.
    return track ? track->distanceRun : 0;
}

uint64_t ReplayPlayer::Hash(const eng::World& world) {
    return eng::StateHash::Of(world);
}

}  // namespace zd
