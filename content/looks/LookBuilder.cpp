/*
 * Assembles a LookModel step by step: nodes are hung under the root, shapes are put on nodes, and
 * Finish computes the bounds and moves the model out. The helpers for parts, cylinders and strokes
 * all come down to Node and Shape. Shape fetches its material from a cache keyed by colour and
 * unlit flag, so equal colours within one builder share one material object.
 */
#include "content/looks/LookBuilder.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace zd {

// Takes the bytes from high to low: 0xffe14d gives 1.0, 225/255 = 0.882 and 77/255 = 0.302. Bits
// above the lowest 24 are ignored.
eng::Color Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

LookBuilder::LookBuilder(std::string lookName) {
    model_.name = std::move(lookName);
    model_.root.name = "Model";
}

// The returned reference survives later additions because children is a list; a caller may keep it
// and hang more parts under it.
LookNode& LookBuilder::Node(LookNode& parent, std::string name, eng::Vec3 position, eng::Vec3 euler,
                            eng::Vec3 scale) {
    LookNode& n = parent.children.emplace_back();
    n.name = std::move(name);
    n.position = position;
    n.euler = euler;
    n.scale = scale;
    return n;
}

void LookBuilder::Shape(LookNode& node, eng::Shape shape, eng::Vec3 size, eng::Vec3 offset, eng::Color color,
                        bool unlit) {
    LookShape& s = node.shapes.emplace_back();
    s.shape = shape;
    s.size = size;
    s.offset = offset;
    s.material = Material(color, unlit);
    // Glowing parts (lamps, pads) throw no shadow.
    s.castShadow = !unlit;
}

LookNode& LookBuilder::Part(LookNode& parent, std::string name, eng::Shape shape, eng::Vec3 size,
                            eng::Vec3 position, eng::Vec3 euler, eng::Color color, bool unlit) {
    LookNode& n = Node(parent, std::move(name), position, euler);
    Shape(n, shape, size, eng::Vec3(0.0f), color, unlit);
    return n;
}

// The cylinder's own axis is y, so length goes into the middle size; a quarter turn about z lays
// it along x. CylinderZ does the same with a turn about x.
LookNode& LookBuilder::CylinderX(LookNode& parent, std::string name, float diameter, float length,
                                 eng::Vec3 position, eng::Color color, bool unlit) {
    return Part(parent, std::move(name), eng::Shape::cylinder, {diameter, length, diameter}, position,
                {0, 0, 90}, color, unlit);
}

LookNode& LookBuilder::CylinderZ(LookNode& parent, std::string name, float diameter, float length,
                                 eng::Vec3 position, eng::Color color, bool unlit) {
    return Part(parent, std::move(name), eng::Shape::cylinder, {diameter, length, diameter}, position,
                {90, 0, 0}, color, unlit);
}

LookNode& LookBuilder::Stroke(LookNode& parent, std::string name, eng::Vec2 a, eng::Vec2 b, float thickness,
                              float depth, float z, eng::Color color, bool unlit) {
    const eng::Vec2 d = b - a;
    // Half a thickness is added at both ends so that bars meeting at a point overlap. From (0, 0)
    // to (3, 4) with thickness 1 the box is 6 long and turned by about 53 degrees. If both points
    // coincide, a square of the thickness remains.
    const float length = std::sqrt(d.x * d.x + d.y * d.y) + thickness;
    const float angle = std::atan2(d.y, d.x) * eng::kRadToDeg;
    const eng::Vec2 mid = 0.5f * (a + b);
    return Part(parent, std::move(name), eng::Shape::box, {length, thickness, depth}, {mid.x, mid.y, z},
                {0, 0, angle}, color, unlit);
}

std::shared_ptr<eng::Material> LookBuilder::Material(eng::Color color, bool unlit) {
    // Colours are compared as exact floats, so even a tiny difference makes a second material.
    auto key = std::make_tuple(color.r, color.g, color.b, color.a, unlit);
    auto& slot = materials_[key];
    if (!slot) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", static_cast<int>(std::lround(color.r * 255)),
                      static_cast<int>(std::lround(color.g * 255)),
                      static_cast<int>(std::lround(color.b * 255)));
        slot = eng::MakeMaterial(model_.name + " " + hex + (unlit ? " unlit" : ""), color, unlit);
        slot->transparent = color.a < 1.0f;
    }
    return slot;
}

LookModel LookBuilder::Finish() {
    // Looks::BuildFitted replaces the root's position and turn with its own, so values set here
    // would be lost.
    ZD_ASSERT(model_.root.position == eng::Vec3(0.0f) && model_.root.euler == eng::Vec3(0.0f),
              "a look's root is only ever scaled");
    // Must come before the move, which empties model_; references taken from Root() are not to be
    // used after Finish.
    model_.ComputeBounds();
    return std::move(model_);
}

}  // namespace zd
