#include "app/sim/CameraView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"

namespace app::sim {

namespace {

// The runner's box (1 x 2 x 1 from its feet; rolling halves it), a little inside its faces.
constexpr float kHalfWidth = 0.45f, kStand = 1.9f, kRoll = 0.95f;
// Sample points of the box that may be covered before the runner counts as hidden: a bridge
// over its legs or a roof edge over its head is fine, the whole runner gone is not.
constexpr int kMayCover = 6;

// Where a segment from `from` to `to` enters the box of `model` (half sizes `half`), as a
// fraction of the segment; > 1 when it misses.
float Enter(const eng::Mat4& toLocal, const eng::Vec3& half, const eng::Vec3& from, const eng::Vec3& to) {
    const eng::Vec3 o = eng::Vec3(toLocal * eng::Vec4(from, 1));
    const eng::Vec3 d = eng::Vec3(toLocal * eng::Vec4(to - from, 0));
    float t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-7f) {
            if (std::abs(o[i]) > half[i]) return 2;
            continue;
        }
        float a = (-half[i] - o[i]) / d[i], b = (half[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return 2;
    }
    return t0;
}

}  // namespace

CameraView::Verdict CameraView::Check(const eng::World& world, float aspect) {
    Verdict verdict;
    const eng::Camera* camera = eng::Camera::Main(world);
    const eng::SceneObject* runner = zd::Modules::mainCharacter.Get();
    if (!camera || !runner) return verdict;
    const auto* hero = runner->GetComponent<zd::HeroController>();
    const float height = hero && hero->isDown ? kRoll : kStand;
    const eng::Vec3 feet = runner->Position();
    points_.clear();
    for (float dx : {-kHalfWidth, kHalfWidth})
        for (float dz : {-kHalfWidth, kHalfWidth})
            for (float y : {0.05f, height})
                points_.push_back(feet + eng::Vec3(dx, y, dz));
    points_.push_back(feet + eng::Vec3(0, 0.5f * height, 0));

    verdict.centre = camera->WorldToViewport(points_.back(), aspect);
    int offScreen = 0;
    for (const eng::Vec3& p : points_) {
        const eng::Vec3 v = camera->WorldToViewport(p, aspect);
        offScreen += v.z < camera->nearClip || v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1;
    }
    if (offScreen > kMayCover) {
        verdict.seen = false;
        verdict.why = "off screen";
        return verdict;
    }

    const eng::LayerMask cover = eng::Layers::Mask({"QRT-Scenery", "QRT-Terrain"}) & camera->cullingMask;
    const eng::Vec3 eye = camera->Object().Position();
    const float zNear = std::min(eye.z, feet.z) - 1, zFar = std::max(eye.z, feet.z) + 1;
    list_.Gather(world);
    std::vector<int> covered(points_.size(), 0);
    const eng::MeshShape* by = nullptr;
    for (const eng::RenderItem& item : list_.items) {
        if (!(eng::Layers::MaskOf(item.layer) & cover)) continue;
        const eng::Vec3 half = 0.5f * glm::max(item.shape->size, eng::Vec3(0.02f));
        // A quick reach along z before the exact test: the box cannot stretch further than
        // its half diagonal, scaled, from its centre.
        const eng::Vec3 centre = eng::Vec3(item.model[3]);
        const float reach = glm::length(eng::Vec3(item.model * eng::Vec4(half, 0))) +
                            glm::length(eng::Vec3(item.model * eng::Vec4(-half.x, half.y, half.z, 0)));
        if (centre.z + reach < zNear || centre.z - reach > zFar) continue;
        const eng::Mat4 toLocal = glm::inverse(item.model);
        for (size_t i = 0; i < points_.size(); ++i) {
            if (covered[i]) continue;
            // Stop short of the point: the ground it stands on touches it.
            if (Enter(toLocal, half, eye, points_[i]) < 0.97f) {
                covered[i] = 1;
                by = item.shape;
            }
        }
    }
    int count = 0;
    for (int c : covered)
        count += c;
    if (count > kMayCover) {
        verdict.seen = false;
        verdict.why = "covered by " + (by ? by->Object().name : std::string("?"));
        if (by && by->Object().Parent()) verdict.why += " of " + by->Object().Parent()->name;
    }
    return verdict;
}

}  // namespace app::sim
