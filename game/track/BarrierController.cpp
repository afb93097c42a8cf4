#include "game/track/BarrierController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/state/Modules.h"
#include "game/track/RestartAlternative.h"

namespace zd {

void BarrierController::CallStart() {
    eng::SceneObject& self = Object();
    const float z = self.Position().z;
    bool keep = Modules::gameGuide != "YES" && AllowedByStatus(z - 0.5f * lengthBarrier);
    // Short obstacles vanish while the runner flies; longer ones (trains) stay.
    if (keep && (Modules::useRocket || Modules::useCable) && lengthBarrier <= 3) keep = false;
    if (!keep) {
        self.SetShown(false);
        return;
    }
    if (eng::Random::Range(0, 100) < percentShow) {
        if (listLights) listLights->SetShown(false);
        statusPlay = false;
        startNow = true;
        return;
    }
    if (eng::SceneObject* other = objectOther.Get()) RestartAlternative(*other);
    self.SetShown(false);
}

void BarrierController::ResetBarrier() {
    startNow = false;
}

void BarrierController::OnPhysicsStep() {
    if (!startNow || Modules::statusGame != StatusGame::play) return;
    eng::SceneObject& self = Object();
    const eng::Vec3 at = self.Position();
    const float nearEnd = at.z - 0.5f * lengthBarrier;
    // Moving obstacles start only within range; the step is per physics step, not per second.
    if (speedMove != 0 && nearEnd <= Modules::rangeRunObj)
        self.Translate({0.0f, 0.0f, speedMove * Modules::speedGame});
    if (nearEnd <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
        self.SetShown(false);
        return;
    }
    if (statusPlay || at.z > distancePlay) return;
    // Decided once per pass: a train that reaches the mark in another lane stays silent.
    statusPlay = true;
    eng::SceneObject* hero = Modules::mainCharacter.Get();
    if (!hero) return;
    const eng::Vec3 h = hero->Position();
    if (std::abs(h.y - at.y) >= 7 || std::abs(h.x - at.x) >= 5) return;
    if (eng::Random::Range(0, 100) >= percentPlay) return;
    if (audioHorn) Modules::PlayAudioClipFree(audioHorn);
    if (listLights) listLights->SetShown(true);
}

}  // namespace zd
