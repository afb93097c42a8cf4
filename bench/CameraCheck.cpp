// The runner stays in view: for each normal scene, the autopilot plays one run per seed from
// the scene's first piece, and every frame of play the main camera must show the runner's box
// on screen and not hidden behind scenery (app/sim/CameraView). Prints each frame that fails
// (the first few of a run) and, per scene, the frames checked and failed. Exit status 1 when
// any frame failed.
//
//   cmake --build build/release --target bench_CameraCheck
//   build/release/bench/bench_CameraCheck [SEEDS [SECONDS [SCENE]]]   (10 seeds, 300 s, all)

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/sim/CameraView.h"
#include "app/sim/SceneRun.h"
#include "app/sim/SimSession.h"
#include "content/MainScene.h"
#include "content/track/TrackLibrary.h"
#include "engine/core/SceneObject.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"

namespace {

using app::sim::SimSession;

class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandeck-camera-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~DataFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

struct Tally {
    long long frames = 0, failed = 0;
};

void CheckRun(int scene, const std::string& name, uint64_t seed, double seconds, Tally& tally) {
    DataFolder folder;
    app::sim::SimSetup setup;
    setup.seed = seed;
    setup.dataDir = folder.path;
    SimSession session(setup);
    if (!app::sim::StartRunInScene(session, scene)) {
        std::printf("%s seed %llu: no run started\n", name.c_str(), static_cast<unsigned long long>(seed));
        ++tally.failed;
        return;
    }
    const float aspect = static_cast<float>(setup.screenWidth) / static_cast<float>(setup.screenHeight);
    app::sim::CameraView view;
    int reported = 0;
    double played = 0;
    while (played < seconds && app::sim::RunGoesOn()) {
        session.Step();
        if (zd::Modules::statusGame != zd::StatusGame::play) continue;
        played += SimSession::kFrameSeconds;
        ++tally.frames;
        const app::sim::CameraView::Verdict v = view.Check(session.World(), aspect);
        if (v.seen) continue;
        ++tally.failed;
        if (reported++ < 5) {
            const zd::TerrainController* track = app::sim::RunTrack();
            const eng::SceneObject* runner = zd::Modules::mainCharacter.Get();
            std::printf("%s seed %llu at %.2f s: %s (piece %s, runner %.1f %.1f, seen at %.2f %.2f)\n",
                        name.c_str(), static_cast<unsigned long long>(seed), played, v.why.c_str(),
                        track ? app::sim::PieceAtRunner(*track).c_str() : "?",
                        runner ? runner->Position().x : 0.0f, runner ? runner->Position().y : 0.0f,
                        v.centre.x, v.centre.y);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const double seconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 300;
    const int only = argc > 3 ? std::atoi(argv[3]) : -1;
    const zd::TrackLibrary lib = zd::TrackLibrary::Load(zd::DefaultContentDir());
    bool allSeen = true;
    for (size_t s = 0; s < lib.scenes.size(); ++s) {
        if (lib.scenes[s].bonus || (only >= 0 && only != static_cast<int>(s))) continue;
        Tally tally;
        for (int seed = 1; seed <= seeds; ++seed)
            CheckRun(static_cast<int>(s), lib.scenes[s].name, static_cast<uint64_t>(seed), seconds, tally);
        std::printf("%-10s frames %lld, runner not in view in %lld\n", lib.scenes[s].name.c_str(),
                    tally.frames, tally.failed);
        std::fflush(stdout);
        allSeen = allSeen && tally.failed == 0;
    }
    return allSeen ? 0 : 1;
}
