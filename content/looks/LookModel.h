#pragma once
// A look as data: a tree of named parts, each with its placement under its parent and the
// shapes drawn at it. Made once per look name; Instantiate copies it into a world.

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/looks/Looks.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"

namespace zd {

struct LookShape {
    eng::Shape shape = eng::Shape::box;
    eng::Vec3 size{1.0f};
    eng::Vec3 offset{0.0f};
    std::shared_ptr<eng::Material> material;
    bool castShadow = true;
};

struct LookNode {
    std::string name;
    eng::Vec3 position{0.0f};
    eng::Vec3 euler{0.0f};  // degrees, as SceneObject::SetLocalEuler takes them
    eng::Vec3 scale{1.0f};
    std::vector<LookShape> shapes;
    std::list<LookNode> children;  // a list, so that references to parts stay valid while adding

    eng::Mat4 LocalMatrix() const;
};

class LookModel {
public:
    std::string name;
    LookNode root;
    // In the parent's frame with the root built at its origin (the root is never moved or
    // turned, only scaled, so this is also the root's frame up to that scale).
    LookBounds bounds;

    // Computes `bounds` from the shapes' boxes (a cylinder or sphere counts as its box).
    void ComputeBounds();
    // Copies the tree under `parent` (the root keeps its own placement) and returns the root.
    // Parts take the parent's layer.
    eng::SceneObject* Instantiate(eng::SceneObject& parent) const;
    int ShapeCount() const;
    int NodeCount() const;
    // A part by path below the root ("Hips/Spine"); nullptr when absent. "" is the root.
    const LookNode* Find(std::string_view path) const;
};

}  // namespace zd
