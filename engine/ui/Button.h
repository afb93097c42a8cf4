#pragma once
// A pressable element. A tap (pointer down and up over it, see UiSystem) or the tooling's
// "press NAME" calls Press(). The front end tints the element's pictures by TintColor().

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiListener.h"

namespace eng {

class Button : public Behaviour<Button> {
public:
    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<UiListener> onClick;

    void AddListener(Ref<Component> owner, std::function<void()> fn);
    void RemoveAllListeners();  // the runtime ones; onClick stays
    size_t RuntimeListenerCount() const { return runtime_.Count(); }

    // What a tap does: when interactable and shown (and enabled), calls onClick in order,
    // then the runtime listeners. False when it did nothing.
    bool Press();
    // Interactable, enabled and shown: what taps and the tooling may press.
    bool IsPressable() const;

    // Pointer held down on it (set by UiSystem).
    bool IsPointerDown() const { return pointerDown_; }
    Color TintColor() const;

private:
    friend class UiSystem;
    RuntimeListeners<> runtime_;
    bool pointerDown_ = false;
};

}  // namespace eng
