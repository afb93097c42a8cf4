#pragma once
// The scene the game opens on: consent on the first launch, then the loading bar, then the
// main scene (content/MainScene.h).

#include "content/MainScene.h"

namespace eng {
class World;
}

namespace zd {

void BuildStartupScene(eng::World& world, const SceneOptions& options);
// The analytics of this process: a JSON-lines file in the data folder, sent to the game's
// server when it has an address. Kept across scene loads once installed for a folder.
void InstallAnalytics(const std::filesystem::path& dataDir);

}  // namespace zd
