#pragma once
// The invitation to share the game, opened by the menu's SHARE button. Its SHARE NOW button
// belongs to the sharing code (Share.share_game), which also grants what the note promises and
// shows the outcome under `shareResult`; a fresh opening hides the last outcome.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace zd {

class MessageShareFB : public eng::Behaviour<MessageShareFB> {
public:
    TextRef textTitle, textNote, textButton;
    ObjectRef shareResult;

    // The menu's button: fills the texts and opens the dialog.
    void ShowShareBox();
    void StartShowMessage();
    void ButtonCloseClick();

    // "ShowShareBox", "StartShowMessage", "ButtonCloseClick".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
