// libFuzzer entry for what the promotion servers send: a links file (split as the catalogue
// splits it, then copied into the catalogue's slots at every starting number) and the
// geolocation answer. Whatever the bytes, the pieces stay inside their bounds, the slots keep
// their sizes and a country, when one is read, is a short printable name. Build with
// -fsanitize=fuzzer and this file alone for real fuzzing; the gtest beside it feeds a corpus.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/monetisation/Get_Data_From_Server.h"
#include "game/monetisation/PromotionText.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace PT = zd::PromotionText;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (std::string_view separators : {",\n", ","}) {
        const auto pieces = PT::SplitLinks(text, separators);
        Require(pieces.size() <= PT::kMaxPieces);
        for (const std::string& p : pieces)
            Require(!p.empty() && p.size() <= PT::kMaxPieceBytes);
    }
    if (const auto country = PT::CountryFromGeoAnswer(text)) {
        Require(!country->empty() && country->size() <= 64);
        for (const char c : *country)
            Require(static_cast<unsigned char>(c) >= 0x20);
    }
    (void)PT::PackageOf(text);
    if (PT::IsWebLink(text)) Require(text.find('\n') == std::string::npos);

    eng::World world;
    auto* catalogue = world.CreateObject("AdsObj")->AddComponent<zd::Get_Data_From_Server>();
    for (int start = 1; start <= catalogue->total_inst_ads; ++start) {
        zd::Get_Data_From_Server::inst_random_no = start;
        catalogue->TakeInstLinks(text);
    }
    catalogue->TakeNativeLinks(text);
    catalogue->TakeTopNewGames(text);
    Require(catalogue->inst_links.size() ==
            static_cast<size_t>(catalogue->how_many_inst_games_have_to_fetch + 1));
    Require(catalogue->native_links.size() == static_cast<size_t>(catalogue->total_native_ads + 1));
    Require(catalogue->native_names.size() == static_cast<size_t>(catalogue->total_native_ads + 1));
    Require(catalogue->top_new_games_links.size() == static_cast<size_t>(catalogue->total_inst_ads + 1));
    Require(catalogue->inst_links[0].empty() && catalogue->native_links[0].empty());
    return 0;
}
