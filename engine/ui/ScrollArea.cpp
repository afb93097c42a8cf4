/*
 * Scrolls a column of rows by dragging. The PointerArea listeners hooked up in OnStart only change
 * `offset`; Place, run every late frame, clamps it, moves the content and sets each row's alpha. A
 * drag may thus overshoot the range until Place pulls it back.
 */
#include "engine/ui/ScrollArea.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/UiRect.h"

namespace eng {

void ScrollArea::OnStart() {
    auto* area = GetComponent<PointerArea>();
    if (!area) return;
    Ref<Component> self(this);
    area->AddDownListener(self, [this] {
        const Canvas* canvas = UiRect::CanvasOf(Object());
        if (!canvas) return;
        dragging_ = true;
        // Kept in reference pixels, like offset, so rows follow the pointer at any canvas scale.
        lastY_ = canvas->ScreenToReference(Input::PointerPosition()).y;
    });
    area->AddHeldListener(self, [this] { Drag(); });
    area->AddUpListener(self, [this] { dragging_ = false; });
}

void ScrollArea::Drag() {
    const Canvas* canvas = UiRect::CanvasOf(Object());
    if (!dragging_ || !canvas) return;
    const float y = canvas->ScreenToReference(Input::PointerPosition()).y;
    // Dragging up shows the rows further down.
    offset += y - lastY_;
    // Moving the mark on each call makes the next one add only the new movement.
    lastY_ = y;
}

float ScrollArea::ContentHeight() const {
    const SceneObject* rows = content.Get();
    if (!rows) return 0;
    float bottom = 0;
    for (const SceneObject* child : rows->Children()) {
        const auto* rect = child->GetComponent<UiRect>();
        if (!child->ShownSelf() || !rect) continue;
        // y decreases downwards, so the lowest edge is the minimum: a row at y -100, height 40 and
        // pivot 0.5 ends at -120, giving a height of 120.
        bottom = std::min(bottom, rect->anchoredPosition.y - rect->sizeDelta.y * rect->pivot.y);
    }
    return -bottom;
}

void ScrollArea::OnLateFrame() {
    Place();
}

void ScrollArea::Place() {
    SceneObject* rows = content.Get();
    const auto* view = GetComponent<UiRect>();
    if (!rows || !view) return;
    // Content of 500 in a view of 300 leaves room for 200; content that fits leaves 0, which pins
    // offset to the top.
    const float room = std::max(0.0f, ContentHeight() - view->sizeDelta.y);
    offset = std::clamp(offset, 0.0f, room);
    Vec3 at = rows->LocalPosition();
    if (at.y != offset) rows->SetLocalPosition({at.x, offset, at.z});
    // A row is seen only while all of it is inside the viewport.
    for (SceneObject* child : rows->Children()) {
        const auto* rect = child->GetComponent<UiRect>();
        if (!rect) continue;
        const float top = rect->anchoredPosition.y + rect->sizeDelta.y * (1 - rect->pivot.y) + offset;
        const float bottom = rect->anchoredPosition.y - rect->sizeDelta.y * rect->pivot.y + offset;
        // Half a reference pixel of slack keeps a row flush with an edge visible despite rounding.
        const bool inside = top <= 0.5f && bottom >= -view->sizeDelta.y - 0.5f;
        if (auto* group = child->GetComponent<CanvasGroup>()) group->alpha = inside ? 1.0f : 0.0f;
    }
}

}  // namespace eng
