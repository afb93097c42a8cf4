#pragma once
// The language list dialog, opened from the settings dialog: one row per offered language,
// made from the row template (the child "Item" of contentList). The row picked becomes the
// language of both layers: the interface tables (Modules::indexLanguage, saved with the
// settings by its code) and the scene texts (the preference "language_selected", numbered by
// the scene files). The texts on show take it at once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace zd {

class MessageListLanguage : public eng::Behaviour<MessageListLanguage> {
public:
    eng::Ref<eng::SceneObject> settingBox;
    eng::Ref<eng::SceneObject> pauseBox;
    eng::Ref<eng::SceneObject> contentList;
    eng::Ref<eng::Text> textTitle;

    void StartShowMessage();
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();

    // "StartShowMessage", "ChangeLanguage" (int), "CloseListLanguage".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void TranslateShownTexts();
};

}  // namespace zd
