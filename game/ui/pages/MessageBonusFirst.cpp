/*
 * Closes the gift box and passes control to Modules::HandleGameOver when the button's message
 * arrives.
 */
#include "game/ui/pages/MessageBonusFirst.h"

#include "game/state/Modules.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

void MessageBonusFirst::ButtonCloseBox() {
    // Hidden directly rather than through pages::CloseDialog, before the game over handling
    // begins.
    Object().SetShown(false);
    Modules::HandleGameOver();
    pages::ButtonSound();
}

bool MessageBonusFirst::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<MessageBonusFirst> kOps[] = {
        {"ButtonCloseBox", &MessageBonusFirst::ButtonCloseBox},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
