/*
 * Opens and closes a shop row by changing its height a little on each physics step. A press only
 * sets the direction and raises mesRun; OnPhysicsStep does the moving, and its last step fixes the
 * final height and flips statusOpen. While mesRun is set, further presses are ignored. Opening
 * also sets the list's other open rows closing, each through its own steps.
 */
#include "game/ui/pages/ButtonDownItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRect.h"

namespace zd {

void ButtonDownItem::OnStart() {
    // From 80 to 160 over 10 steps gives 8 per step. A timeRun of 0 or less divides by 1 instead.
    stepRun = (maxHeightItem - minHeightItem) / static_cast<float>(timeRun > 0 ? timeRun : 1);
    const eng::SceneObject* parent = Object().Parent();
    eng::SceneObject* row = parent ? parent->Parent() : nullptr;
    if (row) layoutEdit = row->GetComponent<eng::UiRect>();
}

eng::UiRect* ButtonDownItem::Layout() {
    // Looks the row up again when the reference is empty, for instance if a press comes before
    // OnStart.
    if (!layoutEdit.Get()) OnStart();
    return layoutEdit.Get();
}

void ButtonDownItem::ButtonClick() {
    if (mesRun) return;
    if (statusOpen) {
        StartClosing();
    } else {
        ButtonDown();
    }
}

void ButtonDownItem::StartClosing() {
    if (eng::SceneObject* d = detail.Get()) d->SetShown(false);
    typeRun = -1;
    runTime = 0;
    mesRun = true;
}

void ButtonDownItem::ButtonDown() {
    if (mesRun) return;
    Layout();
    typeRun = 1;
    runTime = 0;
    mesRun = true;
    const int screenHeight = eng::Input::ScreenHeight();
    if (screenHeight > 0) {
        // Scales the pointer from screen pixels to the height in KTCScenes: 400 on a screen 800
        // high becomes 500 when KTCScenes.y is 1000.
        const float height =
            eng::Input::PointerPosition().y * Modules::KTCScenes.y / static_cast<float>(screenHeight);
        pullUp = height < pointWorld;
    }
    const eng::SceneObject* list = listItems.Get();
    if (!list) return;
    for (eng::SceneObject* row : list->Children()) {
        // The row's opener sits among its "AllElements", whatever its name.
        eng::SceneObject* elements = row->FindChild("AllElements");
        auto* other = elements ? elements->GetComponentInChildren<ButtonDownItem>(true) : nullptr;
        if (!other || other == this || !other->statusOpen || other->mesRun) continue;
        other->StartClosing();
    }
}

void ButtonDownItem::ButtonUp() {
    if (!mesRun) StartClosing();
}

void ButtonDownItem::OnPhysicsStep() {
    if (!mesRun) return;
    eng::UiRect* layout = Layout();
    if (runTime < timeRun) {
        ++runTime;
        const float step = static_cast<float>(typeRun) * stepRun;
        if (layout) layout->sizeDelta.y += step;
        eng::UiRect* content = objParent.Get();
        // Moves the content only while opening, since statusOpen is still true throughout a
        // closing run.
        if (content && !statusOpen && pullUp) content->anchoredPosition.y += step;
        // With timeRun 10, steps one to nine stop here and the tenth goes on to finish. Setting
        // the exact height below removes any rounding left by the steps.
        if (runTime < timeRun) return;
    }
    if (typeRun > 0) {
        if (layout) layout->sizeDelta.y = maxHeightItem;
        statusOpen = true;
        if (eng::SceneObject* d = detail.Get()) d->SetShown(true);
    } else {
        if (layout) layout->sizeDelta.y = minHeightItem;
        statusOpen = false;
    }
    mesRun = false;
    pullUp = false;
}

bool ButtonDownItem::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name == "ButtonClick") {
        ButtonClick();
    } else if (name == "ButtonDown") {
        ButtonDown();
    } else if (name == "ButtonUp") {
        ButtonUp();
    } else {
        return false;
    }
    return true;
}

}  // namespace zd
