/*
 * Draws one complete entry at a time and keeps its package identifier in pkg_id, so a tap opens
 * the game on display. Showing the object starts the rotation, hiding it stops it, and OnFrame
 * counts wait_ down between draws.
 */
#include "game/monetisation/custom_ad_static.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "game/monetisation/PromotionEntries.h"
#include "game/monetisation/links.h"

namespace zd {

void custom_ad_static::OnShow() {
    // Set before the draw, because ShowNext clears it when there is nothing to show.
    rotating_ = true;
    ShowNext();
}

void custom_ad_static::OnHide() {
    rotating_ = false;
}

void custom_ad_static::OnDestroy() {
    rotating_ = false;
}

std::vector<int> custom_ad_static::Complete() const {
    std::vector<int> complete;
    const std::string self = eng::Device::ApplicationIdentifier();
    // Counts from 0, unlike the catalogue views. The lists may differ in length: with 3 pictures
    // and 2 names, index 2 drops out.
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i] || i >= games_name.size() || games_name[i].empty()) continue;
        if (i >= games_link.size() || games_link[i].empty() || games_link[i] == self) continue;
        complete.push_back(static_cast<int>(i));
    }
    return complete;
}

void custom_ad_static::ShowNext() {
    const int index = PromotionEntries::Draw(Complete());
    if (index < 0) {
#ifndef NDEBUG
        eng::Log::Info("Check Arrays lengths");
#endif
        rotating_ = false;
        // Cleared so that open_link does nothing while no entry is on display.
        pkg_id.clear();
        if (eng::SceneObject* o = icon_obj.Get()) o->SetShown(false);
        return;
    }
    const size_t i = static_cast<size_t>(index);
    if (eng::Image* picture = icon.Get()) picture->sprite = images[i];
    if (eng::Text* name = game_name.Get()) name->text = games_name[i];
    pkg_id = games_link[i];
    if (eng::SceneObject* o = icon_obj.Get()) o->SetShown(true);
    // Restarts at the full 2 seconds instead of carrying the overshoot over, so a long frame
    // causes one change, not several.
    wait_ = kSeconds;
}

void custom_ad_static::OnFrame() {
    if (!rotating_) return;
    wait_ -= eng::Time::UnscaledDelta();
    if (wait_ <= 0) ShowNext();
}

void custom_ad_static::open_link() {
    if (pkg_id.empty()) return;
    PromotionEntries::OpenWebLink(store_app_page + pkg_id);
}

void custom_ad_static::open_sponsored_link() {
    PromotionEntries::OpenWebLink(links::ads_privacy_link);
}

bool custom_ad_static::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name == "open_link")
        open_link();
    else if (name == "open_sponsored_link")
        open_sponsored_link();
    else
        return false;
    return true;
}

}  // namespace zd
