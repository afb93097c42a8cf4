/*
 * Folds a scene into one 64-bit number by passing a running hash depth first through the objects,
 * so the order of roots and of children counts as much as the content.
 */
#include "engine/core/StateHash.h"

#include "engine/core/World.h"

namespace eng {

uint64_t StateHash::Mix(uint64_t hash, const void* data, size_t size) {
    // FNV-1a: order-sensitive and stable across platforms.
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= p[i];
        hash *= 1099511628211ULL;
    }
    return hash;
}

namespace {
uint64_t MixObject(uint64_t h, const SceneObject& o) {
    h = StateHash::Mix(h, o.name);
    bool shown = o.IsShown();
    h = StateHash::Mix(h, &shown, sizeof shown);
    Vec3 p = o.Position();
    // Hashes the raw bytes, so even 0.0 against -0.0 changes the result.
    h = StateHash::Mix(h, &p, sizeof p);
    for (auto* c : o.Children())
        h = MixObject(h, *c);
    return h;
}
}  // namespace

uint64_t StateHash::Of(const SceneObject& root) {
    return MixObject(kSeed, root);
}

uint64_t StateHash::Of(const World& world) {
    uint64_t h = kSeed;
    for (auto* r : world.Roots())
        h = MixObject(h, *r);
    return h;
}

}  // namespace eng
