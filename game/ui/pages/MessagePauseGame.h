#pragma once
// The pause dialog, opened by the main page's pause button with the game's clock stopped.
// Resume hands over to the resume countdown, which starts the clock again when it ends; home
// starts the clock and abandons the run, keeping its coins and a new best score.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace zd {

class MessagePauseGame : public eng::Behaviour<MessagePauseGame> {
public:
    ObjectRef countTimeResume;  // carries the resume countdown (MessageTimeCount)
    ObjectRef effectCount;      // the countdown's counting effect
    ObjectRef butShareVideo;
    TextRef textSetting, textGoHome, textButUpVideo;

    void ShowMessageBox();
    void ButtonCloseClick();
    void ButtonHomeClick();
    void UpdateLanguages() {}

    // "ShowMessageBox", "ButtonCloseClick", "ButtonHomeClick", "UpdateLanguages".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
