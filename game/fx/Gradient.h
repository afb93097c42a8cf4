#pragma once
// A colour gradient over an interface text: the text is drawn blending from StartColor to
// EndColor, top to bottom (or left to right when not vertical). Scripts set EndColor to tint
// a banner; the renderer reads both.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zd {

class Gradient : public eng::Behaviour<Gradient> {
public:
    eng::Color StartColor{1, 1, 1, 1};
    eng::Color EndColor{1, 1, 1, 1};
    bool vertical = true;

    // The colour at t in 0..1 along the gradient.
    eng::Color ColorAt(float t) const { return eng::Lerp(StartColor, EndColor, t); }
};

}  // namespace zd
