// The runner's contacts: landing on things, bouncing off their sides, stumbling, riding walls
// on the hoverboard, dying, losing the board instead, the save-me box, and trigger pickups.

#include <cmath>

#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEffect.h"
#include "game/fx/CameraShake.h"
#include "game/runner/CameraController.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/runner/PlaySparksSkis.h"
#include "game/runner/RunHost.h"
#include "game/track/BarrierController.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"
#include "game/track/MoveToMagnet.h"

namespace zd {

namespace {

bool IsStatus(StatusGame s) {
    return Modules::statusGame == s;
}

// The obstacle stands in the lane the runner belongs to.
bool InOwnLane(const eng::SceneObject& obj, const eng::Vec3& oldPointBefore) {
    // Measured from oldPointBefore, not from the runner's present position. With oldPointBefore.x
    // at 0, an obstacle at x 1.2 is in the lane and one at x 4 is not.
    return std::fabs(obj.Position().x - oldPointBefore.x) <= 1.5f;
}

// The top of the obstacle's box. Our pieces size colliders through Collider::size rather than
// by scaling a unit box, so the top is read from the collider; for a unit box scaled to its
// size it is the object's centre plus half its height scale.
float ObstacleTop(const eng::Contact& contact) {
    // Without a collider the scale is used: a centre at height 1 and a scale of 2 give a top of 2.
    if (contact.collider) return contact.collider->WorldBounds().max.y;
    const eng::SceneObject& obj = *contact.object;
    return obj.Position().y + obj.LocalScale().y * 0.5f;
}

// Null when there is no pool or it lacks the component; pickups then still work, without their
// effect.
HighItemsController* HighItems() {
    eng::SceneObject* pool = Modules::poolOthers.Get();
    return pool ? pool->GetComponent<HighItemsController>() : nullptr;
}

void OpenDialog(eng::SceneObject* dialog) {
    if (!dialog) return;
    dialog->SetShown(true);
    if (auto* m = dialog->GetComponent<eng::StateMachine>()) m->SetTrigger("TriOpen");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Contacts

void HeroController::OnContactBegin(const eng::Contact& contact) {
    // Sorts a contact with ClassifyContact and hands the result to ReactToContact. Outside play
    // and the balloon scene the id alone is kept, so that OnContactEnd can recognise this object
    // once play begins.
    if (!contact.object) return;
    const int id = contact.object->InstanceId();
    if (!IsStatus(StatusGame::play) && !IsStatus(StatusGame::flyScene)) {
        checkEnterExitCol = id;
        return;
    }
    // Any contact ends the rise of a jump, a side or front hit as much as a floor.
    doneJumpHero = true;
    // The clip mode survives in the balloon scene, where landing and ReturnRunBasic test for the
    // balloon clips, and during a wall ride.
    if (!IsStatus(StatusGame::flyScene) && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
    typeCollider = ClassifyContact(contact);
    // Brushing a side leaves the id alone, so OnContactEnd keeps waiting for the floor.
    if (typeCollider == TypeCollider::bottom) checkEnterExitCol = id;
    if (AnyFlight()) return;
    ReactToContact(typeCollider, contact);
}

// Works in two stages: the last contact point, in the runner collider's own coordinates, gives a
// first answer, then the obstacle's type may overrule it. Without a contact point or collider the
// first answer is front.
TypeCollider HeroController::ClassifyContact(const eng::Contact& contact) const {
    const eng::SceneObject& obj = *contact.object;
    const auto* info = obj.GetComponent<BarrierInformation>();
    TypeCollider kind = TypeCollider::front;
    const eng::ContactPoint* last = contact.Last();
    if (last && myCollider) {
        const eng::Vec3 local = myCollider->InverseTransformPoint(last->point);
        // The floor zone reaches higher during a roll: a point at local y -0.3 is floor while
        // rolling, but goes on to the side tests while upright.
        if (local.y < (isDown ? -0.1f : -0.4f)) {
            kind = TypeCollider::bottom;
            // Met the face of the obstacle well below its top: ran into it, not onto it.
            const float topLimit = ObstacleTop(contact) - 1.5f;
            // With the obstacle's top at 3 the limit is 1.5, so a touch at height 1 is a crash and
            // one at 2.5 is a landing. Objects without BarrierInformation and neverFall pieces
            // stay floor at any height.
            if (info && info->typeBarrier != TypeBarrier::neverFall && last->point.y < topLimit)
                kind = TypeCollider::front;
        } else if (local.x < -0.05f || local.x > 0.05f) {
            kind = local.x < -0.05f ? TypeCollider::left : TypeCollider::right;
            // A side touch on something in the runner's own lane counts as running into it; for
            // another lane it remains a side hit and leads to a bounce.
            if (InOwnLane(obj, oldPointBefore)) kind = TypeCollider::front;
        } else {
            // Neither low nor off centre. An obstacle whose position has a smaller z than the
            // runner's, or a neverFall piece in the lane, is taken as floor; anything else stays a
            // front hit.
            if (obj.Position().z < Object().Position().z)
                kind = TypeCollider::bottom;
            else if (info && info->typeBarrier == TypeBarrier::neverFall && InOwnLane(obj, oldPointBefore))
                kind = TypeCollider::bottom;
        }
    }
    if (!info) return kind;
    // If both wall flags are set, left wins.
    auto wallFlags = [&](TypeCollider k) {
        if (info->isWallLeft) return TypeCollider::left;
        if (info->isWallRight) return TypeCollider::right;
        return k;
    };
    // slowSpeed ignores where the touch was. alwaysFall is a front hit even from above, unless a
    // wall flag turns it into a side. For the other two types a side result stands, and the wall
    // flags can turn a front or floor result into a side.
    switch (info->typeBarrier) {
        case TypeBarrier::slowSpeed:
            return TypeCollider::slower;
        case TypeBarrier::alwaysFall:
            return wallFlags(TypeCollider::front);
        case TypeBarrier::normal:
        case TypeBarrier::neverFall:
            if (kind == TypeCollider::front || kind == TypeCollider::bottom) return wallFlags(kind);
            return kind;
    }
    return kind;
}

void HeroController::ReactToContact(TypeCollider kind, const eng::Contact& contact) {
    eng::SceneObject& obj = *contact.object;
    const auto* info = obj.GetComponent<BarrierInformation>();
    switch (kind) {
        case TypeCollider::bottom:
            // Running from one piece to the next also brings floor contacts; without a fall under
            // way they must not restart the run clip.
            if (!checkFalling) return;
            if (IsStatus(StatusGame::flyScene)) {
                if (mesAniRunNow == TypeAniRun::balloonDriver) LandBalloon(obj);
                return;
            }
            HandleOnTerrain();
            // SetReturnRunBasic would try to end a roll, so a runner who lands rolling skips it
            // and keeps rolling.
            if (!isDown) SetReturnRunBasic(false);
            // Needed here as well, since SetReturnRunBasic is skipped in a roll and can return
            // before its own call.
            AutoControlLast();
            return;
        case TypeCollider::left:
        case TypeCollider::right:
            // A second side hit during the bounce from the first is fatal on foot and costs the
            // board when riding one.
            if (!doneBackHero) {
                if (!Modules::useSkis)
                    ColliderWithBarrier(TypeFalling::backScene);
                else
                    RebornSkis();
                return;
            }
            // The wall being ridden keeps touching the runner; these contacts must not start
            // another ride or a bounce.
            if (handleJumpSkisWall != 0) return;
            if (info && info->supportSkis && Modules::useSkis) {
                StartWallRide(kind == TypeCollider::left);
                return;
            }
            ColliderObjectSlowSpeed();
            GetCollWhenBack();
            // Tested again because the stumble above can end in ColliderWithBarrier, which starts
            // a bounce of its own.
            if (doneBackHero) {
                BackHero(1);
                // Ends the lane change, which would otherwise pull against the bounce.
                doneMoveLeftRight = true;
                stopMoveLeftRight = true;
            }
            return;
        case TypeCollider::front:
            // The board takes the hit in place of the runner, even for an object without
            // BarrierInformation. On foot such an object does nothing.
            if (Modules::useSkis) {
                RebornSkis();
            } else if (info) {
                Modules::PlayAudioClipFree(Modules::audioColliderDie);
                ColliderWithBarrier(info->typeFalling);
            }
            return;
        case TypeCollider::slower:
            ColliderObjectSlowSpeed();
            return;
        case TypeCollider::top:
            return;
    }
}

void HeroController::StartWallRide(bool leftSide) {
    JumpHero();
    // While this is not 0, further side hits are ignored and OnContactBegin keeps the ride's clip
    // mode.
    handleJumpSkisWall = leftSide ? 1 : 2;
    const bool magnet = Modules::useMagnet;
    // Requested after JumpHero, so the ride's clip is the last one asked for.
    if (leftSide)
        CallAniNew(magnet ? aniLeftSkisWallMagnet : aniLeftSkisWall,
                   magnet ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallLeftSkis, false, 1, 0, -1);
    else
        CallAniNew(magnet ? aniRightSkisWallMagnet : aniRightSkisWall,
                   magnet ? TypeAniRun::wallRightSkisMagnet : TypeAniRun::wallRightSkis, false, 1, 0, -1);
    if (skisNow) {
        if (auto* sparks = skisNow->GetComponentInChildren<PlaySparksSkis>(true))
            sparks->PlayParticle(leftSide);
    }
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
}

void HeroController::OnContactEnd(const eng::Contact& contact) {
    if (!IsStatus(StatusGame::play) || !contact.object) return;
    // Stepping from piece 7 to piece 8 first stores 8, so the end of the contact with 7 no longer
    // matches and starts no fall.
    if (contact.object->InstanceId() != checkEnterExitCol) return;
    // During a lane change, a jump or a bounce, leaving the ground belongs to that motion and is
    // not a fall.
    if (!doneMoveLeftRight || mesStartJump || !doneBackHero) return;
    SetRigibodyNormal();
    AddForceHero(7);
    // The push down has been given by now; a roll or ground close below just needs no falling
    // state or clip.
    if (isDown || CheckNearGround(5.5f)) return;
    // Without this flag ReactToContact would ignore the floor contact that ends the fall.
    checkFalling = true;
    SetAniFalling();
    ResetCamera();
}

// ---------------------------------------------------------------------------------------------
// Stumbles and deaths

void HeroController::ColliderObjectSlowSpeed() {
    // While the guide is running a stumble costs nothing.
    if (!IsStatus(StatusGame::play) || Modules::gameGuide == "YES") return;
    if (CameraController* cam = FollowCamera())
        if (auto* shake = cam->Object().GetComponent<CameraShake>()) shake->Shake();
    Modules::distanceEnemy -= 1;
    // Starting from 2, the first stumble leaves 1 and slows the run, the second reaches 0. On foot
    // that is a catch; with a board, the board is lost and the distance goes back to 2.
    if (Modules::distanceEnemy <= 0) {
        if (!Modules::useSkis) {
            ColliderWithBarrier(TypeFalling::policeCatch);
        } else {
            // Unlike RebornSkis, this takes the board without clearing the obstacles around the
            // runner.
            RemoveProgress(TypeItems::hoverboard);
            Modules::distanceEnemy = 2;
            statusHero = StatusHero::run;
        }
    } else if (!AnyFlight()) {
        Modules::speedAddMoreUse = Modules::speedSlowCollider;
        CallAfter("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy), [this] { UpdateFarEnemy(); });
    }
    Modules::PlayAudioClipFree(Modules::audioCollider);
}

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    if (IsStatus(StatusGame::stop)) return;
    // On the bonus road a crash brings the runner down from it instead of ending the run.
    if (Modules::useBonus) {
        SetDownBonusRoad(1);
        return;
    }
    mesStartJump = false;
    doneJumpHero = true;
    // Must come before the switch: it resets the camera's follow time, which the backScene case
    // then sets to its own value.
    SetBackObjectFollow();
    // A backScene death usually arrives during a bounce, which is then left to finish instead of
    // being started again.
    if (doneBackHero) {
        BackHero(1);
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
    }
    // Must come before ShowBoxSaveMe is scheduled, or that call would be dropped too. A pending
    // return of the camera from a gate can go, as SetBackObjectFollow has just done that work.
    CancelAllCalls();
    float delay = 1;
    switch (typeDie) {
        case TypeFalling::front:
            statusHero = StatusHero::fallA;
            CallAniNew(aniDieFront, TypeAniRun::dieFront, false, 1, 0, -1);
            break;
        case TypeFalling::back:
            statusHero = StatusHero::fallA;
            CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1, 0, -1);
            break;
        case TypeFalling::backScene:
            // fallB is what makes ReturnRunBasic show the cracked glass once the game is over.
            statusHero = StatusHero::fallB;
            CallAniNew(aniDieBackScene, TypeAniRun::dieBackScene, false, 1, 0, -1);
            if (CameraController* cam = FollowCamera()) cam->timeFollow = 0.01f;
            delay = 2;
            break;
        // policeCatch and any type not named above end here, with the longest wait before the
        // save-me box.
        default:
            statusHero = StatusHero::fallC;
            CallAniNew(aniDieCatch, TypeAniRun::dieCatch, false, 1, 0, -1);
            Modules::distanceEnemy = 0;
            if (EnemyController* police = PoliceChaser()) police->SetNearFarPoint(false);
            delay = 3;
            break;
    }
    if (Modules::panelChallenge) Modules::panelChallenge->SetShown(false);
    // A lost race has already set the game to stop, so the over state and the save-me box are
    // skipped.
    if (LoseRace()) return;
    Modules::SetStatusGame(StatusGame::over, "HeroController::ColliderWithBarrier");
    CallAfter("ShowBoxSaveMe", delay, [this] { ShowBoxSaveMe(); });
}

bool HeroController::LoseRace() {
    if (!Modules::startViewOnline) return false;
    // A race has no second chance: the run stops and the opponent's record has won.
    Modules::SetStatusGame(StatusGame::stop, "HeroController::LoseRace");
    // Without a host the race still stops and the result is still true.
    if (RunHost* host = GetWorld().FindComponent<RunHost>(true)) host->RaceLost();
    return true;
}

void HeroController::ShowBoxSaveMe() {
    // The call comes after a delay of 1 to 3, and the game may have left the over state by then.
    if (!IsStatus(StatusGame::over)) return;
    OpenSaveMeBox();
}

void HeroController::ShowPanelCrack() {
    eng::SceneObject* panel = Modules::panelCrackGlass.Get();
    // ReturnRunBasic can call this repeatedly; the check keeps the sound and the camera reset to
    // the first time.
    if (!panel || panel->ShownSelf()) return;
    panel->SetShown(true);
    Modules::PlayAudioClipFree(Modules::audioBrokenGlass);
    ResetCamera();
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    // The cap of 1 matters: with the default numSpeedAni the idle clip would play at 3.
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1);
    statusHero = StatusHero::fallB;
    Modules::SetStatusGame(StatusGame::stop, "HeroController::SetStopGame");
    // Drops delayed calls such as UpdateFarEnemy or the save-me box, which would otherwise still
    // run after the stop.
    CancelAllCalls();
}

// Spends the hoverboard to survive a hit: plays the break effect, clears obstacles and items
// around the runner, then removes the board and puts the chaser's distance back to 2.
void HeroController::RebornSkis() {
    eng::SceneObject* centre = Modules::mainCharacter ? Modules::mainCharacter.Get() : &Object();
    if (eng::SceneObject* par = Modules::parSkisCollider.Get()) {
        // The board breaks where the runner is, in whichever lane.
        par->SetPosition(centre->Position() + eng::Vec3(0.0f, 0.5f, 0.0f));
        if (auto* effect = par->GetComponent<eng::ParticleEffect>()) effect->Play();
    }
    Modules::PlayAudioClipFree(Modules::audioParColSkis);
    std::vector<eng::Collider*> found;
    // The radius grows with the speed, since a faster track brings the next obstacle sooner: a
    // range of 10 at speed 1.5 clears 15.
    eng::Physics::OverlapSphere(centre->Position(), Modules::rangeReborn * Modules::speedGame, found);
    for (eng::Collider* c : found) {
        eng::SceneObject& obj = c->Object();
        auto* info = obj.GetComponent<BarrierInformation>();
        // The whole obstacle is hidden through its parent, not just the collider found. Several
        // colliders can share a parent, which is then reset more than once.
        if (info && info->parentBarrier && !info->neverDestroy) {
            if (auto* ctrl = info->parentBarrier->GetComponent<BarrierController>()) ctrl->ResetBarrier();
            info->parentBarrier->SetShown(false);
        }
        auto* item = obj.GetComponent<ItemInformation>();
        // Gates and tunnel marks stay: with a hidden endTunner, the hoverbike would stay
        // disallowed after the tunnel. Other items in range vanish without being collected.
        if (item && item->typeItem != TypeItems::nextGate && item->typeItem != TypeItems::startTunner &&
            item->typeItem != TypeItems::endTunner) {
            item->ResetItem();
            obj.SetShown(false);
        }
    }
    RemoveProgress(TypeItems::hoverboard);
    Modules::distanceEnemy = 2;
    statusHero = StatusHero::run;
}

void HeroController::SetBackObjectFollow() {
    if (CameraController* cam = FollowCamera()) {
        cam->ResetTimeFollow();
        cam->objectFollow = Modules::mainCharacter;
    }
    // ShowNextGate took the gate off its parent, so it is destroyed here. The reference is empty
    // on most calls, and is cleared afterwards so that a second call does not destroy it again.
    if (itemCamera) GetWorld().Destroy(itemCamera.Get());
    itemCamera.Reset();
}

// ---------------------------------------------------------------------------------------------
// Trigger volumes

void HeroController::OnTriggerEnter(eng::Collider& other) {
    if (!IsStatus(StatusGame::play)) return;
    PickupItem(other.Object());
}

void HeroController::PickupItem(eng::SceneObject& trigger) {
    auto* item = trigger.GetComponent<ItemInformation>();
    if (!item) return;
    const TypeItems type = item->typeItem;
    switch (type) {
        case TypeItems::trampoline:
        case TypeItems::roadBonus:
            // Puts the runner exactly on the trigger, at depth 0, before the effect starts. The
            // trigger stays visible.
            Object().SetPosition({trigger.Position().x, trigger.Position().y, 0.0f});
            CommonPickup(trigger, type, false);
            return;
        case TypeItems::balloon:
            TakeBalloon(trigger);
            return;
        case TypeItems::challenge:
            // Stored before CommonPickup, because RunFunctionItem receives just the type and the x
            // position.
            valueChallenge = item->valueText;
            indexChallenge = item->indexText;
            CommonPickup(trigger, type, true);
            return;
        case TypeItems::nextGate:
            ShowNextGate(trigger);
            return;
        case TypeItems::startTunner:
            Modules::SetAllowHoverbike(false);
            return;
        case TypeItems::endTunner:
            Modules::SetAllowHoverbike(true);
            return;
        default:
            CommonPickup(trigger, type, true);
            return;
    }
}

void HeroController::CommonPickup(eng::SceneObject& trigger, TypeItems typeItem, bool hideTrigger) {
    HighItemsController* effects = HighItems();
    if (typeItem == TypeItems::coin) {
        // A coin on its way to a magnet is counted when it arrives, not here.
        if (trigger.GetComponent<MoveToMagnet>()) return;
        // A coin whose first child is hidden gives neither effect nor count.
        if (trigger.ChildCount() > 0 && !trigger.Child(0)->ShownSelf()) return;
        if (effects) effects->PlayEffectEatCoins(trigger.Position());
    } else if (effects) {
        effects->PlayEffectEatItems(trigger.Position());
    }
    if (auto* item = trigger.GetComponent<ItemInformation>()) item->ResetItem();
    if (hideTrigger) trigger.SetShown(false);
    RunFunctionItem(typeItem, trigger.Position().x, false);
}

void HeroController::TakeBalloon(eng::SceneObject& trigger) {
    Object().SetPosition({trigger.Position().x, trigger.Position().y, 0.0f});
    // The old copy has to go first; once the reference is overwritten nothing here could remove
    // it.
    if (myHotAirBalloon) GetWorld().Destroy(myHotAirBalloon.Get());
    // The runner carries a copy, made while the trigger is still shown; the trigger itself is then
    // reset and hidden.
    eng::SceneObject* copy = GetWorld().Clone(trigger, &Object(), true);
    std::vector<eng::Collider*> colliders;
    copy->GetComponentsInChildren<eng::Collider>(colliders, true);
    // The copy moves with the runner, so its colliders must not touch the runner or the track.
    for (eng::Collider* c : colliders)
        c->SetEnabled(false);
    myHotAirBalloon = copy;
    if (auto* item = trigger.GetComponent<ItemInformation>()) item->ResetItem();
    const float x = trigger.Position().x;
    trigger.SetShown(false);
    RunFunctionItem(TypeItems::balloon, x, false);
}

void HeroController::ShowNextGate(eng::SceneObject& trigger) {
    auto* item = trigger.GetComponent<ItemInformation>();
    // A gate without a point to follow is handled like an ordinary item, with no camera move.
    if (!item || !item->pointFllow) {
        RunFunctionItem(TypeItems::nextGate, trigger.Position().x, false);
        return;
    }
    // Remembered so that SetBackObjectFollow can destroy the gate, which the next line detaches
    // from its parent.
    itemCamera = &trigger;
    trigger.SetParent(nullptr, true);
    if (CameraController* cam = FollowCamera()) {
        cam->objectFollow = item->pointFllow;
        cam->timeFollow = 0.5f;
    }
    // The camera looks at the gate for 2 seconds; a death in that time brings it back at once
    // through ColliderWithBarrier.
    CallAfter("SetBackObjectFollow", 2.0f, [this] { SetBackObjectFollow(); });
}

// ---------------------------------------------------------------------------------------------
// Objects of other pages

EnemyController* HeroController::PoliceChaser() const {
    // The officer the main page made for this run; a scene without the page (a test bench)
    // has its own chaser.
    if (auto* host = GetWorld().FindComponent<RunHost>(true)) {
        eng::SceneObject* officer = host->RunPolice();
        // A host without an officer gives null and does not fall back to searching the scene.
        return officer ? officer->GetComponent<EnemyController>() : nullptr;
    }
    return GetWorld().FindComponent<EnemyController>(true);
}

// The dialog starts its countdown on the named message, as scene bindings reach dialogs.
void HeroController::OpenSaveMeBox() {
    eng::SceneObject* dialog = Modules::mesSaveMeBox.Get();
    if (!dialog) return;
    // Shown before the message is sent, so the countdown starts on an open dialog.
    OpenDialog(dialog);
    dialog->SendMessage("StartShowMessage");
}

}  // namespace zd
