/*
 * Stops the game clock when the pause dialog shows and offers two ways out. Closing leaves the
 * clock stopped and starts the countdown object, while going home restores the clock before
 * leaving for the menu.
 */
#include "game/ui/pages/MessagePauseGame.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ui/main/MessageTimeCount.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

void MessagePauseGame::ShowMessageBox() {
    eng::Time::SetScale(0);
}

void MessagePauseGame::ButtonCloseClick() {
    // The advertising display is optional; without it there is no banner to stop.
    if (eng::SceneObject* gui = GetWorld().FindWithTag("ingamegui")) gui->SendMessage("Hide_Banner");
    pages::CloseDialog(Object());
    if (eng::SceneObject* countdown = countTimeResume.Get()) {
        countdown->SetShown(true);
        if (auto* count = countdown->GetComponent<MessageTimeCount>()) {
            // Handed over before StartCount, so the effect is in place when the counting begins.
            count->effectTimeShow = effectCount;
            count->StartCount();
        }
    }
    pages::ButtonSound();
}

void MessagePauseGame::ButtonHomeClick() {
    // No countdown runs on this way out, so the clock has to be started here.
    eng::Time::SetScale(1);
    pages::BackToMenu(Object());
}

bool MessagePauseGame::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<MessagePauseGame> kOps[] = {
        {"ShowMessageBox", &MessagePauseGame::ShowMessageBox},
        {"ButtonCloseClick", &MessagePauseGame::ButtonCloseClick},
        {"ButtonHomeClick", &MessagePauseGame::ButtonHomeClick},
        {"UpdateLanguages", &MessagePauseGame::UpdateLanguages},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
