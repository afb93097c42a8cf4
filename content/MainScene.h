#pragma once
// Assembles the game's main scene from code and the data files under content/.

#include <cstdint>
#include <filesystem>

namespace eng {
class World;
}

namespace zd {

struct SceneOptions {
    std::filesystem::path contentDir;  // content/ of the source tree or the installed data
    std::filesystem::path dataDir;     // where saves go
    bool headless = true;
};

void BuildMainScene(eng::World& world, const SceneOptions& options);

// The content folder of this build (ZD_CONTENT_DIR unless overridden by the caller).
std::filesystem::path DefaultContentDir();

}  // namespace zd
