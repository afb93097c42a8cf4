/*
 * Reports the saved level at each show, with no counter to hold back repeats; without the
 * catalogue, whose account name starts the event's name, nothing is sent.
 */
#include "game/monetisation/level_fail_analytics.h"

#include "engine/prefs/Preferences.h"
#include "game/monetisation/AnalyticsService.h"
#include "game/monetisation/Get_Data_From_Server.h"

namespace zd {

void level_fail_analytics::OnShow() {
    const Get_Data_From_Server* catalogue = Get_Data_From_Server::Find();
    if (!catalogue) return;
    AnalyticsService::Current().CustomEvent(catalogue->account_name_is + "_Level_Fail", "level_number",
                                            eng::Preferences::GetInt("level_number", 0));
}

}  // namespace zd
