/*
 * Derives the box afresh on each call; the abs keeps min below max for negative sizes.
 */
#include "engine/ui/Collider2D.h"

#include "engine/core/SceneObject.h"

namespace eng {

Collider2D::Box Collider2D::LocalBox() const {
    Vec3 p = Object().LocalPosition();
    Vec2 centre = Vec2{p.x, p.y} + offset;
    Vec2 half = glm::abs(size) * 0.5f;
    return {centre - half, centre + half};
}

}  // namespace eng
