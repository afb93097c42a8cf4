#pragma once
// Bends the world slowly and at random while the runner runs: each of the four bending
// values drifts at a random rate until it meets a bound, then picks a new rate. The values
// go to the bending controller on the same object, which the renderer reads.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class WorldBend;
}

namespace zd {

class CurvedController : public eng::Behaviour<CurvedController> {
public:
    // The bounds the scene may replace. The renderer bends by bend × 0.001 × depth², so a
    // bend of 1.5 moves the horizon (130 ahead) about 25 sideways.
    float maxXBend = 1.5f, minXBend = -1.5f;
    float maxYBend = 0.5f, minYBend = -1;
    float maxXBias = 10, minXBias = -10;
    float maxYBias = 10, minYBias = -10;
    eng::Vec2 speedXBend{-0.01f, 0.01f};
    eng::Vec2 speedYBend{-0.01f, 0.01f};
    eng::Vec2 speedXBias{-0.01f, 0.01f};
    eng::Vec2 speedYBias{-0.01f, 0.01f};
    bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
    float valueXBend = 0, valueYBend = 0, valueXBias = 0, valueYBias = 0;
    eng::Ref<eng::WorldBend> curvedWorld;  // the bending controller, found on this object

    void OnStart() override;
    void OnPhysicsStep() override;
};

}  // namespace zd
