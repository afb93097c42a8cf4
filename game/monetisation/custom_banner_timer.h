#pragma once
// The rotating banner of the publisher's other games: every 3 seconds one of the catalogue's
// entries (picture and name); a tap opens its store page. It rotates over the entries the
// catalogue has, never over empty slots; with none it stays hidden. Tagged
// "custom_banner_timer" so the main interface and the panels find it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/state/Modules.h"

namespace zd {

class custom_banner_timer : public eng::Behaviour<custom_banner_timer> {
public:
    static constexpr std::string_view kTag = "custom_banner_timer";
    static constexpr float kSeconds = 3;

    ObjectRef banner_obj;
    eng::Ref<eng::Image> banner_image;
    TextRef banner_name;
    // From index 1; index 0 unused.
    std::vector<SpritePtr> images;
    StringList games_name;
    StringList links;
    int current = 0;

    static custom_banner_timer* Find();

    void on_btn_banner();
    void close_btn_banner();
    void disable_all();
    void open_link();
    bool Rotating() const { return rotating_; }
    // Copies the catalogue's filled entries that advertise another game.
    void CopyCatalogue();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void ShowNext();
    std::vector<int> Filled() const;
    bool rotating_ = false;
    float wait_ = 0;
};

}  // namespace zd
