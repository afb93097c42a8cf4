#pragma once
// On an obstacle's root: decides on every laying of its piece whether the obstacle is shown
// or gives way to its alternative, drives oncoming trains toward the runner, sounds their
// horn once per pass, and hides the obstacle once it is far behind.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
struct AudioClip;
}

namespace zd {

class BarrierController : public eng::Behaviour<BarrierController> {
public:
    float lengthBarrier = 0;  // along z; the root sits at its centre
    int percentShow = 100;    // chance of being shown when its piece is laid
    float speedMove = 0;      // z per physics step per unit of game speed; negative comes at the runner
    eng::Ref<eng::SceneObject> objectOther;  // shown instead when the obstacle is not
    float farMoreHide = 0;                   // extra distance behind the runner before hiding
    eng::Ref<eng::SceneObject> listLights;   // switched on with the horn
    std::shared_ptr<const eng::AudioClip> audioHorn;
    int percentPlay = 100;    // chance that the horn sounds
    float distancePlay = 70;  // depth at or below which the horn is decided
    bool statusPlay = false;  // the horn has been decided for this pass
    bool startNow = false;    // active and allowed to move

    // Decides whether the obstacle shows on a newly laid piece.
    void CallStart();
    // Stops any movement; the caller hides the obstacle.
    void ResetBarrier();

    void OnPhysicsStep() override;
};

}  // namespace zd
