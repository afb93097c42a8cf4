#include "app/sim/SimSession.h"

#include <chrono>
#include <thread>

#include <chrono>

#include "content/MainScene.h"
#include "content/StartupScene.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/FetchHttp.h"
#else
#include "engine/net/CurlHttp.h"
#endif
#include "engine/net/FakeHttp.h"
#include "engine/net/Http.h"
#include "engine/net/RecordingHttp.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Input.h"
#include "game/state/Modules.h"
#include "game/state/SaveStore.h"
#include "game/tools/ReplayFolder.h"

namespace app::sim {

namespace {

// Every simulated run starts its device clock here (a Monday noon, UTC), whatever the real
// date: timed rewards and new-day logic then replay exactly.
constexpr std::chrono::sys_seconds kClockStart{std::chrono::seconds(1767614400)};  // 2026-01-05 12:00

// Online runs wait for the server a bounded time: a test's script must not hang on it.
#ifdef __EMSCRIPTEN__
using OnlineHttp = eng::FetchHttp;
const eng::FetchHttp::Options kOnlineHttp{10000, 1u << 20};
#else
using OnlineHttp = eng::CurlHttp;
const eng::CurlHttp::Options kOnlineHttp{2000, 10000, 1u << 20, 0, "Zandeck-sim/1.0"};
#endif

}  // namespace

SimSession::SimSession(SimSetup setup) : setup_(std::move(setup)) {
    eng::Device::OverrideClock(kClockStart);
    // The machine's locale would choose the language and the country: a run plays the same
    // everywhere as an English-speaking player in the United States.
    eng::Device::OverrideLanguage("English");
    eng::Device::OverrideTerritory("");
    eng::Device::OverrideLocationEnabled(false);
    if (setup_.online) {
        eng::Device::OverrideInternetReachable(true);
        // Its answers go into the replay, which then plays without the server.
        eng::Http::Use(std::make_unique<eng::RecordingHttp>(std::make_unique<OnlineHttp>(kOnlineHttp)));
    } else {
        // Offline: every request fails at once, the same way in every run.
        eng::Device::OverrideInternetReachable(false);
        eng::FakeHttp::Install();
    }
    // The links take the server address in use.
    zd::Modules::ResetToInitialValues();
    Build();
}

SimSession::~SimSession() {
    KeepReplay();
    finger_.Cancel();
    autopilot_.Forget();
    world_.reset();
    zd::Modules::ResetToInitialValues();
    eng::Input::Reset();
    eng::Preferences::Use(nullptr);
    eng::Http::Use(nullptr);
    eng::Device::ResetOverrides();
}

void SimSession::Build() {
    eng::Input::Reset();
    eng::Input::SetScreenSize(setup_.screenWidth, setup_.screenHeight);
    eng::Random::Seed(setup_.seed);
    world_ = std::make_unique<eng::World>();
    zd::SceneOptions scene;
    scene.contentDir = setup_.contentDir.empty() ? zd::DefaultContentDir() : setup_.contentDir;
    // The store is installed before the scene is made, so the replay starts from what it holds.
    zd::SaveStore::Open(setup_.dataDir);
    scene.dataDir = setup_.dataDir;
    scene.headless = true;
    if (setup_.language >= 0) {
        // Into the data folder's store, which the scene then keeps.
        if (!setup_.dataDir.empty()) zd::SaveStore::Open(setup_.dataDir);
        eng::Preferences::SetInt("language_selected", setup_.language);
    }
    // After the language is in the store: the replay starts from what it holds.
    recorder_.Start(setup_.seed, scene.contentDir, setup_.startup);
    if (setup_.startup)
        world_->LoadScene([scene](eng::World& w) { zd::BuildStartupScene(w, scene); });
    else
        world_->LoadScene([scene](eng::World& w) { zd::BuildMainScene(w, scene); });
    // The scene is made at the end of the first frame.
    Step();
}

void SimSession::KeepReplay() {
    if (recorder_.Current().frames.size() <= keptFrames_) return;
    keptFrames_ = recorder_.Current().frames.size();
    zd::ReplayFolder::Keep(setup_.dataDir, recorder_.Current().Encode());
}

void SimSession::Restart() {
    record_.Interrupt("restart");
    KeepReplay();
    keptFrames_ = 0;
    finger_.Cancel();
    autopilot_.Forget();
    world_.reset();
    zd::Modules::ResetToInitialValues();
    // The store is read again from its file, as a new start of the program would.
    eng::Preferences::Use(nullptr);
    Build();
}

void SimSession::AdvanceClock() {
    const int64_t now = static_cast<int64_t>(frames_ * 1000 / 60);
    eng::Device::AdvanceClock(std::chrono::milliseconds(now - clockMillis_));
    clockMillis_ = now;
}

void SimSession::Step() {
    // Frames run far faster than real time; while a request waits for the server they slow to
    // real time, so that a script's waits give the server (which may be replaying the run just
    // posted) the seconds they say.
    if (auto* http = dynamic_cast<eng::RecordingHttp*>(&eng::Http::Backend()); http && http->Waiting() > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    if (autopilotOn_) autopilot_.BeforeFrame(finger_);
    finger_.Feed();
    recorder_.BeforeFrame(kFrameSeconds);
    world_->RunFrame(kFrameSeconds);
    ++frames_;
    AdvanceClock();
    record_.AfterFrame(*world_);
    if (recorder_.AfterFrame()) KeepReplay();
}

void SimSession::Steps(uint64_t frames) {
    for (uint64_t i = 0; i < frames; ++i)
        Step();
}

}  // namespace app::sim
