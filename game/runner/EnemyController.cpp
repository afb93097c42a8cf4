#include "game/runner/EnemyController.h"

#include "game/runner/ExecutionOrder.h"

namespace zd {

int EnemyController::Order() const {
    return order::kEnemyController;
}
void EnemyController::ReStart(bool /*firstStart*/) {
}
void EnemyController::SetNearFarPoint(bool /*newPointX*/) {
}
void EnemyController::ShowMesh() {
}
void EnemyController::HideMesh() {
}
float EnemyController::CallAniMenu(const ClipName& /*aniClip*/, float /*speedAni*/) {
    return 0;
}
void EnemyController::CallAniNew(const ClipName& /*clip*/, StatusHero /*state*/, bool /*loop*/,
                                 float /*speedMore*/, float /*speedAdd*/, float /*maxSpeed*/) {
}
void EnemyController::ReturnRunBasic() {
}
void EnemyController::OnStart() {
}
void EnemyController::OnPhysicsStep() {
}
void EnemyController::OnFrame() {
}
bool EnemyController::Recording() const {
    return {};
}
void EnemyController::StartClipForState(StatusHero /*state*/) {
}
void EnemyController::StartDepthMove(int /*level*/) {
}
void EnemyController::ShowChildren(bool /*shown*/) {
}
bool EnemyController::ClipPlaying() const {
    return false;
}

}  // namespace zd
