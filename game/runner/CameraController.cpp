#include "game/runner/CameraController.h"

#include "game/runner/ExecutionOrder.h"

namespace zd {

int CameraController::Order() const {
    return order::kCameraController;
}
void CameraController::CallStart() {
}
void CameraController::ResetPointAngle() {
}
void CameraController::ResetTimeFollow() {
}
void CameraController::ResetDeltaPoint() {
}
void CameraController::UpdateDeltaPoint(eng::Vec3 /*add*/) {
}
void CameraController::SetObjectFollow(eng::SceneObject* /*newObject*/) {
}
void CameraController::SetPointAngle(eng::Vec3 /*newPoint*/, eng::Vec3 /*newAngle*/, float /*timeStay*/,
                                     float /*newTimeFollow*/) {
}
void CameraController::CheckDoneAnimation() {
}
void CameraController::StartAllowFollow() {
}
void CameraController::OnStart() {
}
void CameraController::OnShow() {
}
void CameraController::OnHide() {
}
void CameraController::OnFrame() {
}
float CameraController::CompensatedHeight(const eng::SceneObject& /*runner*/) const {
    return {};
}
void CameraController::ScheduleRunViewCheck() {
}

}  // namespace zd
