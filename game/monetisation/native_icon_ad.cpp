/*
 * Runs a timed rotation: a show starts it, the frame callback counts down, and ShowNext refreshes
 * the lists, draws an entry and fills in the picture and name. The drawn index is kept in current,
 * so a tap opens the link that belongs to the picture on view.
 */
#include "game/monetisation/native_icon_ad.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "game/monetisation/Get_Data_From_Server.h"
#include "game/monetisation/PromotionEntries.h"
#include "game/monetisation/links.h"

namespace zd {

namespace {

void ShowObject(const ObjectRef& o, bool shown) {
    if (eng::SceneObject* object = o.Get()) object->SetShown(shown);
}

}  // namespace

void native_icon_ad::OnShow() {
    if (!eng::Device::InternetReachable()) {
        // The connection is tested here and not during the rotation, so a failed test keeps it off
        // until the next show.
        rotating_ = false;
        ShowObject(icon_obj, false);
        return;
    }
    rotating_ = true;
    ShowNext();
}

void native_icon_ad::OnHide() {
    rotating_ = false;
}

void native_icon_ad::OnDestroy() {
    rotating_ = false;
}

void native_icon_ad::ShowNext() {
    // Reset before the draw, so an empty result is also tried again after kSeconds.
    wait_ = kSeconds;
    // Pictures arrive one after another while the menu is up.
    if (const Get_Data_From_Server* catalogue = Get_Data_From_Server::Find())
        PromotionEntries::CopyNative(*catalogue, images, games_name, links);
    current = PromotionEntries::Draw(PromotionEntries::Filled(images));
    if (current < 0) {
        // Index 0 is the unused slot, which open_link refuses, so a tap has no stale entry to
        // open.
        current = 0;
        ShowObject(icon_obj, false);
        return;
    }
    eng::Image* picture = icon.Get();
    eng::Text* name = game_name.Get();
#ifndef NDEBUG
    if (!picture || !name) eng::Log::Info("Icon or game name " + Object().name + " is not assigned");
#endif
    const size_t i = static_cast<size_t>(current);
    if (picture) picture->sprite = images[i];
    // The name list may be shorter than the picture list; a missing name clears the text instead
    // of leaving the previous entry's.
    if (name) name->text = i < games_name.size() ? games_name[i] : "";
    ShowObject(icon_obj, true);
}

void native_icon_ad::OnFrame() {
    if (!rotating_) return;
    // Unscaled time keeps the rotation going while game time is slowed or stopped.
    wait_ -= eng::Time::UnscaledDelta();
    if (wait_ <= 0) ShowNext();
}

void native_icon_ad::open_link() {
    if (current <= 0 || current >= static_cast<int>(links.size())) return;
    PromotionEntries::OpenWebLink(links[static_cast<size_t>(current)]);
}

void native_icon_ad::open_sponsored_link() {
    // Before "::" the lookup skips variables, so this is the class links and not the member list
    // of that name.
    PromotionEntries::OpenWebLink(links::ads_privacy_link);
}

bool native_icon_ad::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name == "open_link")
        open_link();
    else if (name == "open_sponsored_link")
        open_sponsored_link();
    else
        return false;
    return true;
}

}  // namespace zd
