/*
 * Restarts one side's particle effect with withChildren forced on for the stop and play, then
 * restores the effect's own setting.
 */
#include "game/runner/PlaySparksSkis.h"

#include "engine/render/ParticleEffect.h"

namespace zd {

void PlaySparksSkis::PlayParticle(bool leftSide) {
    eng::ParticleEffect* sparks = leftSide ? parLeft.Get() : parRight.Get();
    if (!sparks) return;
    const bool withChildren = sparks->withChildren;
    sparks->withChildren = true;
    sparks->Stop();
    sparks->Play();
    sparks->withChildren = withChildren;
}

}  // namespace zd
