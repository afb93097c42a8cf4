/*
 * Forwards a click on a room button to the lobby object as "ButtonJoinSelect" with the room's
 * name; without a bound lobby the click does nothing.
 */
#include "game/ui/pages/ButtonRoom.h"

#include "game/ui/pages/PageSteps.h"

namespace zd {

void ButtonRoom::ClickButton() {
    if (eng::SceneObject* lobby = networkManagerBox.Get()) lobby->SendMessage("ButtonJoinSelect", nameRoom);
}

bool ButtonRoom::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<ButtonRoom> kOps[] = {
        {"ClickButton", &ButtonRoom::ClickButton},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
