#pragma once
// The pointer, fed by the front end (SDL mouse and touch) or the headless runner, in screen
// pixels with the origin at the bottom-left. Events are queued and dispatched by UiSystem at
// the start of the next frame, in order; while an event is dispatched, IsPointerHeld and
// PointerPosition answer as of that event. One pointer: a down while already down starts a
// new press (the last press gets the up).

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Input {
public:
    static void PointerDown(Vec2 screenPx);
    static void PointerMove(Vec2 screenPx);
    static void PointerUp(Vec2 screenPx);

    static bool IsPointerHeld();
    static Vec2 PointerPosition();

    // The real screen in pixels (480 x 800 until the front end says otherwise).
    static void SetScreenSize(int w, int h);
    static int ScreenWidth();
    static int ScreenHeight();

    // Back to no pointer, nothing queued, a 480 x 800 screen.
    static void Reset();

    // --- For UiSystem
    struct PointerEvent {
        enum class Kind { down, move, up };
        Kind kind;
        Vec2 position;
    };
    // At most this many events wait (a stalled frame loop does not grow the queue); beyond it
    // new moves are dropped, and a down or an up takes the place of the latest move.
    static constexpr size_t kMaxQueued = 1024;
    static std::vector<PointerEvent> TakeQueued();
    // Swaps the waiting events into `out` (cleared first), handing its buffer back to the queue,
    // so a frame loop that reads into the same vector allocates nothing.
    static void TakeQueued(std::vector<PointerEvent>& out);
    // What waits for the next frame, oldest first (a replay records it).
    static const std::vector<PointerEvent>& Queued();
    // Makes the state answer as of this event.
    static void Apply(const PointerEvent& e);
};

}  // namespace eng
