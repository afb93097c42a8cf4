#include "game/track/CurvedController.h"

namespace zd {

void CurvedController::OnStart() {
}
void CurvedController::OnPhysicsStep() {
}

}  // namespace zd
