/*
 * Turns a level number into one custom event named after the catalogue's account, whether the call
 * is direct or comes as a message.
 */
#include "game/monetisation/level_complete_analytics.h"

#include "game/monetisation/AnalyticsService.h"
#include "game/monetisation/Get_Data_From_Server.h"

namespace zd {

void level_complete_analytics::push_level_complete_data(int level) {
    const Get_Data_From_Server* catalogue = Get_Data_From_Server::Find();
    if (!catalogue) return;
    AnalyticsService::Current().CustomEvent(catalogue->account_name_is + "_Level_Complete", "level_number",
                                            level);
}

bool level_complete_analytics::OnMessage(std::string_view name, const eng::MessageValue& value) {
    if (name != "push_level_complete_data") return false;
    // A message without an int sends no event, yet still counts as handled.
    if (const int* level = std::get_if<int>(&value)) push_level_complete_data(*level);
    return true;
}

}  // namespace zd
