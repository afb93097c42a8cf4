#include "game/runner/CheckUseSkis.h"

#include "game/runner/ExecutionOrder.h"

namespace zd {

void CheckUseSkis::OnPhysicsStep() {
}

}  // namespace zd
