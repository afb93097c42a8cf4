#pragma once
// A floor tile of the bonus road: it dips under the runner, comes back up, then drops away.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zd {

class BonusRoadDown : public eng::Behaviour<BonusRoadDown> {
public:
    eng::Ref<eng::SceneObject> parentTran;  // the tile that moves
    eng::Vec2 timeFall{0.1f, 0.5f};         // delay before the drop, seconds
    float timeDownStart = 0.2f, speedDownStart = 16;
    float timeDownEnd = 0.4f, speedDownEnd = 8;
    float timeDownTrap = 2, speedDownTrap = 70;
    int percentPlay = 100;   // chance that a landing sets the tile off
    bool statusRun = false;  // set off
    float runStart = 0, runEnd = 0, runTrap = 0;
    bool startRunStart = false, startRunEnd = false, startRunTrap = false;

    // True once the tile has started to drop away (and until it is laid again): ground that
    // is falling, or gone, is no ground.
    bool GetStatusTrap() const { return trapStarted_; }
    void StartTrap();

    void OnShow() override;
    void OnContactBegin(const eng::Contact& contact) override;
    void OnFrame() override;

private:
    eng::Vec3 restPlace_{0.0f};
    bool hasRestPlace_ = false;
    bool trapStarted_ = false;
};

}  // namespace zd
