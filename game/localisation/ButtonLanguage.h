#pragma once
// A row of the language list. Its button sends "ClickButton" here; the row asks the list
// dialog to apply its own language.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SceneObject;
}

namespace zd {

class ButtonLanguage : public eng::Behaviour<ButtonLanguage> {
public:
    int indexLang = 0;
    eng::Ref<eng::SceneObject> listLanguageBox;

    void ClickButton();
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
