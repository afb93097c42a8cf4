/*
 * Shows a full-screen promotion picture when kiru_ads calls for one, and opens the matching link
 * when it is clicked. The component listens only between OnShow and OnHide. Each call picks an
 * index, takes the catalogue's picture and link for it if both are usable, and otherwise falls
 * back on what the component already holds. `random_number_for_links` carries the chosen index
 * from showing to open_game.
 */
#include "game/monetisation/Custom_Interstitial.h"

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "game/monetisation/Get_Data_From_Server.h"
#include "game/monetisation/PromotionEntries.h"
#include "game/monetisation/kiru_ads.h"
#include "game/monetisation/links.h"

namespace zd {

void Custom_Interstitial::OnStart() {
    random_number_for_links = Get_Data_From_Server::inst_random_no;
    if (eng::SceneObject* bg = inst_bg.Get()) bg->SetShown(false);
}

void Custom_Interstitial::OnShow() {
    kiru_ads::SubscribeCustomInterstitial(this, [this] { Show_Custom_Interstitial(); });
}

void Custom_Interstitial::OnHide() {
    kiru_ads::UnsubscribeCustomInterstitial(this);
}
void Custom_Interstitial::OnDestroy() {
    // The subscribed callback captures this component, so it must not outlive it.
    kiru_ads::UnsubscribeCustomInterstitial(this);
}

void Custom_Interstitial::Show_Custom_Interstitial() {
    if (!eng::Device::InternetReachable()) {
        close_btn();
        return;
    }
    const Get_Data_From_Server* catalogue = Get_Data_From_Server::Find();
    const int counter = Get_Data_From_Server::inst_counter;
    // A counter of 5 draws an index at random; another value is used as the index itself.
    const int index = counter == 5 ? eng::Random::Range(1, 5) : counter;
    random_number_for_links = index;
    const size_t i = static_cast<size_t>(index);
    // Index 3 grows both lists to at least four entries, so entry 0 exists as well; added entries
    // are empty.
    if (inst_images.size() <= i) inst_images.resize(i + 1);
    if (links.size() <= i) links.resize(i + 1);
    if (catalogue) {
        const std::string link = catalogue->get_inst_link(index);
        SpritePtr image = catalogue->get_inst_image(index);
        // Link and picture are replaced together or not at all, so a click cannot lead to another
        // promotion's page. The running game is not advertised to its own player.
        if (!link.empty() && image && !PromotionEntries::IsRunningGame(link)) {
            links[i] = link;
            inst_images[i] = image;
        }
    }
    // Nothing to show at that index (no picture yet): the built-in one at 0.
    const size_t shown = inst_images[i] ? i : 0;
    // open_game must follow the picture really shown: if index 3 has none, picture 0 appears and
    // link 0 is opened.
    random_number_for_links = static_cast<int>(shown);
    if (eng::Image* image = inst_image.Get())
        image->sprite = shown < inst_images.size() ? inst_images[shown] : nullptr;
    if (eng::SceneObject* bg = inst_bg.Get()) bg->SetShown(true);
}

void Custom_Interstitial::close_btn() {
    if (eng::SceneObject* bg = inst_bg.Get()) bg->SetShown(false);
}

void Custom_Interstitial::open_game() {
    const size_t i = static_cast<size_t>(random_number_for_links);
    if (i < links.size()) PromotionEntries::OpenWebLink(links[i]);
    close_btn();
}

void Custom_Interstitial::open_privacy() {
    PromotionEntries::OpenWebLink(links::ads_privacy_link);
}

bool Custom_Interstitial::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name == "close_btn" || name == "CloseInterstitial")
        close_btn();
    else if (name == "open_game")
        open_game();
    else if (name == "open_privacy")
        open_privacy();
    else
        return false;
    // Reports the message as handled; an unknown name has already returned false.
    return true;
}

}  // namespace zd
