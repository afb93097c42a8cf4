/*
 * Passes a press on to the main camera's object and then switches the button's own picture, colour
 * and thumbnail to the chosen look.
 */
#include "game/ui/pages/ChangeImageClick.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/ui/pages/RotateZModels.h"

namespace zd {

void ChangeImageClick::ButtonClick(const std::string& nameFunction) {
    // Sent before ShowChosen, so this button ends as chosen even if the operation resets it.
    // Without a main camera just the look changes.
    if (eng::Camera* camera = eng::Camera::Main(GetWorld()))
        camera->Object().SendMessage(nameFunction, codeObject);
    ShowChosen(true);
}

void ChangeImageClick::ShowChosen(bool chosen) {
    if (auto* image = GetComponent<eng::Image>()) {
        const SpritePtr& sprite = chosen ? spriteFrontButton : spriteOriginButton;
        // With no sprite set the current picture stays and the colour alone marks the choice.
        if (sprite) image->sprite = sprite;
        image->color = chosen ? colorFontButton : colorOriginButton;
    }
    eng::SceneObject* model = thumbnail.Get();
    if (!model) return;
    Modules::SetLayer(model, chosen ? "Default" : "QRT-Night", true);
    if (auto* turn = model->GetComponent<RotateZModels>()) turn->SetTurning(chosen);
}

bool ChangeImageClick::OnMessage(std::string_view name, const eng::MessageValue& value) {
    if (name != "ButtonClick") return false;
    // A message without a text value is taken but does nothing.
    if (const auto* function = std::get_if<std::string>(&value)) ButtonClick(*function);
    return true;
}

}  // namespace zd
