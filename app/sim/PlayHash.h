#pragma once
// A fingerprint of what decides play, for the golden run: the registry's plain values (the
// game status, score, coins, totals, speeds), the runner's state, lane, place and motion, and
// every collider in the world (track floors, obstacles, items) with its place, size and
// whether it is awake. Looks stay out (meshes, colours, particles, the interface's layout):
// the picture goldens watch those, so a change of looks leaves this value as it was while a
// change of a rule moves it.

#include <cstdint>

namespace eng {
class World;
}

namespace app::sim {

class PlayHash {
public:
    static uint64_t Of(const eng::World& world);
};

}  // namespace app::sim
