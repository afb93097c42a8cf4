/*
 * Gathers the usable links at the moment of the tap, so whatever the catalogue holds by then
 * counts. The choice and the fallback both go through PromotionEntries, which has the last word on
 * whether a link is opened.
 */
#include "game/monetisation/Top_new_games.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "game/monetisation/Get_Data_From_Server.h"
#include "game/monetisation/PromotionEntries.h"
#include "game/monetisation/links.h"

namespace zd {

void Top_new_games::OnStart() {
    if (!eng::Device::InternetReachable()) Object().SetShown(false);
}

void Top_new_games::open_top_new_game() {
    // Points into the catalogue's own strings, so the list must not outlive this call or a change
    // to the catalogue.
    std::vector<const std::string*> offered;
    if (const Get_Data_From_Server* catalogue = Get_Data_From_Server::Find())
        for (size_t i = 1; i < catalogue->top_new_games_links.size(); ++i) {
            const std::string& link = catalogue->top_new_games_links[i];
            if (!link.empty() && !PromotionEntries::IsRunningGame(link)) offered.push_back(&link);
        }
    // Slot 0 is not read, so a list of length 1 also ends up here.
    if (offered.empty()) {
        PromotionEntries::OpenWebLink(links::more_games_link1);
        return;
    }
    const int pick = eng::Random::Range(0, static_cast<int>(offered.size()));
    PromotionEntries::OpenWebLink(*offered[static_cast<size_t>(pick)]);
}

bool Top_new_games::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name != "open_top_new_game") return false;
    open_top_new_game();
    return true;
}

}  // namespace zd
