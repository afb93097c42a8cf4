/*
 * Keeps the first object created, using a static flag shared by all instances.
 */
#include "game/monetisation/infinite_object.h"

#include "engine/core/SceneObject.h"

namespace zd {

void infinite_object::OnCreate() {
    if (kept) return;
    kept = true;
    Object().keepOnSceneLoad = true;
}

}  // namespace zd
