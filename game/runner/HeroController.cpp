#include "game/runner/HeroController.h"

#include "game/runner/ExecutionOrder.h"

namespace zd {

int HeroController::Order() const {
    return order::kHeroController;
}
void HeroController::MoveLeft(bool /*checkMoreMove*/) {
}
void HeroController::MoveRight(bool /*checkMoreMove*/) {
}
void HeroController::MoveUp(bool /*checkMoreMove*/) {
}
void HeroController::MoveDown(bool /*checkMoreMove*/) {
}
void HeroController::ReStart() {
}
void HeroController::SetupShowMenu(int /*indexValue*/) {
}
void HeroController::ResetDown_Bool() {
}
float HeroController::GetGroundNear() {
    return 0;
}
void HeroController::CheckCeintBlock() {
}
void HeroController::JumpHero() {
}
void HeroController::BackHero(float /*timeMore*/) {
}
bool HeroController::ResetDown(bool /*addFore*/, bool /*checkDown*/) {
    return false;
}
bool HeroController::SetFallingAfterAction(bool /*addFore*/, bool /*checkDown*/) {
    return false;
}
bool HeroController::CheckNearGround(float /*heightCheck*/) {
    return false;
}
void HeroController::HandleOnTerrain() {
}
void HeroController::AddForceHero(float /*value*/) {
}
void HeroController::RemoveForceHero(bool /*sleep*/) {
}
void HeroController::SetRigibodyNormal() {
}
void HeroController::RemoveSpeedSlow() {
}
void HeroController::GetCollWhenBack() {
}
void HeroController::AutoControlLast() {
}
void HeroController::UpdateFarEnemy() {
}
void HeroController::ColliderObjectSlowSpeed() {
}
void HeroController::ShowBoxSaveMe() {
}
void HeroController::ShowPanelCrack() {
}
void HeroController::SetStopGame() {
}
void HeroController::RebornSkis() {
}
void HeroController::SetBackObjectFollow() {
}
void HeroController::RunFunctionItem(TypeItems /*codeItem*/, float /*pointXItems*/, bool /*useBuy*/) {
}
void HeroController::UseSkis() {
}
void HeroController::RemoveSkisItem(bool /*setAni*/) {
}
void HeroController::RemovePowerItem() {
}
void HeroController::RemoveMagnetItem(bool /*setAni*/) {
}
void HeroController::RemoveXPointItem() {
}
void HeroController::RemoveRocketItem(bool /*setAni*/) {
}
void HeroController::RemoveJumperItem(bool /*setAni*/) {
}
void HeroController::RemoveCableItem(bool /*setAni*/) {
}
void HeroController::ResetItemUse() {
}
void HeroController::SetLaneFollowItem(float /*pointItems*/) {
}
void HeroController::CreateEffectItemFly(float /*speedMore*/) {
}
void HeroController::RemoveEffectItemFly() {
}
void HeroController::RemoveProgress(TypeItems /*code*/) {
}
void HeroController::FlyBalloon() {
}
void HeroController::SetFallBalloon() {
}
void HeroController::DestroyBalloon() {
}
void HeroController::SetDownBonusRoad(int /*typeAni*/) {
}
void HeroController::CheckEffectBonusDone() {
}
void HeroController::UpdateXPoint() {
}
void HeroController::AudoHideChallenge() {
}
void HeroController::RemoveGuide() {
}
float HeroController::CallAniMenu(const ClipName& /*aniClip*/, float /*speedAni*/, bool /*loopAni*/) {
    return 0;
}
void HeroController::CallAniNew(const ClipName& /*aniClip*/, TypeAniRun /*typeAni*/, bool /*loopAni*/,
                                float /*speedMore*/, float /*speedAdd*/, float /*maxSpeed*/) {
}
void HeroController::ReturnRunBasic() {
}
void HeroController::SetReturnRunBasic(bool /*autoReturn*/) {
}
void HeroController::SetAniFalling() {
}
void HeroController::SetAniAfterFall() {
}
bool HeroController::CheckAniRunBasic() const {
    return false;
}
bool HeroController::CheckAniAllowJump() const {
    return false;
}
bool HeroController::CheckAniAllowDown() const {
    return false;
}
bool HeroController::CheckAniAllowReturnRun() const {
    return false;
}
bool HeroController::CheckAniAllowSkis() const {
    return false;
}
void HeroController::OnCreate() {
}
void HeroController::OnFrame() {
}
void HeroController::OnContactBegin(const eng::Contact& /*contact*/) {
}
void HeroController::OnContactEnd(const eng::Contact& /*contact*/) {
}
void HeroController::OnTriggerEnter(eng::Collider& /*other*/) {
}
bool HeroController::OnMessage(std::string_view /*name*/, const eng::MessageValue& /*value*/) {
    return false;
}
void HeroController::MoveSide(int /*direction*/, bool /*checkMoreMove*/) {
}
void HeroController::MoveHero(int /*direction*/) {
}
void HeroController::RunMoveHero() {
}
void HeroController::SetDoneMoveLeftRight() {
}
void HeroController::RunJumpHero() {
}
void HeroController::SetFallJumpHero() {
}
void HeroController::RunBackHero() {
}
void HeroController::SetDoneBackHero() {
}
void HeroController::StepGuide(int /*expectedStep*/) {
}
bool HeroController::AnyFlight() const {
    return false;
}
eng::Body* HeroController::MyBody() const {
    return {};
}
CameraController* HeroController::FollowCamera() const {
    return {};
}
void HeroController::ResetCamera() {
}
void HeroController::LowerCameraPitch() {
}
void HeroController::SetColliderHeight(float /*scaleFactor*/) {
}
void HeroController::SetColliderWidth(float /*scaleFactor*/) {
}
bool HeroController::BottomContact(const eng::Contact& /*contact*/, int /*id*/) {
    return false;
}
void HeroController::StartWallRide(bool /*leftSide*/) {
}
void HeroController::PickupItem(eng::SceneObject& /*trigger*/) {
}
void HeroController::CommonPickup(eng::SceneObject& /*trigger*/, TypeItems /*typeItem*/,
                                  bool /*hideTrigger*/) {
}
void HeroController::TakeBalloon(eng::SceneObject& /*trigger*/) {
}
void HeroController::ShowNextGate(eng::SceneObject& /*trigger*/) {
}
void HeroController::AttachItem(const ObjectRef& /*model*/, const char* /*name*/) {
}
void HeroController::ShowPointEffect(int /*points*/) {
}
void HeroController::SetAniAddMagnet() {
}
void HeroController::SetAniRemoveMagnet() {
}
void HeroController::SetAniAddRocket() {
}
void HeroController::SetAniAddCable() {
}
void HeroController::SetAniAddJumper() {
}
void HeroController::SetAniAddBalloon() {
}
void HeroController::SetAniAddBonus() {
}
void HeroController::HideSkisForFlight() {
}
void HeroController::SetAniRemoveJumperRocketCable() {
}
void HeroController::StartRunClipOfMode(bool /*loop*/, float /*speedMore*/, float /*speedAdd*/,
                                        float /*maxSpeed*/) {
}
void HeroController::StartBalloonRide(float /*pointXItems*/) {
}
void HeroController::StartBonusRoad(float /*pointXItems*/) {
}
void HeroController::TakeBonusBox() {
}
void HeroController::HoldOnBonusRoad() {
}
void HeroController::RunFlyBalloon() {
}
void HeroController::LandBalloon(eng::SceneObject& /*ground*/) {
}
void HeroController::PlayFlyEffect(bool /*play*/) {
}
void HeroController::ShowRunnerChildren(bool /*shown*/) {
}
bool HeroController::PanelShown(TypeItems /*code*/) const {
    return false;
}
const HeroController::ClipName& HeroController::PickClip(const ClipList& /*list*/) const {
    return aniRunNormal;
}
bool HeroController::IsRollClip(const ClipName& /*clip*/) const {
    return false;
}
const HeroController::ClipName& HeroController::RunClipOf(TypeAniRun /*mode*/) const {
    return aniRunNormal;
}
void HeroController::StartSideClip(int /*direction*/) {
}
void HeroController::StartJumpClip() {
}
void HeroController::StartRollClip() {
}
bool HeroController::ClipPlayerFinished() const {
    return false;
}
EnemyController* HeroController::PoliceChaser() const {
    return {};
}
void HeroController::OpenSaveMeBox() {
}

}  // namespace zd
