// Touch input of the main page: one finger on the run's full-screen touch area gives four
// swipes and a double tap. Thresholds are reference pixels of a 480 x 800 portrait screen,
// scaled to the real one; the sensitivity setting moves both (Modules::UpdateValueSensitivity).

#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/Input.h"
#include "game/runner/HeroController.h"
#include "game/ui/main/PageMainGame.h"

namespace zd {

void PageMainGame::InputButtonDown() {
    const eng::Vec2 p = eng::Input::PointerPosition();
    const float radius = kDoubleTapRadius * static_cast<float>(eng::Input::ScreenWidth()) / kReferenceWidth;
    if (glm::distance(oldTap, p) <= radius) {
        if (HeroController* hero = Hero()) hero->UseSkis();
        oldTap = kNoTap;
    } else {
        oldTap = p;
        // An earlier reset is left to run: it may close this window early.
        CallAfter("ResetDoubleTap", kDoubleTapSeconds, [this] { ResetDoubleTap(); });
    }
    startPos = p;
    firstSwipe = true;
}

void PageMainGame::ResetDoubleTap() {
    oldTap = kNoTap;
}

void PageMainGame::InputButtonStay() {
    if (!firstSwipe) return;
    const eng::Vec2 p = eng::Input::PointerPosition();
    const float dx = std::fabs(p.x - startPos.x);
    const float dy = std::fabs(p.y - startPos.y);
    if (dx <= dy) {
        const float needed =
            minSwipeDistY * static_cast<float>(eng::Input::ScreenHeight()) / kReferenceHeight;
        if (dy <= needed) return;
        Swipe(p.y > startPos.y ? "up" : "down");
    } else {
        const float needed = minSwipeDistX * static_cast<float>(eng::Input::ScreenWidth()) / kReferenceWidth;
        if (dx <= needed) return;
        Swipe(p.x > startPos.x ? "right" : "left");
    }
}

void PageMainGame::Swipe(const char* direction) {
    // Only the first swipe since the finger last went up may wait for the current move to end.
    const bool checkMoreMove = oldSwipe.empty();
    oldSwipe = direction;
    firstSwipe = false;
    HeroController* hero = Hero();
    if (!hero) return;
    switch (direction[0]) {
        case 'l':
            hero->MoveLeft(checkMoreMove);
            break;
        case 'r':
            hero->MoveRight(checkMoreMove);
            break;
        case 'u':
            hero->MoveUp(checkMoreMove);
            break;
        default:
            hero->MoveDown(checkMoreMove);
            break;
    }
}

void PageMainGame::InputButtonUp() {
    ResetTouch();
}

void PageMainGame::ResetTouch() {
    oldSwipe.clear();
    firstSwipe = false;
}

}  // namespace zd
