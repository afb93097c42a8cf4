/*
 * Moves a camera's viewport onto a UI rect in each late frame, by scaling the rect with its canvas
 * and dividing by the screen size.
 */
#include "game/ui/pages/ThumbnailView.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRect.h"

namespace zd {

eng::Vec4 ThumbnailView::ViewportOf(const eng::UiRect& rect) {
    const eng::Canvas* canvas = eng::UiRect::CanvasOf(rect.Object());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // At least 1, so a screen without a size cannot cause a division by zero. With scale 2, x =
    // 100 on a screen 800 wide gives 0.25.
    const float w = static_cast<float>(std::max(1, eng::Input::ScreenWidth()));
    const float h = static_cast<float>(std::max(1, eng::Input::ScreenHeight()));
    const eng::UiRect::Rect r = rect.ScreenRect();
    return {r.x * scale / w, r.y * scale / h, r.w * scale / w, r.h * scale / h};
}

void ThumbnailView::OnLateFrame() {
    auto* camera = GetComponent<eng::Camera>();
    const eng::UiRect* rect = frame.Get();
    if (!camera || !rect) return;
    camera->viewport = ViewportOf(*rect);
}

}  // namespace zd
