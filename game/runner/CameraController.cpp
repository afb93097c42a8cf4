/*
 * Moves a camera in two stages. A repeated check waits for the animation state to be reached, then
 * turns the state machine off and arms following; from then on OnFrame springs position and angles
 * toward the followed object plus deltaPoint and deltaAngle. The other methods steer that loop
 * through shared fields: timeFollow sets its lag, deltaPoint its offset, and allowFollow suspends
 * it while the camera is parked. The two velocity fields carry the springs' state from frame to
 * frame.
 */
#include "game/runner/CameraController.h"

#include <cmath>

#include "engine/anim/StateMachine.h"
#include "engine/core/Time.h"
#include "game/runner/CriticalSpring.h"
#include "game/runner/ExecutionOrder.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"

namespace zd {

namespace {

constexpr float kRunViewCheckSeconds = 0.1f;

// The same angle as `target`, taken within half a turn of `current`, so that the smoothing
// never swings the long way round when the angles cross 0/360.
eng::Vec3 NearestTurn(eng::Vec3 current, eng::Vec3 target) {
    eng::Vec3 out;
    for (int i = 0; i < 3; ++i) {
        // Adding 540 keeps fmod's operand positive for differences above -540, as fmod keeps the
        // sign of its operand. From 350 to 10: -340 + 540 = 200, less 180 gives +20, so the goal
        // becomes 370.
        const float diff = std::fmod(target[i] - current[i] + 540.0f, 360.0f) - 180.0f;
        out[i] = current[i] + diff;
    }
    return out;
}

}  // namespace

int CameraController::Order() const {
    return order::kCameraController;
}

void CameraController::OnStart() {
    originTimeFollow = timeFollow;
    allowFollow = true;
}

void CameraController::OnShow() {
    CancelAllCalls();
    ScheduleRunViewCheck();
}

void CameraController::OnHide() {
    CancelAllCalls();
}

void CameraController::ScheduleRunViewCheck() {
    CallAfter("CheckDoneAnimation", kRunViewCheckSeconds, [this] { CheckDoneAnimation(); });
}

void CameraController::CheckDoneAnimation() {
    auto* machine = GetComponent<eng::StateMachine>();
    if (!machine || !machine->IsInState("CameraMenuRun")) {
        ScheduleRunViewCheck();
        return;
    }
    objectFollow = Modules::mainCharacter;
    // Disabled so that the animation and OnFrame do not both drive the camera.
    machine->SetEnabled(false);
    deltaPoint = originPoint;
    originDeltaPoint = originPoint;
    deltaAngle = originAngle;
    mesStartFollow = true;
}

void CameraController::CallStart() {
    // This also drops a pending StartAllowFollow, so allowFollow has to be set by hand below.
    CancelAllCalls();
    deltaPoint = eng::Vec3(0.0f);
    deltaAngle = eng::Vec3(0.0f);
    allowFollow = true;
    ResetPointAngle();
    timeFollow = originTimeFollow;
    ScheduleRunViewCheck();
}

void CameraController::ResetPointAngle() {
    Object().SetPosition(originPoint);
    Object().SetEuler(originAngle);
}

void CameraController::ResetTimeFollow() {
    timeFollow = originTimeFollow;
}

void CameraController::ResetDeltaPoint() {
    deltaPoint = originDeltaPoint;
}

void CameraController::UpdateDeltaPoint(eng::Vec3 add) {
    deltaPoint += add;
}

void CameraController::SetObjectFollow(eng::SceneObject* newObject) {
    objectFollow = newObject;
}

void CameraController::SetPointAngle(eng::Vec3 newPoint, eng::Vec3 newAngle, float timeStay,
                                     float newTimeFollow) {
    timeFollow = newTimeFollow;
    allowFollow = false;
    Object().SetPosition(newPoint);
    Object().SetEuler(newAngle);
    // A second parking restarts the wait; the first timer would otherwise release the camera
    // early.
    CancelCall("StartAllowFollow");
    CallAfter("StartAllowFollow", timeStay, [this] { StartAllowFollow(); });
}

void CameraController::StartAllowFollow() {
    allowFollow = true;
}

// The camera climbs only part of the runner's climb while the runner is under cover, so a
// roof over the track does not push the view into it.
float CameraController::CompensatedHeight(const eng::SceneObject& runner) const {
    const bool flying = Modules::useJumper || Modules::useRocket || Modules::useCable ||
                        Modules::statusGame == StatusGame::flyScene;
    const auto* hero = runner.GetComponent<HeroController>();
    const bool hidden = hero && hero->hideMeshBonus;
    if (flying || hidden || Modules::allowUseHoverbike) return deltaPoint.y;
    const float y = runner.Position().y;
    const float base = y < heightBasic ? heightUnder : heightBasic;
    if (y >= base + heightMaxAllow) return deltaPoint.y;
    // With the default fields a runner at y = 4 has base -1, so the offset drops by 5 / 2.5 = 2
    // and the camera climbs 3 of the 5 units. From y = 14 on the full offset returns.
    return deltaPoint.y - (y - base) / numConver;
}

void CameraController::OnFrame() {
    eng::SceneObject* target = objectFollow.Get();
    if (!mesStartFollow || !target || !allowFollow) return;
    eng::Vec3 offset = deltaPoint;
    offset.y = CompensatedHeight(*target);
    const float dt = eng::Time::Delta();
    const eng::Vec3 position =
        SpringToward(Object().Position(), target->Position() + offset, velocityPoint, timeFollow, dt);
    Object().SetPosition(position);
    const eng::Vec3 current = Object().Euler();
    const eng::Vec3 angles = SpringToward(current, NearestTurn(current, target->Euler() + deltaAngle),
                                          velocityRotate, timeFollow, dt);
    Object().SetEuler(angles);
}

}  // namespace zd
