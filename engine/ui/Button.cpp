#include "engine/ui/Button.h"

namespace eng {

void Button::AddListener(Ref<Component> owner, std::function<void()> fn) {
    runtime_.Add(owner, std::move(fn));
}
void Button::RemoveAllListeners() {
    runtime_.Clear();
}

bool Button::IsPressable() const {
    return interactable && IsActive() && !Object().IsDestroyPending();
}

bool Button::Press() {
    if (!IsPressable()) return false;
    // A listener may hide or destroy the button (destruction waits for the frame's end):
    // the rest of this press still runs, as one tap calls every listener.
    InvokeAll(onClick);
    runtime_.Invoke();
    return true;
}

Color Button::TintColor() const {
    if (!interactable) return disabledColor;
    return pointerDown_ ? pressedColor : normalColor;
}

}  // namespace eng
