/*
 * Pulls coins by giving each one a configured MoveToMagnet. A physics step must pass three gates
 * before it scans: the time since the last scan, Active() for this kind of field, and a live
 * runner for the sweeping kinds. Colliders from the sphere query then go through IsFreeCoin, and
 * for the sweeping kinds also through Takes. The MoveToMagnet itself marks a coin as taken, so
 * later scans pass over it.
 */
#include "game/runner/MagnetController.h"

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/state/Modules.h"
#include "game/track/ItemInformation.h"
#include "game/track/MoveToMagnet.h"

namespace zd {

namespace {

constexpr float kSearchInterval = 0.1f;

bool IsFreeCoin(const eng::SceneObject& obj) {
    const auto* item = obj.GetComponent<ItemInformation>();
    if (!item || item->typeItem != TypeItems::coin) return false;
    if (obj.GetComponent<MoveToMagnet>()) return false;
    const eng::SceneObject* mesh = obj.Child(0);
    return mesh && mesh->ShownSelf();
}

}  // namespace

// With useMagnet set, both sweeping kinds rest; with only usePower set, the sneaker field works
// and the hoverboard field rests.
bool MagnetController::Active() const {
    if (typeMagnet == TypeMagnet::sneaker) return !Modules::useMagnet;
    if (typeMagnet == TypeMagnet::hoverboard) return !Modules::useMagnet && !Modules::usePower;
    return true;
}

// The sweeping fields take only coins in the runner's lane that lie below its origin and that
// the track has already carried past it.
bool MagnetController::Takes(const eng::SceneObject& coin, const eng::SceneObject& runner) const {
    const eng::Vec3 c = coin.Position();
    const eng::Vec3 r = runner.Position();
    return std::fabs(r.x - c.x) <= 0.5f && c.y < r.y && c.z < r.z;
}

void MagnetController::OnPhysicsStep() {
    const float now = eng::Time::Now();
    if (now - oldTime < kSearchInterval) return;
    // Stamped before the Active() test, so a resting field also checks again only at the next
    // interval.
    oldTime = now;
    if (!Active()) return;
    eng::SceneObject* runner = Modules::mainCharacter.Get();
    if (typeMagnet != TypeMagnet::magnet && !runner) return;
    // Shared by every field to reuse its storage; emptied after use so no collider pointer
    // outlives the scan.
    static std::vector<eng::Collider*> found;
    found.clear();
    eng::Physics::OverlapSphere(Object().Position(), radiusMagnet, found);
    for (eng::Collider* c : found) {
        eng::SceneObject& coin = c->Object();
        if (!IsFreeCoin(coin)) continue;
        if (typeMagnet == TypeMagnet::magnet)
            SetupCoins(coin, Object());
        else if (Takes(coin, *runner))
            SetupCoins(coin, *runner);
    }
    found.clear();
}

void MagnetController::SetupCoins(eng::SceneObject& coin, eng::SceneObject& target) {
    coin.AddConfigured<MoveToMagnet>([&](MoveToMagnet& pull) {
        pull.myMagnet = &target;
        pull.speedMove = speedMove;
        pull.radiusEnd = radiusEnd;
    });
}

}  // namespace zd
