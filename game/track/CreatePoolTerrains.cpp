/*
 * Spreads the cloning of track pieces over physics steps. CallStart counts the codes and sets the
 * cursor, indexI for the scene and indexJ for the position in it; each step then makes the clone
 * at the cursor and advances it. Clones gather in listTerrainNow and move to listUseTerrain when
 * their scene is complete, so both scene lists share the same indices.
 */
#include "game/track/CreatePoolTerrains.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/track/TerrainInformation.h"

namespace zd {

void CreatePoolTerrains::OnCreate() {
    Object().keepOnSceneLoad = true;
}

void CreatePoolTerrains::CallStart() {
    // The pool lives for the whole process: a second start would clone every piece again.
    if (mesStart) return;
    indexI = 0;
    indexJ = 0;
    runTime = 0;
    totalObject = 0;
    listTerrainNow.clear();
    for (const auto& scene : listSceneTerrain)
        totalObject += static_cast<int>(scene.listTerrain.size());
    mesStart = true;
    // Leading scenes without codes must be passed first, because MakeOneClone indexes the scene at
    // the cursor without checking that it has any.
    CloseEmptyScenes();
}

float CreatePoolTerrains::GetPercent() const {
    // With no codes at all the division would be by zero; such a build counts as complete as soon
    // as it has started.
    if (totalObject == 0) return mesStart ? 1.0f : 0.0f;
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

void CreatePoolTerrains::OnPhysicsStep() {
    if (mesStart && runTime < totalObject) MakeOneClone();
}

eng::SceneObject* CreatePoolTerrains::FindTemplate(const std::string& code) const {
    for (const auto& ref : listTypeTerrain) {
        eng::SceneObject* t = ref.Get();
        if (!t) continue;
        if (auto* info = t->GetComponent<TerrainInformation>(); info && info->codeTerrain == code) return t;
    }
    return nullptr;
}

void CreatePoolTerrains::MakeOneClone() {
    const std::string& code =
        listSceneTerrain[static_cast<size_t>(indexI)].listTerrain[static_cast<size_t>(indexJ)];
    eng::SceneObject* tmpl = FindTemplate(code);
    if (!tmpl) {
        // Every place of a scene needs a clone: the track indexes them by position.
        tmpl = FirstTemplate();
        eng::Log::Warning("TRACK: no piece template has code \"" + code + "\" (scene " +
                          std::to_string(indexI) + ", position " + std::to_string(indexJ) + "); laying \"" +
                          tmpl->name + "\" there");
    }
    eng::SceneObject* clone = Object().GetWorld().Clone(*tmpl, &Object(), false);
    if (auto* info = clone->GetComponent<TerrainInformation>()) info->GetStart();
    clone->SetShown(false);
    listTerrainNow.emplace_back(clone);
    ++runTime;
    ++indexJ;
    if (indexJ >= static_cast<int>(listSceneTerrain[static_cast<size_t>(indexI)].listTerrain.size())) {
        // The finished list is moved out, and the clear that follows gives the next scene a list
        // known to be empty.
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        listTerrainNow.clear();
        indexJ = 0;
        ++indexI;
        CloseEmptyScenes();
    }
}

void CreatePoolTerrains::CloseEmptyScenes() {
    // Loops because several empty scenes may follow one another; each still adds an entry, or
    // later scenes would shift to a wrong index.
    while (indexI < static_cast<int>(listSceneTerrain.size()) &&
           listSceneTerrain[static_cast<size_t>(indexI)].listTerrain.empty()) {
        listUseTerrain.emplace_back();
        ++indexI;
    }
}

eng::SceneObject* CreatePoolTerrains::FirstTemplate() const {
    for (const auto& ref : listTypeTerrain)
        if (eng::SceneObject* t = ref.Get()) return t;
    ZD_ASSERT(false, "the track pool has no piece templates");
    return nullptr;
}

}  // namespace zd
