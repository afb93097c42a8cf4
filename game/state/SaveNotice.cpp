/*
 * Matches the notice object's visibility to the store's failing state at start and on each
 * OnFrame, calling SetShown only on a change.
 */
#include "game/state/SaveNotice.h"

#include "engine/core/SceneObject.h"
#include "game/state/SaveLoadData.h"

namespace zd {

void SaveNotice::OnStart() {
    Follow();
}

void SaveNotice::OnFrame() {
    Follow();
}

void SaveNotice::Follow() {
    eng::SceneObject* o = notice.Get();
    if (!o) return;
    const bool failing = SaveLoadData::SavesFailing();
    if (o->ShownSelf() != failing) o->SetShown(failing);
}

}  // namespace zd
