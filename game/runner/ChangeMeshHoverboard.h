#pragma once
// Dresses the spare board on a character in the look of the board the player chose.

#include <vector>

#include "engine/core/Component.h"
#include "game/runner/SetupMeshHoverboard.h"

namespace zd {

class ChangeMeshHoverboard : public eng::Behaviour<ChangeMeshHoverboard> {
public:
    std::vector<SetupMeshHoverboard> listHoverboard;

    void OnShow() override;
};

}  // namespace zd
