#pragma once
// The root of an interface: a layer measured in reference pixels.
//
// Scale rule (a portrait UI scaler): with the canvas area w x h pixels and the reference size
// rw x rh,
//   matchWidthOrHeight mode: scale = 2 ^ lerp(log2(w / rw), log2(h / rh), matchWidthOrHeight).
//     0 matches the width (rw reference pixels always span the area's width, the visible
//     height grows or shrinks with the aspect ratio), 1 matches the height, values between
//     blend the two.
//   expand mode: scale = min(w / rw, h / rh), so the whole reference rectangle always fits and
//     the canvas only ever grows past it, in width or in height.
// One reference pixel is `scale` screen pixels; the canvas measures (w / scale) x (h / scale).
//
// The canvas area is the whole screen, except that a screen wider than `maxAspect` (width over
// height, 0 for no limit) gives a centred column of that aspect at full height: a portrait
// interface in a landscape window keeps its shape and leaves the sides to the world.
//
// Canvases are drawn, and take the pointer, by sortOrder (higher on top); equal sortOrders
// keep hierarchy order. A Canvas below another Canvas is a layer of its own, not a part of
// the outer one.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class CanvasScaleMode { matchWidthOrHeight, expand };

class Canvas : public Behaviour<Canvas> {
public:
    Vec2 referenceSize{480, 800};
    CanvasScaleMode scaleMode = CanvasScaleMode::matchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float maxAspect = 0;
    int sortOrder = 0;

    struct Area {
        float x = 0, y = 0, w = 0, h = 0;  // screen pixels
    };
    // The part of the screen the canvas covers (Input::ScreenWidth/Height).
    Area ScreenArea() const;
    // Screen pixels per reference pixel, for the current screen size.
    float ScaleFactor() const;
    // The canvas in reference pixels.
    Vec2 Size() const;
    Vec2 ScreenToReference(Vec2 screenPx) const;
    // Where a pointer lands on the canvas: beside a column, on its nearest edge, so what spans
    // the canvas (a tap area, a dialog's outside) takes the sides of a landscape window too,
    // while anything set in from the edge does not.
    Vec2 PointerToReference(Vec2 screenPx) const;
    Vec2 ReferenceToScreen(Vec2 referencePx) const;

    void OnShow() override;
    void OnHide() override;
};

}  // namespace eng
