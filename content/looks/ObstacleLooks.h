#pragma once
// The obstacles and track structures: trains (carriages and heads, blue and red), buses,
// barriers (low, high, high with lights, the steel guillotine gate), road blocks, road works,
// crates, pillars, side walls, ramps, the walkway, the tunnel roof, the gate arch, signal
// posts and the bonus road's blocks and tiles. Each is built centred on its origin in the
// box the track's piece files give its shape, unless README.md says otherwise.

#include "content/looks/LookCatalog.h"

namespace zd {

class ObstacleLooks {
public:
    static void Register(LookCatalog& catalog);
};

}  // namespace zd
