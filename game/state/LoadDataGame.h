#pragma once
// On the main scene: counts the start of the game and loads the saved progress into Modules
// as soon as the scene exists, before anything reads it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zd {

class LoadDataGame : public eng::Behaviour<LoadDataGame> {
public:
    static constexpr int kMaxCountedStarts = 1000;

    eng::Ref<eng::SceneObject> listResources;

    void OnCreate() override;
};

}  // namespace zd
