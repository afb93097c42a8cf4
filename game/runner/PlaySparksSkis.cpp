#include "game/runner/PlaySparksSkis.h"

#include "game/runner/ExecutionOrder.h"

namespace zd {

void PlaySparksSkis::PlayParticle(bool /*leftSide*/) {
}

}  // namespace zd
