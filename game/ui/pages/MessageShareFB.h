#pragma once
// The invitation to share the game. Nothing opens it yet, and nothing in it grants what its
// note promises: sharing belongs to the start-up and sharing code.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace zd {

class MessageShareFB : public eng::Behaviour<MessageShareFB> {
public:
    TextRef textTitle, textNote, textButton;

    void StartShowMessage();
    void ButtonCloseClick();

    // "StartShowMessage", "ButtonCloseClick".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
