#pragma once
// Shows the pool of track pieces while its object is shown, and hides it while it is hidden.
// Also holds the in-run display, which the run end hides.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zd {

class CheckActiveMain : public eng::Behaviour<CheckActiveMain> {
public:
    eng::Ref<eng::SceneObject> GamePlayPanel;  // the in-run display

    void OnShow() override;
    void OnHide() override;
};

}  // namespace zd
