/*
 * Copies one store's addresses into the static links that other components read.
 */
#include "game/monetisation/links.h"

#include "engine/device/Device.h"

namespace zd {

void links::Publish() {
    // The platform comes before the setting: on iOS the links are built from app ids and
    // plate_form is not consulted.
    if (eng::Device::Platform() == "iOS") {
        rate_us_link = "itms-apps://itunes.apple.com/app/id" + ios_rate_app;
        more_games_link = more_games_link1 = "itms-apps://itunes.apple.com/app/id" + ios_more_app;
        return;
    }
    const bool android = plate_form == game_for::android;
    rate_us_link = android ? android_app_link : amazon_app_link;
    more_games_link = more_games_link1 = android ? android_more_games : amazon_more_games;
}

}  // namespace zd
