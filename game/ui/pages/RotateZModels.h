#pragma once
// Turns a thumbnail model about one of its own axes while its list button is the chosen one;
// stopped, it goes back to the turn it was made with.

#include "engine/core/Component.h"

namespace zd {

class RotateZModels : public eng::Behaviour<RotateZModels> {
public:
    float speedRotate = 100;  // degrees per second
    bool startStatus = true;
    eng::Vec3 originAngle{0.0f};  // Euler degrees
    eng::Vec3 axis{0, 0, 1};      // its own forward; a standing figure turns about its up

    void OnPhysicsStep() override;
    void SetTurning(bool turning);
};

}  // namespace zd
