/*
 * Handles the second chance to revive: the main page is told to show the cost and the key balance,
 * then apply tries the revive and cancel ends the run. Both buttons hide the dialog.
 */
#include "game/ui/pages/MessageBuyKeys.h"

#include "game/ui/main/PageMainGame.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

void MessageBuyKeys::StartShowMessage() {
    PageMainGame* page = PageMainGame::Current();
    if (!page) return;
    // The cost comes from Modules::timeSaveMe, as in MessageSaveMe, so both offers name the same
    // price.
    page->UpdateNeedKeys(pages::ReviveCost(Modules::timeSaveMe));
    page->UpdateKeys();
}

void MessageBuyKeys::ButtonApply() {
    // A false result means no revive took place, so the run ends as it does on cancel.
    if (!Modules::HandleReborn()) {
        pages::FinishRun();
        pages::ButtonSound();
    }
    Object().SetShown(false);
}

void MessageBuyKeys::ButtonCancel() {
    pages::FinishRun();
    Object().SetShown(false);
    pages::ButtonSound();
}

bool MessageBuyKeys::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<MessageBuyKeys> kOps[] = {
        {"StartShowMessage", &MessageBuyKeys::StartShowMessage},
        {"ButtonApply", &MessageBuyKeys::ButtonApply},
        {"ButtonCancel", &MessageBuyKeys::ButtonCancel},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
