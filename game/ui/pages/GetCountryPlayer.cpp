/*
 * Looks up a language's country code; the fallback needs the table's "Unknown" row to exist.
 */
#include "game/ui/pages/GetCountryPlayer.h"

namespace zd {

std::string GetCountryPlayer::ToCountryCode(std::string_view language) {
    auto it = COUTRY_CODES.find(language);
    return it != COUTRY_CODES.end() ? it->second : COUTRY_CODES.find("Unknown")->second;
}

}  // namespace zd
