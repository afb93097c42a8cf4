#pragma once
// The root of an interface: a full-screen layer measured in reference pixels.
//
// Scale rule (a portrait UI scaler): with the screen w x h pixels and the reference size
// rw x rh, scale = 2 ^ lerp(log2(w / rw), log2(h / rh), matchWidthOrHeight). 0 matches the
// width (480 reference pixels always span the screen's width, the visible height grows or
// shrinks with the aspect ratio), 1 matches the height, values between blend the two. One
// reference pixel is `scale` screen pixels; the canvas measures (w / scale) x (h / scale).
//
// Canvases are drawn, and take the pointer, by sortOrder (higher on top); equal sortOrders
// keep hierarchy order. A Canvas below another Canvas is a layer of its own, not a part of
// the outer one.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas : public Behaviour<Canvas> {
public:
    Vec2 referenceSize{480, 800};
    float matchWidthOrHeight = 0;
    int sortOrder = 0;

    // Screen pixels per reference pixel, for the current screen size (Input::ScreenWidth/Height).
    float ScaleFactor() const;
    // The canvas in reference pixels.
    Vec2 Size() const;
    Vec2 ScreenToReference(Vec2 screenPx) const;
    Vec2 ReferenceToScreen(Vec2 referencePx) const;

    void OnShow() override;
    void OnHide() override;
};

}  // namespace eng
