/*
 * Lays out a whole gesture as events stamped with frame numbers, then releases them to eng::Input
 * as Feed counts the frames. Starting a gesture cancels the one under way, so two never overlap.
 * The start point comes from probing the interface and can be reused while interface and screen
 * size stay the same. What the game was last told, finger down and where, is remembered so that a
 * cancelled gesture still ends in a release.
 */
#include "app/sim/Finger.h"

#include <algorithm>

#include "engine/ui/Input.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/UiSystem.h"

namespace app::sim {

namespace {

constexpr float kReferenceWidth = 480, kReferenceHeight = 800;

}  // namespace

bool Finger::FindTouchPoint(eng::Vec2& out) {
    eng::UiSystem* ui = eng::UiSystem::Current();
    const float w = static_cast<float>(eng::Input::ScreenWidth());
    const float h = static_cast<float>(eng::Input::ScreenHeight());
    const eng::Vec2 centre{w * 0.5f, h * 0.5f};
    // Set before any test, so the caller has the centre to use even when the result is false.
    out = centre;
    if (!ui) return false;
    // A point counts only if the handler answering there is itself a PointerArea; points where
    // another handler answers are passed over.
    auto takes = [&](eng::Vec2 p) { return dynamic_cast<eng::PointerArea*>(ui->HandlerAt(p)) != nullptr; };
    if (takes(centre)) return true;
    // A coarse grid, row by row from the bottom: the first point the touch area takes.
    constexpr int kGrid = 9;
    // Both indices run from 1 to 8, which keeps off the screen edges. On a 480 x 800 screen the
    // first point tried is about (53, 89).
    for (int j = 1; j < kGrid; ++j)
        for (int i = 1; i < kGrid; ++i) {
            const eng::Vec2 p{w * static_cast<float>(i) / kGrid, h * static_cast<float>(j) / kGrid};
            if (takes(p)) {
                out = p;
                return true;
            }
        }
    return false;
}

void Finger::Begin() {
    Cancel();
    count_ = next_ = 0;
    frame_ = 0;
}

void Finger::Add(int frame, Kind kind, eng::Vec2 at) {
    if (count_ < events_.size()) events_[count_++] = {frame, kind, at};
}

eng::Vec2 Finger::StartPoint(bool samePoint) {
    const void* ui = eng::UiSystem::Current();
    const int w = eng::Input::ScreenWidth(), h = eng::Input::ScreenHeight();
    // The interface pointer is only compared, never followed. A failed search is not stored, so
    // the next gesture looks again.
    if (samePoint && ui && ui == knownFor_ && w == knownWidth_ && h == knownHeight_) return known_;
    eng::Vec2 at;
    if (FindTouchPoint(at)) {
        known_ = at;
        knownFor_ = ui;
        knownWidth_ = w;
        knownHeight_ = h;
    }
    return at;
}

void Finger::Swipe(Direction direction, float referencePixels, int moves, bool samePoint) {
    Begin();
    // The store holds 40 events, and the press and release take two, leaving at most 38 moves.
    // Without the clamp Add would drop the release and the finger would stay down.
    moves = std::clamp(moves, 1, static_cast<int>(events_.size()) - 2);
    const eng::Vec2 start = StartPoint(samePoint);
    // Each axis has its own scale: on a 960 x 1600 screen 120 reference pixels become 240 either
    // way.
    const float sx = static_cast<float>(eng::Input::ScreenWidth()) / kReferenceWidth;
    const float sy = static_cast<float>(eng::Input::ScreenHeight()) / kReferenceHeight;
    eng::Vec2 delta{0.0f};
    switch (direction) {
        case Direction::left:
            delta.x = -referencePixels * sx;
            break;
        case Direction::right:
            delta.x = referencePixels * sx;
            break;
        case Direction::up:  // screen y grows upward
            delta.y = referencePixels * sy;
            break;
        case Direction::down:
            delta.y = -referencePixels * sy;
            break;
    }
    // With 120 pixels over 6 moves: down in frame 0, steps of 20 in frames 1 to 6, up in frame 7.
    Add(0, Kind::down, start);
    for (int i = 1; i <= moves; ++i)
        Add(i, Kind::move, start + delta * (static_cast<float>(i) / static_cast<float>(moves)));
    Add(moves + 1, Kind::up, start + delta);
}

void Finger::DoubleTap(int gapFrames, bool samePoint) {
    Begin();
    const eng::Vec2 at = StartPoint(samePoint);
    gapFrames = std::max(gapFrames, 0);
    Add(0, Kind::down, at);
    Add(1, Kind::up, at);
    // With a gap of 0 this press shares frame 1 with the release before it, and the order of
    // adding keeps the release first. With a gap of 2 the events fall in frames 0, 1, 3 and 4.
    Add(1 + gapFrames, Kind::down, at);
    Add(2 + gapFrames, Kind::up, at);
}

void Finger::Feed() {
    // Events are stored in frame order, so the loop can stop at the first one not yet due; several
    // may go out in one frame.
    while (next_ < count_ && events_[next_].frame <= frame_) {
        const Event& e = events_[next_++];
        last_ = e.at;
        switch (e.kind) {
            case Kind::down:
                eng::Input::PointerDown(e.at);
                down_ = true;
                break;
            case Kind::move:
                eng::Input::PointerMove(e.at);
                break;
            case Kind::up:
                eng::Input::PointerUp(e.at);
                down_ = false;
                break;
        }
    }
    ++frame_;
}

void Finger::Cancel() {
    // Releases where the last event was sent, since the gesture's own release is about to be
    // dropped.
    if (down_) eng::Input::PointerUp(last_);
    down_ = false;
    next_ = count_;
}

}  // namespace app::sim
