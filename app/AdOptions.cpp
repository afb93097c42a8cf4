#include "app/AdOptions.h"

#include <cstdio>

#include "game/monetisation/AdSettings.h"

namespace app {

bool ReadAdOptions(const Options& opts) {
    zd::AdSettings::Reset();
    zd::AdSettings::removeAds = opts.Has("--remove-ads");
    zd::AdSettings::rewardedOffers = !opts.Has("--no-rewarded");
    double seconds = zd::AdSettings::sponsorCardSeconds;
    if (!opts.Float("--sponsor-seconds", seconds)) return false;
    if (!(seconds >= 0 && seconds <= 60)) {
        std::fputs("zandeck: --sponsor-seconds lies between 0 and 60\n", stderr);
        return false;
    }
    zd::AdSettings::sponsorCardSeconds = static_cast<float>(seconds);
    return true;
}

}  // namespace app
