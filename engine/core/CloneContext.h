#pragma once
// Bookkeeping of one World::Clone: the Refs copied while components were copied, and which
// instance each original became, so those Refs can be pointed at the copies.

#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace eng::detail {

struct CloneContext {
    std::vector<RefBase*> copiedRefs;
    struct Target {
        uint32_t generation;
        const Instance* copy;
    };
    std::unordered_map<uint32_t, Target> copies;  // original slot -> copy

    void Map(const Instance& original, const Instance& copy) {
        copies[original.SlotIndex()] = {original.SlotGeneration(), &copy};
    }
    void Remap();
};

// Set only while components are being copied.
extern thread_local CloneContext* gCloneContext;

}  // namespace eng::detail
