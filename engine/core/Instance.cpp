/*
 * Gives each instance a slot in the shared table on construction and frees it on destruction,
 * raising the slot's generation so that older references stop resolving.
 */
#include "engine/core/Instance.h"

#include <vector>

namespace eng {

namespace detail {
std::vector<Slot> gSlots(1);  // slot 0 is never used, so a zeroed Ref is empty
}  // namespace detail

namespace {
using detail::gSlots;
using detail::Slot;
std::vector<uint32_t> gFree;
int gNextInstanceId = 1;
}  // namespace

Instance::Instance() {
    Acquire();
}
Instance::Instance(const Instance&) {
    Acquire();
}

void Instance::Acquire() {
    instanceId_ = gNextInstanceId++;
    if (!gFree.empty()) {
        slot_ = gFree.back();
        gFree.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(gSlots.size());
        gSlots.push_back({});
    }
    gSlots[slot_].instance = this;
    // A reused slot keeps its raised generation: freed at 1, it comes back as 2.
    generation_ = gSlots[slot_].generation;
}

Instance::~Instance() {
    Slot& s = gSlots[slot_];
    s.instance = nullptr;
    // Generation 0 is skipped on wrap-around: 4294967295 is followed by 1.
    if (++s.generation == 0) s.generation = 1;
    gFree.push_back(slot_);
}

}  // namespace eng
