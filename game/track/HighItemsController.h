#pragma once
// On the persistent "others" pool: lays a trail of coins high in the air, with the odd
// power-up beside it, while the runner flies; and plays the pooled coin and pickup effects.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zd {

class TerrainController;

class HighItemsController : public eng::Behaviour<HighItemsController> {
public:
    float heighItems = 27;                              // height of the trail
    float farMaxItems = 50;                             // depth at which air things are placed
    eng::Vec2 rangeChange{15, 30};                      // coins in one lane before the trail changes lane
    int percentItems = 5;                               // chance of power-ups in the middle of a lane's run
    std::vector<eng::Ref<eng::SceneObject>> listCoins;  // pooled air coins
    std::vector<eng::Ref<eng::SceneObject>> listItems;  // pooled air power-ups
    std::vector<eng::Ref<eng::SceneObject>> listParCoins;     // coin shine effects
    std::vector<eng::Ref<eng::SceneObject>> listParEatCoins;  // coin pickup effects
    std::vector<eng::Ref<eng::SceneObject>> listParEatItems;  // item pickup effects
    bool lockAllItem = true;  // the air pools were cleared since the last flight
    int oldIndexCoins = 0;    // index in listCoins of the coin laid last
    int runCoinLane = 0;
    int totalCoinLane = 15;
    int indexLane = 0;  // -1, 0 or 1
    int oldLane = 0;
    float distance = 5;  // spacing of air coins along z

    // Hides every pooled air coin and item.
    void ResetAllItems();
    // The first idle coin shine, attached to `parent` at its origin; nothing when all are busy.
    void PlayEffectCoin(eng::SceneObject* parent);
    void PlayEffectEatCoins(eng::Vec3 point);
    void PlayEffectEatItems(eng::Vec3 point);

    void OnPhysicsStep() override;

private:
    void PlayEatEffect(const std::vector<eng::Ref<eng::SceneObject>>& pool, eng::Vec3 point, bool coin);
    eng::SceneObject* NewestPiece();
    // Shows, places and restarts an air coin or item, then hands it to the newest piece.
    void LayAt(eng::SceneObject& thing, eng::Vec3 at);
    int DrawCoinsInLane() const;
    void LayPowerUps();
    void ChangeLane();
    eng::Ref<TerrainController> terrain_;
    std::vector<eng::SceneObject*> candidates_;  // reused: no allocation per step
};

}  // namespace zd
