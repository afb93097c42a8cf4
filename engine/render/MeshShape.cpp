/*
 * Gives shapes their placement and, on demand, a private material. The colour binding registers
 * itself during static initialization and goes through OwnMaterial, so an animated tint stays off
 * the shapes that shared the material before.
 */
#include "engine/render/MeshShape.h"

#include "engine/anim/AnimationBindings.h"

namespace eng {

namespace {
// Animated colours tint the shapes of the animated object, each on its own material copy.
const AnimationBindings::Registrar kColorBinding(AnimationBindings::kColor, [](SceneObject& target,
                                                                               const Vec4& value) {
    std::vector<MeshShape*> shapes;
    target.GetComponents<MeshShape>(shapes);
    for (MeshShape* shape : shapes)
        shape->OwnMaterial().color = AnimationBindings::ToColor(value);
    return !shapes.empty();
});
}  // namespace

// ownsMaterial_ is not copied and stays false, so the copy's first OwnMaterial call clones the
// shared material.
MeshShape::MeshShape(const MeshShape& other)
    : Behaviour<MeshShape>(other),
      shape(other.shape),
      size(other.size),
      offset(other.offset),
      material(other.material),
      castShadow(other.castShadow),
      mesh(other.mesh) {
}

MeshShape::~MeshShape() = default;

Material& MeshShape::OwnMaterial() {
    if (!ownsMaterial_) {
        // A shape without a material gets a default one, so the reference returned is valid.
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *material;
}

Mat4 MeshShape::ModelMatrix() const {
    const Mat4& world = Object().LocalToWorld();
    return offset == Vec3(0.0f) ? world : glm::translate(world, offset);
}

}  // namespace eng
