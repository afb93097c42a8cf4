#pragma once
// Base of everything that lives in a world (scene objects and components). Each instance
// owns a slot in one process-wide table; a Ref<T> names the slot and its generation, so a
// reference kept across frames reads back as empty once its target is gone.

#include <cstdint>

namespace eng {

class Instance {
public:
    Instance();
    // A copy is a new instance with its own identity (used when cloning).
    Instance(const Instance&);
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance();

    // Unique, never reused while the program runs.
    int InstanceId() const { return instanceId_; }
    uint32_t SlotIndex() const { return slot_; }
    uint32_t SlotGeneration() const { return generation_; }

private:
    void Acquire();
    int instanceId_ = 0;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

namespace detail {
// nullptr when the slot was freed or reused.
Instance* ResolveSlot(uint32_t index, uint32_t generation);
}  // namespace detail

}  // namespace eng
