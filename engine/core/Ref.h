#pragma once
// Ref<T>: a checked reference to a scene object or component. It costs two integers and
// resolves through the instance table, so it is empty (not dangling) after its target is
// destroyed. Every field that refers to another instance, and every reference that outlives
// a frame (timed calls, button listeners, replies), is a Ref.
//
// Cloning a subtree copies the components field by field; Refs copied while a clone is under
// way are remembered and afterwards pointed at the clones of their targets when the target
// was inside the cloned subtree, so a template's internal links carry over to its copy.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Instance.h"
#include "engine/core/Log.h"

namespace eng {

class RefBase {
public:
    uint32_t index = 0;
    uint32_t generation = 0;

protected:
    RefBase() = default;
    RefBase(const RefBase& other);
    RefBase& operator=(const RefBase& other) = default;
    void Set(const Instance* p) {
        index = p ? p->SlotIndex() : 0;
        generation = p ? p->SlotGeneration() : 0;
    }
    Instance* Resolve() const { return generation ? detail::ResolveSlot(index, generation) : nullptr; }
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Set(p); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : RefBase(other) {}
    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(T* p) {
        Set(p);
        return *this;
    }

    T* Get() const { return static_cast<T*>(Resolve()); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        ZD_ASSERT(p != nullptr, "dereferenced an empty or destroyed Ref; test it first");
        return p;
    }
    T& operator*() const { return *operator->(); }
    void Reset() { index = generation = 0; }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
};

}  // namespace eng
