#pragma once
// On a panel: when the panel is shown, the banner starts, or stops where `hideOnThisPanel`.

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace zd {

class BannerHandlerScript : public eng::Behaviour<BannerHandlerScript> {
public:
    ObjectRef banner;  // the object with custom_banner_timer; looked up by tag when not set
    bool hideOnThisPanel = false;
    void OnShow() override;
};

}  // namespace zd
