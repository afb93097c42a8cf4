#pragma once
// A room button of the online lobby: asks the lobby object to join the room of its name.
// The lobby itself is not part of the game yet, so the request may find no receiver.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace zd {

class ButtonRoom : public eng::Behaviour<ButtonRoom> {
public:
    std::string nameRoom = "Room1";
    ObjectRef networkManagerBox;

    void ClickButton();

    // "ClickButton".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
