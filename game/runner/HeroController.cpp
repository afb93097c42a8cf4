// The runner's movement: lanes, jumps, rolls, bounces back, falls, landing, the frame update
// and restart, the ground probes and the tutorial steps. Collisions, power-ups and the clip
// choice are in the HeroController*.cpp files beside this one.

#include "game/runner/HeroController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/StateMachine.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/CurrentLanguage.h"
#include "game/runner/CameraController.h"
#include "game/runner/ExecutionOrder.h"
#include "game/runner/PanelShowUseItem.h"
#include "game/state/ItemAddHero.h"
#include "game/track/BonusRoadDown.h"
#include "game/track/ShadowFixed.h"

namespace zd {

namespace {

constexpr eng::Vec3 kDown{0.0f, -1.0f, 0.0f};
constexpr eng::Vec3 kUp{0.0f, 1.0f, 0.0f};
// Clearance the sneakers' jump needs above its top, or it becomes a plain jump.
constexpr float kPowerJumpHeadroom = 3.6f;
// Measured down from pointCheckRay, or from the runner's own position when that is unset. Ground
// farther away than this makes SetFallingAfterAction start a fall.
constexpr float kNearGround = 5.5f;
constexpr float kObstacleSearchRadius = 15.0f;
// A runner at rest sits a hair inside the ground while obstacles stand exactly on it, so the
// crush test looks at a point just above the feet.
constexpr float kCrushPointLift = 0.01f;
// Degrees per second: a pitch of 35 is levelled in half a second.
constexpr float kCameraPitchPerSecond = 70.0f;

bool IsStatus(StatusGame s) {
    return Modules::statusGame == s;
}

}  // namespace

int HeroController::Order() const {
    return order::kHeroController;
}

// ---------------------------------------------------------------------------------------------
// Creation, frame update, restart

void HeroController::OnCreate() {
    if (!myCollider) return;
    // These upright values are the base that SetColliderHeight and SetColliderWidth multiply, so
    // repeated rolls and resets never compound.
    originScaleY = myCollider->LocalScale().y;
    originScaleX = myCollider->LocalScale().x;
    originPointY = myCollider->LocalPosition().y;
}

// Each Run... step does nothing unless its own mesStart... flag is set, so a side move and a jump
// can advance in the same frame: the first changes x and keeps y, the second changes y and keeps
// x.
void HeroController::OnFrame() {
    if (onlyShowMenu >= 1 || IsStatus(StatusGame::stop)) return;
    // With an animator, MoveDown sets IsDown_Bool_Reset and the "ResetDown_Bool" message clears
    // it. Until then the return to the basic run is held back.
    if (!(AnimatorHero && IsDown_Bool_Reset)) ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    RunBackHero();
    RunFlyBalloon();
    // JumpHero and BackHero put the body to sleep to kill its motion; it is woken here once the
    // frame's moves are done.
    if (eng::Body* body = MyBody(); body && body->IsSleeping()) body->WakeUp();
    if (!IsStatus(StatusGame::play)) return;
    const eng::Vec3 p = Object().Position();
    // A fall from the bonus road ends that road instead of the run. The return keeps such a fall
    // from reaching the off-track test below.
    if (Modules::useBonus && p.y < -5.0f) {
        SetDownBonusRoad(0);
        return;
    }
    if (p.y < -50.0f || p.x > 10.0f || p.x < -10.0f) {
        // A true result means the loss has been dealt with as a race, so the ordinary game over is
        // skipped.
        if (LoseRace()) return;
        Modules::startViewOnline = false;
        Modules::SetStatusGame(StatusGame::over, "HeroController::OnFrame (off the track)");
        Modules::HandleGameOver();
    }
}

void HeroController::ReStart() {
    if (onlyShowMenu >= 1) return;
    ResetCamera();
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    // The done flags have to be set first: ResetDown ends in SetFallingAfterAction, which leaves
    // the body as it is while doneJumpHero is false.
    ResetDown(false, false);
    numberLaneOld = numberLaneNew = 0;
    handleJumpSkisWall = 0;
    addMoreMove = 0;
    const eng::Vec3 start{0.0f, Object().Position().y, 0.0f};
    Object().SetPosition(start);
    oldPointBefore = start;
    overBonusRoad = false;
    checkFalling = false;
    AddForceHero(7);
    statusHero = StatusHero::run;
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniRunNormal, TypeAniRun::runNormal, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
    // Timers from the previous run are dropped before new ones are set; otherwise every restart
    // would add another repeating roof check and an early UpdateFarEnemy could still fire.
    CancelAllCalls();
    CallAfter("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy), [this] { UpdateFarEnemy(); });
    CallRepeating("CheckCeintBlock", 0.5f, 0.5f, [this] { CheckCeintBlock(); });
}

// A value of 1 or more turns the runner into a display model: OnFrame and ReStart then do nothing,
// and the body and collider are destroyed. From 2 up the shadow component goes too. Passing 0
// later does not bring any of them back, which is why the body and collider helpers test for null.
void HeroController::SetupShowMenu(int indexValue) {
    onlyShowMenu = indexValue;
    if (onlyShowMenu < 1) return;
    eng::World& world = GetWorld();
    if (eng::Body* body = MyBody()) world.Destroy(body);
    if (myCollider) world.Destroy(myCollider.Get());
    if (onlyShowMenu >= 2) {
        if (auto* shadow = GetComponent<ShadowFixed>()) world.Destroy(shadow);
    }
}

void HeroController::UpdateFarEnemy() {
    // Moves the police one level back and stops at 2: 0 becomes 1, 1 becomes 2, and 2 stays.
    Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2);
}

// ---------------------------------------------------------------------------------------------
// Lane changes

void HeroController::MoveLeft(bool checkMoreMove) {
    MoveSide(-1, checkMoreMove);
}
void HeroController::MoveRight(bool checkMoreMove) {
    MoveSide(+1, checkMoreMove);
}

// Shared by both side swipes, with direction -1 for left and +1 for right. A swipe during a side
// move or a bounce back is kept in addMoreMove if the caller asks for it. That field holds one
// swipe (1 left, 2 right, 3 up, 4 down), so a later one replaces it.
void HeroController::MoveSide(int direction, bool checkMoreMove) {
    if (!IsStatus(StatusGame::play)) return;
    if (!doneBackHero || !doneMoveLeftRight) {
        if (checkMoreMove) addMoreMove = direction < 0 ? 1 : 2;
        return;
    }
    // In the tutorial, on the bonus road and in flights, a swipe out of an outer lane is ignored.
    // In ordinary running it does start a move, from lane -1 toward -2 for example.
    const bool outerLane = direction < 0 ? numberLaneOld < 0 : numberLaneOld > 0;
    if (outerLane && (Modules::gameGuide == "YES" || Modules::useBonus || Modules::useJumper ||
                      Modules::useRocket || Modules::useCable))
        return;
    StepGuide(direction < 0 ? 0 : 1);
    Modules::PlayAudioClipFree(Modules::audioSwipeMove);
    MoveHero(direction);
    // In an ordinary jump the runner changes lane but keeps the jump clip. In a flight the side
    // clip is played although doneJumpHero is still false.
    if (!doneJumpHero && !AnyFlight()) return;
    if (!checkFalling) StartSideClip(direction);
}

// Sets up a side move that RunMoveHero then carries out frame by frame. While a wall is being
// ridden, handleJumpSkisWall is 1 for a wall on the left and 2 for one on the right. A swipe
// toward that wall is refused, and one away from it starts from numberLaneOld.
void HeroController::MoveHero(int direction) {
    if (handleJumpSkisWall != 0) {
        numberLaneNew = numberLaneOld;
        const bool towardRiddenWall =
            (direction < 0 && handleJumpSkisWall == 1) || (direction > 0 && handleJumpSkisWall == 2);
        if (towardRiddenWall) return;
    }
    ResetDown(false, false);
    speedMove = numSpeedAct * speedMoveLeftRight;
    ResetCamera();
    // The centre of the lane being left. BackHero returns the runner to this x if the move is cut
    // short.
    oldPointBefore = {static_cast<float>(numberLaneOld) * moveLeftRight, Object().Position().y, 0.0f};
    numberLaneNew = numberLaneOld + direction;
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
    doneMoveLeftRight = false;
    stopMoveLeftRight = false;
    mesStartMove = true;
    addMoreMove = 0;
}

void HeroController::RunMoveHero() {
    if (IsStatus(StatusGame::flyScene) || IsStatus(StatusGame::bonusEffect)) mesStartMove = false;
    if (!mesStartMove || stopMoveLeftRight) return;
    const eng::Vec3 p = Object().Position();
    // Taking y from the current position leaves height to the jump or to gravity, while z is
    // always drawn back to 0.
    const eng::Vec3 target{static_cast<float>(numberLaneNew) * moveLeftRight, p.y, 0.0f};
    const eng::Vec3 moved = eng::MoveTowards(p, target, speedMove * eng::Time::Delta());
    Object().SetPosition(moved);
    // The sign makes one test serve both directions. Moving left to x = -3, the product at -2 is
    // (-3 + 2) * -1 = 1, so the move goes on; at -3 it is 0 and the move is done.
    if ((target.x - moved.x) * static_cast<float>(sightCheckMove) <= 0.0f) SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    mesStartMove = false;
    doneMoveLeftRight = true;
    const eng::Vec3 p = Object().Position();
    Object().SetPosition({static_cast<float>(numberLaneNew) * moveLeftRight, p.y, 0.0f});
    // The new lane becomes the current one before AutoControlLast runs, because both that method
    // and the swipe it replays judge the outer lanes by numberLaneOld. doneMoveLeftRight must be
    // true by then as well, or the replayed swipe would just be buffered again.
    numberLaneOld = numberLaneNew;
    oldPointBefore = Object().Position();
    SetFallingAfterAction(true, true);
    AutoControlLast();
}

void HeroController::AutoControlLast() {
    if (!IsStatus(StatusGame::play)) return;
    // The replayed call gets true, so if the runner is still busy with something else the swipe
    // goes back into the buffer. MoveHero, JumpHero and MoveDown clear the buffer once the action
    // really starts.
    const int move = addMoreMove;
    // A buffered side move toward the outside of an outer lane is dropped for good: kept, it
    // would fire later, after the runner was put into another lane by a flight.
    if ((move == 1 && numberLaneOld == -1) || (move == 2 && numberLaneOld == 1)) {
        addMoreMove = 0;
        return;
    }
    switch (move) {
        case 1:
            MoveLeft(true);
            break;
        case 2:
            MoveRight(true);
            break;
        case 3:
            MoveUp(true);
            break;
        case 4:
            MoveDown(true);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Jumps

void HeroController::MoveUp(bool checkMoreMove) {
    if (!IsStatus(StatusGame::play)) return;
    // doneJumpHero stays false through the rise, the hang and the fall, so there is no second jump
    // in the air; the swipe is buffered instead.
    if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
        if (checkMoreMove) addMoreMove = 3;
        return;
    }
    StepGuide(2);
    Modules::PlayAudioClipFree(Modules::audioSwipeUp);
    JumpHero();
    StartJumpClip();
    statusHero = StatusHero::jump;
}

// Chooses speed, top height and camera lag for the kind of jump, then hands over to RunJumpHero
// through mesStartJump. The branches are in order of priority: the bonus road comes before the
// flights, and the flights before a sneaker or plain jump.
void HeroController::JumpHero() {
    eng::Body* body = MyBody();
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;
    const eng::Vec3 p = Object().Position();
    // During a side move or a bounce the earlier return point is kept, so a collision in the air
    // still sends the runner back to the lane the move began in.
    if (doneMoveLeftRight && doneJumpHero && doneBackHero)
        oldPointBefore = {static_cast<float>(numberLaneOld) * moveLeftRight, p.y, 0.0f};
    if (body) body->isKinematic = false;
    countTimeFallNormal = 0;

    bool kinematic = false;
    if (IsStatus(StatusGame::bonusEffect) && !overBonusRoad) {
        speedJump = numSpeedAct * speedJumpBonus;
        maxHeightJump = jumpBonusHeight;
        timeLerpJump = 0.02f;
        kinematic = true;
        Modules::startBonusRoad = false;
        if (Modules::panelBGEffectBonus) {
            Modules::panelBGEffectBonus->SetShown(true);
            if (auto* m = Modules::panelBGEffectBonus->GetComponent<eng::StateMachine>())
                m->SetTrigger("TriOpen");
        }
    } else if (Modules::useJumper) {
        speedJump = numSpeedAct * speedJumpJumper;
        maxHeightJump = jumpJumperHeight;
        timeLerpJump = 0.03f;
        kinematic = true;
        countTimeFallJumper = 0;
        Modules::PlayAudioClipFree(Modules::audioTrapoline);
    } else if (Modules::useRocket) {
        speedJump = numSpeedAct * speedJumpRocket;
        maxHeightJump = jumpRocketHeight;
        timeLerpJump = 0.02f;
        kinematic = true;
        Modules::PlayAudioClipFree(Modules::audioRocket);
    } else if (Modules::useCable) {
        speedJump = numSpeedAct * speedJumpCable;
        maxHeightJump = jumpCableHeight;
        timeLerpJump = 0.02f;
        kinematic = true;
        Modules::PlayAudioClipFree(Modules::audioCable);
    } else {
        bool roomForPower = false;
        if (Modules::usePower) {
            eng::RayHit hit;
            const eng::Vec3 origin = pointCheckRay ? pointCheckRay->Position() : p;
            // The strong jump needs open sky or a roof more than 3.6 above its top. From y = 2
            // with a jump height of 10, the roof must be higher than 15.6.
            roomForPower = !eng::Physics::Raycast(origin, kUp, hit) ||
                           hit.point.y > p.y + jumpPowerHeight + kPowerJumpHeadroom;
            countTimeFallPower = 0;
        }
        speedJump = numSpeedAct * (roomForPower ? speedJumpPower : speedJumpNormal);
        // Here the top is relative to the take-off height, so a jump from a raised surface rises
        // just as far. The bonus road and flight heights above are absolute world heights.
        maxHeightJump = p.y + (roomForPower ? jumpPowerHeight : jumpNormalHeight);
        timeLerpJump = 1;
    }
    if (body) body->isKinematic = kinematic;

    doneJumpHero = false;
    if (body) {
        // RunJumpHero sets the position itself each frame, and gravity would pull against it.
        // SetRigibodyNormal turns gravity and interpolation back on when the rise is over.
        body->useGravity = false;
        body->interpolate = false;
    }
    mesStartJump = true;
    addMoreMove = 0;
    timeBeginJump = 1;
    // In a flight the camera's lag grows with height: a factor of 0.02 at height 20 gives 0.4
    // seconds. Other jumps use the factor itself, which is 1 second for a plain or sneaker jump.
    // ResetCamera undoes this on landing.
    if (CameraController* cam = FollowCamera())
        cam->timeFollow = AnyFlight() ? timeLerpJump * p.y : timeLerpJump;
}

void HeroController::RunJumpHero() {
    if (IsStatus(StatusGame::flyScene)) mesStartJump = false;
    if (!mesStartJump) return;
    // Slows the rise as it goes on. The divisor grows from 1 by 0.01 a frame up to 1.5, so after
    // 50 frames the runner climbs at two thirds of the starting speed.
    timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
    const eng::Vec3 p = Object().Position();
    const eng::Vec3 moved =
        eng::MoveTowards(p, {p.x, maxHeightJump, 0.0f}, (speedJump / timeBeginJump) * eng::Time::Delta());
    Object().SetPosition(moved);
    // mesStartJump stays true at the top, so SetFallJumpHero is called again every frame and can
    // hold the runner there by returning early.
    if (maxHeightJump - moved.y <= 0.0f) {
        SetFallJumpHero();
        return;
    }
    if (!AnyFlight()) return;
    const float flightHeight = Modules::useJumper   ? jumpJumperHeight
                               : Modules::useRocket ? jumpRocketHeight
                                                    : jumpCableHeight;
    if (moved.y >= flightHeight) return;
    if (CameraController* cam = FollowCamera()) cam->timeFollow = timeLerpJump * moved.y;
    LowerCameraPitch();
}

// Decides each frame at the top of a jump whether the runner hangs there or begins to fall. An
// early return means wait; only the end of the method ends the rise.
void HeroController::SetFallJumpHero() {
    // A jump along a wall ends in a bounce back to the lane, at half speed. The jump is not
    // finished here: with the flag cleared, the next call goes on to the hang times below.
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(0.5f);
            doneMoveLeftRight = true;
            stopMoveLeftRight = true;
        }
        return;
    }
    RemoveSpeedSlow();
    // While either panel is shown the runner is kept at this height, with no limit of its own; the
    // hang times start counting once the panel is gone.
    if (PanelShown(TypeItems::jetpack) || PanelShown(TypeItems::hoverbike)) return;
    if (IsStatus(StatusGame::bonusEffect) && !overBonusRoad) {
        HoldOnBonusRoad();
        if (IsStatus(StatusGame::bonusEffect)) return;
    }
    const float dt = eng::Time::Delta();
    if (Modules::useJumper) {
        // The trampoline or sneaker hang comes first and timeFallNormal is added to it: 1 second
        // and 0.1 second would hold the runner for about 1.1. With sneakers this applies even when
        // a low roof reduced the jump to a plain one.
        if (countTimeFallJumper < timeFallJumper) {
            countTimeFallJumper += dt;
            return;
        }
    } else if (Modules::usePower) {
        if (countTimeFallPower < timeFallPower) {
            countTimeFallPower += dt;
            return;
        }
    }
    if (countTimeFallNormal < timeFallNormal) {
        countTimeFallNormal += dt;
        return;
    }
    // Only the rise ends here. doneJumpHero remains false until HandleOnTerrain or a roll sets it,
    // which blocks new jumps during the fall.
    mesStartJump = false;
    checkFalling = true;
    SetRigibodyNormal();
    oldPointBefore = {static_cast<float>(numberLaneOld) * moveLeftRight, Object().Position().y, 0.0f};
    AddForceHero(7);
    if (Modules::useJumper) {
        RemoveJumperItem(true);
        ResetCamera();
    } else if (Modules::useRocket) {
        RemoveRocketItem(true);
        ResetCamera();
    } else if (Modules::useCable) {
        RemoveCableItem(true);
        ResetCamera();
    }
}

// ---------------------------------------------------------------------------------------------
// Rolls

void HeroController::MoveDown(bool checkMoreMove) {
    if (!IsStatus(StatusGame::play)) return;
    // Unlike a jump, a roll may start in the air, where it cuts the jump short.
    if (!doneBackHero || isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = 4;
        return;
    }
    StepGuide(3);
    Modules::PlayAudioClipFree(Modules::audioSwipeDown);
    SetRigibodyNormal();
    // Nearly three times the usual push of 7, so a roll in the air brings the runner down fast.
    // Gravity has to be back on first, as a jump turns it off.
    AddForceHero(20);
    if (AnimatorHero) {
        IsDown_Bool_Reset = true;
        if (skisNow && SkisDownParent) skisNow->SetParent(SkisDownParent.Get(), false);
    }
    StartRollClip();
    SetColliderHeight(0.5f);
    isDown = true;
    mesStartJump = false;
    // Marks the jump as over before the landing, so that SetFallingAfterAction works again when
    // the roll ends.
    doneJumpHero = true;
    addMoreMove = 0;
    if (handleJumpSkisWall != 0) {
        GetCollWhenBack();
        if (doneBackHero) {
            // BackHero stops the body and turns gravity off, which cancels the downward push given
            // above. The runner first slides back at its current height, then SetDoneBackHero
            // restores gravity and pushes it down again.
            BackHero(1);
            doneMoveLeftRight = true;
            stopMoveLeftRight = true;
        }
    }
}

// Ends a roll and stands the collider up. The result is true only if that started a fall, and
// false if there was no roll to end.
bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    // Must be cleared before SetFallingAfterAction, which starts no fall while a roll is on.
    isDown = false;
    SetColliderHeight(1.0f);
    return SetFallingAfterAction(addFore, checkDown);
}

// Hangs the board back on its upright parent and puts it in the pose given by its first setup
// entry. The collider is not touched: ResetDown handles that separately.
void HeroController::ResetDown_Bool() {
    IsDown_Bool_Reset = false;
    if (!skisNow || !SkisUpParent) return;
    skisNow->SetParent(SkisUpParent.Get(), false);
    auto* item = skisNow->GetComponent<ItemAddHero>();
    if (!item || item->setupItem.empty()) return;
    skisNow->SetLocalPosition(item->setupItem.front().localPoint);
    skisNow->SetLocalEuler(item->setupItem.front().localAngle);
}

// Scale and local height shrink by the same factor, so the feet stay put. For a shape one unit
// high with scale 2 centred at 1, a factor of 0.5 gives scale 1 centred at 0.5, and the bottom
// stays at 0.
void HeroController::SetColliderHeight(float scaleFactor) {
    if (!myCollider) return;
    eng::Vec3 s = myCollider->LocalScale();
    s.y = originScaleY * scaleFactor;
    myCollider->SetLocalScale(s);
    eng::Vec3 p = myCollider->LocalPosition();
    p.y = originPointY * scaleFactor;
    myCollider->SetLocalPosition(p);
}

void HeroController::SetColliderWidth(float scaleFactor) {
    if (!myCollider) return;
    eng::Vec3 s = myCollider->LocalScale();
    s.x = originScaleX * scaleFactor;
    myCollider->SetLocalScale(s);
}

// ---------------------------------------------------------------------------------------------
// Falls, landing, bounce back

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
    // In these states something else controls the height, and restoring gravity would pull the
    // runner out of a jump or flight.
    if (IsStatus(StatusGame::flyScene) || IsStatus(StatusGame::bonusEffect) || AnyFlight() || !doneJumpHero)
        return false;
    SetRigibodyNormal();
    if (addFore) AddForceHero(7);
    if (checkDown && !isDown && !CheckNearGround(kNearGround)) {
        checkFalling = true;
        SetAniFalling();
        return true;
    }
    return false;
}

bool HeroController::CheckNearGround(float heightCheck) {
    const eng::Vec3 origin = pointCheckRay ? pointCheckRay->Position() : Object().Position();
    eng::RayHit hit;
    // With nothing below at all the answer is still near, so no fall clip is started over empty
    // space.
    if (!eng::Physics::Raycast(origin, kDown, hit)) return true;
    if (eng::SceneObject* ground = hit.Object()) {
        // On a bonus road tile the trap status decides and the distance is ignored: an active trap
        // counts as no ground.
        if (auto* tile = ground->GetComponent<BonusRoadDown>()) return !tile->GetStatusTrap();
    }
    return origin.y - hit.point.y <= heightCheck;
}

void HeroController::HandleOnTerrain() {
    // Closes what JumpHero opened, so the next jump is allowed, and makes the current lane the
    // point to return to.
    oldPointBefore = {static_cast<float>(numberLaneOld) * moveLeftRight, Object().Position().y, 0.0f};
    mesStartJump = false;
    doneJumpHero = true;
    checkFalling = false;
    ResetCamera();
    statusHero = StatusHero::run;
}

// Starts a slide back to oldPointBefore.x, with timeMore scaling its speed; RunBackHero does the
// moving. It does not set doneMoveLeftRight, so a caller that interrupts a side move must do that,
// or later side swipes stay blocked.
void HeroController::BackHero(float timeMore) {
    RemoveForceHero(true);
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    numberLaneNew = numberLaneOld;
    sightCheckBack = oldPointBefore.x < Object().Position().x ? -1 : 1;
    doneBackHero = false;
    if (eng::Body* body = MyBody()) {
        body->isKinematic = false;
        body->useGravity = false;
        body->interpolate = true;
    }
    mesStartBack = true;
    mesStartMove = false;
}

void HeroController::RunBackHero() {
    if (IsStatus(StatusGame::flyScene)) mesStartBack = false;
    if (!mesStartBack) return;
    const eng::Vec3 p = Object().Position();
    const eng::Vec3 crushPoint{p.x, p.y + kCrushPointLift, p.z};
    // GetCollWhenBack gathers this list just before a wall bounce. The entries are references that
    // can turn null, hence the test on each one.
    for (const auto& ref : listCollCheck) {
        eng::Collider* c = ref.Get();
        // A hidden obstacle (cleared away by a lost board) has no extent and crushes nothing.
        if (!c || !c->IsActive() || !c->WorldBounds().Contains(crushPoint)) continue;
        // Being inside an obstacle counts as a crash without a board. With one, the board is used
        // up through RebornSkis and the slide may go on. One obstacle is enough, so the loop stops
        // there.
        if (!Modules::useSkis) {
            ColliderWithBarrier(TypeFalling::backScene);
            mesStartBack = false;
        } else {
            RebornSkis();
        }
        break;
    }
    if (!mesStartBack) return;
    const eng::Vec3 target{oldPointBefore.x, p.y, 0.0f};
    const eng::Vec3 moved = eng::MoveTowards(p, target, speedBack * eng::Time::Delta());
    Object().SetPosition(moved);
    if ((target.x - moved.x) * static_cast<float>(sightCheckBack) <= 0.0f) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    RemoveSpeedSlow();
    mesStartBack = false;
    doneBackHero = true;
    handleJumpSkisWall = 0;
    // In these states the runner is left where it is, without the snap to the lane, the gravity or
    // the push, since each of them would disturb the flight.
    if (IsStatus(StatusGame::flyScene) || IsStatus(StatusGame::bonusEffect) || AnyFlight()) return;
    const eng::Vec3 p = Object().Position();
    Object().SetPosition({oldPointBefore.x, p.y, 0.0f});
    SetRigibodyNormal();
    if (IsStatus(StatusGame::play) && typeAniRun == TypeAniRun::runNormal) {
        if (eng::Random::Range(0, 2) == 0)
            CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft, false, 1, 0, -1);
        else
            CallAniNew(aniSideRight, TypeAniRun::seeSideRight, false, 1, 0, -1);
    }
    AddForceHero(7);
}

void HeroController::GetCollWhenBack() {
    // Kept between calls to save allocations and shared by every runner, so it must be emptied
    // before each search.
    static std::vector<eng::Collider*> found;
    found.clear();
    eng::Physics::OverlapSphere(Object().Position(), kObstacleSearchRadius, found,
                                eng::Layers::Mask({"QRT-Barrier"}));
    listCollCheck.clear();
    for (eng::Collider* c : found)
        listCollCheck.emplace_back(c);
}

// ---------------------------------------------------------------------------------------------
// Body operations

eng::Body* HeroController::MyBody() const {
    return GetComponent<eng::Body>();
}

void HeroController::AddForceHero(float value) {
    // The old velocity is cleared first, so pushes replace one another and do not add up. With
    // value 7, speedGame 2 and numSpeedAct 1 the runner falls at 14, and a faster game brings it
    // down faster.
    RemoveForceHero(false);
    eng::Body* body = MyBody();
    if (!body) return;
    body->AddVelocityChange({0.0f, -value * Modules::speedGame * numSpeedAct, 0.0f});
    body->WakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
    eng::Body* body = MyBody();
    if (!body) return;
    body->velocity = eng::Vec3(0.0f);
    if (sleep) body->Sleep();
}

void HeroController::SetRigibodyNormal() {
    eng::Body* body = MyBody();
    if (!body) return;
    body->isKinematic = false;
    body->useGravity = true;
    body->interpolate = true;
}

void HeroController::RemoveSpeedSlow() {
    // Lifts a slowdown but leaves a boost alone: 0.6 becomes 1, while 1.5 stays.
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

bool HeroController::AnyFlight() const {
    return Modules::useJumper || Modules::useRocket || Modules::useCable;
}

// ---------------------------------------------------------------------------------------------
// Ground and sky probes

float HeroController::GetGroundNear() {
    const float startY = pointCheckRay ? pointCheckRay->Position().y : Object().Position().y;
    eng::Vec3 origin{0.0f, startY, 0.0f};
    const int terrainLayer = eng::Layers::Get("QRT-Terrain");
    // Looks down the middle lane for lasting ground and passes through whatever else it meets. An
    // obstacle hit at y = 4 makes the next ray start at 3.9, just under that surface. After six
    // casts, or when nothing is hit, the height is taken as 0.
    for (int cast = 0; cast < 6; ++cast) {
        eng::RayHit hit;
        if (!eng::Physics::Raycast(origin, kDown, hit)) return 0;
        eng::SceneObject* ground = hit.Object();
        auto* info = ground ? ground->GetComponent<BarrierInformation>() : nullptr;
        const bool plainTerrain = ground && ground->layer == terrainLayer && !info;
        if (plainTerrain || (info && info->neverDestroy)) return hit.point.y;
        origin = hit.point - eng::Vec3(0.0f, 0.1f, 0.0f);
    }
    return 0;
}

void HeroController::CheckCeintBlock() {
    if (!IsStatus(StatusGame::play) || Modules::gameGuide == "YES" || Modules::useBonus) return;
    const eng::Vec3 origin = pointCheckRay ? pointCheckRay->Position() : Object().Position();
    eng::RayHit hit;
    if (!eng::Physics::Raycast(origin, kUp, hit)) {
        Modules::SetAllowHoverbike(true);
        return;
    }
    eng::SceneObject* roof = hit.Object();
    // A hit on the Default layer changes nothing, so the last answer stands. Open sky allows the
    // hoverbike, and any other roof forbids it until a later check finds the sky open.
    if (roof && roof->layer == eng::Layers::Get("Default")) return;
    Modules::SetAllowHoverbike(false);
}

// ---------------------------------------------------------------------------------------------
// Camera

CameraController* HeroController::FollowCamera() const {
    if (cameraFollow) return cameraFollow.Get();
    // Jumps and flights ask several times a frame: the world is searched once, not each time.
    CameraController* found = GetWorld().FindComponent<CameraController>();
    // Only a camera that was found is remembered, so the search is repeated until one exists.
    if (found) cameraFollow = found;
    return found;
}

void HeroController::ResetCamera() {
    if (CameraController* cam = FollowCamera()) cam->ResetTimeFollow();
}

void HeroController::LowerCameraPitch() {
    CameraController* cam = FollowCamera();
    if (!cam) return;
    eng::SceneObject& o = cam->Object();
    eng::Vec3 e = o.Euler();
    // Euler angles read back in [0, 360): a pitch just below 0 reads as about 360.
    float pitch = e.x > 180.0f ? e.x - 360.0f : e.x;
    // Stops at level: with 70 degrees per second and a frame of 0.02 seconds, 20 becomes 18.6. A
    // pitch that reads as 350 counts as -10 and goes straight to 0.
    pitch = std::max(pitch - kCameraPitchPerSecond * eng::Time::Delta(), 0.0f);
    e.x = pitch;
    o.SetEuler(e);
}

// ---------------------------------------------------------------------------------------------
// Tutorial

void HeroController::StepGuide(int expectedStep) {
    // Steps run 0 left, 1 right, 2 up, 3 down. A swipe out of turn leaves the tutorial where it
    // is, though the move itself is still made.
    if (Modules::gameGuide != "YES" || Modules::stepGuide != expectedStep) return;
    Modules::stepGuide = expectedStep + 1;
    eng::SceneObject* panel = Modules::panelGameGuide.Get();
    if (!panel) return;
    eng::SceneObject* textGuide = panel->FindChild("TextGuide");
    eng::SceneObject* arrow = panel->FindChild("ArrowGuide");
    const LanguageTable* text = nullptr;
    float arrowZ = 0;
    // Text and arrow are for the next step, not the one just done: after the left swipe of step 0,
    // the panel asks for a swipe to the right.
    switch (expectedStep) {
        case 0:
            text = &AllLanguages::playSwipeRight, arrowZ = 180;
            break;
        case 1:
            text = &AllLanguages::playSwipeUp, arrowZ = 270;
            break;
        case 2:
            text = &AllLanguages::playSwipeDown, arrowZ = 90;
            break;
        default:
            text = &AllLanguages::playUseHoverboard;
            break;
    }
    if (textGuide) {
        if (auto* t = textGuide->GetComponent<eng::Text>()) t->text = LocalText(*text);
    }
    if (!arrow) return;
    if (expectedStep == 3) {
        arrow->SetShown(false);
        return;
    }
    eng::Vec3 e = arrow->LocalEuler();
    e.z = arrowZ;
    arrow->SetLocalEuler(e);
}

// ---------------------------------------------------------------------------------------------
// Panels of the power-ups in use

bool HeroController::PanelShown(TypeItems code) const {
    eng::SceneObject* container = Modules::containMesItems.Get();
    if (!container) return false;
    for (eng::SceneObject* child : container->Children()) {
        auto* panel = child->GetComponent<PanelShowUseItem>();
        // A panel about to be destroyed no longer counts, so the wait at the top of a jump can end
        // without waiting for its removal.
        if (panel && panel->codeItemNow == code && child->ShownSelf() && !child->IsDestroyPending())
            return true;
    }
    return false;
}

void HeroController::RemoveProgress(TypeItems code) {
    eng::SceneObject* container = Modules::containMesItems.Get();
    if (!container) return;
    for (eng::SceneObject* child : container->Children()) {
        auto* panel = child->GetComponent<PanelShowUseItem>();
        // There is no stop at the first match, so every shown panel of this item is closed.
        if (panel && panel->codeItemNow == code && child->ShownSelf()) panel->RemovePanel(true);
    }
}

bool HeroController::OnMessage(std::string_view name, const eng::MessageValue&) {
    // Returns true only for the one message handled here, which ends the wait that MoveDown began
    // by setting IsDown_Bool_Reset.
    if (name != "ResetDown_Bool") return false;
    ResetDown_Bool();
    return true;
}

}  // namespace zd
