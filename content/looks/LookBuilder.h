#pragma once
// Authoring help for looks: parts and shapes added to a LookModel, with one shared material
// per colour of the look (instances of a look share their materials; different looks never
// do, so changing one look's material leaves the others alone).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "content/looks/LookModel.h"

namespace zd {

// 0xRRGGBB as a colour.
eng::Color Hex(uint32_t rgb, float alpha = 1.0f);

class LookBuilder {
public:
    explicit LookBuilder(std::string lookName);

    LookNode& Root() { return model_.root; }
    // A new part under `parent`.
    LookNode& Node(LookNode& parent, std::string name, eng::Vec3 position, eng::Vec3 euler = eng::Vec3(0.0f),
                   eng::Vec3 scale = eng::Vec3(1.0f));
    // A shape drawn at the part itself, moved by `offset` in the part's frame.
    void Shape(LookNode& node, eng::Shape shape, eng::Vec3 size, eng::Vec3 offset, eng::Color color,
               bool unlit = false);
    void Box(LookNode& node, eng::Vec3 size, eng::Vec3 offset, eng::Color color, bool unlit = false) {
        Shape(node, eng::Shape::box, size, offset, color, unlit);
    }
    // A part of its own holding one shape: for shapes that need a turn.
    LookNode& Part(LookNode& parent, std::string name, eng::Shape shape, eng::Vec3 size, eng::Vec3 position,
                   eng::Vec3 euler, eng::Color color, bool unlit = false);
    // A cylinder lying along x (wheels, axles) or along z (pipes, rolls), as a part of its own.
    LookNode& CylinderX(LookNode& parent, std::string name, float diameter, float length, eng::Vec3 position,
                        eng::Color color, bool unlit = false);
    LookNode& CylinderZ(LookNode& parent, std::string name, float diameter, float length, eng::Vec3 position,
                        eng::Color color, bool unlit = false);
    // A box from point a to point b in the x-y plane of `parent` (thickness across, depth in z).
    LookNode& Stroke(LookNode& parent, std::string name, eng::Vec2 a, eng::Vec2 b, float thickness,
                     float depth, float z, eng::Color color, bool unlit = false);

    std::shared_ptr<eng::Material> Material(eng::Color color, bool unlit = false);

    // Bounds computed; the builder is spent.
    LookModel Finish();

private:
    LookModel model_;
    std::map<std::tuple<float, float, float, float, bool>, std::shared_ptr<eng::Material>> materials_;
};

}  // namespace zd
