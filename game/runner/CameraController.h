#pragma once
// The main camera. Once the menu's camera animation has reached its running position
// ("CameraMenuRun") it follows the runner at a fixed offset, springing toward it over
// timeFollow seconds; the runner lengthens that time to make the camera lag in jumps and
// flights. It can be parked for a while, and lowers its height offset under a roof.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zd {

class CameraController : public eng::Behaviour<CameraController> {
public:
    float timeFollow = 0.25f;
    float originTimeFollow = 0.25f;
    eng::Vec3 originDeltaPoint{0.0f};
    eng::Vec3 originPoint{0.0f};  // menu position, and the normal offset from the runner
    eng::Vec3 originAngle{0.0f};  // menu rotation (degrees), and the normal angle offset
    eng::Vec3 deltaPoint{0.0f};
    eng::Vec3 deltaAngle{0.0f};
    bool mesStartFollow = false;
    eng::Vec3 velocityPoint{0.0f};
    eng::Vec3 velocityRotate{0.0f};
    eng::Ref<eng::SceneObject> objectFollow;
    float heightBasic = -1;
    float heightUnder = -20.7f;
    float numConver = 2.5f;
    float heightMaxAllow = 15;
    bool allowFollow = true;

    int Order() const override;

    void CallStart();
    void ResetPointAngle();
    void ResetTimeFollow();
    void ResetDeltaPoint();
    void UpdateDeltaPoint(eng::Vec3 add);
    void SetObjectFollow(eng::SceneObject* newObject);
    void SetPointAngle(eng::Vec3 newPoint, eng::Vec3 newAngle, float timeStay, float newTimeFollow);
    void CheckDoneAnimation();
    void StartAllowFollow();

    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    float CompensatedHeight(const eng::SceneObject& runner) const;
    void ScheduleRunViewCheck();
};

}  // namespace zd
