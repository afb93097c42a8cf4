#pragma once
// A simple procedural look drawn at its object's placement: models are trees of these. The
// shape's size is in the object's local units before its scale; `offset` moves it inside
// the object. `mesh` names a model the front end may draw instead of the shape.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace eng {

enum class Shape { box, cylinder, wedge, sphere, quad };

class MeshShape : public Behaviour<MeshShape> {
public:
    Shape shape = Shape::box;
    Vec3 size{1.0f};
    Vec3 offset{0.0f};
    std::shared_ptr<Material> material;
    bool castShadow = true;
    std::string mesh;

    MeshShape() = default;
    // A copy shares the material, even one this shape made its own; it copies on first change.
    MeshShape(const MeshShape& other);
    ~MeshShape() override;
    // Gives this shape its own copy of its material (made once), so that changing it leaves
    // the other shapes alone; animated colours use it.
    Material& OwnMaterial();
    bool OwnsMaterial() const { return ownsMaterial_; }
    // Object space to world, with the offset applied (size not included).
    Mat4 ModelMatrix() const;

private:
    bool ownsMaterial_ = false;
};

}  // namespace eng
