/*
 * Turns the catalogue's lists into slots a view can draw from. One slot index serves picture, name
 * and link alike, so the helpers pass indices around instead of compacted copies. No state is kept
 * here; the caller owns the arrays.
 */
#include "game/monetisation/PromotionEntries.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "game/monetisation/Get_Data_From_Server.h"
#include "game/monetisation/PromotionText.h"

namespace zd {

void PromotionEntries::CopyNative(const Get_Data_From_Server& catalogue, std::vector<SpritePtr>& images,
                                  StringList& names, StringList& links) {
    const size_t n = catalogue.native_images.size();
    // Each array grows on its own and never shrinks: 5 slots against a catalogue of 3 stay 5.
    images.resize(std::max(images.size(), n));
    names.resize(std::max(names.size(), n));
    links.resize(std::max(links.size(), n));
    for (size_t i = 1; i < n; ++i) {
        if (!catalogue.native_images[i]) continue;
        const std::string link = i < catalogue.native_links.size() ? catalogue.native_links[i] : "";
        // A skipped entry leaves its slot as it was, whatever the view held there.
        if (IsRunningGame(link)) continue;
        images[i] = catalogue.native_images[i];
        names[i] = i < catalogue.native_names.size() ? catalogue.native_names[i] : "";
        links[i] = link;
    }
}

bool PromotionEntries::IsRunningGame(const std::string& link) {
    return PromotionText::PackageOf(link) == eng::Device::ApplicationIdentifier();
}

std::vector<int> PromotionEntries::Filled(const std::vector<SpritePtr>& images, size_t first) {
    std::vector<int> filled;
    for (size_t i = first; i < images.size(); ++i)
        if (images[i]) filled.push_back(static_cast<int>(i));
    return filled;
}

int PromotionEntries::Draw(const std::vector<int>& filled) {
    if (filled.empty()) return -1;
    // Relies on Range leaving out its upper bound. With {2, 5, 7}, a draw of 1 gives slot 5.
    return filled[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(filled.size())))];
}

void PromotionEntries::OpenWebLink(const std::string& link) {
    if (PromotionText::IsWebLink(link))
        eng::Device::OpenUrl(link);
    else
        eng::Log::Info("PROMO: not a web link, not opened");
}

}  // namespace zd
