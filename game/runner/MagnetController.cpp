#include "game/runner/MagnetController.h"

#include "game/runner/ExecutionOrder.h"

namespace zd {

void MagnetController::SetupCoins(eng::SceneObject& /*coin*/, eng::SceneObject& /*target*/) {
}
void MagnetController::OnPhysicsStep() {
}
bool MagnetController::Active() const {
    return {};
}
bool MagnetController::Takes(const eng::SceneObject& /*coin*/, const eng::SceneObject& /*runner*/) const {
    return false;
}

}  // namespace zd
