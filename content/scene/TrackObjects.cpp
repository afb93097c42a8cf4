// The track of the main scene: piece templates, the pool of piece clones and the pool of
// air-trail things, from the piece library under content/track/.

#include "content/scene/SceneParts.h"
#include "content/sounds/Sounds.h"
#include "content/track/TrackBuilder.h"
#include "content/track/TrackLibrary.h"
#include "engine/core/World.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/HighItemsController.h"

namespace zd::scene {

namespace {

// The pools outlive a scene load (the start-up scene made them); a new main scene takes them.
template <class T>
eng::SceneObject* LiveRootWith(const eng::World& world, std::string_view name) {
    for (eng::SceneObject* root : world.Roots())
        if (root->name == name && !root->IsDestroyPending() && root->GetComponent<T>()) return root;
    return nullptr;
}

}  // namespace

void BuildTrack(SceneKit& kit, SceneParts& parts, const std::filesystem::path& contentDir) {
    eng::World& world = kit.World();
    TrackLibrary library = TrackLibrary::Load(contentDir);
    library.LogErrors();
    parts.normalScenes = library.NormalScenes();
    parts.bonusScenes = library.BonusScenes();

    parts.poolTerrains = LiveRootWith<CreatePoolTerrains>(world, "PoolTerrains");
    parts.poolOthers = LiveRootWith<HighItemsController>(world, "PoolOthers");
    if (parts.poolTerrains && parts.poolOthers) return;

    TrackBuilder builder(
        library, [](std::string_view name) { return Sounds::Has(name) ? Sounds::Make(name) : nullptr; });
    const TrackBuilder::Built built = builder.BuildInto(world);
    parts.poolTerrains = built.poolTerrains;
    parts.poolOthers = built.poolOthers;

    // What the loading bar of the start-up scene waits for: every piece clone made, one per
    // step, before the main page lays its first piece.
    auto* pool = parts.poolTerrains->GetComponent<CreatePoolTerrains>();
    pool->CallStart();
    while (!pool->IsBuilt())
        pool->OnPhysicsStep();
}

}  // namespace zd::scene
