#pragma once
// One finger on the screen: gestures become pointer events fed to eng::Input one frame at a
// time, so they reach the game the way a touch screen's would (Input -> UiSystem ->
// PointerArea -> PageMainGame.InputButtonDown/Stay/Up). Distances are reference pixels of
// the 480 x 800 portrait screen, scaled to the screen the run uses.

#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace app::sim {

class Finger {
public:
    enum class Direction { left, right, up, down };

    // A swipe of `referencePixels` whose movement is spread over `moves` frames, from the
    // point where the run's touch area takes the press (the screen's centre when nothing
    // does). The finger goes down in the first frame and up in the frame after the last move.
    // With `samePoint`, the point found for the last such gesture on this interface and
    // screen is used again without looking (the autopilot's gestures, many a run).
    void Swipe(Direction direction, float referencePixels, int moves, bool samePoint = false);
    // Two taps, the second going down `gapFrames` frames after the first went up.
    void DoubleTap(int gapFrames, bool samePoint = false);
    // Gives eng::Input the events of the coming frame; call once before each frame.
    void Feed();
    bool Busy() const { return next_ < count_; }
    // Drops what is still to come, lifting the finger if it is down.
    void Cancel();

    // The point gestures start from: where a PointerArea takes the press, if any.
    static bool FindTouchPoint(eng::Vec2& out);

    static constexpr int kScriptSwipeMoves = 6;
    static constexpr int kScriptDoubleTapGap = 2;

private:
    enum class Kind { down, move, up };
    struct Event {
        int frame;  // frames after the gesture began
        Kind kind;
        eng::Vec2 at;
    };
    void Begin();
    void Add(int frame, Kind kind, eng::Vec2 at);
    eng::Vec2 StartPoint(bool samePoint);

    // A gesture is a handful of events; a fixed store keeps the frame loop free of allocation.
    std::array<Event, 40> events_{};
    size_t count_ = 0, next_ = 0;
    int frame_ = 0;
    bool down_ = false;
    eng::Vec2 last_{0.0f};
    // The touch point last found, and for which interface and screen.
    eng::Vec2 known_{0.0f};
    const void* knownFor_ = nullptr;
    int knownWidth_ = 0, knownHeight_ = 0;
};

}  // namespace app::sim
