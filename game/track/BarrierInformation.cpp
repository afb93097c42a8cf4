/*
 * Lets a collider with no assigned obstacle count as its own.
 */
#include "game/track/BarrierInformation.h"

namespace zd {

void BarrierInformation::OnCreate() {
    if (!parentBarrier) parentBarrier = &Object();
}

}  // namespace zd
