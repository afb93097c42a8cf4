#pragma once
// Who an interface event calls.
//
// UiListener is the scene-bound kind: a named message to one component, with a fixed value.
// It is copied with its element when a template is cloned, and a target inside the cloned
// subtree is re-pointed at the copy (Ref does this), as a prefab's button keeps calling its
// own panel.
//
// RuntimeListeners are functions added by code. Each has an owner and is skipped once the
// owner is gone, so a listener never runs against a destroyed page. They are not copied
// with a clone: the copy starts without them, as the closures point at the original.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"

namespace eng {

struct UiListener {
    Ref<Component> target;
    std::string message;
    MessageValue value;

    // Calls target->OnMessage(message, value), or with `dynamicValue` when `value` is empty
    // (a slider passes its new value). False, with a "UI:" log line, when the target is gone
    // or does not handle the message.
    bool Invoke(const MessageValue& dynamicValue = {}) const;
};

// Calls every listener of a list in order. The list may grow while it runs (new ones wait
// for the next event).
void InvokeAll(const std::vector<UiListener>& listeners, const MessageValue& dynamicValue = {});

namespace detail {
bool OwnerAlive(const Ref<Component>& owner);
}

template <class... Args>
class RuntimeListeners {
public:
    RuntimeListeners() = default;
    RuntimeListeners(const RuntimeListeners&) {}
    RuntimeListeners& operator=(const RuntimeListeners&) {
        entries_.clear();
        return *this;
    }

    void Add(Ref<Component> owner, std::function<void(Args...)> fn) {
        ZD_ASSERT(owner.Get() != nullptr, "a runtime listener needs a live owner");
        ZD_ASSERT(static_cast<bool>(fn), "a runtime listener needs a function");
        entries_.push_back({owner, std::move(fn)});
    }
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) {
        // Index loop over the count at the start: a listener may add listeners.
        size_t n = entries_.size();
        for (size_t i = 0; i < n && i < entries_.size(); ++i) {
            if (!detail::OwnerAlive(entries_[i].owner)) continue;
            auto fn = entries_[i].fn;  // the entry may move if the list grows
            fn(args...);
        }
        Prune();
    }

private:
    struct Entry {
        Ref<Component> owner;
        std::function<void(Args...)> fn;
    };
    void Prune() {
        std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    }
    std::vector<Entry> entries_;
};

}  // namespace eng
