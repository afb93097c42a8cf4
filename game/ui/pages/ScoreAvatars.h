#pragma once
// Players' pictures on the leaderboards: the address of the player's own portrait (the
// companion server serves one per character) and downloaded pictures made fit for a row.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ImageData.h"

namespace eng {
struct Sprite;
}

namespace zd {

class ScoreAvatars {
public:
    // "<server>/avatars/<heroCode>.png", the server being the one of `postLink`.
    static std::string AvatarLink(std::string_view postLink, std::string_view heroCode);
    // Only http and https addresses are fetched; "Null" and anything else are no picture.
    static bool IsLink(std::string_view url);
    // The picture scaled down (never up) to fit within maxSide x maxSide, keeping its shape;
    // nullptr for an empty picture.
    static std::shared_ptr<eng::Sprite> Picture(const eng::ImageData& image, int maxSide);
    static eng::ImageData FitWithin(const eng::ImageData& image, int maxSide);
};

}  // namespace zd
