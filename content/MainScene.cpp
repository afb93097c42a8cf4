#include "content/MainScene.h"

#include "content/scene/SceneParts.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/device/ProgramFiles.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/RenderSettings.h"
#include "game/localisation/AllLanguages.h"
#include "game/runner/RunnerTuning.h"
#include "game/state/Modules.h"
#include "game/state/SaveStore.h"
#include "game/track/LoadController.h"

namespace zd {

namespace {

// The saved progress lives in the data folder; a store already installed there is kept.
void OpenSaveStore(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return;
    // The cast gives null for any other kind of store, such as one in memory, which is then
    // replaced.
    auto* file = dynamic_cast<eng::SqlitePreferenceStore*>(&eng::Preferences::Store());
    if (file && file->File().parent_path() == dataDir) return;
    SaveStore::Open(dataDir);
}

void LoadLanguageTables(const std::filesystem::path& contentDir) {
    static std::filesystem::path loaded;
    const std::filesystem::path folder = contentDir / "localisation" / "tables";
    if (loaded == folder) return;
    // Only a load that succeeded is remembered, so a failed one is tried again at the next build.
    if (AllLanguages::Load(folder)) loaded = folder;
}

}  // namespace

std::filesystem::path DefaultContentDir() {
    // An installed game carries its content beside it; a developer's build reads the tree.
    static const std::filesystem::path installed = eng::ProgramFiles::InstalledDataDir("zandeck", "track");
    return installed.empty() ? std::filesystem::path(ZD_CONTENT_DIR) : installed;
}

namespace {
constexpr int kTrackGroupSlots = 80;
constexpr size_t kTimedCalls = 512;
}  // namespace

void BuildMainScene(eng::World& world, const SceneOptions& options) {
    const std::filesystem::path contentDir =
        options.contentDir.empty() ? DefaultContentDir() : options.contentDir;
    OpenSaveStore(options.dataDir);
    LoadLanguageTables(contentDir);
    ApplyRunnerGravity();
    eng::RenderSettings::Reset();

    // The character lists are this scene's; a scene made again brings its own.
    Modules::listHeroUse.clear();
    Modules::listSkisUse.clear();

    eng::World::BuildScope scope(world);
    scene::SceneKit kit(world);
    scene::SceneParts parts;
    scene::BuildStartup(kit, parts, contentDir);
    scene::BuildTrack(kit, parts, contentDir);
    scene::BuildMainPage(kit, parts);
    scene::BuildInRunDisplay(kit, parts);
    scene::BuildCharacters(kit, parts);
    scene::BuildPageObjects(kit, parts);
    scene::BuildDialogObjects(kit, parts);
    scene::BuildAdvertisingDisplay(kit, parts);
    scene::BuildAdvertising(kit, parts);

    parts.loader->poolTerrains = parts.poolTerrains;
    parts.loader->poolOthers = parts.poolOthers;
    parts.loader->CallStart();
    // Room for every track piece and obstacle the run will have laid out at once.
    if (auto* physics = world.GetSystem<eng::PhysicsWorld>()) physics->ReserveGroups(kTrackGroupSlots);
    // The track's lights and the run's timers keep this many calls waiting at their busiest.
    world.Calls().Reserve(kTimedCalls);
}

}  // namespace zd
