/*
 * Runs the resume countdown by cloning a counting effect under this object and leaving the
 * counting to its UpdateCountTime. StartCount fills in the text and makes the clone; StopCount
 * destroys it and hides this object, without touching the time scale.
 */
#include "game/ui/main/MessageTimeCount.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/main/UpdateCountTime.h"

namespace zd {

void MessageTimeCount::StartCount() {
    if (eng::Text* text = textStartIn.Get()) text->text = LocalText(AllLanguages::playStartIn);
    eng::SceneObject* effect = effectTimeShow.Get();
    if (!effect) {
        // Without a counting effect nothing would ever start the clock again: resume at once
        // rather than leave the run paused for good.
        eng::Log::Warning("UI: the resume countdown has no counting effect; resuming at once");
        eng::Time::SetScale(1);
        Object().SetShown(false);
        return;
    }
    eng::SceneObject* made = GetWorld().Clone(*effect, pointShow, eng::Quat(1, 0, 0, 0), &Object());
    made->SetLocalPosition(pointShow);
    if (auto* count = made->GetComponent<UpdateCountTime>()) {
        // Set before the clone is shown below, so it has its owner and first number by then.
        count->parentMe = &Object();
        count->timeBegin = numberBegin;
    }
    made->SetShown(true);
}

bool MessageTimeCount::StopCount() {
    // Being shown is what marks a countdown as under way, so a second call returns false.
    if (!Object().IsShown()) return false;
    for (eng::SceneObject* child : Object().Children())
        if (child->GetComponent<UpdateCountTime>()) GetWorld().Destroy(child);
    Object().SetShown(false);
    return true;
}

bool MessageTimeCount::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name != "StartCount") return false;
    StartCount();
    return true;
}

}  // namespace zd
