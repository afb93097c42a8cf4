#pragma once
// A coin-pulling field. Every 0.1 s of game time it looks for coins around its object and
// hands each one it takes to a MoveToMagnet, which flies the coin in and counts it.

#include "engine/core/Component.h"
#include "game/runner/TypeMagnet.h"

namespace zd {

class MagnetController : public eng::Behaviour<MagnetController> {
public:
    float radiusMagnet = 10;
    float speedMove = 0.1f;  // per physics step
    float radiusEnd = 0.1f;
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    float oldTime = 0;

    void SetupCoins(eng::SceneObject& coin, eng::SceneObject& target);
    void OnPhysicsStep() override;

private:
    bool Active() const;
    bool Takes(const eng::SceneObject& coin, const eng::SceneObject& runner) const;
};

}  // namespace zd
