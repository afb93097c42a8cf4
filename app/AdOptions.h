#pragma once
// The advertising settings on the command line of the windowed game and the simulation:
//   --remove-ads          no full-screen advertisement (as the saved "RemoveAds" = 1)
//   --no-rewarded         no rewarded-video offers
//   --sponsor-seconds S   how long the sponsor card runs (0 to 60 seconds; 5 by default)
//   --own-interstitial    full-screen placements show only the game's own interstitial

#include "app/Options.h"

namespace app {

// The flags above, for a command's flag table (the parser checks the range).
inline constexpr Flag kAdFlags[] = {
    {"--remove-ads"},
    {"--no-rewarded"},
    {"--sponsor-seconds", Flag::number, 0, 60},
    {"--own-interstitial"},
};

// Sets zd::AdSettings from a parsed command line.
void ReadAdOptions(const Options& opts);

}  // namespace app
