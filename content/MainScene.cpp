#include "content/MainScene.h"

#include "engine/core/World.h"

namespace zd {

std::filesystem::path DefaultContentDir() { return ZD_CONTENT_DIR; }

void BuildMainScene(eng::World& world, const SceneOptions&) {
    // Placeholder until the scene is assembled: a camera object, so a headless run has state.
    auto* camera = world.CreateObject("MainCamera");
    camera->tag = "MainCamera";
}

}  // namespace zd
