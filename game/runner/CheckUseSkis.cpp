/*
 * Each physics step compares the wanted visibility with the current one and calls SetShown only on
 * a change.
 */
#include "game/runner/CheckUseSkis.h"

#include "game/state/Modules.h"

namespace zd {

void CheckUseSkis::OnPhysicsStep() {
    eng::SceneObject* spare = meshShowSkis.Get();
    if (!spare) return;
    const bool riding = boneControllSkis && boneControllSkis->ChildCount() > 0;
    const bool show = !riding && Modules::totalSkis > 0;
    if (spare->ShownSelf() != show) spare->SetShown(show);
}

}  // namespace zd
