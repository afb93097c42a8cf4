#pragma once
// The look of one board: its code, the model the front end draws and its material.

#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace zd {

struct SetupMeshHoverboard {
    std::string id;
    std::string mesh;
    std::shared_ptr<eng::Material> material;

    SetupMeshHoverboard() = default;
    SetupMeshHoverboard(std::string idInput, std::string meshInput,
                        std::shared_ptr<eng::Material> materialInput)
        : id(std::move(idInput)), mesh(std::move(meshInput)), material(std::move(materialInput)) {}
};

}  // namespace zd
