#pragma once
// A perspective (or orthographic) view from its object: looks along the object's forward
// (+z), up is its up. Cameras draw by ascending depth; each draws the layers of its mask.

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {

class World;

class Camera : public Behaviour<Camera> {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f, farClip = 1000;
    Color background{0.19f, 0.3f, 0.47f, 1};
    int depth = 0;
    uint32_t cullingMask = 0xffffffffu;  // layer bits (Layers)
    bool clearDepthOnly = false;         // draws over cameras of lower depth
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height, orthographic only
    Vec4 viewport{0, 0, 1, 1};   // normalized x, y, width, height
    // Drawn after the interface, over it: a small view clipped to its viewport that shows a
    // model inside an interface element.
    bool overInterface = false;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    // World point to viewport coordinates (0..1, y up) and view depth in z; z < 0 behind.
    Vec3 WorldToViewport(Vec3 world, float aspect) const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    // The shown, enabled camera tagged "MainCamera", else the one of lowest depth.
    static Camera* Main(const World& world);
};

}  // namespace eng
