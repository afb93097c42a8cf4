#pragma once
// Where an item model sits on one character body: the bone to attach to and the placement
// relative to it. Built from the five values in this order.

#include <string>

#include "engine/core/Math.h"

namespace zd {

struct SetupItemBody {
    std::string codeBody;
    std::string nameBoneAdd;
    eng::Vec3 localPoint{0.0f};
    eng::Vec3 localAngle{0.0f};  // Euler degrees
    eng::Vec3 localScale{1.0f};

    SetupItemBody() = default;
    SetupItemBody(std::string codeBodyInput, std::string nameBoneAddInput, eng::Vec3 localPointInput,
                  eng::Vec3 localAngleInput, eng::Vec3 localScaleInput)
        : codeBody(std::move(codeBodyInput)),
          nameBoneAdd(std::move(nameBoneAddInput)),
          localPoint(localPointInput),
          localAngle(localAngleInput),
          localScale(localScaleInput) {}
};

}  // namespace zd
