/*
 * Converts between screen pixels and a canvas's reference pixels. ScreenArea picks the covered
 * part of the screen, ScaleFactor derives one scale from it, and the size and point conversions
 * build on both. Nothing is cached: the screen size is read from Input on each call, so a resize
 * takes effect at once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"

namespace eng {

Canvas::Area Canvas::ScreenArea() const {
    Area a;
    a.w = static_cast<float>(Input::ScreenWidth());
    a.h = static_cast<float>(Input::ScreenHeight());
    if (maxAspect > 0 && a.h > 0 && a.w > a.h * maxAspect) {
        // Whole pixels, so the column's edges stay sharp.
        const float w = std::round(a.h * maxAspect);
        // For example, a 1600 x 900 screen with maxAspect 0.5625 gives w = 506 (from 506.25) and x
        // = 547.
        a.x = std::floor((a.w - w) * 0.5f);
        a.w = w;
    }
    return a;
}

float Canvas::ScaleFactor() const {
    const Area a = ScreenArea();
    const float w = a.w, h = a.h;
    // Size and ScreenToReference divide by the result, so a degenerate area or reference size
    // yields 1.
    if (w <= 0 || h <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    if (scaleMode == CanvasScaleMode::expand) return std::min(w / referenceSize.x, h / referenceSize.y);
    float t = Clamp01(matchWidthOrHeight);
    // Exact at the ends, so a width match is w / rw to the last bit.
    if (t == 0) return w / referenceSize.x;
    if (t == 1) return h / referenceSize.y;
    float logW = std::log2(w / referenceSize.x);
    float logH = std::log2(h / referenceSize.y);
    // Width ratio 2 and height ratio 0.5 at t = 0.5 have logs 1 and -1, which blend to 0: scale 1.
    return std::exp2(logW + (logH - logW) * t);
}

Vec2 Canvas::Size() const {
    const Area a = ScreenArea();
    const float s = ScaleFactor();
    return {a.w / s, a.h / s};
}

Vec2 Canvas::ScreenToReference(Vec2 screenPx) const {
    const Area a = ScreenArea();
    return (screenPx - Vec2{a.x, a.y}) / ScaleFactor();
}
Vec2 Canvas::PointerToReference(Vec2 screenPx) const {
    Vec2 p = ScreenToReference(screenPx);
    if (maxAspect > 0) p.x = std::clamp(p.x, 0.0f, Size().x);
    return p;
}

Vec2 Canvas::ReferenceToScreen(Vec2 referencePx) const {
    const Area a = ScreenArea();
    return referencePx * ScaleFactor() + Vec2{a.x, a.y};
}

void Canvas::OnShow() {
    if (auto* ui = UiSystem::Current()) ui->AddCanvas(this);
}

void Canvas::OnHide() {
    if (auto* ui = UiSystem::Current()) ui->RemoveCanvas(this);
}

}  // namespace eng
