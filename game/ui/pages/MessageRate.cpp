/*
 * Fills the texts of the rating request and answers its buttons. The rate button records the
 * press, opens the rating link and then closes the dialog the same way as the close button.
 */
#include "game/ui/pages/MessageRate.h"

#include "engine/prefs/Preferences.h"
#include "game/monetisation/IngameGui.h"
#include "game/monetisation/links.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

void MessageRate::StartShowMessage() {
    pages::SetText(textTitle, LocalText(AllLanguages::menuRate));
    pages::SetText(textNote, LocalText(AllLanguages::menuNoteRate));
    pages::SetText(textButton, LocalText(AllLanguages::menuButtonRate));
}

void MessageRate::ButtonCloseClick() {
    pages::CloseDialog(Object());
    pages::ButtonSound();
}

void MessageRate::ButtonRateClick() {
    // The press is recorded in Modules and under a preference key of its own, both before the link
    // opens. It says that the button was pressed, not that a rating was given.
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    eng::Preferences::SetInt("rate_us_pressed", 1);
    eng::Preferences::Save();
    IngameGui::OpenLink(links::rate_us_link);
    ButtonCloseClick();
}

bool MessageRate::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<MessageRate> kOps[] = {
        {"StartShowMessage", &MessageRate::StartShowMessage},
        {"ButtonCloseClick", &MessageRate::ButtonCloseClick},
        {"ButtonRateClick", &MessageRate::ButtonRateClick},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
