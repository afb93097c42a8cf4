#pragma once
// The language list dialog, opened from the settings dialog: one row per offered language,
// made from the row template (the child "Item" of contentList). Every row applies English:
// the script texts are shown in English whatever is picked (the scene texts follow the
// start-up language panel instead).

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
};

}  // namespace zd
