/*
 * Keeps its own copy of the catalogue's entries and rotates over it once on_btn_banner is called;
 * OnStart just fills the copy. ShowNext draws an entry into current, which open_link later reads,
 * and OnFrame repeats the draw when wait_ runs out. Every path that finds nothing to show clears
 * rotating_ and hides the banner.
 */
#include "game/monetisation/custom_banner_timer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "game/monetisation/Get_Data_From_Server.h"
#include "game/monetisation/PromotionEntries.h"

namespace zd {

custom_banner_timer* custom_banner_timer::Find() {
    eng::World* world = eng::World::CurrentOrNull();
    eng::SceneObject* o = world ? world->FindWithTag(kTag) : nullptr;
    return o ? o->GetComponent<custom_banner_timer>() : nullptr;
}

// Find looks objects up by this tag, so the banner cannot be found before this has run.
void custom_banner_timer::OnCreate() {
    Object().tag = std::string(kTag);
}

void custom_banner_timer::OnStart() {
    if (!eng::Device::InternetReachable()) {
        rotating_ = false;
        disable_all();
        return;
    }
    CopyCatalogue();
}

void custom_banner_timer::CopyCatalogue() {
    if (const Get_Data_From_Server* catalogue = Get_Data_From_Server::Find())
        PromotionEntries::CopyNative(*catalogue, images, games_name, links);
}

std::vector<int> custom_banner_timer::Filled() const {
    return PromotionEntries::Filled(images);
}

void custom_banner_timer::on_btn_banner() {
    // Stopped first, so that both early returns below leave the rotation off.
    rotating_ = false;
    if (!eng::Device::InternetReachable()) {
        disable_all();
        return;
    }
    // Pictures may have arrived since the start.
    CopyCatalogue();
    if (Filled().empty()) {
        disable_all();
        return;
    }
    rotating_ = true;
    ShowNext();
}

void custom_banner_timer::ShowNext() {
    const std::vector<int> filled = Filled();
    if (filled.empty()) {
        rotating_ = false;
        disable_all();
        return;
    }
    // Cannot be -1, as the empty case has returned above. With a single entry the same one is
    // drawn again each time.
    current = PromotionEntries::Draw(filled);
    if (eng::SceneObject* banner = banner_obj.Get()) banner->SetShown(true);
    if (eng::Image* image = banner_image.Get()) image->sprite = images[static_cast<size_t>(current)];
    if (eng::Text* name = banner_name.Get()) name->text = games_name[static_cast<size_t>(current)];
    wait_ = kSeconds;
}

void custom_banner_timer::OnFrame() {
    if (!rotating_) return;
    // Real time, so the banner keeps changing while the game's clock stands.
    wait_ -= eng::Time::UnscaledDelta();
    if (wait_ <= 0) ShowNext();
}

void custom_banner_timer::close_btn_banner() {
    rotating_ = false;
    disable_all();
}

// Hides the banner without stopping the rotation. A running one would show it again at the next
// draw, so the callers here clear rotating_ beforehand.
void custom_banner_timer::disable_all() {
    if (eng::SceneObject* banner = banner_obj.Get()) banner->SetShown(false);
#ifndef NDEBUG
    else
        eng::Log::Info("Banner obj not assigned");
#endif
}

void custom_banner_timer::open_link() {
    // current is 0 until the first draw, and slot 0 holds no entry, so an early tap opens nothing.
    if (current <= 0 || current >= static_cast<int>(links.size())) return;
    PromotionEntries::OpenWebLink(links[static_cast<size_t>(current)]);
}

bool custom_banner_timer::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name == "open_link")
        open_link();
    else if (name == "on_btn_banner")
        on_btn_banner();
    else if (name == "close_btn_banner")
        close_btn_banner();
    else
        return false;
    return true;
}

}  // namespace zd
