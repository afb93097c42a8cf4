#include "game/runner/ChangeMeshHoverboard.h"

#include "game/runner/ExecutionOrder.h"

namespace zd {

void ChangeMeshHoverboard::OnShow() {
}

}  // namespace zd
