#pragma once
// The enabled and disabled look of the button it sits on; its text and icon are optional.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace eng {
class Image;
}

namespace zd {

class ButtonStatus : public eng::Behaviour<ButtonStatus> {
public:
    eng::Ref<eng::Image> myBackground;
    TextRef myText;
    eng::Ref<eng::Image> myIcon;
    eng::Color enableColorBackground{1, 1, 1, 1}, disableColorBackground{0.5f, 0.5f, 0.5f, 1};
    eng::Color enableColorText{1, 1, 1, 1}, disableColorText{0.7f, 0.7f, 0.7f, 1};

    void Enable();
    void Disable();

    // "Enable", "Disable".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void Apply(bool enabled, eng::Color background, eng::Color text);
};

}  // namespace zd
