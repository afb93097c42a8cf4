#pragma once
// The player's and the build's choices about advertising, set from the command line before
// the scene is built (app/AdOptions.cpp). "RemoveAds" is also a saved preference: either one
// turns the full-screen placements off. Rewarded offers stay, since the player asks for them.

namespace zd {

struct AdSettings {
    // No full-screen placement and no custom interstitial.
    static inline bool removeAds = false;
    // How long the desktop sponsor card runs before it counts as watched, in seconds.
    static inline float sponsorCardSeconds = 5.0f;
    // Whether rewarded videos are offered at all (the rewarded buttons hide when not).
    static inline bool rewardedOffers = true;
    // Full-screen placements show only the game's own interstitial of the publisher's games
    // (the sponsor card still plays rewarded videos).
    static inline bool ownInterstitialOnly = false;

    static void Reset() {
        ownInterstitialOnly = false;
        removeAds = false;
        sponsorCardSeconds = 5.0f;
        rewardedOffers = true;
    }
};

}  // namespace zd
