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

// The content folder: <prefix>/share/zandeck beside an installed program, else the source
// tree this build was made from (ZD_CONTENT_DIR). Callers may override it.
std::filesystem::path DefaultContentDir();

}  // namespace zd
