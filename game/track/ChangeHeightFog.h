#pragma once
// While the balloon carries the runner up, the fog closes in and the city backdrop fades.
// Works only while enabled: the runner enables it for the balloon ride.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
struct Material;
}

namespace zd {

class ChangeHeightFog : public eng::Behaviour<ChangeHeightFog> {
public:
    float maxHeight = 50;                          // height of the closest fog and a clear backdrop
    eng::Vec2 fogOrigin{70, 130};                  // normal fog start and end
    eng::Vec2 fogMinValue{0, 30};                  // the closest fog start and end
    std::shared_ptr<eng::Material> matBGFakeCity;  // the city backdrop's material
    eng::Color colorOrigin{1, 1, 1, 1};

    // Fog and backdrop back to normal.
    void ResetValue();

    void OnPhysicsStep() override;
};

}  // namespace zd
