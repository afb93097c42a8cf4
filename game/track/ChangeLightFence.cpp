/*
 * Swaps a mesh's material on a self-renewing timer: OnStart schedules the first ChangeLight, and
 * each ChangeLight schedules the next. Two flags hold the place in the cycle.
 */
#include "game/track/ChangeLightFence.h"

#include "engine/core/Random.h"
#include "engine/render/MeshShape.h"

namespace zd {

void ChangeLightFence::OnStart() {
    lightRedNow = true;
    if (!myMesh) myMesh = Object().GetComponentInChildren<eng::MeshShape>(true);
    ScheduleNext();
}

void ChangeLightFence::ScheduleNext() {
    CallAfter("ChangeLight", eng::Random::Range(timeChange.x, timeChange.y), [this] { ChangeLight(); });
}

void ChangeLightFence::ChangeLight() {
    std::shared_ptr<eng::Material> look;
    if (lightRedNow) {
        look = lightGreen;
        lightRedNow = false;
        // The yellow flag stays set through red, so without clearing it here the next cycle would
        // skip yellow.
        lightYellowNow = false;
    } else if (lightYellow && !lightYellowNow) {
        look = lightYellow;
        lightYellowNow = true;
    } else {
        look = lightRed;
        lightRedNow = true;
    }
    // A missing mesh or material leaves the look as it is, but the cycle still advances.
    if (eng::MeshShape* mesh = myMesh.Get(); mesh && look) mesh->material = look;
    ScheduleNext();
}

}  // namespace zd
