#pragma once
// On the main scene: publishes the object pools and, a second after the scene starts, has the
// track-piece pool built.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zd {

class LoadController : public eng::Behaviour<LoadController> {
public:
    static constexpr float kPoolDelay = 1.0f;

    eng::Ref<eng::SceneObject> poolTerrains;
    eng::Ref<eng::SceneObject> poolOthers;

    // Invoked from the scene.
    void CallStart();
    void CallRun();
};

}  // namespace zd
