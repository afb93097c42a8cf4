/*
 * Counts down one number per animation step and, at the end, restarts the game clock and removes
 * itself.
 */
#include "game/ui/main/UpdateCountTime.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace zd {

void UpdateCountTime::OnStart() {
    text_ = Object().GetComponentInChildren<eng::Text>(true);
    ShowValue();
}

void UpdateCountTime::ShowValue() {
    if (eng::Text* text = text_.Get()) text->text = std::to_string(timeBegin);
}

void UpdateCountTime::UpdateValueCount() {
    // Steps that still arrive while removal is pending must not count below 0 or restart the clock
    // again.
    if (Object().IsDestroyPending()) return;
    timeBegin -= 1;
    ShowValue();
    // Starting at 3, the steps show 2, 1 and 0, and the third one ends the countdown.
    if (timeBegin > 0) return;
    eng::Time::SetScale(1);
    if (eng::SceneObject* dialog = parentMe.Get()) dialog->SetShown(false);
    GetWorld().Destroy(&Object());
}

bool UpdateCountTime::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name != "UpdateValueCount") return false;
    UpdateValueCount();
    return true;
}

}  // namespace zd
