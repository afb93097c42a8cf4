#pragma once
// The main scene run headless with a fixed frame of 1/60 s, as `zandeck sim` drives it: a
// seeded random source, the saved progress in a data folder, a device clock that starts at a
// fixed moment and advances with the frames (so new-day logic replays), one finger for
// gestures, and the autopilot, which decides before each frame when it is switched on.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/sim/Autopilot.h"
#include "app/sim/Finger.h"
#include "app/sim/RunRecord.h"
#include "game/tools/ReplayRecorder.h"

namespace eng {
class World;
}

namespace app::sim {

struct SimSetup {
    uint64_t seed = 1;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;  // empty: the build's content folder
    int screenWidth = 480, screenHeight = 800;
    // Talk to the server of GameSettings::ServerBase() over the network instead of failing
    // every request at once.
    bool online = false;
    // The scene texts' language ("language_selected") for a new start; -1 keeps the saved one.
    int language = -1;
    // Open on the start-up scene (consent, loading bar) instead of the main scene.
    bool startup = false;
};

class SimSession {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit SimSession(SimSetup setup);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    // Ends the scene and starts the program's scene again with the same data folder: what was
    // saved survives, the registry and everything in memory start afresh. The new scene has
    // run its first frame when this returns, as it has after construction.
    void Restart();
    // One frame: the finger's events, the autopilot's choice, the world's frame.
    void Step();
    void Steps(uint64_t frames);

    eng::World& World() { return *world_; }
    Finger& GetFinger() { return finger_; }
    Autopilot& GetAutopilot() { return autopilot_; }
    const RunRecord& Record() const { return record_; }
    // The game so far as a replay (from the scene's start; a restart begins a new one).
    const zd::Replay& Replay() const { return recorder_.Current(); }
    void SetAutopilot(bool on) { autopilotOn_ = on; }
    bool AutopilotOn() const { return autopilotOn_; }
    // Frames run since the program began (restarts included), and the same in seconds.
    uint64_t Frames() const { return frames_; }
    double Seconds() const { return static_cast<double>(frames_) * kFrameSeconds; }

private:
    void Build();
    void AdvanceClock();
    // The game so far joins the data folder's last replays (at each run's end, and when the
    // scene goes away with frames not yet kept).
    void KeepReplay();

    SimSetup setup_;
    std::unique_ptr<eng::World> world_;
    Finger finger_;
    Autopilot autopilot_;
    RunRecord record_;
    zd::ReplayRecorder recorder_;
    size_t keptFrames_ = 0;
    bool autopilotOn_ = false;
    uint64_t frames_ = 0;
    int64_t clockMillis_ = 0;
};

}  // namespace app::sim
