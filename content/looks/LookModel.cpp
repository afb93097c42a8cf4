/*
 * Measures, copies and searches the part tree of a look. Each job walks the tree from the root:
 * Grow carries the accumulated matrix down to collect bounds, Copy creates one scene object per
 * node, and Find follows names. LookBuilder::Finish calls ComputeBounds once the tree is complete;
 * shapes added later would not be counted until it runs again.
 */
#include "content/looks/LookModel.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zd {

namespace {

void Grow(const LookNode& node, const eng::Mat4& toRoot, LookBounds& b, bool& any) {
    const eng::Mat4 m = toRoot * node.LocalMatrix();
    for (const LookShape& s : node.shapes) {
        const eng::Vec3 half = 0.5f * s.size;
        for (int corner = 0; corner < 8; ++corner) {
            eng::Vec3 p =
                s.offset + eng::Vec3((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                                     (corner & 4) ? half.z : -half.z);
            eng::Vec3 q = eng::Vec3(m * eng::Vec4(p, 1.0f));
            b.min = glm::min(b.min, q);
            b.max = glm::max(b.max, q);
            any = true;
        }
    }
    for (const LookNode& child : node.children)
        Grow(child, m, b, any);
}

// Fills an object whose own placement the caller has already set. Materials are shared by pointer,
// so a change to one shows in the other copies of the look.
void Copy(const LookNode& node, eng::SceneObject& obj) {
    for (const LookShape& s : node.shapes) {
        obj.AddConfigured<eng::MeshShape>([&](eng::MeshShape& m) {
            m.shape = s.shape;
            m.size = s.size;
            m.offset = s.offset;
            m.material = s.material;
            m.castShadow = s.castShadow;
        });
    }
    for (const LookNode& child : node.children) {
        eng::SceneObject* c = obj.GetWorld().CreateObject(child.name, &obj);
        // Set before the recursion, which passes the layer on to the next level down.
        c->layer = obj.layer;
        c->SetLocalPosition(child.position);
        if (child.euler != eng::Vec3(0.0f)) c->SetLocalEuler(child.euler);
        if (child.scale != eng::Vec3(1.0f)) c->SetLocalScale(child.scale);
        Copy(child, *c);
    }
}

int CountShapes(const LookNode& n) {
    int count = static_cast<int>(n.shapes.size());
    for (const LookNode& c : n.children)
        count += CountShapes(c);
    return count;
}

int CountNodes(const LookNode& n) {
    int count = 1;
    for (const LookNode& c : n.children)
        count += CountNodes(c);
    return count;
}

}  // namespace

// Scales first, then turns, then moves. With scale 2, no turn and position (1, 0, 0), the point
// (1, 0, 0) lands at 3 on x.
eng::Mat4 LookNode::LocalMatrix() const {
    eng::Mat4 m = glm::translate(eng::Mat4(1.0f), position);
    m *= glm::mat4_cast(eng::EulerToQuat(euler));
    return glm::scale(m, scale);
}

void LookModel::ComputeBounds() {
    LookBounds b;
    const float big = std::numeric_limits<float>::max();
    // The box starts inside out so that the first corner replaces both ends. A look without shapes
    // would keep these huge values, hence the fallback to zero bounds below.
    b.min = eng::Vec3(big);
    b.max = eng::Vec3(-big);
    bool any = false;
    Grow(root, eng::Mat4(1.0f), b, any);
    bounds = any ? b : LookBounds{};
}

eng::SceneObject* LookModel::Instantiate(eng::SceneObject& parent) const {
    eng::SceneObject* obj = parent.GetWorld().CreateObject(root.name, &parent);
    obj->layer = parent.layer;
    obj->SetLocalPosition(root.position);
    if (root.euler != eng::Vec3(0.0f)) obj->SetLocalEuler(root.euler);
    if (root.scale != eng::Vec3(1.0f)) obj->SetLocalScale(root.scale);
    Copy(root, *obj);
    return obj;
}

int LookModel::ShapeCount() const {
    return CountShapes(root);
}

int LookModel::NodeCount() const {
    return CountNodes(root);
}

// Takes one name per round: "Hips/Spine" finds Hips, then looks for Spine among its children.
// Among siblings of the same name the first wins, and a missing name ends the loop with nullptr.
const LookNode* LookModel::Find(std::string_view path) const {
    const LookNode* node = &root;
    while (!path.empty() && node) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const LookNode* next = nullptr;
        for (const LookNode& c : node->children)
            if (c.name == part) {
                next = &c;
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

}  // namespace zd
