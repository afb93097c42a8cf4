#pragma once
// An expandable shop row: a press grows the row (its layout height, on the button's
// grandparent) from minHeightItem to maxHeightItem over timeRun physics steps to show its
// description, and closes the other open rows of its list; a second press closes it. One run
// of the animation at a time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace eng {
class UiRect;
}

namespace zd {

class ButtonDownItem : public eng::Behaviour<ButtonDownItem> {
public:
    ObjectRef listItems;  // the list whose rows it closes
    float minHeightItem = 80;
    float maxHeightItem = 160;
    int timeRun = 10;  // physics steps
    bool statusOpen = false;
    eng::Ref<eng::UiRect> objParent;  // the scrolled content, optional
    float pointWorld = -1;
    // The row's description: rows do not clip what they hold, so it shows only while open.
    ObjectRef detail;

    void OnStart() override;
    void OnPhysicsStep() override;
    void ButtonClick();
    void ButtonDown();
    void ButtonUp();
    bool IsRunning() const { return mesRun; }
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void StartClosing();
    eng::UiRect* Layout();

    eng::Ref<eng::UiRect> layoutEdit;
    float stepRun = 0;
    bool mesRun = false;
    int runTime = 0;
    int typeRun = 1;
    bool pullUp = false;
};

}  // namespace zd
