#pragma once
// A button of the character or hoverboard list: a press calls the page's operation of that
// name with the button's model code and shows the button as the chosen one (its picture and
// colour, its thumbnail turning and lit); the others are shown as not chosen.

#include <string>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace zd {

class ChangeImageClick : public eng::Behaviour<ChangeImageClick> {
public:
    std::string codeObject;
    SpritePtr spriteFrontButton;
    eng::Color colorFontButton{1, 0.85f, 0.3f, 1};
    SpritePtr spriteOriginButton;
    eng::Color colorOriginButton{1, 1, 1, 1};
    ObjectRef thumbnail;  // the model shown in the button

    // Calls nameFunction(codeObject) on the components of the current main camera (the
    // page's), then shows this button as chosen.
    void ButtonClick(const std::string& nameFunction);
    void ShowChosen(bool chosen);
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
