#pragma once
// Where each per-frame script of a run stands within a phase (Component::Order, lower runs
// first): the main page reads input and switches the run first, then the runner moves, the
// police copies the runner's path, and the camera follows the result. The track controller
// runs in OnLateFrame, after all of them.

namespace zd::order {

inline constexpr int kPageMainGame = 100;
inline constexpr int kHeroController = 200;
inline constexpr int kEnemyController = 300;
inline constexpr int kCameraController = 400;

}  // namespace zd::order
