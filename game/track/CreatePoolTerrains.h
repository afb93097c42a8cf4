#pragma once
// Builds the pool of track pieces: one clone per code of every track scene, one clone per
// physics step, kept hidden under the pool object. The track controller only ever shows,
// moves and hides these clones.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/track/ListCodeTerrain.h"
#include "game/track/ListUseTerrain.h"

namespace zd {

class CreatePoolTerrains : public eng::Behaviour<CreatePoolTerrains> {
public:
    std::vector<eng::Ref<eng::SceneObject>> listTypeTerrain;  // piece templates (TerrainInformation)
    std::vector<ListCodeTerrain> listSceneTerrain;            // the track scenes
    std::vector<ListUseTerrain> listUseTerrain;               // filled by the build
    int totalObject = 0;
    int runTime = 0;
    bool mesStart = false;
    int indexI = 0, indexJ = 0;
    std::vector<eng::Ref<eng::SceneObject>> listTerrainNow;

    // Starts the build.
    void CallStart();
    // Fraction of the build done, 0 to 1.
    float GetPercent() const;
    // True once every scene has its clones.
    bool IsBuilt() const { return mesStart && runTime >= totalObject; }

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    eng::SceneObject* FindTemplate(const std::string& code) const;
    eng::SceneObject* FirstTemplate() const;
    void MakeOneClone();
    // Scenes without codes get their (empty) clone list at once.
    void CloseEmptyScenes();
};

}  // namespace zd
