#pragma once
// The sparks at a board's edge while it grinds along a wall.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ParticleEffect;
}

namespace zd {

class PlaySparksSkis : public eng::Behaviour<PlaySparksSkis> {
public:
    eng::Ref<eng::ParticleEffect> parLeft;
    eng::Ref<eng::ParticleEffect> parRight;

    // Restarts the sparks of one edge, effects on its children included.
    void PlayParticle(bool leftSide);
};

}  // namespace zd
