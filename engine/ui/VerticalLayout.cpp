#include "engine/ui/VerticalLayout.h"

#include "engine/ui/UiRect.h"

namespace eng {

void VerticalLayout::Arrange() {
    float y = -paddingTop;
    for (SceneObject* child : Object().Children()) {
        if (!child->ShownSelf()) continue;
        auto* rect = child->GetComponent<UiRect>();
        if (!rect) continue;
        // Rows are anchored at the top: their pivot's height is below the running edge.
        const float h = rect->sizeDelta.y;
        const float pivotY = y - h * (1 - rect->pivot.y);
        if (rect->anchoredPosition.y != pivotY) rect->anchoredPosition.y = pivotY;
        y -= h + spacing;
    }
}

}  // namespace eng
