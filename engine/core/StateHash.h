#pragma once
// A fingerprint of a world's state, for replay checks: two runs with the same seed and the
// same inputs must give the same value frame after frame.

#include <cstdint>
#include <string_view>

namespace eng {

class World;
class SceneObject;

class StateHash {
public:
    // Mixes names, shown states and exact world positions of every object, depth first.
    static uint64_t Of(const World& world);
    static uint64_t Of(const SceneObject& root);
    static uint64_t Mix(uint64_t hash, const void* data, size_t size);
    static uint64_t Mix(uint64_t hash, std::string_view text) { return Mix(hash, text.data(), text.size()); }
    static constexpr uint64_t kSeed = 1469598103934665603ULL;
};

}  // namespace eng
