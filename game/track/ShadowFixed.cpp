/*
 * Each late frame casts a ray down from a runner and lays a cloned shadow at the hit point. The
 * clone is made on the first hit, held in shadowShow and from then on only moved, shown or hidden.
 * After RemoveShadow the next hit makes a new one.
 */
#include "game/track/ShadowFixed.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/state/Modules.h"

namespace zd {

namespace {

bool Shown(const ObjectRef& o) {
    const eng::SceneObject* p = o.Get();
    return p && p->IsShown();
}

}  // namespace

void ShadowFixed::RemoveShadow() {
    if (eng::SceneObject* shadow = shadowShow.Get()) shadow->GetWorld().Destroy(shadow);
    shadowShow.Reset();
}

void ShadowFixed::SetActiveShadow(bool value) {
    if (eng::SceneObject* shadow = shadowShow.Get()) shadow->SetShown(value);
}

void ShadowFixed::OnLateFrame() {
    const bool highScore = Shown(Modules::containHighScore);
    // With neither container on show the clone is left just as it is.
    if (!highScore && !Shown(Modules::containMainGame)) return;
    eng::SceneObject* shadow = shadowShow.Get();
    if (Modules::statusGame == StatusGame::bonusEffect) {
        if (shadow) shadow->SetShown(false);
        return;
    }
    const eng::SceneObject* from = pointRaycast ? pointRaycast.Get() : &Object();
    eng::RayHit hit;
    if (!eng::Physics::Raycast(from->Position(), {0.0f, -1.0f, 0.0f}, hit, 50.0f, colliderAllow)) {
        if (shadow) shadow->SetShown(false);
        return;
    }
    hitPoint = hit.point;
    if (!shadow) {
        const eng::SceneObject* tmpl = fakeShadow.Get();
        if (!tmpl) return;
        eng::World& world = Object().GetWorld();
        shadow = world.Clone(*tmpl, hit.point, eng::Quat(1, 0, 0, 0));
        // The parent is chosen only when the clone is made; the high-score container wins if both
        // are shown.
        eng::SceneObject* parent =
            highScore ? Modules::containHighScore.Get() : Modules::containMainGame.Get();
        shadow->SetParent(parent, true);
        shadowShow = shadow;
    }
    if (!shadow->ShownSelf()) shadow->SetShown(true);
    shadow->SetPosition(hit.point + eng::Vec3(0.0f, 0.1f, 0.0f));
}

}  // namespace zd
