#pragma once
// The store links of the build: the rating page, the publisher's other games, the privacy page
// and the social page. The per-store addresses are build settings; `plate_form` picks the store.

#include <string>

#include "engine/core/Component.h"

namespace zd {

class links : public eng::Behaviour<links> {
public:
    enum class game_for { android = 0, amazon = 1 };

    std::string android_app_link = "https://play.example.com/store/apps/details?id=com.zandeck.game";
    std::string android_more_games = "https://play.example.com/store/apps/dev?id=skyward.lanes";
    std::string amazon_app_link = "https://apps.example.com/dp/com.zandeck.game";
    std::string amazon_more_games = "https://apps.example.com/s?i=mobile-apps&rh=skyward.lanes";
    std::string ios_rate_app = "1000000001";
    std::string ios_more_app = "1000000002";
    game_for plate_form = game_for::android;

    // Android's until a links component publishes the build's choice.
    static inline std::string rate_us_link =
        "https://play.example.com/store/apps/details?id=com.zandeck.game";
    static inline std::string more_games_link = "https://play.example.com/store/apps/dev?id=skyward.lanes";
    static inline std::string more_games_link1 = more_games_link;
    static inline std::string privacy_link = "https://zandeck.example.com/privacy";
    static inline std::string fb_link = "https://social.example.com/zandeck";
    // The advertising network's privacy page, behind the promotion views' "sponsored" and
    // "privacy" buttons (on the desktop the network is the game's own sponsor card).
    static inline std::string ads_privacy_link = "https://zandeck.example.com/privacy";

    void Publish();
    void OnCreate() override { Publish(); }
    void OnStart() override { Publish(); }
};

}  // namespace zd
