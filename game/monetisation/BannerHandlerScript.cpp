/*
 * Starts or stops the banner each time its panel is shown, looking the banner object up by tag
 * when none is assigned.
 */
#include "game/monetisation/BannerHandlerScript.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "game/monetisation/custom_banner_timer.h"

namespace zd {

void BannerHandlerScript::OnShow() {
    if (!banner) {
        const std::string line =
            "Banner Script has not been assigned to " + Object().name + ", trying to get it from tag";
#ifndef NDEBUG
        eng::Log::Error(line);
#else
        eng::Log::Info(line);
#endif
        eng::SceneObject* tagged = GetWorld().FindWithTag(custom_banner_timer::kTag);
        if (!tagged) {
            eng::Log::Info("Could not find custom_banner_timer tag on any gameobject");
            return;
        }
        if (!tagged->GetComponent<custom_banner_timer>()) {
            eng::Log::Info("Could not find custom_banner_timer script on it's gameobject");
            return;
        }
        // Kept only once the object is known to carry the timer, so a failed lookup is tried again
        // at the next show.
        banner = tagged;
    }
    auto* timer = banner->GetComponent<custom_banner_timer>();
    // Without a connection neither call is made, so a panel that hides the banner leaves it as it
    // is too.
    if (!timer || !eng::Device::InternetReachable()) return;
    if (hideOnThisPanel)
        timer->close_btn_banner();
    else
        timer->on_btn_banner();
}

}  // namespace zd
