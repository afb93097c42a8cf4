/*
 * Passes a row's button press on as a "ChangeLanguage" message carrying indexLang; without a list
 * box the press does nothing.
 */
#include "game/localisation/ButtonLanguage.h"

#include "engine/core/SceneObject.h"

namespace zd {

void ButtonLanguage::ClickButton() {
    if (listLanguageBox) listLanguageBox->SendMessage("ChangeLanguage", indexLang);
}

bool ButtonLanguage::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name != "ClickButton") return false;
    ClickButton();
    return true;
}

}  // namespace zd
