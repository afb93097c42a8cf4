#pragma once

namespace eng {

// Game time follows the time scale; real time does not.
enum class TimeKind { game, real };

}  // namespace eng
