#pragma once
// What a frame would draw: every shown, enabled shape with its world matrix, the cameras by
// depth and the playing particle effects. Renderers gather it once per frame.

#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Camera;
class MeshShape;
class ParticleEffect;
class SceneObject;
class World;

struct RenderItem {
    const MeshShape* shape;
    Mat4 model;  // object to world, offset included
    int layer;
};

class RenderList {
public:
    std::vector<RenderItem> items;
    std::vector<const Camera*> cameras;  // ascending depth, then the order found
    std::vector<const ParticleEffect*> particles;

    // Clears and refills from the shown part of the world.
    void Gather(const World& world);
    void Clear();

private:
    void Walk(const SceneObject& o);
};

}  // namespace eng
