#pragma once
// The game's particle looks by the words of its effect names: speed lines, the revive ring,
// crash fragments, shines, coin and item pick-ups and board sparks. Any other name (a plain
// "burst") draws the renderer's default burst.

namespace eng {
class ParticleLooks;
}  // namespace eng

namespace zd {

class ParticleLookTable {
public:
    // Replaces whatever the table held.
    static void Install(eng::ParticleLooks& looks);
};

}  // namespace zd
