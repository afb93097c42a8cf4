/*
 * When shown, gives the parent's MeshShape the mesh and material of the first entry whose id
 * equals Modules::codeSkisUse; without a match the look stays unchanged.
 */
#include "game/runner/ChangeMeshHoverboard.h"

#include "engine/render/MeshShape.h"
#include "game/state/Modules.h"

namespace zd {

void ChangeMeshHoverboard::OnShow() {
    eng::SceneObject* parent = Object().Parent();
    if (!parent) return;
    for (const SetupMeshHoverboard& entry : listHoverboard) {
        if (entry.id != Modules::codeSkisUse) continue;
        if (auto* look = parent->GetComponent<eng::MeshShape>()) {
            look->mesh = entry.mesh;
            look->material = entry.material;
        }
        return;
    }
}

}  // namespace zd
