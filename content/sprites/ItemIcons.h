#pragma once
// The pictures of things the runner collects and uses: one per item kind (zd::TypeItems,
// "item:N"), the five reward kinds ("reward:N": coins, keys, hoverboards, head starts, score
// boosters), the in-run buy buttons' icons and the mission items ("mission:MissionStar", ...).
// The colours follow the items' models in content/looks.

#include <string>
#include <string_view>
#include <vector>

#include "content/sprites/Painter.h"
#include "engine/core/ImageData.h"
#include "engine/core/Math.h"

namespace zd {

class ItemIcons {
public:
    static constexpr int kItemKinds = 20;
    static constexpr int kRewardKinds = 5;
    static constexpr int kSide = 128;

    // An item kind drawn in the square of 100 design units at the painter's placement; a kind
    // out of range draws nothing.
    static void DrawItem(Painter& p, int kind);
    // A key about 80 units long centred at `at` (in the painter's placement), turned by
    // `turnDegrees` from lying bow-left.
    static void DrawKey(Painter& p, eng::Vec2 at, float zoom, float turnDegrees);
    static eng::ImageData Item(int kind);
    static eng::ImageData Reward(int kind);
    // The head start and score booster on the disc of the in-run buy buttons.
    static eng::ImageData BuyIcon(int kind);
    // The mission item kinds by their names in the scene ("MissionStar", ...).
    static const std::vector<std::string>& MissionNames();
    static bool IsMission(std::string_view name);
    static eng::ImageData Mission(std::string_view name);
};

}  // namespace zd
