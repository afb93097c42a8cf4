#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/Commands.h"
#include "app/HeadlessSetup.h"
#include "app/Options.h"
#include "content/MainScene.h"
#include "engine/core/StateHash.h"
#include "engine/core/World.h"

namespace app {

namespace {
class TempDir {
public:
    std::filesystem::path Make() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandeck-XXXXXX").string();
        // mkdtemp writes the final name over the X's in pattern, so pattern is the real path
        // afterwards. On failure path_ stays empty.
        if (mkdtemp(pattern.data())) path_ = pattern;
        return path_;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path path_;
};

constexpr Flag kFlags[] = {
    {"--headless"},
    {"--frames", Flag::whole, 0, 100'000'000},
    {"--seed", Flag::whole, 0, 9'007'199'254'740'992.0},
    {"--data-dir", Flag::text},
    {"--content-dir", Flag::folder},
};

}  // namespace

int RunHeadless(Args args) {
    Options opts("zandeck", kFlags);
    if (!opts.Parse(args)) return 2;
    const int64_t frames = opts.Int("--frames", 600), seed = opts.Int("--seed", 1);
    zd::SceneOptions scene;
    scene.contentDir = opts.Value("--content-dir").value_or(zd::DefaultContentDir().string());
    // Without --data-dir every run starts as a new player in a fresh folder, removed afterwards,
    // so the same seed always replays the same run.
    TempDir temp;
    scene.dataDir = opts.Value("--data-dir").value_or(temp.Make().string());
    scene.headless = true;

    HeadlessConfig config{static_cast<uint64_t>(seed), scene.dataDir, scene.contentDir};
    if (!PrepareHeadlessRun(config)) return 2;
    HeadlessClock clock;
    eng::World world;
    world.LoadScene([&](eng::World& w) { zd::BuildMainScene(w, scene); });
    uint64_t hash = eng::StateHash::kSeed;
    for (int64_t i = 0; i < frames; ++i) {
        world.RunFrame(1.0f / 60.0f);
        clock.Advance(1.0 / 60.0);
        uint64_t frameHash = eng::StateHash::Of(world);
        hash = eng::StateHash::Mix(hash, &frameHash, sizeof frameHash);
    }
    std::printf("frames=%" PRId64 " seed=%" PRId64 " hash=%016" PRIx64 "\n", frames, seed, hash);
    return 0;
}

}  // namespace app
