/*
 * Places a row's cells in two passes, first summing their widths and gaps, then giving each its x
 * from the row's left end.
 */
#include "engine/ui/HorizontalLayout.h"

#include <vector>

#include "engine/ui/UiRect.h"

namespace eng {

void HorizontalLayout::Arrange() {
    std::vector<UiRect*> cells;
    float total = 0;
    for (SceneObject* child : Object().Children()) {
        // A cell destroyed this frame is still a child until the frame ends.
        if (!child->ShownSelf() || child->IsDestroyPending()) continue;
        if (auto* rect = child->GetComponent<UiRect>()) {
            total += rect->sizeDelta.x + (cells.empty() ? 0 : spacing);
            cells.push_back(rect);
        }
    }
    float x = -total / 2;
    for (UiRect* rect : cells) {
        const float w = rect->sizeDelta.x;
        // Widths 100 and 50 with spacing 6 total 156: x starts at -78, and centred pivots land at
        // -28 and 53.
        const float pivotX = x + w * rect->pivot.x;
        if (rect->anchoredPosition.x != pivotX) rect->anchoredPosition.x = pivotX;
        x += w + spacing;
    }
}

}  // namespace eng
