#pragma once
// Triangle lists of the unit shapes that MeshShape names, drawn scaled by the shape's size
// (x, y, z):
//   box       centred on the origin, size as its edges;
//   cylinder  axis along y, centred, size.x and size.z the diameters, size.y the height;
//   sphere    the ellipsoid that fills the box of the size;
//   wedge     a ramp over the box of the size: bottom face full, rising from nothing at -z to
//             the full height at +z (the low edge meets whatever comes from -z);
//   quad      the x-y plane facing -z (toward a camera looking along +z), size.x by size.y;
//             drawn from both sides.
// Normals are per face (flat shading). Triangles wind counter-clockwise around their
// outward normal as a right-handed cross product sees it.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshShape.h"

namespace eng {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

std::vector<MeshVertex> BuildShapeMesh(Shape shape);

// The unit box with its four long faces cut into `segments` slices along z: the world bend
// moves vertices, not the lines between them, so a long box (a rail, a road, a wall) needs
// vertices along its length to follow the curve.
std::vector<MeshVertex> BuildLongBoxMesh(int segments);

}  // namespace eng
