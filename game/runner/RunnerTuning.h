#pragma once
// The values the game's scene gives the runner, its body and the world's gravity, written
// down once. They are chosen against the obstacles of our track pieces (content/track/):
// lanes 5 apart, a low barrier about 1.5 high that a plain jump clears with room to spare,
// a high barrier with a roll gap under it, trains about 4 high with ramps.
//
// With these values, at the run's starting speed (track 27.3 units/s):
//   lane change  25 units/s: one lane in 0.2 s
//   plain jump   rises 5 in about 0.29 s, hangs 0.2 s, falls back in about 0.28 s;
//                it is above 1.5 for about 0.6 s, some 17 units of track
//   sneakers     rise 7, hang 0.5 s in all
//   flights      rise to 20 in a little over a second

#include "engine/core/Math.h"

namespace zd {

class HeroController;

namespace tuning {

inline constexpr eng::Vec3 kGravity{0.0f, -50.0f, 0.0f};
inline constexpr float kBodyMass = 1.0f;

// The runner's box: 1 wide, 2 high, 1 deep, standing on its origin (the feet).
inline constexpr eng::Vec3 kColliderScale{1.0f, 2.0f, 1.0f};
inline constexpr float kColliderLocalY = 1.0f;
// Origin of the up and down rays: the middle of the body.
inline constexpr float kRayPointLocalY = 1.0f;

inline constexpr float kSpeedMoveLeftRight = 12.5f;
inline constexpr float kSpeedMoveBack = 12.5f;
inline constexpr float kSpeedJumpNormal = 9.0f;
inline constexpr float kSpeedJumpPower = 10.0f;
inline constexpr float kSpeedJumpJumper = 10.0f;
inline constexpr float kSpeedJumpRocket = 10.0f;
inline constexpr float kSpeedJumpCable = 10.0f;
inline constexpr float kSpeedJumpBonus = 8.0f;
inline constexpr float kSpeedBalloonFly = 10.0f;

// Jetpack, hoverbike and trampoline flights hold the runner's feet at this height; the air
// trail of coins and power-ups runs through the flying body, at its middle.
inline constexpr float kFlightHeight = 20.0f;
inline constexpr float kAirTrailHeight = kFlightHeight + kColliderLocalY;

}  // namespace tuning

// Gives a runner placed in the scene the values above (the field initialisers stay the
// plain defaults, as a scene may choose others).
void ApplyRunnerTuning(HeroController& hero);
// The world's gravity for a run.
void ApplyRunnerGravity();

}  // namespace zd
