#pragma once
// The request to rate the game, opened from the main page. Pressing rate records that the
// player did; the dialog opens no store page itself.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace zd {

class MessageRate : public eng::Behaviour<MessageRate> {
public:
    TextRef textTitle, textNote, textButton;

    void StartShowMessage();
    void ButtonCloseClick();
    void ButtonRateClick();

    // "StartShowMessage", "ButtonCloseClick", "ButtonRateClick".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
