/*
 * Flattens the shown object tree into lists, parents before children. The entries are raw pointers
 * to components the objects hold, so a list must not be read once those are destroyed; Gather
 * starts afresh each time.
 */
#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/render/ParticleEffect.h"

namespace eng {

void RenderList::Clear() {
    items.clear();
    cameras.clear();
    particles.clear();
}

void RenderList::Gather(const World& world) {
    Clear();
    for (const SceneObject* root : world.Roots())
        if (root->IsShown() && !root->IsDestroyPending()) Walk(*root);
    // Stable, so cameras of equal depth keep their tree order from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void RenderList::Walk(const SceneObject& o) {
    for (const auto& c : o.Components()) {
        if (!c->IsEnabled()) continue;
        if (auto* shape = dynamic_cast<const MeshShape*>(c.get()))
            items.push_back({shape, shape->ModelMatrix(), o.layer});
        else if (auto* camera = dynamic_cast<const Camera*>(c.get()))
            cameras.push_back(camera);
        else if (auto* effect = dynamic_cast<const ParticleEffect*>(c.get()); effect && effect->IsPlaying())
            particles.push_back(effect);
    }
    // Skipping a child here drops its whole subtree, whatever its descendants' own state.
    for (const SceneObject* child : o.Children())
        if (child->IsShown() && !child->IsDestroyPending()) Walk(*child);
}

}  // namespace eng
