/*
 * Labels the result dialog's button when it opens and leaves for the menu when the button is
 * pressed.
 */
#include "game/ui/pages/MessageResultOnline.h"

#include "game/ui/main/LocalText.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

void MessageResultOnline::ShowMessageBox() {
    // The label is set in UpdateLanguages so that a language change can repeat the step by message
    // while the dialog is open.
    UpdateLanguages();
}

void MessageResultOnline::UpdateLanguages() {
    pages::SetText(textButOkay, LocalText(AllLanguages::playBonusButton));
}

void MessageResultOnline::ButtonOkayClick() {
    pages::BackToMenu(Object());
}

bool MessageResultOnline::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<MessageResultOnline> kOps[] = {
        {"ShowMessageBox", &MessageResultOnline::ShowMessageBox},
        {"UpdateLanguages", &MessageResultOnline::UpdateLanguages},
        {"ButtonOkayClick", &MessageResultOnline::ButtonOkayClick},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
