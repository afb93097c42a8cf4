#pragma once
// On every collectable (and every coin): decides on each laying of its piece whether the item
// shows or gives way to its alternative, spins its model, reveals coins and air items with a
// shine as they come near, and hides the item once it is behind the runner. Picking it up is
// the runner's business.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace zd {

class ItemInformation : public eng::Behaviour<ItemInformation> {
public:
    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;
    eng::Ref<eng::SceneObject> objectOther;  // shown instead when the item is not
    eng::Ref<eng::SceneObject> pointFllow;   // gate items: what the camera follows past the gate
    eng::Ref<eng::SceneObject> meshShow;     // the visible model, spun while live
    float speedRotate = 50;                  // degrees per second about the vertical axis
    bool heightItem = false;                 // hangs in the air, only for a flying runner
    std::string valueText;                   // challenge letters: the letter it stands for
    int indexText = -1;                      // challenge letters: the position of that letter
    bool checkShowItems = false;             // still to be revealed as it comes near
    bool startNow = false;                   // live

    // Decides the item for a newly laid piece.
    void CallStart();
    // Not live any more; the model's spin back to zero.
    void ResetItem();

    void OnPhysicsStep() override;

private:
    // Coins and air items are shown with a shine as they come near.
    bool RevealsNear() const;
    void TryReveal(float z);
    bool TakeChallengeModel();
    bool TakeMissionModel();
    void ReplaceModel(const eng::SceneObject& model);
    eng::Quat StepSpin();

    float spinSpeed_ = 0;
    float spinStep_ = 0;
    eng::Quat spin_{1, 0, 0, 0};
};

}  // namespace zd
