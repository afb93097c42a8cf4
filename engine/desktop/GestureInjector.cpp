/*
 * Plays a swipe or double tap as pointer events through Input, starting where the interface would
 * hand the press to a PointerArea. Both gestures look that point up again on each call, so a
 * changed layout or screen size is taken into account. When there is no such point they return
 * false before sending anything, so no press is left without its release.
 */
#include "engine/desktop/GestureInjector.h"

#include "engine/ui/Input.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/UiSystem.h"

namespace eng {

bool GestureInjector::FindTouchPoint(Vec2& out) {
    UiSystem* ui = UiSystem::Current();
    if (!ui) return false;
    const float w = static_cast<float>(Input::ScreenWidth()), h = static_cast<float>(Input::ScreenHeight());
    // A point with no handler fails the cast just as a button does.
    auto takes = [&](Vec2 p) { return dynamic_cast<PointerArea*>(ui->HandlerAt(p)) != nullptr; };
    Vec2 centre{w * 0.5f, h * 0.5f};
    if (takes(centre)) {
        out = centre;
        return true;
    }
    constexpr int kGrid = 9;
    for (int j = 1; j < kGrid; ++j)
        for (int i = 1; i < kGrid; ++i) {
            // The float width comes first, so nothing is cut to whole numbers: a width of 900
            // gives 100, 200 up to 800, never an edge.
            Vec2 p{w * i / kGrid, h * j / kGrid};
            if (takes(p)) {
                out = p;
                return true;
            }
        }
    return false;
}

bool GestureInjector::InjectSwipe(Swipe direction) {
    Vec2 start;
    if (!FindTouchPoint(start)) return false;
    // A fifth of the screen: well past any swipe threshold the sensitivity setting allows.
    const float dx = static_cast<float>(Input::ScreenWidth()) * 0.2f;
    const float dy = static_cast<float>(Input::ScreenHeight()) * 0.2f;
    Vec2 end = start;
    switch (direction) {
        case Swipe::left:
            end.x -= dx;
            break;
        case Swipe::right:
            end.x += dx;
            break;
        case Swipe::up:
            // Up adds to y because the origin is at the bottom.
            end.y += dy;
            break;
        case Swipe::down:
            end.y -= dy;
            break;
    }
    Input::PointerDown(start);
    Input::PointerMove(end);
    Input::PointerUp(end);
    return true;
}

bool GestureInjector::InjectDoubleTap() {
    Vec2 p;
    if (!FindTouchPoint(p)) return false;
    for (int i = 0; i < 2; ++i) {
        Input::PointerDown(p);
        Input::PointerUp(p);
    }
    return true;
}

}  // namespace eng
