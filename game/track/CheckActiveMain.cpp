/*
 * Ties the visibility of the shared track pool to this object's own, doing nothing when there is
 * no pool.
 */
#include "game/track/CheckActiveMain.h"

#include "game/state/Modules.h"

namespace zd {

void CheckActiveMain::OnShow() {
    if (eng::SceneObject* pool = Modules::poolTerrains.Get()) pool->SetShown(true);
}

void CheckActiveMain::OnHide() {
    if (eng::SceneObject* pool = Modules::poolTerrains.Get()) pool->SetShown(false);
}

}  // namespace zd
