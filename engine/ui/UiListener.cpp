#include "engine/ui/UiListener.h"

#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {

bool detail::OwnerAlive(const Ref<Component>& owner) {
    Component* c = owner.Get();
    return c && !c->Object().IsDestroyPending();
}

bool UiListener::Invoke(const MessageValue& dynamicValue) const {
    Component* c = target.Get();
    if (!c || c->Object().IsDestroyPending()) {
        Log::Warning("UI: listener \"" + message + "\" has no target");
        return false;
    }
    const MessageValue& v = std::holds_alternative<std::monostate>(value) ? dynamicValue : value;
    if (c->OnMessage(message, v)) return true;
    Log::Warning("UI: \"" + message + "\" not handled on " + c->Object().name);
    return false;
}

void InvokeAll(const std::vector<UiListener>& listeners, const MessageValue& dynamicValue) {
    // Index loop over the count at the start: a receiver may edit the list.
    size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); ++i) {
        UiListener copy = listeners[i];  // the vector may reallocate while it runs
        copy.Invoke(dynamicValue);
    }
}

}  // namespace eng
