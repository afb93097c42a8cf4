/*
 * Builds the unit shapes as plain triangle lists, three vertices to a triangle and no indices.
 * BuildShapeMesh picks one of the local builders, and these, like BuildLongBoxMesh, pass their
 * corners through Triangle, which derives the normal from the corner order. That order therefore
 * decides both the lighting and the front side. No shape reaches beyond 0.5 from the origin on an
 * axis, so a scale factor is also the size.
 */
#include "engine/desktop/ShapeMeshes.h"

#include <cmath>

namespace eng {

namespace {

constexpr int kRoundSegments = 16;
constexpr int kSphereRings = 8;

void Triangle(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c) {
    Vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    // A triangle without area has no direction of its own; it gets an upward normal instead of a
    // division by zero.
    n = len > 0 ? n / len : Vec3(0, 1, 0);
    out.push_back({a, n});
    out.push_back({b, n});
    out.push_back({c, n});
}

// Corners in order around the outward normal (counter-clockwise seen from outside).
void Face(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Both halves share the diagonal a-c and keep the winding of the whole, so a flat face gets
    // one normal.
    Triangle(out, a, b, c);
    Triangle(out, a, c, d);
}

std::vector<MeshVertex> Box() {
    std::vector<MeshVertex> v;
    const float h = 0.5f;
    Face(v, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // +x
    Face(v, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // -x
    Face(v, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // +y
    Face(v, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // -y
    Face(v, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // +z
    Face(v, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // -z
    return v;
}

std::vector<MeshVertex> Wedge() {
    std::vector<MeshVertex> v;
    const float h = 0.5f;
    // The six corners of the ramp: at -z there are only bottom ones, so the slope starts from the
    // bottom edge.
    Vec3 bl{-h, -h, -h}, br{h, -h, -h}, fl{-h, -h, h}, fr{h, -h, h}, tl{-h, h, h}, tr{h, h, h};
    Face(v, fl, bl, br, fr);  // bottom (-y)
    Face(v, fr, tr, tl, fl);  // back wall (+z)
    Face(v, bl, tl, tr, br);  // slope
    Triangle(v, br, tr, fr);  // +x side
    Triangle(v, bl, fl, tl);  // -x side
    return v;
}

std::vector<MeshVertex> Cylinder() {
    std::vector<MeshVertex> v;
    const float h = 0.5f;
    for (int i = 0; i < kRoundSegments; ++i) {
        float a0 = 2 * float(M_PI) * i / kRoundSegments, a1 = 2 * float(M_PI) * (i + 1) / kRoundSegments;
        Vec3 p0{h * std::cos(a0), 0, h * std::sin(a0)}, p1{h * std::cos(a1), 0, h * std::sin(a1)};
        Vec3 b0 = p0 + Vec3(0, -h, 0), b1 = p1 + Vec3(0, -h, 0), t0 = p0 + Vec3(0, h, 0),
             t1 = p1 + Vec3(0, h, 0);
        Face(v, b0, t0, t1, b1);
        // The angle runs from +x towards +z, which is clockwise seen from above, so the top slice
        // takes t1 before t0 and the bottom slice the reverse.
        Triangle(v, {0, h, 0}, t1, t0);
        Triangle(v, {0, -h, 0}, b0, b1);
    }
    return v;
}

// Ring 0 is the top pole, ring 4 the equator and ring 8 the bottom pole; the radius is 0.5.
Vec3 SpherePoint(int ring, int segment) {
    float theta = float(M_PI) * ring / kSphereRings;  // from the top
    float phi = 2 * float(M_PI) * segment / kRoundSegments;
    return 0.5f * Vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
}

std::vector<MeshVertex> Sphere() {
    std::vector<MeshVertex> v;
    for (int r = 0; r < kSphereRings; ++r)
        for (int s = 0; s < kRoundSegments; ++s) {
            Vec3 a = SpherePoint(r, s), b = SpherePoint(r, s + 1), c = SpherePoint(r + 1, s + 1),
                 d = SpherePoint(r + 1, s);
            // In the top ring a and b are both the pole, in the bottom ring c and d are, so the
            // triangle that would have no area is left out. That leaves 16 * 14 = 224 triangles.
            if (r > 0) Triangle(v, a, b, d);
            if (r < kSphereRings - 1) Triangle(v, b, c, d);
        }
    return v;
}

std::vector<MeshVertex> Quad() {
    std::vector<MeshVertex> v;
    const float h = 0.5f;
    Face(v, {-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0});
    return v;
}

}  // namespace

std::vector<MeshVertex> BuildLongBoxMesh(int segments) {
    std::vector<MeshVertex> v;
    const float h = 0.5f;
    for (int i = 0; i < segments; ++i) {
        // The end of a slice and the start of the next come from the same expression, so their
        // vertices coincide and no gap opens. Four segments cut at -0.25, 0 and 0.25.
        const float z0 = -h + static_cast<float>(i) / static_cast<float>(segments);
        const float z1 = -h + static_cast<float>(i + 1) / static_cast<float>(segments);
        Face(v, {h, -h, z0}, {h, h, z0}, {h, h, z1}, {h, -h, z1});      // +x
        Face(v, {-h, -h, z1}, {-h, h, z1}, {-h, h, z0}, {-h, -h, z0});  // -x
        Face(v, {-h, h, z0}, {-h, h, z1}, {h, h, z1}, {h, h, z0});      // +y
        Face(v, {-h, -h, z1}, {-h, -h, z0}, {h, -h, z0}, {h, -h, z1});  // -y
    }
    // The ends are not sliced, as all their vertices already lie at one z.
    Face(v, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // +z
    Face(v, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // -z
    return v;
}

std::vector<MeshVertex> BuildShapeMesh(Shape shape) {
    switch (shape) {
        case Shape::box:
            return Box();
        case Shape::cylinder:
            return Cylinder();
        case Shape::wedge:
            return Wedge();
        case Shape::sphere:
            return Sphere();
        case Shape::quad:
            return Quad();
    }
    // Reached only with a value outside the enumeration, which is drawn as a box.
    return Box();
}

}  // namespace eng
