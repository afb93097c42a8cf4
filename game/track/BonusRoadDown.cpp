/*
 * Runs the tile through timed phases held in three flags, at most one of them set at a time. A
 * hero contact starts the dip, OnFrame hands over to the rise, and the end of the rise schedules
 * StartTrap, which begins the drop. During that delay no phase flag is set and the tile rests.
 * statusRun blocks further contacts until OnShow resets the cycle.
 */
#include "game/track/BonusRoadDown.h"

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"

namespace zd {

void BonusRoadDown::OnShow() {
    statusRun = false;
    // A drop still pending from the previous use would otherwise fire on the freshly laid tile.
    CancelCall("StartTrap");
    // A pooled piece is laid again and again: a tile that dropped away comes back to its place.
    if (eng::SceneObject* tile = parentTran.Get()) {
        // Recorded on the first showing only, since at a later one the tile may still be where it
        // dropped.
        if (!hasRestPlace_) {
            restPlace_ = tile->LocalPosition();
            hasRestPlace_ = true;
        }
        tile->SetLocalPosition(restPlace_);
    }
    startRunStart = startRunEnd = startRunTrap = false;
    trapStarted_ = false;
}

void BonusRoadDown::OnContactBegin(const eng::Contact& contact) {
    if (statusRun) return;
    // A failed roll leaves statusRun false, so a later contact rolls again.
    if (eng::Random::Range(0, 100) >= percentPlay) return;
    const eng::SceneObject* other = contact.object;
    if (!other || other->layer != eng::Layers::Get("QRT-Hero")) return;
    statusRun = true;
    runStart = 0;
    startRunStart = true;
    startRunEnd = false;
    startRunTrap = false;
}

void BonusRoadDown::StartTrap() {
    runTrap = 0;
    startRunTrap = true;
    trapStarted_ = true;
}

void BonusRoadDown::OnFrame() {
    eng::SceneObject* tile = parentTran.Get();
    if (!tile) return;
    const float dt = eng::Time::Delta();
    if (startRunStart) {
        // With the defaults the dip covers about 16 * 0.2 = 3.2 and the rise 8 * 0.4 = 3.2, so the
        // tile ends near its start.
        if (runStart < timeDownStart) {
            tile->Translate({0.0f, -speedDownStart * dt, 0.0f});
            runStart += dt;
        } else {
            startRunStart = false;
            startRunEnd = true;
            runEnd = 0;
        }
    } else if (startRunEnd) {
        if (runEnd < timeDownEnd) {
            tile->Translate({0.0f, speedDownEnd * dt, 0.0f});
            runEnd += dt;
        } else {
            startRunEnd = false;
            CallAfter("StartTrap", eng::Random::Range(timeFall.x, timeFall.y), [this] { StartTrap(); });
        }
    } else if (startRunTrap) {
        if (runTrap < timeDownTrap) {
            tile->Translate({0.0f, -speedDownTrap * dt, 0.0f});
            runTrap += dt;
        } else {
            startRunTrap = false;
        }
    }
}

}  // namespace zd
