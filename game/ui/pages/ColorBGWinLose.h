#pragma once
// The backdrop of the race result, coloured for a win or a loss.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
struct Material;
}

namespace zd {

class ColorBGWinLose : public eng::Behaviour<ColorBGWinLose> {
public:
    std::shared_ptr<eng::Material> matBackground, matGlow;
    eng::Color winBackground{0.2f, 0.6f, 0.25f, 1}, loseBackground{0.6f, 0.15f, 0.15f, 1};
    eng::Color winGlow{1, 0.9f, 0.3f, 1}, loseGlow{0.4f, 0.4f, 0.45f, 1};

    void SetColor(bool winStatus);

    // "SetColor" (bool).
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
