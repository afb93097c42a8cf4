#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "app/Commands.h"
#include "app/Options.h"
#include "content/MainScene.h"
#include "engine/core/Random.h"
#include "engine/core/StateHash.h"
#include "engine/core/World.h"

namespace app {

int RunHeadless(Args args) {
    Options opts(args);
    int64_t frames = 600, seed = 1;
    if (!opts.Int("--frames", frames) || !opts.Int("--seed", seed)) return 2;
    if (frames < 0) {
        std::fputs("zandeck: --frames must not be negative\n", stderr);
        return 2;
    }
    zd::SceneOptions scene;
    scene.contentDir = opts.Value("--content-dir").value_or(zd::DefaultContentDir().string());
    scene.dataDir = opts.Value("--data-dir").value_or((std::filesystem::temp_directory_path() / "zandeck-headless").string());
    scene.headless = true;

    eng::Random::Seed(static_cast<uint64_t>(seed));
    eng::World world;
    world.LoadScene([&](eng::World& w) { zd::BuildMainScene(w, scene); });
    uint64_t hash = eng::StateHash::kSeed;
    for (int64_t i = 0; i < frames; ++i) {
        world.RunFrame(1.0f / 60.0f);
        uint64_t frameHash = eng::StateHash::Of(world);
        hash = eng::StateHash::Mix(hash, &frameHash, sizeof frameHash);
    }
    std::printf("frames=%" PRId64 " seed=%" PRId64 " hash=%016" PRIx64 "\n", frames, seed, hash);
    return 0;
}

}  // namespace app
