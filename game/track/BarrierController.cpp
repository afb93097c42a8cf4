#include "game/track/BarrierController.h"

namespace zd {

void BarrierController::CallStart() {
}
void BarrierController::ResetBarrier() {
    startNow = false;
}
void BarrierController::OnPhysicsStep() {
}

}  // namespace zd
