#pragma once
// The game's own full-screen interstitial, at the end of the advertising chain: one of the
// catalogue's interstitial pictures (or the built-in one at index 0 before any arrived); a tap
// opens that game's store page. Listens to the chain only while its object is shown.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/state/Modules.h"

namespace zd {

class Custom_Interstitial : public eng::Behaviour<Custom_Interstitial> {
public:
    ObjectRef inst_bg;                // the full-screen page
    eng::Ref<eng::Image> inst_image;  // its picture
    std::vector<SpritePtr> inst_images;
    StringList links;
    int random_number_for_links = 0;

    void Show_Custom_Interstitial();
    void close_btn();
    void open_game();
    void open_privacy();

    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
