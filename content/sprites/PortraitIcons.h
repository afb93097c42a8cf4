#pragma once
// The pictures of the character page: a head-and-shoulders portrait of each runner
// ("hero:001" to "hero:007") and each hoverboard seen from above ("board:001" to
// "board:010"), in the colours of their models. The looks keep their colours to
// themselves, so the few a picture needs are copied here; a test holds them to the looks.

#include <string_view>
#include <vector>

#include "engine/core/ImageData.h"
#include "engine/core/Math.h"

namespace zd {

class PortraitIcons {
public:
    static constexpr int kSide = 128;

    enum class Hair { crop, spiky, ponytail, bun, long_, highTop, none };
    enum class Hat { none, capBackward, beanie, headband, headphones };
    enum Extra : unsigned {
        kHood = 1u << 0,
        kCamera = 1u << 1,
        kGuitar = 1u << 2,
        kBeard = 1u << 3,
        kJersey = 1u << 4,
        kFlower = 1u << 5,
        kBareArms = 1u << 6,
    };
    struct HeroStyle {
        const char* code;
        eng::Color skin, hair, top, accent, hat;
        Hair hairStyle;
        Hat hatStyle;
        unsigned extras;
    };
    struct BoardStyle {
        const char* code;
        eng::Color deck, glow;
    };

    static const std::vector<HeroStyle>& Heroes();
    static const std::vector<BoardStyle>& Boards();
    // An unknown code gives an empty picture.
    static eng::ImageData Hero(std::string_view code);
    static eng::ImageData Board(std::string_view code);
};

}  // namespace zd
