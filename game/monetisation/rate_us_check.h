#pragma once
// On a button: a tap opens the rating page, or, once the player said they did not like the
// game ("yes_no_rate_us" = 0), the publisher's page of games, with the more-games picture
// (and label) in place of the rating one. The button's own listeners give way to this.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/state/Modules.h"

namespace zd {

class rate_us_check : public eng::Behaviour<rate_us_check> {
public:
    eng::Ref<eng::Image> icon;  // the button's picture
    SpritePtr rate_sprite, more_games_sprite;
    TextRef label;  // optional: "RATE US" / "MORE GAMES", in the scene-text language
    std::string rate_text = "RATE US";
    std::string more_games_text = "MORE GAMES";

    void call_listner();

    void OnStart() override;
    void OnShow() override;

private:
    void TakeButton();
};

}  // namespace zd
