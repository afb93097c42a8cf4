#include "engine/ui/UiRect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace eng {

namespace {

const UiRect* OwnRect(const SceneObject& o) {
    return o.GetComponent<UiRect>();
}

// The frame of the nearest ancestor that has a UiRect or a Canvas; the whole screen at
// reference scale when there is none.
UiRect::Frame ParentFrame(const SceneObject& object) {
    for (const SceneObject* p = object.Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>() || OwnRect(*p)) return UiRect::FrameOf(*p);
    UiRect::Frame screen;
    screen.local = {0, 0, static_cast<float>(Input::ScreenWidth()),
                    static_cast<float>(Input::ScreenHeight())};
    return screen;
}

}  // namespace

UiRect::Frame UiRect::CanvasFrame(const Canvas& canvas) {
    Vec2 size = canvas.Size();
    Frame f;
    f.local = {0, 0, size.x, size.y};
    return f;
}

UiRect::Frame UiRect::FrameOf(const SceneObject& object) {
    // A canvas is the whole screen, whatever else it carries.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) return CanvasFrame(*canvas);
    const UiRect* rect = OwnRect(object);
    // Pass-through objects take their parent's frame and rect.
    if (!rect) return ParentFrame(object);
    return rect->FrameIn(ParentFrame(object));
}

UiRect::Frame UiRect::FrameIn(const Frame& parent) const {
    Vec2 pMin{parent.local.x, parent.local.y};
    Vec2 pSize{parent.local.w, parent.local.h};
    Vec2 aMin = pMin + anchorMin * pSize;
    Vec2 aMax = pMin + anchorMax * pSize;
    Vec2 size = (aMax - aMin) + sizeDelta;
    Vec3 lp = Object().LocalPosition();
    Vec2 pivotAt = aMin + (aMax - aMin) * pivot + anchoredPosition + Vec2{lp.x, lp.y};
    Vec3 ls = Object().LocalScale();

    Frame f;
    f.origin = parent.origin + parent.scale * pivotAt;
    f.scale = parent.scale * Vec2{ls.x, ls.y};
    f.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return f;
}

UiRect::Rect UiRect::ScreenRectOf(const Frame& f) {
    Vec2 a = f.origin + f.scale * Vec2{f.local.x, f.local.y};
    Vec2 b = f.origin + f.scale * Vec2{f.local.x + f.local.w, f.local.y + f.local.h};
    // A negative scale mirrors the rect; keep it a proper rect.
    Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Canvas* UiRect::CanvasOf(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

UiRect::Rect UiRect::ScreenRect() const {
    return ScreenRectOf(FrameOf(Object()));
}

bool UiRect::Contains(Vec2 p) const {
    Rect r = ScreenRect();
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

}  // namespace eng
