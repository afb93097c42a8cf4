#pragma once
// The parts of the main scene, each built by one function of content/scene/. They run in the
// order BuildMainScene calls them, inside one build scope, and hand each other what they
// made through SceneParts; the order of the root objects they make is the order in which
// the scene wakes (saved progress first, then resources, then the page).

#include <filesystem>
#include <vector>

#include "content/scene/SceneKit.h"

namespace eng {
class SceneObject;
}

namespace zd {

class ListResourcesGame;
class LoadController;
class PageMainGame;
class TerrainController;

namespace scene {

struct SceneParts {
    PageMainGame* page = nullptr;
    TerrainController* track = nullptr;
    LoadController* loader = nullptr;
    ListResourcesGame* resources = nullptr;

    eng::SceneObject* containMainGame = nullptr;  // the main page's container (3D and interface)
    eng::SceneObject* mainCamera = nullptr;       // carries the page, the track controller, the camera
    eng::SceneObject* canvasMain = nullptr;       // the main page's interface
    eng::SceneObject* menuScene = nullptr;        // the points of the menu scene
    eng::SceneObject* templates = nullptr;        // hidden: models and panels that are copied
    eng::SceneObject* dialogs = nullptr;          // the interface layer every dialog is on
    eng::SceneObject* poolTerrains = nullptr;
    eng::SceneObject* poolOthers = nullptr;
    eng::SceneObject* curvedWorld = nullptr;
    std::vector<int> normalScenes, bonusScenes;  // the track scenes of each kind
};

// Language manager, the start-up components (saved progress, resources, loading), the pool
// of one-shot sound players, icons, sounds and the mission and letter models.
void BuildStartup(SceneKit& kit, SceneParts& parts, const std::filesystem::path& contentDir);
// The track pieces and both pools, from content/track/; the pool of pieces is complete when
// this returns, as the start-up scene leaves it. Pools already in the world are reused.
void BuildTrack(SceneKit& kit, SceneParts& parts, const std::filesystem::path& contentDir);
// The main page: its container, the camera rig and main camera with their components, the
// menu interface and the points of the menu scene.
void BuildMainPage(SceneKit& kit, SceneParts& parts);
// The in-run display under the main page's interface, and its panel templates.
void BuildInRunDisplay(SceneKit& kit, SceneParts& parts);
// Characters, hoverboards, the police officer and car, the power-up models worn by the runner.
void BuildCharacters(SceneKit& kit, SceneParts& parts);
// The five other pages, each with its "MainCamera" child. (PageObjects.cpp)
void BuildPageObjects(SceneKit& kit, SceneParts& parts);
// Every dialog of the page, with its buttons and "TriOpen"/"TriClose" states. (DialogObjects.cpp)
void BuildDialogObjects(SceneKit& kit, SceneParts& parts);
// The advertising display the run end and the pause button call (tag "ingamegui").
void BuildAdvertisingDisplay(SceneKit& kit, SceneParts& parts);
// The persistent advertising object with the sponsor card, and the display's results-page
// widgets. (AdvertisingObjects.cpp)
void BuildAdvertising(SceneKit& kit, SceneParts& parts);
// The persistent advertising object (with the promotion catalogue and the analytics uploads),
// or the one an earlier scene left. `initialiseOnStart`: advertising starts by itself, for
// scenes that come without the start-up scene's consent step.
eng::SceneObject* BuildAdsObject(SceneKit& kit, bool initialiseOnStart);

}  // namespace scene
}  // namespace zd
