/*
 * Switches a button between an enabled and a disabled look. Enable and Disable, called directly or
 * by message name, both go through Apply, which changes the click state and the colours together
 * so that they cannot drift apart.
 */
#include "game/ui/pages/ButtonStatus.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

void ButtonStatus::Enable() {
    Apply(true, enableColorBackground, enableColorText);
}

void ButtonStatus::Disable() {
    Apply(false, disableColorBackground, disableColorText);
}

void ButtonStatus::Apply(bool enabled, eng::Color background, eng::Color text) {
    if (auto* button = GetComponent<eng::Button>()) button->interactable = enabled;
    if (eng::Image* image = myBackground.Get()) image->color = background;
    if (eng::Text* label = myText.Get()) label->color = text;
    // The icon takes the text colour, so with the default colours a disabled button has both at
    // 0.7 grey.
    if (eng::Image* icon = myIcon.Get()) icon->color = text;
}

bool ButtonStatus::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<ButtonStatus> kOps[] = {
        {"Enable", &ButtonStatus::Enable},
        {"Disable", &ButtonStatus::Disable},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
