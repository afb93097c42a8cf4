#include "game/track/HighItemsController.h"

namespace zd {

void HighItemsController::ResetAllItems() {
}
void HighItemsController::PlayEffectCoin(eng::SceneObject*) {
}
void HighItemsController::PlayEffectEatCoins(eng::Vec3) {
}
void HighItemsController::PlayEffectEatItems(eng::Vec3) {
}
void HighItemsController::OnPhysicsStep() {
}

}  // namespace zd
