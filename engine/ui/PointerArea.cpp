/*
 * Keeps separate listener lists for down, held and up, so a notification reaches just its own
 * phase. The Add calls need a live owner and a non-empty function, which RuntimeListeners asserts.
 */
#include "engine/ui/PointerArea.h"

namespace eng {

void PointerArea::AddDownListener(Ref<Component> owner, std::function<void()> fn) {
    down_.Add(owner, std::move(fn));
}
void PointerArea::AddHeldListener(Ref<Component> owner, std::function<void()> fn) {
    held_.Add(owner, std::move(fn));
}
void PointerArea::AddUpListener(Ref<Component> owner, std::function<void()> fn) {
    up_.Add(owner, std::move(fn));
}

void PointerArea::NotifyDown() {
    InvokeAll(onDown);
    down_.Invoke();
}

void PointerArea::NotifyHeld() {
    InvokeAll(onHeld);
    held_.Invoke();
}

void PointerArea::NotifyUp() {
    InvokeAll(onUp);
    up_.Invoke();
}

}  // namespace eng
