#pragma once
// Gives a model a prepared child object when the model is made.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zd {

class AddChangeMesh : public eng::Behaviour<AddChangeMesh> {
public:
    eng::Ref<eng::SceneObject> objectCheck;

    void OnStart() override;
};

}  // namespace zd
