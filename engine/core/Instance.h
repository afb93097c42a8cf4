#pragma once
// Base of everything that lives in a world (scene objects and components). Each instance
// owns a slot in one process-wide table; a Ref<T> names the slot and its generation, so a
// reference kept across frames reads back as empty once its target is gone.

#include <cstdint>
#include <vector>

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
struct Slot {
    Instance* instance = nullptr;
    uint32_t generation = 1;
};
// The table itself, so that resolving a Ref (many times a frame) is inline.
extern std::vector<Slot> gSlots;
// nullptr when the slot was freed or reused.
inline Instance* ResolveSlot(uint32_t index, uint32_t generation) {
    if (index == 0 || index >= gSlots.size()) return nullptr;
    const Slot& s = gSlots[index];
    return s.generation == generation ? s.instance : nullptr;
}
}  // namespace detail

}  // namespace eng
