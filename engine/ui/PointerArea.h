#pragma once
// An element that takes the raw pointer: down when pressed on it, held every frame while the
// pointer stays down (wherever it has moved), up when released (wherever it is). The run's
// full-screen touch area is one; readers take the position from Input::PointerPosition().

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiListener.h"

namespace eng {

class PointerArea : public Behaviour<PointerArea> {
public:
    std::vector<UiListener> onDown, onHeld, onUp;

    void AddDownListener(Ref<Component> owner, std::function<void()> fn);
    void AddHeldListener(Ref<Component> owner, std::function<void()> fn);
    void AddUpListener(Ref<Component> owner, std::function<void()> fn);

    // Called by UiSystem (and tests); each calls the scene-bound list, then the runtime one.
    void NotifyDown();
    void NotifyHeld();
    void NotifyUp();

private:
    RuntimeListeners<> down_, held_, up_;
};

}  // namespace eng
