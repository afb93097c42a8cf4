#pragma once
// Shows a spare board on the character while the player owns boards but rides none.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zd {

class CheckUseSkis : public eng::Behaviour<CheckUseSkis> {
public:
    eng::Ref<eng::SceneObject> boneControllSkis;  // where a ridden board is attached
    eng::Ref<eng::SceneObject> meshShowSkis;      // the spare board

    void OnPhysicsStep() override;
};

}  // namespace zd
