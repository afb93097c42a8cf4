/*
 * Turns a camera's placement and lens fields into matrices, and picks the scene's main camera.
 * WorldToViewport goes through both matrices, so it matches them for the same aspect. Nothing is
 * cached: a moved object counts at the next call.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/core/World.h"

namespace eng {

Mat4 Camera::ViewMatrix() const {
    // The world is left-handed (x right, y up, z forward); view space looks down -z, so the
    // forward axis is flipped. Faces wind the other way on screen as a result.
    const SceneObject& o = Object();
    Vec3 right = glm::normalize(o.Right()), up = glm::normalize(o.Up()), fwd = glm::normalize(o.Forward());
    Vec3 eye = o.Position();
    Mat4 view(1.0f);
    // glm indexes column first, so each axis fills a row.
    view[0][0] = right.x;
    view[1][0] = right.y;
    view[2][0] = right.z;
    view[0][1] = up.x;
    view[1][1] = up.y;
    view[2][1] = up.z;
    view[0][2] = -fwd.x;
    view[1][2] = -fwd.y;
    view[2][2] = -fwd.z;
    view[3][0] = -glm::dot(right, eye);
    view[3][1] = -glm::dot(up, eye);
    // With the eye at z = -10 looking along +z this is -10, so the world origin lands in front.
    view[3][2] = glm::dot(fwd, eye);
    return view;
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    // Written as a negation so that NaN falls back to 1 too.
    if (!(aspect > 0)) aspect = 1;
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect;
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(fieldOfView * kDegToRad, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 world, float aspect) const {
    Vec4 clip = ProjectionMatrix(aspect) * ViewMatrix() * Vec4(world, 1.0f);
    float distance = glm::dot(world - Object().Position(), glm::normalize(Object().Forward()));
    float w = orthographic ? 1.0f : clip.w;
    // In perspective, w is 0 for points level with the eye; the centre is returned instead of
    // dividing by zero.
    if (w == 0) return {0.5f, 0.5f, distance};
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, distance};
}

Camera* Camera::Main(const World& world) {
    std::vector<SceneObject*> tagged;
    world.FindAllWithTag("MainCamera", tagged);
    for (SceneObject* o : tagged)
        if (Camera* c = o->GetComponent<Camera>(); c && c->IsActive()) return c;
    Camera* best = nullptr;
    std::vector<Camera*> all;
    for (SceneObject* root : world.Roots())
        root->GetComponentsInChildren<Camera>(all);
    // On equal depth the strict comparison keeps the first one found; with no enabled camera the
    // result is null.
    for (Camera* c : all)
        if (c->IsEnabled() && (!best || c->depth < best->depth)) best = c;
    return best;
}

}  // namespace eng
