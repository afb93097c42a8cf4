#pragma once
// Starts a run at the first piece of a chosen track scene, as if the last run had been saved
// there, the first-run guide done; the autopilot plays it. For checks that go through every
// scene rather than wherever the saved progress stands.

#include <string>

namespace zd {
class TerrainController;
}

namespace app::sim {

class SimSession;

// The track controller of the main page, or null.
zd::TerrainController* RunTrack();
// Lays the track at the first piece of `scene` (as the menu shows it); false when there is
// no such scene.
bool LayScene(int scene);
// False when no run could be started.
bool StartRunInScene(SimSession& session, int scene);
// The code of the piece under the runner, or "?".
std::string PieceAtRunner(const zd::TerrainController& track);
// Play goes on (a flight and the bonus road count).
bool RunGoesOn();

}  // namespace app::sim
