/*
 * Turns queued pointer events into calls on buttons, sliders and pointer areas, and moves simple
 * 2D bodies among their siblings. Picking, drawing and the button queries share one depth-first
 * walk over the sorted canvases, so what is drawn last is also what a tap finds first. FrameStart
 * drains the queue through Dispatch, which keeps the handler of the current press in pressed_ from
 * down to up. PhysicsStep integrates each body and stops it at the first sibling collider on its
 * way. Canvases, bodies and the pressed handler are held as Refs, because a callback may destroy
 * them between two uses.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/AnimationBindings.h"
#include "engine/core/World.h"
#include "engine/ui/Body2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace eng {

namespace {

// Accepts null, so the result of GetComponent can be passed straight in. The pending-destroy test
// matters because such an object can still be reached through its pointer.
bool Usable(const Component* c) {
    return c && c->IsActive() && !c->Object().IsDestroyPending();
}

// The order decides when one object carries several handlers: Button, then Slider, then
// PointerArea. One that is not usable is passed over, so a disabled Button lets a PointerArea on
// the same object take the event.
Component* OwnHandler(const SceneObject& o) {
    if (auto* b = o.GetComponent<Button>(); Usable(b)) return b;
    if (auto* s = o.GetComponent<Slider>(); Usable(s)) return s;
    if (auto* p = o.GetComponent<PointerArea>(); Usable(p)) return p;
    return nullptr;
}

// A handler makes its object a target even without a picture, so an invisible PointerArea can be
// hit.
bool IsRaycastTarget(const SceneObject& o) {
    if (auto* img = o.GetComponent<Image>(); Usable(img) && img->raycastTarget) return true;
    if (auto* txt = o.GetComponent<Text>(); Usable(txt) && txt->raycastTarget) return true;
    return OwnHandler(o) != nullptr;
}

// Shown objects of one canvas layer in draw order, each with its layout frame; nested
// canvases are layers of their own.
template <class Visit>
void WalkLayer(const SceneObject& o, const UiRect::Frame& parentFrame, Visit&& visit) {
    // Returning here cuts off the whole subtree, so children of a hidden object are not visited
    // even if they are shown themselves.
    if (!o.IsShown() || o.IsDestroyPending() || o.GetComponent<Canvas>()) return;
    const UiRect* rect = o.GetComponent<UiRect>();
    // Without a UiRect the parent's frame is handed on unchanged, so the children are laid out
    // against the nearest ancestor that has one.
    UiRect::Frame frame = rect ? rect->FrameIn(parentFrame) : parentFrame;
    visit(o, rect, frame);
    for (size_t i = 0; i < o.ChildCount(); ++i)
        WalkLayer(*o.Child(i), frame, visit);
}

// The root is visited here and not through WalkLayer, which would turn it away for having a
// Canvas. It gets a null rect even if it carries a UiRect, so RaycastAt does not pick the canvas
// object itself.
template <class Visit>
void WalkCanvas(const Canvas& canvas, Visit&& visit) {
    const SceneObject& root = canvas.Object();
    UiRect::Frame frame = UiRect::CanvasFrame(canvas);
    visit(root, nullptr, frame);
    for (size_t i = 0; i < root.ChildCount(); ++i)
        WalkLayer(*root.Child(i), frame, visit);
}

// Sibling indices from the root down: hierarchy order, for canvases of equal sortOrder. Held
// in place (interface trees are shallow), as the order is sorted on every tap and frame.
struct HierarchyPath {
    // Only the 64 levels nearest the root are kept. Two objects whose paths differ only further
    // down compare as equal.
    static constexpr int kMaxDepth = 64;
    std::array<int, kMaxDepth> index{};
    int depth = 0;

    // The parent chain runs from leaf to root but the path is stored from the root, so a first
    // climb counts the levels and a second fills backwards. At depth 3 the object itself goes to
    // index 2, its parent to 1 and the root to 0.
    explicit HierarchyPath(const SceneObject& o) {
        for (const SceneObject* p = &o; p; p = p->Parent())
            ++depth;
        int at = depth;
        for (const SceneObject* p = &o; p; p = p->Parent())
            if (--at < kMaxDepth) index[at] = p->SiblingIndex();
        depth = std::min(depth, kMaxDepth);
    }
    // A path that is a prefix of another sorts first, so a parent comes before its descendants:
    // {0, 2} is less than {0, 2, 1}, which is less than {0, 3}.
    bool operator<(const HierarchyPath& other) const {
        return std::lexicographical_compare(index.begin(), index.begin() + depth, other.index.begin(),
                                            other.index.begin() + other.depth);
    }
};

// The canvas object is asked for a handler before the climb stops at it, so a handler placed on
// the canvas itself catches what its children leave.
Component* HandlerFrom(const SceneObject* hit) {
    for (const SceneObject* o = hit; o; o = o->Parent()) {
        if (Component* h = OwnHandler(*o)) return h;
        if (o->GetComponent<Canvas>()) break;  // events do not leave their layer
    }
    return nullptr;
}

// With no canvas above the object, screen pixels serve as reference pixels.
Vec2 ReferencePoint(const SceneObject& o, Vec2 screenPx) {
    Canvas* c = UiRect::CanvasOf(o);
    return c ? c->ScreenToReference(screenPx) : screenPx;
}

bool PressedStillValid(Component* c) {
    return Usable(c);
}

}  // namespace

UiSystem::UiSystem() {
    // The pointer belongs to the world being played; a new world starts released. The
    // screen size stays: the front end sets it once.
    int w = Input::ScreenWidth(), h = Input::ScreenHeight();
    Input::Reset();
    Input::SetScreenSize(w, h);
}

UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<UiSystem>() : nullptr;
}

// Adding the same canvas twice has no effect; a second entry would have it walked and drawn twice.
void UiSystem::AddCanvas(Canvas* canvas) {
    if (std::none_of(canvases_.begin(), canvases_.end(),
                     [&](const Ref<Canvas>& c) { return c.Get() == canvas; }))
        canvases_.push_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    // Entries whose canvas is already gone are swept out in the same pass.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

// Refills the one shared buffer, so a loop over the result must not run code that asks for the
// order again. Hierarchy paths are built only for canvases with equal sortOrder.
const std::vector<Canvas*>& UiSystem::CanvasesInDrawOrder() const {
    drawOrder_.clear();
    for (const Ref<Canvas>& c : canvases_)
        if (Canvas* k = c.Get(); Usable(k)) drawOrder_.push_back(k);
    std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return HierarchyPath(a->Object()) < HierarchyPath(b->Object());
    });
    return drawOrder_;
}

// Walks everything and lets each later hit overwrite the earlier one, so the last in draw order
// wins. Stopping at the first hit would return the bottom object.
SceneObject* UiSystem::RaycastAt(Vec2 screenPx) const {
    const SceneObject* top = nullptr;
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        Vec2 p = canvas->PointerToReference(screenPx);
        WalkCanvas(*canvas, [&](const SceneObject& o, const UiRect* rect, const UiRect::Frame& frame) {
            if (!rect) return;
            UiRect::Rect r = UiRect::ScreenRectOf(frame);
            // All four edges count as inside, so on a border shared by two rects the one drawn
            // later is picked.
            bool inside = p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
            if (inside && IsRaycastTarget(o)) top = &o;
        });
    }
    return const_cast<SceneObject*>(top);
}

// The visitor runs while the shared draw-order list is being looped over, so it must not call the
// raycast or button queries, which rebuild that list.
void UiSystem::VisitDrawOrder(const DrawVisitor& visit) const {
    for (Canvas* canvas : CanvasesInDrawOrder())
        WalkCanvas(*canvas, [&](const SceneObject& o, const UiRect*, const UiRect::Frame& frame) {
            visit(*canvas, o, UiRect::ScreenRectOf(frame));
        });
}

Component* UiSystem::HandlerAt(Vec2 screenPx) const {
    return HandlerFrom(RaycastAt(screenPx));
}

// Copies its findings into a list of its own, which lets callers run Reachable on them afterwards,
// although that rebuilds the draw order.
std::vector<UiSystem::ButtonAt> UiSystem::ShownButtons(std::string_view name) const {
    std::vector<ButtonAt> out;
    std::vector<Button*> here;
    for (Canvas* canvas : CanvasesInDrawOrder())
        WalkCanvas(*canvas, [&](const SceneObject& o, const UiRect*, const UiRect::Frame& frame) {
            // A name that does not match skips only this object; the walk still goes on to its
            // children.
            if (!name.empty() && o.name != name) return;
            here.clear();
            o.GetComponents<Button>(here);
            for (Button* b : here)
                if (b->IsPressable()) out.push_back({b, canvas, UiRect::ScreenRectOf(frame)});
        });
    return out;
}

bool UiSystem::Reachable(const ButtonAt& at) const {
    // The centre first, then a grid over the rect: a backdrop's button is reached around the
    // box it frames. A button under another dialog's backdrop, or covered by another button,
    // is reached nowhere.
    static constexpr float kAt[] = {0.5f, 0.05f, 0.25f, 0.75f, 0.95f};
    for (float fy : kAt)
        for (float fx : kAt) {
            // For a rect with x 100 and width 200 the columns tried are 200, 110, 150, 250 and
            // 290. Five rows of five give at most 25 raycasts for a button that is fully covered.
            Vec2 p{at.rect.x + at.rect.w * fx, at.rect.y + at.rect.h * fy};
            if (HandlerAt(at.canvas->ReferenceToScreen(p)) == at.button) return true;
        }
    return false;
}

std::vector<Button*> UiSystem::PressableButtons() const {
    std::vector<Button*> out;
    for (const ButtonAt& at : ShownButtons({}))
        if (Reachable(at)) out.push_back(at.button);
    return out;
}

bool UiSystem::PressButton(std::string_view objectName) {
    std::vector<ButtonAt> named = ShownButtons(objectName);
    // Goes from the topmost down, so of several reachable buttons with one name the one in front
    // is pressed. The result is what Press returns, which need not be true.
    for (auto it = named.rbegin(); it != named.rend(); ++it)
        if (Reachable(*it)) return it->button->Press();
    return false;
}

// --- Pointer

void UiSystem::EndPress() {
    // The cast gives null when the handler is gone or is no Button, so this may be called with
    // nothing pressed.
    if (auto* b = dynamic_cast<Button*>(pressed_.Get())) b->pointerDown_ = false;
    pressed_.Reset();
}

void UiSystem::Dispatch(const Input::PointerEvent& e) {
    using Kind = Input::PointerEvent::Kind;
    // Input takes the event first, so handlers called below find the pointer state already
    // updated.
    Input::Apply(e);
    Component* pressed = pressed_.Get();
    // The handler may have been hidden or destroyed since the last event. Dropping it here means a
    // following move or up finds nothing pressed and notifies nobody.
    if (pressed && !PressedStillValid(pressed)) {
        EndPress();
        pressed = nullptr;
    }
    switch (e.kind) {
        case Kind::down: {
            // Clears a press whose up never came, so its button does not keep pointerDown_ set.
            EndPress();
            Component* h = HandlerAt(e.position);
            if (!h) return;
            pressed_ = h;
            if (auto* b = dynamic_cast<Button*>(h)) {
                b->pointerDown_ = b->interactable;
                // The event has been taken, but nothing stays pressed, so the later up cannot
                // click even if the button becomes interactable meanwhile.
                if (!b->interactable) pressed_.Reset();
            } else if (auto* s = dynamic_cast<Slider*>(h)) {
                if (!s->interactable) {
                    pressed_.Reset();
                    return;
                }
                SlideTo(*s, e.position);
            } else if (auto* a = dynamic_cast<PointerArea*>(h)) {
                a->NotifyDown();
            }
            return;
        }
        case Kind::move:
            if (auto* s = dynamic_cast<Slider*>(pressed)) {
                SlideTo(*s, e.position);
            } else if (auto* a = dynamic_cast<PointerArea*>(pressed)) {
                // Tells FrameStart that this frame's held call has been made. Several moves in one
                // frame still give one call each.
                heldThisFrame_ = true;
                a->NotifyHeld();
            }
            return;
        case Kind::up:
            if (auto* b = dynamic_cast<Button*>(pressed)) {
                // The hit test comes before EndPress, and Press comes last, so a click callback
                // that changes the interface or starts other work finds no press pending.
                bool over = HandlerAt(e.position) == b;
                EndPress();
                if (over) b->Press();
            } else if (auto* a = dynamic_cast<PointerArea*>(pressed)) {
                EndPress();
                a->NotifyUp();
            } else {
                EndPress();
            }
            return;
    }
}

// Maps the pointer's x across the slider's rect: with x 100 and width 200, a pointer at 150 gives
// 0.25. A pointer dragged past an end gives a value below 0 or above 1, and a rect without width
// gives 0.
void UiSystem::SlideTo(Slider& s, Vec2 screenPx) {
    const UiRect* rect = s.GetComponent<UiRect>();
    if (!rect) return;
    UiRect::Rect r = rect->ScreenRect();
    Vec2 p = ReferencePoint(s.Object(), screenPx);
    s.SetNormalizedValue(r.w > 0 ? (p.x - r.x) / r.w : 0);
}

void UiSystem::FrameStart(float) {
    // Must be cleared before the events are dispatched, as a move among them sets it again.
    heldThisFrame_ = false;
    Input::TakeQueued(events_);
    for (const Input::PointerEvent& e : events_)
        Dispatch(e);
    // Read again after the loop, since the events may have started or ended a press or removed its
    // handler.
    Component* pressed = pressed_.Get();
    if (pressed && !PressedStillValid(pressed)) {
        EndPress();
        return;
    }
    // Covers a pointer that rests without moving. A press that began in this frame gets held right
    // after down if the pointer is still held and no move came.
    if (auto* a = dynamic_cast<PointerArea*>(pressed); a && Input::IsPointerHeld() && !heldThisFrame_)
        a->NotifyHeld();
}

// --- Bodies

void UiSystem::AddBody(Body2D* body) {
    // A body listed twice would be stepped twice per physics step.
    for (auto& b : bodies_)
        if (b.Get() == body) return;
    bodies_.push_back(body);
}

void UiSystem::RemoveBody(Body2D* body) {
    std::erase_if(bodies_, [&](const Ref<Body2D>& b) { return !b || b.Get() == body; });
}

void UiSystem::PhysicsStep(float step) {
    // Index loop: a body's move never adds bodies, but a destroyed one reads empty.
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (Body2D* b = bodies_[i].Get(); b && b->IsActive() && !b->Object().IsDestroyPending())
            StepBody(*b, step);
    // Dead entries go only after the loop, so the indices stay valid while bodies are moving.
    std::erase_if(bodies_, [](const Ref<Body2D>& b) { return !b; });
}

namespace {

// The default t of 2 lies beyond a full move, so whichever hit is found first replaces it.
struct Sweep {
    float t = 2;        // fraction of the move before touching; > 1 when nothing is hit
    int axis = -1;      // 0 x, 1 y
    float contact = 0;  // the moving box's centre on that axis when touching
    const Collider2D* other = nullptr;
};

// Strict comparisons: boxes that share just an edge do not overlap.
bool Overlap(const Collider2D::Box& a, const Collider2D::Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// When the box (centre, half) moving by d first touches `other`, as a fraction of the move.
// Touching is not overlapping, so a box resting on another is hit at once when pushed into it.
void SweepAgainst(Vec2 centre, Vec2 half, Vec2 d, const Collider2D& other, Sweep& best) {
    Collider2D::Box b = other.LocalBox();
    if (Overlap({centre - half, centre + half}, b)) return;  // already inside: it may leave
    // enter collects the latest time at which an axis starts to overlap and leave the earliest at
    // which one stops; the boxes touch only if enter comes before leave.
    float enter = -1, leave = 1;
    int axis = -1;
    float contact = 0;
    for (int k = 0; k < 2; ++k) {
        // Moved by s on this axis, the boxes overlap for s in (lo, hi).
        float lo = b.min[k] - (centre[k] + half[k]), hi = b.max[k] - (centre[k] - half[k]);
        if (d[k] == 0) {
            // Equality counts as apart, so a box can slide along the side of another without being
            // caught on it.
            if (lo >= 0 || hi <= 0) return;  // apart on an axis it does not move along
            continue;
        }
        // Example on y: centre 10, half 2, move -10, other box from 3 to 5. Then lo is -9 and hi
        // is -3, so contact starts at 0.3 and ends at 0.9 of the move, with the centre at 5 + 2 =
        // 7.
        float t0 = (d[k] > 0 ? lo : hi) / d[k];
        float t1 = (d[k] > 0 ? hi : lo) / d[k];
        if (t0 > enter) {
            enter = t0;
            axis = k;
            contact = d[k] > 0 ? b.min[k] - half[k] : b.max[k] + half[k];
        }
        leave = std::min(leave, t1);
    }
    // Drops boxes that lie behind the move, are missed on a diagonal, or are touched only at its
    // very end. In that last case the next step finds enter at 0 and stops the body there.
    if (axis < 0 || enter < 0 || enter >= leave || enter >= 1) return;
    // On a tie the sibling tested first stays the hit.
    if (enter < best.t) best = {enter, axis, contact, &other};
}

}  // namespace

void UiSystem::StepBody(Body2D& body, float step) {
    ZD_ASSERT(body.mass > 0, "a Body2D needs a positive mass");
    // Forces are thrown away while the body is not simulated; otherwise they would all act at once
    // when it is switched on.
    if (!body.simulated) {
        body.pendingForce_ = Vec2{0};
        return;
    }
    // Velocity changes first and the new value drives this step's move. Mass divides the forces
    // but not gravity, so heavy and light bodies fall alike.
    body.velocity += (body.pendingForce_ / body.mass + Vec2{0, -Body2D::kGravity} * body.gravityScale) * step;
    body.pendingForce_ = Vec2{0};
    // Dividing keeps the factor between 0 and 1, so strong drag slows the body but cannot reverse
    // it: drag 2 with step 0.5 halves the velocity.
    if (body.drag > 0) body.velocity *= 1.0f / (1.0f + body.drag * step);
    Vec2 d = body.velocity * step;
    if (d.x == 0 && d.y == 0) return;

    SceneObject& o = body.Object();
    Vec3 p = o.LocalPosition();
    const Collider2D* own = o.GetComponent<Collider2D>();
    // Without a usable collider of its own, or without a parent and so without siblings, the body
    // moves freely.
    if (!own || !Usable(own) || !o.Parent()) {
        o.SetLocalPosition({p.x + d.x, p.y + d.y, p.z});
        return;
    }
    // The sweep works with local positions, which are comparable only among children of one
    // parent. A negative collider size is taken by its magnitude.
    Vec2 half = glm::abs(own->size) * 0.5f;
    Vec2 centre = Vec2{p.x, p.y} + own->offset;
    Sweep hit;
    for (SceneObject* sibling : o.Parent()->Children()) {
        if (sibling == &o || !sibling->IsShown() || sibling->IsDestroyPending()) continue;
        if (const Collider2D* c = sibling->GetComponent<Collider2D>(); Usable(c))
            SweepAgainst(centre, half, d, *c, hit);
    }
    // SweepAgainst accepts only fractions below 1, so a larger value means that nothing was hit.
    if (hit.t > 1) {
        o.SetLocalPosition({p.x + d.x, p.y + d.y, p.z});
        return;
    }
    // Move to touching, exactly on the axis that hit, so stacked panels line up to the bit.
    Vec2 moved = Vec2{p.x, p.y} + d * hit.t;
    // contact is the collider's centre, so the offset comes off to give the object's position:
    // contact 7 with offset 1 places it at 6. The rest of the move is dropped on both axes.
    moved[hit.axis] = hit.contact - own->offset[hit.axis];
    o.SetLocalPosition({moved.x, moved.y, p.z});

    const Body2D* otherBody = hit.other->GetComponent<Body2D>();
    // A body that hits one moving roughly the same way keeps its speed, so a falling stack keeps
    // falling together. Against anything else it loses its velocity on both axes.
    bool followsMover = otherBody && Usable(otherBody) && otherBody->simulated &&
                        glm::dot(otherBody->velocity, body.velocity) > 0;
    if (!followsMover) body.velocity = Vec2{0};
}

}  // namespace eng

// Animated colours of interface elements (dialog fades, blinking labels): a "color" track
// sets the colour of the animated object's text and image; an "alpha" track the alpha of its
// CanvasGroup. Registered here because this file is linked wherever a world is.
namespace eng {
namespace {
// Returns whether there was a text or an image to colour; an object with both gets the colour on
// both.
const AnimationBindings::Registrar kUiColorBinding(AnimationBindings::kColor,
                                                   [](SceneObject& target, const Vec4& value) {
                                                       bool applied = false;
                                                       if (auto* text = target.GetComponent<Text>()) {
                                                           text->color = AnimationBindings::ToColor(value);
                                                           applied = true;
                                                       }
                                                       if (auto* image = target.GetComponent<Image>()) {
                                                           image->color = AnimationBindings::ToColor(value);
                                                           applied = true;
                                                       }
                                                       return applied;
                                                   });
const AnimationBindings::Registrar kUiAlphaBinding(CanvasGroup::kAlphaProperty,
                                                   [](SceneObject& target, const Vec4& value) {
                                                       auto* group = target.GetComponent<CanvasGroup>();
                                                       // Only the first component of the animated value is
                                                       // used, limited to the range 0 to 1.
                                                       if (group) group->alpha = Clamp01(value.x);
                                                       return group != nullptr;
                                                   });
}  // namespace
}  // namespace eng
