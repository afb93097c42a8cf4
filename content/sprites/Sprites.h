#pragma once
// Every picture of the interface by the name the scene asks for (SceneKit::Sprite), painted
// in code: widgets ("button", "dialog", "pause", "arrow", ...), item kinds ("item:0" to
// "item:19"), rewards ("reward:0" to "reward:4"), mission items ("mission:MissionStar", ...),
// language flags ("flag:EN", ...), characters ("hero:001", ...) and boards ("board:001", ...).
// content/sprites/README.md lists them. Painting is deterministic.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ImageData.h"

namespace eng {
struct Texture;
}

namespace zd {

class Sprites {
public:
    // Every name that has a picture of its own, families written out.
    static const std::vector<std::string>& Names();
    static bool Knows(std::string_view name);
    // The picture of a name. An unknown name gives a plain rounded square and logs one
    // "SPRITES:" line.
    static eng::ImageData Paint(std::string_view name);
    // The picture as a texture, shared by every scene of the program (textures are never
    // changed once painted). The first call paints every known name at once.
    static std::shared_ptr<eng::Texture> Texture(std::string_view name);
    // Paints the names on `workers` threads (this one among them), in the names' order.
    static std::vector<eng::ImageData> PaintAll(const std::vector<std::string>& names, int workers);
};

}  // namespace zd
