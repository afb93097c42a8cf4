#pragma once
// A flat shadow under a runner model, on whatever lies below it.

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"

namespace zd {

class ShadowFixed : public eng::Behaviour<ShadowFixed> {
public:
    eng::Ref<eng::SceneObject> fakeShadow;           // template of the shadow
    eng::Ref<eng::SceneObject> pointRaycast;         // where the ground below is sought from
    eng::LayerMask colliderAllow = eng::kAllLayers;  // what the shadow may fall on
    eng::Ref<eng::SceneObject> shadowShow;           // the clone
    eng::Vec3 hitPoint{0.0f};                        // the ground point found last

    // Destroys the clone, if there is one.
    void RemoveShadow();
    void SetActiveShadow(bool value);

    // After every other frame update: the runner has made this frame's move (a lane change
    // steps it sideways), so the shadow lies under where it is drawn, not a frame behind.
    void OnLateFrame() override;
};

}  // namespace zd
