/*
 * Builds the address of a player's portrait and turns downloaded pictures into sprites of limited
 * size. Picture refuses empty data and leaves the scaling to FitWithin, which averages blocks of
 * source pixels.
 */
#include "game/ui/pages/ScoreAvatars.h"

#include <algorithm>

#include "engine/ui/Sprite.h"

namespace zd {

std::string ScoreAvatars::AvatarLink(std::string_view postLink, std::string_view heroCode) {
    // Only the last part of the link is replaced: "server/scores" with the code "7" becomes
    // "server/avatars/7.png". A link without a slash is used whole.
    const size_t cut = postLink.rfind('/');
    const std::string_view base = cut == std::string_view::npos ? postLink : postLink.substr(0, cut);
    return std::string(base) + "/avatars/" + std::string(heroCode) + ".png";
}

bool ScoreAvatars::IsLink(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// A box filter: each picture pixel is the mean of the source pixels it covers, so a large
// portrait stays smooth instead of losing every other row.
eng::ImageData ScoreAvatars::FitWithin(const eng::ImageData& image, int maxSide) {
    // Returning empty pictures here also keeps a zero width or height out of the divisions below.
    if (image.Empty() || (image.width <= maxSide && image.height <= maxSide)) return image;
    const double scale =
        std::min(static_cast<double>(maxSide) / image.width, static_cast<double>(maxSide) / image.height);
    eng::ImageData out;
    // At least one pixel is kept per side: 1000 x 2 fitted to 100 scales by 0.1, and the height of
    // 0.2 would otherwise become 0.
    out.width = std::max(1, static_cast<int>(image.width * scale));
    out.height = std::max(1, static_cast<int>(image.height * scale));
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    for (int y = 0; y < out.height; ++y) {
        // The blocks join without gap or overlap: 5 rows reduced to 2 give rows 0 to 1 and 2 to 4.
        // The lower bound of y0 + 1 guarantees a row even if rounding would leave none.
        const int y0 = y * image.height / out.height,
                  y1 = std::max(y0 + 1, (y + 1) * image.height / out.height);
        for (int x = 0; x < out.width; ++x) {
            const int x0 = x * image.width / out.width,
                      x1 = std::max(x0 + 1, (x + 1) * image.width / out.width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += image.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(image.width) +
                                              static_cast<size_t>(sx)) *
                                                 4 +
                                             static_cast<size_t>(c)];
            // Never zero, since each block is at least one pixel wide and high; blocks can differ
            // in size, so it is counted for each one.
            const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c)
                out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) *
                             4 +
                         static_cast<size_t>(c)] = static_cast<uint8_t>(sum[c] / count);
        }
    }
    return out;
}

std::shared_ptr<eng::Sprite> ScoreAvatars::Picture(const eng::ImageData& image, int maxSide) {
    // Callers get nullptr here instead of a sprite with an empty texture, so the result has to be
    // checked before use.
    if (image.Empty()) return nullptr;
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = "avatar";
    sprite->texture = std::make_shared<eng::Texture>();
    sprite->texture->image = FitWithin(image, maxSide);
    return sprite;
}

}  // namespace zd
