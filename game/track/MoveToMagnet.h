#pragma once
// Added to a coin while a magnet field pulls it: the coin leaves the moving track, flies a
// fixed distance per physics step toward its target and is counted when it arrives.

#include "engine/core/Component.h"
#include "engine/core/Recycled.h"
#include "engine/core/Ref.h"

namespace zd {

// Recycled: every pull adds one and every arrival removes it.
class MoveToMagnet : public eng::Behaviour<MoveToMagnet>, public eng::Recycled<MoveToMagnet> {
public:
    eng::Ref<eng::SceneObject> myMagnet;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    eng::Ref<eng::SceneObject> oldParent;

    // Puts the coin back where it was, uncounted and hidden, and removes this component.
    void DestroyMe();

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void SetCollidersEnabled(bool enabled);
    bool released_ = false;
};

}  // namespace zd
