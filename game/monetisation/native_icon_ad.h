#pragma once
// A rotating icon of the publisher's other games: every 3 seconds another of the catalogue's
// entries (picture and name); a tap opens its store page. The component sits on a holder that
// stays shown and shows or hides the icon (`icon_obj`), so pictures that arrive after the menu
// came up still show: while there is no entry to show the icon is hidden and the view keeps
// looking. Without internet the icon hides and the rotation ends.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/state/Modules.h"

namespace zd {

class native_icon_ad : public eng::Behaviour<native_icon_ad> {
public:
    static constexpr float kSeconds = 3;

    ObjectRef icon_obj;
    eng::Ref<eng::Image> icon;
    TextRef game_name;
    // From index 1; index 0 unused.
    std::vector<SpritePtr> images;
    StringList games_name;
    StringList links;
    int current = 0;

    void open_link();
    void open_sponsored_link();
    bool Rotating() const { return rotating_; }

    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void OnFrame() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void ShowNext();
    bool rotating_ = false;
    float wait_ = 0;
};

}  // namespace zd
