/*
 * Compares two saved counters when shown and, if they agree, reports the level and moves the start
 * counter one ahead.
 */
#include "game/monetisation/level_Start_analytics.h"

#include <algorithm>

#include "engine/prefs/Preferences.h"
#include "game/monetisation/AnalyticsService.h"
#include "game/monetisation/Get_Data_From_Server.h"

namespace zd {

void level_Start_analytics::OnShow() {
    const int n = eng::Preferences::GetInt("level_number", 1);
    const int c = eng::Preferences::GetInt("level_start_count", 1);
    // With both at 3 the event goes out and the counter becomes 4, so showing level 3 again sends
    // nothing.
    if (std::max(n, 1) != c) return;
    const Get_Data_From_Server* catalogue = Get_Data_From_Server::Find();
    if (!catalogue) return;
    AnalyticsService::Current().CustomEvent(catalogue->account_name_is + "_Level_Start", "level_number", c);
    eng::Preferences::SetInt("level_start_count", c + 1);
}

}  // namespace zd
