#pragma once
// The piece clones of one track scene, in the order of its codes.

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace zd {

struct ListUseTerrain {
    std::vector<eng::Ref<eng::SceneObject>> listTerrain;

    ListUseTerrain() = default;
    explicit ListUseTerrain(std::vector<eng::Ref<eng::SceneObject>> list) : listTerrain(std::move(list)) {}
};

}  // namespace zd
