#pragma once
// A picture element; with a fill method it is drawn only in part, as a bar or a radial
// countdown (fillAmount 0..1, clamped when drawn).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace eng {

enum class FillMethod { none, horizontal, vertical, radial360 };

class Image : public Behaviour<Image> {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::none;
    // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial360: 0 bottom, 1 right,
    // 2 top, 3 left. The fill grows from that side.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool raycastTarget = true;
};

}  // namespace eng
