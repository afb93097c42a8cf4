#pragma once
// A rotating icon over entries built into the scene (no download needed): every 2 seconds
// another of them; a tap opens that game's store page (the store's app-page prefix, a build
// setting, followed by the package identifier). Only complete entries (picture, name and
// package) of a game other than the running one take part; with none the icon hides.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/state/Modules.h"

namespace zd {

class custom_ad_static : public eng::Behaviour<custom_ad_static> {
public:
    static constexpr float kSeconds = 2;

    ObjectRef icon_obj;
    eng::Ref<eng::Image> icon;
    TextRef game_name;
    std::vector<SpritePtr> images;
    StringList games_name;
    StringList games_link;  // package identifiers
    std::string pkg_id;
    std::string store_app_page = "https://play.example.com/store/apps/details?id=";

    void open_link();
    void open_sponsored_link();
    bool Rotating() const { return rotating_; }

    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void OnFrame() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    std::vector<int> Complete() const;
    void ShowNext();
    bool rotating_ = false;
    float wait_ = 0;
};

}  // namespace zd
