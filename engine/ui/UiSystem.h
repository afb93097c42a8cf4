#pragma once
// The interface system: pointer dispatch at the start of each frame and the Body2D steps.
//
// Pointer dispatch. The target under a point is the topmost raycast target: canvases by
// sortOrder (then hierarchy order), within one the later object in a depth-first walk of the
// shown objects (what is drawn last is on top). A raycast target is a shown object with a
// UiRect containing the point and an enabled Image or Text with raycastTarget set, or an
// enabled Button, Slider or PointerArea of its own. The event goes from that object up its
// parents to the first enabled Button, Slider or PointerArea (the handler); a target without
// a handler swallows the event (a dialog's backdrop). A non-interactable button swallows it
// too and does nothing.
//   down: remembers the handler as pressed; a Slider takes the value at the pointer, a
//         PointerArea gets down.
//   move: a pressed Slider follows the pointer; a pressed PointerArea gets held.
//   up:   a pressed Button is clicked when the pointer is still over it (same handler); a
//         pressed PointerArea gets up.
// A pressed PointerArea also gets held once in every frame in which no move delivered one,
// for as long as the pointer stays down. A press whose handler is destroyed or hidden ends
// without an up.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Body2D;
class Button;
class Canvas;
class Slider;
class Component;
class SceneObject;

class UiSystem : public System {
public:
    UiSystem();
    ~UiSystem() override;

    void PhysicsStep(float step) override;
    void FrameStart(float delta) override;

    // The current world's system (nullptr without one).
    static UiSystem* Current();

    // --- Queries
    // Shown canvases in the order they take the pointer last (the topmost is last). The list is
    // the system's own, made again by the next call: read it before asking again.
    const std::vector<Canvas*>& CanvasesInDrawOrder() const;
    // The topmost raycast target under a screen point, or nullptr.
    SceneObject* RaycastAt(Vec2 screenPx) const;
    // The component that would take a press at that point (Button, Slider or PointerArea).
    Component* HandlerAt(Vec2 screenPx) const;
    // Every shown object of every shown canvas, back to front: the order to draw in, the same
    // one taps see. `rect` is in reference pixels of `canvas` (an object without a UiRect
    // gets its layout parent's; the canvas object itself the whole canvas).
    using DrawVisitor =
        std::function<void(const Canvas& canvas, const SceneObject& object, const UiRect::Rect& rect)>;
    void VisitDrawOrder(const DrawVisitor& visit) const;

    // --- Tooling (headless "buttons" and "press NAME")
    // Shown, enabled, interactable buttons a tap could reach (nothing covers all of them), in
    // draw order (topmost last).
    std::vector<Button*> PressableButtons() const;
    // Presses the topmost of those buttons whose object has that name; false when none.
    bool PressButton(std::string_view objectName);

    // --- Canvases and bodies register themselves while shown
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddBody(Body2D* body);
    void RemoveBody(Body2D* body);

private:
    struct ButtonAt {
        Button* button;
        Canvas* canvas;
        UiRect::Rect rect;  // reference pixels of `canvas`
    };
    // Shown, enabled, interactable buttons in draw order; only those so named unless empty.
    std::vector<ButtonAt> ShownButtons(std::string_view name) const;
    // A tap somewhere on the button would reach it.
    bool Reachable(const ButtonAt& at) const;

    void Dispatch(const Input::PointerEvent& e);
    void SlideTo(Slider& slider, Vec2 screenPx);
    void StepBody(Body2D& body, float step);
    void EndPress();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Body2D>> bodies_;
    Ref<Component> pressed_;
    bool heldThisFrame_ = false;
    std::vector<Input::PointerEvent> events_;  // this frame's, swapped with the queue each frame
    mutable std::vector<Canvas*> drawOrder_;   // kept, so a tap or a drawn frame allocates nothing
};

}  // namespace eng
