#include "game/fx/SkyRotate.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace zd {

void SkyRotate::OnLateFrame() {
    turned_ = std::fmod(turned_ + speedRotate * eng::Time::Delta(), 360.0f);
    Object().SetLocalEuler({0, turned_, 0});
    if (const eng::SceneObject* camera = follow.Get()) {
        const eng::Vec3 at = camera->Position();
        const eng::Vec3 now = Object().Position();
        // Height stays: a balloon ride climbs toward the clouds.
        Object().SetPosition({at.x, now.y, at.z});
    }
}

}  // namespace zd
