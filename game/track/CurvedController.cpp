#include "game/track/CurvedController.h"

#include "engine/core/Random.h"
#include "engine/render/WorldBend.h"
#include "game/state/Modules.h"

namespace zd {

namespace {

// One step of a value's drift: a new rate is drawn in the step after a bound was met, and
// the value stays put in that step.
void Drift(float& value, bool& running, float& step, eng::Vec2 speed, float lo, float hi) {
    if (!running) {
        step = eng::Random::Range(speed.x, speed.y) * Modules::speedGame;
        running = true;
        return;
    }
    value += step;
    if (value > hi) {
        value = hi;
        running = false;
    } else if (value < lo) {
        value = lo;
        running = false;
    }
}

}  // namespace

void CurvedController::OnStart() {
    if (Modules::curvedWorld == 0) Object().SetShown(false);
    if (!curvedWorld) curvedWorld = GetComponent<eng::WorldBend>();
}

void CurvedController::OnPhysicsStep() {
    if (Modules::statusGame != StatusGame::play) return;
    eng::WorldBend* bend = curvedWorld.Get();
    if (!bend) return;
    Drift(bend->xBend, mesRunXBend, valueXBend, speedXBend, minXBend, maxXBend);
    Drift(bend->yBend, mesRunYBend, valueYBend, speedYBend, minYBend, maxYBend);
    Drift(bend->xBias, mesRunXBias, valueXBias, speedXBias, minXBias, maxXBias);
    Drift(bend->yBias, mesRunYBias, valueYBias, speedYBias, minYBias, maxYBias);
}

}  // namespace zd
