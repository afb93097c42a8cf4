#pragma once
// Whether the main camera shows the runner: its box projected inside the screen, in front of
// the near plane, and not hidden behind the scenery or the ground (buildings, tunnel roofs,
// walls) on the way from the camera. Checked on what a frame would draw, as boxes; bending of
// the world is left out (it moves only what lies beyond the runner).

#include <string>
#include <vector>

#include "engine/render/RenderList.h"

namespace eng {
class World;
}

namespace app::sim {

class CameraView {
public:
    struct Verdict {
        bool seen = true;
        std::string why;         // when not seen: "off screen", or what covers the runner
        eng::Vec3 centre{0.0f};  // the runner's middle in viewport coordinates (0..1, y up; z depth)
    };

    // `aspect` is the screen's width over its height.
    Verdict Check(const eng::World& world, float aspect);

private:
    eng::RenderList list_;
    std::vector<eng::Vec3> points_;
};

}  // namespace app::sim
