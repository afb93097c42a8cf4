/*
 * Copies the tuning constants into a runner's public fields, overwriting what they held, and hands
 * the world's gravity to the physics engine; neither function needs the other to run first.
 */
#include "game/runner/RunnerTuning.h"

#include "engine/physics/Physics.h"
#include "game/runner/HeroController.h"

namespace zd {

void ApplyRunnerTuning(HeroController& hero) {
    hero.speedMoveLeftRight = tuning::kSpeedMoveLeftRight;
    hero.speedMoveBack = tuning::kSpeedMoveBack;
    hero.speedJumpNormal = tuning::kSpeedJumpNormal;
    hero.speedJumpPower = tuning::kSpeedJumpPower;
    hero.speedJumpJumper = tuning::kSpeedJumpJumper;
    hero.speedJumpRocket = tuning::kSpeedJumpRocket;
    hero.speedJumpCable = tuning::kSpeedJumpCable;
    hero.speedJumpBonus = tuning::kSpeedJumpBonus;
    hero.speedBalloonFly = tuning::kSpeedBalloonFly;
    // One height for all three flights keeps them in line with the air trail, which
    // kAirTrailHeight puts at 20 + 1 = 21.
    hero.jumpJumperHeight = hero.jumpRocketHeight = hero.jumpCableHeight = tuning::kFlightHeight;
}

void ApplyRunnerGravity() {
    eng::Physics::SetGravity(tuning::kGravity);
}

}  // namespace zd
