/*
 * Gathers the world as a drawing renderer would, then tallies the list; a shape whose layer two of
 * three cameras see adds 2 to draws and 1 to shapes.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"

namespace eng {

void NullRenderer::Render(World& world) {
    list_.Gather(world);
    RenderStats s;
    s.shapes = static_cast<int>(list_.items.size());
    s.particles = static_cast<int>(list_.particles.size());
    s.cameras = static_cast<int>(list_.cameras.size());
    for (const RenderItem& item : list_.items) {
        if (item.shape->castShadow) ++s.shadowCasters;
        for (const Camera* camera : list_.cameras)
            if (camera->SeesLayer(item.layer)) ++s.draws;
    }
    last_ = s;
    ++frames_;
}

}  // namespace eng
