/*
 * Replaces a label's text with the manager's translation, looked up by the scene's own text.
 */
#include "game/localisation/Langauge_Changer_UI_Text.h"

#include "engine/ui/Text.h"
#include "game/localisation/Language_Changer_Manager.h"

namespace zd {

void Langauge_Changer_UI_Text::OnShow() {
    Translate();
}

void Langauge_Changer_UI_Text::Translate() {
    Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
    eng::Text* label = GetComponent<eng::Text>();
    if (!manager || !label) return;
    // Kept once only: after the first pass the label holds a translation, not the key.
    if (!save_orignal_word) {
        temp = label->text;
        save_orignal_word = true;
    }
    label->text = manager->GetText(temp);
}

}  // namespace zd
