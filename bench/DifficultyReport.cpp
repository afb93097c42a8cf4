// How hard the track is as a run goes on: for each normal scene, the autopilot plays runs that
// start at the scene's first piece (one run per seed), and around 1, 3 and 6 minutes of play
// (a minute centred on each) the report counts
//   obstacles   obstacles that reach the runner, per 100 units of track and per minute
//   near misses obstacles passed with less than 1 unit between their box and the runner's
//               (a tight roll or jump, a lane change just in time), per minute
//   runs        runs still going in that minute (a run the autopilot lost stops counting)
// Both per-minute figures should rise with time: the speed ramp brings more of everything per
// minute, and each scene lays its hardest pieces last.
//
//   cmake --build build/release --target bench_DifficultyReport
//   build/release/bench/bench_DifficultyReport [SEEDS [SCENE]]   (20 seeds, every scene)

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/sim/SceneRun.h"
#include "app/sim/SimSession.h"
#include "content/MainScene.h"
#include "content/track/TrackLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "game/state/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"

namespace {

using app::sim::SimSession;

constexpr std::array<double, 3> kMinutes = {1, 3, 6};
constexpr double kHalfWindow = 30;  // seconds on each side of the mark
constexpr float kNearGap = 1.0f;
// The runner's box around its feet at (x, y, 0).
constexpr float kRunnerHalfWidth = 0.5f, kRunnerHalfDepth = 0.5f;

class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandeck-difficulty-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~DataFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

struct Window {
    double seconds = 0, units = 0;
    int64_t obstacles = 0, nearMisses = 0, runs = 0;
};

// One obstacle while it passes the runner: the smallest gap between the two boxes.
struct Passing {
    float gap = 1e9f;
    bool reached = false;
};

// Gap between the runner's box and a collider's box, in the plane across the track, while
// they overlap along z; negative when they touch.
float Gap(const eng::Bounds& b, const eng::Vec3& feet, float height) {
    const float dx = std::max(b.min.x - (feet.x + kRunnerHalfWidth), (feet.x - kRunnerHalfWidth) - b.max.x);
    const float dy = std::max(b.min.y - (feet.y + height), feet.y - b.max.y);
    return std::max(dx, dy);
}

class Observer {
public:
    // One frame of play at playSeconds into the run.
    void Frame(zd::TerrainController& track, double playSeconds, float stepUnits) {
        const eng::SceneObject* runner = zd::Modules::mainCharacter.Get();
        if (!runner) return;
        const eng::Vec3 feet = runner->Position();
        const float height = 2.0f;  // a roll lowers the box; the gap then shows how tight it was
        Window* w = WindowAt(playSeconds);
        if (w) {
            w->seconds += SimSession::kFrameSeconds;
            w->units += stepUnits;
        }
        for (const auto& pieceRef : track.listShowTerrain) {
            eng::SceneObject* piece = pieceRef.Get();
            if (!piece) continue;
            barriers_.clear();
            piece->GetComponentsInChildren(barriers_);
            for (zd::BarrierController* barrier : barriers_) {
                colliders_.clear();
                barrier->Object().GetComponentsInChildren(colliders_);
                bool any = false;
                eng::Bounds all{};
                for (const eng::Collider* c : colliders_) {
                    if (c->isTrigger || !c->IsEnabled()) continue;
                    const eng::Bounds b = c->WorldBounds();
                    if (!any) all = b;
                    all.Encapsulate(b.min);
                    all.Encapsulate(b.max);
                    any = true;
                }
                if (!any) continue;
                Passing& p = passing_[barrier];
                const bool alongside = all.min.z <= kRunnerHalfDepth && all.max.z >= -kRunnerHalfDepth;
                if (alongside) {
                    p.reached = true;
                    for (const eng::Collider* c : colliders_)
                        if (!c->isTrigger && c->IsEnabled())
                            p.gap = std::min(p.gap, Gap(c->WorldBounds(), feet, height));
                } else if (p.reached && all.max.z < -kRunnerHalfDepth) {
                    if (w) {
                        ++w->obstacles;
                        w->nearMisses += p.gap >= 0 && p.gap < kNearGap;
                    }
                    p = Passing{};
                } else if (all.min.z > kRunnerHalfDepth) {
                    p = Passing{};  // laid again further on
                }
            }
        }
    }
    Window* WindowAt(double t) {
        for (size_t i = 0; i < kMinutes.size(); ++i)
            if (std::abs(t - kMinutes[i] * 60) < kHalfWindow) return &windows[i];
        return nullptr;
    }
    void Forget() { passing_.clear(); }

    std::array<Window, kMinutes.size()> windows{};

private:
    std::unordered_map<const zd::BarrierController*, Passing> passing_;
    std::vector<zd::BarrierController*> barriers_;
    std::vector<eng::Collider*> colliders_;
};

// The piece under the runner, how far into it the runner is, and the piece laid before it:
// where a lost run ended ("A22 (12 in, after A17)").
std::string WhereOnTrack(const zd::TerrainController& track) {
    std::string before = "none";
    for (const auto& ref : track.listShowTerrain) {
        const eng::SceneObject* p = ref.Get();
        const auto* info = p ? p->GetComponent<zd::TerrainInformation>() : nullptr;
        if (!info) continue;
        const float half = 0.5f * info->lengthTerrain, z = p->Position().z;
        if (std::abs(z) <= half)
            return info->codeTerrain + " (" + std::to_string(static_cast<int>(half - z)) + " in, after " +
                   before + ")";
        before = info->codeTerrain;
    }
    return "?";
}

// One run from the first piece of scene `scene` until 6.5 minutes of play or its end.
void PlayRun(int scene, const std::string& name, uint64_t seed, Observer& observer) {
    DataFolder folder;
    app::sim::SimSetup setup;
    setup.seed = seed;
    setup.dataDir = folder.path;
    SimSession session(setup);
    if (!app::sim::StartRunInScene(session, scene)) return;
    observer.Forget();
    std::array<bool, kMinutes.size()> counted{};
    const double end = kMinutes.back() * 60 + kHalfWindow;
    double played = 0;
    std::string piece = "?";
    while (played < end && app::sim::RunGoesOn()) {
        session.Step();
        zd::TerrainController* track = app::sim::RunTrack();
        if (!track) break;
        piece = WhereOnTrack(*track);
        const float step = track->numEditSpeed * zd::Modules::speedGame * zd::Modules::speedAddMoreUse *
                           SimSession::kFrameSeconds;
        if (zd::Modules::statusGame == zd::StatusGame::play) {
            played += SimSession::kFrameSeconds;
            observer.Frame(*track, played, step);
            for (size_t i = 0; i < kMinutes.size(); ++i)
                if (!counted[i] && std::abs(played - kMinutes[i] * 60) < kHalfWindow) {
                    counted[i] = true;
                    ++observer.windows[i].runs;
                }
        }
    }
    if (played < end)
        std::printf("%-10s seed %llu: run lost after %.0f s of play, on piece %s\n", name.c_str(),
                    static_cast<unsigned long long>(seed), played, piece.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int only = argc > 2 ? std::atoi(argv[2]) : -1;
    // The pool's scenes are the library's, in its order.
    const zd::TrackLibrary lib = zd::TrackLibrary::Load(zd::DefaultContentDir());
    std::vector<std::pair<int, std::string>> scenes;
    for (size_t s = 0; s < lib.scenes.size(); ++s)
        if (!lib.scenes[s].bonus && (only < 0 || only == static_cast<int>(s)))
            scenes.emplace_back(static_cast<int>(s), lib.scenes[s].name);
    std::printf("%-10s %6s %5s %14s %12s %14s\n", "scene", "minute", "runs", "obstacles/100u",
                "obstacles/min", "near misses/min");
    for (const auto& [scene, name] : scenes) {
        Observer observer;
        for (int seed = 1; seed <= seeds; ++seed)
            PlayRun(scene, name, static_cast<uint64_t>(seed), observer);
        for (size_t i = 0; i < kMinutes.size(); ++i) {
            const Window& w = observer.windows[i];
            const double minutes = w.seconds / 60;
            std::printf("%-10s %6.0f %5lld %14.2f %12.1f %14.1f\n", name.c_str(), kMinutes[i],
                        static_cast<long long>(w.runs), w.units > 0 ? 100.0 * w.obstacles / w.units : 0.0,
                        minutes > 0 ? w.obstacles / minutes : 0.0,
                        minutes > 0 ? w.nearMisses / minutes : 0.0);
        }
        std::fflush(stdout);
    }
    return 0;
}
