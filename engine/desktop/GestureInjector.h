#pragma once
// Turns key and controller commands into the pointer gestures a touch screen would make, so
// the game's own touch handling (swipe thresholds, the double-tap window) decides what they
// do. Gestures land on a point of the screen where a PointerArea takes the press (the run's
// touch area), never on a button: the screen's centre when it qualifies, else the first
// point of a coarse grid that does.

#include "engine/core/Math.h"

namespace eng {

class GestureInjector {
public:
    enum class Swipe { left, right, up, down };
    // Queues down, move and up; false when no point of the screen reaches a PointerArea.
    bool InjectSwipe(Swipe direction);
    // Two taps at one point.
    bool InjectDoubleTap();
    // The point gestures start from, if any (screen pixels, origin bottom-left).
    static bool FindTouchPoint(Vec2& out);
};

}  // namespace eng
