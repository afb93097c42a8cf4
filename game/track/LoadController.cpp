/*
 * CallStart hands both pools to Modules before it schedules CallRun, because CallRun finds the
 * builder through Modules and does nothing if the pool is gone.
 */
#include "game/track/LoadController.h"

#include "game/state/Modules.h"
#include "game/track/CreatePoolTerrains.h"

namespace zd {

void LoadController::CallStart() {
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    CallAfter("CallRun", kPoolDelay, [this] { CallRun(); });
}

void LoadController::CallRun() {
    eng::SceneObject* pool = Modules::poolTerrains.Get();
    if (!pool) return;
    if (auto* builder = pool->GetComponent<CreatePoolTerrains>()) builder->CallStart();
}

}  // namespace zd
