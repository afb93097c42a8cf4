#pragma once
// Fades a whole part of the interface: the front end multiplies the alpha of everything drawn
// at and below this object by `alpha` (nested groups multiply). Dialog open and close clips
// animate it through the "alpha" property (AnimationBindings, custom track).

#include "engine/core/Component.h"

namespace eng {

class CanvasGroup : public Behaviour<CanvasGroup> {
public:
    float alpha = 1;
    static constexpr const char* kAlphaProperty = "alpha";
};

}  // namespace eng
