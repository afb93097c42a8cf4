/*
 * Turns the screen size held by Input into one scale factor, from which the canvas size and both
 * conversions derive. Nothing is cached, so a resize takes effect at the next call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"

namespace eng {

float Canvas::ScaleFactor() const {
    float w = static_cast<float>(Input::ScreenWidth());
    float h = static_cast<float>(Input::ScreenHeight());
    if (w <= 0 || h <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    float t = Clamp01(matchWidthOrHeight);
    // Exact at the ends, so a width match is w / rw to the last bit.
    if (t == 0) return w / referenceSize.x;
    if (t == 1) return h / referenceSize.y;
    // Blending logarithms averages ratios rather than sizes: a 960 x 800 screen on a 480 x 800
    // reference at 0.5 gives logs 1 and 0, so 2^0.5, about 1.414.
    float logW = std::log2(w / referenceSize.x);
    float logH = std::log2(h / referenceSize.y);
    return std::exp2(logW + (logH - logW) * t);
}

Vec2 Canvas::Size() const {
    float s = ScaleFactor();
    return {static_cast<float>(Input::ScreenWidth()) / s, static_cast<float>(Input::ScreenHeight()) / s};
}

Vec2 Canvas::ScreenToReference(Vec2 screenPx) const {
    return screenPx / ScaleFactor();
}
Vec2 Canvas::ReferenceToScreen(Vec2 referencePx) const {
    return referencePx * ScaleFactor();
}

void Canvas::OnShow() {
    if (auto* ui = UiSystem::Current()) ui->AddCanvas(this);
}

void Canvas::OnHide() {
    if (auto* ui = UiSystem::Current()) ui->RemoveCanvas(this);
}

}  // namespace eng
