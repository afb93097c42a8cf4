/*
 * Gives these four MoveToMagnet methods empty bodies, so calling them changes nothing.
 */
#include "game/runner/MoveToMagnet.h"

#include "game/runner/ExecutionOrder.h"

namespace zd {

void MoveToMagnet::DestroyMe() {
}
void MoveToMagnet::OnStart() {
}
void MoveToMagnet::OnPhysicsStep() {
}
void MoveToMagnet::SetCollidersEnabled(bool /*enabled*/) {
}

}  // namespace zd
