#pragma once
// A signal light of the scenery: red, green, then yellow (when it has one), each for a
// random time.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
struct Material;
class MeshShape;
}  // namespace eng

namespace zd {

class ChangeLightFence : public eng::Behaviour<ChangeLightFence> {
public:
    std::shared_ptr<eng::Material> lightRed, lightGreen, lightYellow;  // yellow may be unset
    eng::Vec2 timeChange{5, 10};                                       // seconds each look lasts
    bool lightRedNow = true;
    bool lightYellowNow = false;
    eng::Ref<eng::MeshShape> myMesh;  // found on this object before the first frame

    // One change of look; schedules the next.
    void ChangeLight();

    void OnStart() override;

private:
    void ScheduleNext();
};

}  // namespace zd
