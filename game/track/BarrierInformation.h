#pragma once
// Passive facts about one collider of an obstacle: what kind it is, how the runner goes
// down on it and which object is the whole obstacle. Sits on every collider object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/track/TypeBarrier.h"
#include "game/track/TypeCollider.h"
#include "game/track/TypeFalling.h"

namespace zd {

class BarrierInformation : public eng::Behaviour<BarrierInformation> {
public:
    // A runner on a hoverboard touching this side rides along it instead of bumping.
    bool supportSkis = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false;
    bool isWallRight = false;
    // Never cleared around the runner, and counts as ground for the ground-height probe.
    bool neverDestroy = false;
    // The whole obstacle (hidden and reset as one); its own object when left empty.
    eng::Ref<eng::SceneObject> parentBarrier;

    void OnCreate() override;
};

}  // namespace zd
