#pragma once
// The panel of a power-up in use: the item's icon and a bar that empties as its time runs
// out. It is also the power-up's clock: when the bar is empty the panel closes and takes the
// power-up off the runner. Panels stand in two columns (even slots left, odd right; row =
// slot / 2) and drop down when a panel below them in their column goes away.
//
// Time is counted in physics steps. Other panels stand still during a jetpack flight, a
// trampoline jump, a hoverbike ride and whenever the run is not in play; the jetpack and
// hoverbike panels count on in every status but over. At game over every panel goes at once
// and takes nothing off.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace eng {
class Image;
}

namespace zd {

class PanelShowUseItem : public eng::Behaviour<PanelShowUseItem> {
public:
    // The push that drops a panel down its column onto the panel below or the column's bottom.
    static constexpr eng::Vec2 kDropForce{1.0f, -7000.0f};
    // From the start of the close animation to the close-out.
    static constexpr float kCloseSeconds = 0.3f;
    // No power-up lasts longer than this (a day), whatever its upgrade level says.
    static constexpr float kLongestSeconds = 86400.0f;

    int numberSlot = 0;
    TypeItems codeItemNow = TypeItems::coin;
    eng::Vec2 timeUseItem{0.0f};  // seconds, both ends included
    int totalTime = 0;            // physics steps
    int runTimeCool = 0;          // physics steps counted so far
    eng::Ref<eng::Image> imgProgressBar;
    bool handleContent = true;

    // A new duration drawn from newTime, whole seconds, counting from a full bar.
    void ResetTime(eng::Vec2 newTime);
    // Ends the power-up early: the panel closes at its next physics step.
    void RemovePanel(bool handleContentInput);
    // The same item picked up again: open animation, a fresh duration, and a close already
    // under way is called off so the new pickup keeps its power-up.
    void Reopen(eng::Vec2 newTime);

    bool IsClosing() const { return closing_; }
    int Row() const { return numberSlot / 2; }
    bool IsLeftColumn() const { return numberSlot % 2 == 0; }

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void SetClosePanel();
    void DestroyPanel();
    void TakeOffPowerUp();
    void DropPanelsAbove();
    void SetFill(float amount);

    bool closing_ = false;
    bool removeRequested_ = false;
    bool closedOut_ = false;
};

}  // namespace zd
