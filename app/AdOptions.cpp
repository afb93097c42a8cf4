#include "app/AdOptions.h"

#include "game/monetisation/AdSettings.h"

namespace app {

void ReadAdOptions(const Options& opts) {
    zd::AdSettings::Reset();
    zd::AdSettings::removeAds = opts.Has("--remove-ads");
    zd::AdSettings::rewardedOffers = !opts.Has("--no-rewarded");
    zd::AdSettings::ownInterstitialOnly = opts.Has("--own-interstitial");
    zd::AdSettings::sponsorCardSeconds =
        static_cast<float>(opts.Number("--sponsor-seconds", zd::AdSettings::sponsorCardSeconds));
}

}  // namespace app
