#pragma once
// The player's runner. It never travels along the track: it stays at depth z = 0 and only
// changes lane (x) and height (y) while the track moves past it. This one component holds the
// lane changes, jumps, rolls, bounces back and falls; the reactions to contacts and trigger
// volumes; every power-up's effect on the runner; and the choice of animation clip.
//
// Three motion processes run independently, each a pair of flags: the lane change
// (mesStartMove / doneMoveLeftRight), the rise of a jump (mesStartJump / doneJumpHero) and
// the bounce back (mesStartBack / doneBackHero). A move that arrives while another is still
// running is kept in addMoreMove and replayed when the runner is free again.
//
// The same class sits on the models shown in the menus; SetupShowMenu switches them off.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/runner/StatusHero.h"
#include "game/runner/TypeAniRun.h"
#include "game/state/Modules.h"
#include "game/track/BarrierInformation.h"
#include "game/track/GroundNearRunner.h"

namespace eng {
class Body;
class Collider;
class ClipPlayer;
class StateMachine;
}  // namespace eng

namespace zd {

class CameraController;
class EnemyController;

class HeroController : public eng::Behaviour<HeroController>, public GroundNearRunner {
public:
    using ClipName = std::string;               // "" = no such clip on this model
    using ClipList = std::vector<std::string>;  // variants, one chosen at random each time

    // --- Scene references
    eng::Ref<eng::SceneObject> myCollider;     // child carrying the runner's collider; a roll halves it
    eng::Ref<eng::SceneObject> pointCheckRay;  // origin of the up and down rays
    eng::Ref<eng::ClipPlayer> aniHero;
    eng::Ref<eng::StateMachine> AnimatorHero;   // when set, used instead of aniHero
    eng::Ref<eng::SceneObject> SkisDownParent;  // board attach point while rolling (state machine)
    eng::Ref<eng::SceneObject> SkisUpParent;    // board attach point while running (state machine)
    // Camera whose follow time the runner sets; the first CameraController of the world when empty.
    mutable eng::Ref<CameraController> cameraFollow;  // found once when the scene leaves it unset

    // --- Tuning (the scene's values are in RunnerTuning.h)
    float moveLeftRight = 5;
    float speedMoveLeftRight = 1;
    float speedMoveBack = 1;
    float numSpeedAct = 2;
    float numSpeedAni = 3;
    float jumpNormalHeight = 5;
    float speedJumpNormal = 1;
    float jumpPowerHeight = 7;
    float speedJumpPower = 1;
    float jumpJumperHeight = 20;
    float speedJumpJumper = 1;
    float jumpRocketHeight = 20;
    float speedJumpRocket = 1;
    float jumpCableHeight = 20;
    float speedJumpCable = 1;
    float jumpBonusHeight = 10;
    float speedJumpBonus = 1;
    float balloonHeight = 100;
    float speedBalloonFly = 1;

    // --- Catalogue data of the character (selection, results and main pages)
    std::string idHero = "001";
    std::string codeBody = "N01";
    float costHero = 10000;
    int noteHero = 0;
    SpritePtr iconSale;
    std::vector<eng::Ref<eng::SceneObject>> listObjectHide;
    eng::Ref<eng::SceneObject> modelIdelStun;
    eng::Ref<eng::SceneObject> modelIdelWin;
    eng::Ref<eng::SceneObject> modelIdelLose;
    eng::Ref<eng::SceneObject> pointShowHero;

    // --- Clips (the table gives each field's clip)
#define ZD_CLIP(field, name, length, loop) ClipName field;
#define ZD_CLIP_LIST(field, name, length) ClipList field;
#include "game/runner/RunnerClipFields.inc"
#undef ZD_CLIP
#undef ZD_CLIP_LIST

    // --- Runner state
    int numberLaneOld = 0;
    int numberLaneNew = 0;
    int sightCheckMove = 1;
    float speedMove = 0;
    bool mesStartMove = false;
    bool doneMoveLeftRight = true;
    bool stopMoveLeftRight = false;
    bool mesStartJump = false;
    bool doneJumpHero = true;
    float speedJump = 0;
    float maxHeightJump = 0;
    float timeBeginJump = 1;
    float timeLerpJump = 1;
    float countTimeFallNormal = 0;
    float countTimeFallPower = 0;
    float countTimeFallJumper = 0;
    bool checkFalling = false;
    bool isDown = false;
    bool IsDown_Bool_Reset = false;
    bool mesStartBack = false;
    bool doneBackHero = true;
    float speedBack = 0;
    int sightCheckBack = 1;
    eng::Vec3 oldPointBefore{0.0f};
    int handleJumpSkisWall = 0;  // 1 riding the left wall, 2 the right one
    int addMoreMove = 0;         // buffered move: 1 left, 2 right, 3 up, 4 down
    std::vector<eng::Ref<eng::Collider>> listCollCheck;
    StatusHero statusHero = StatusHero::run;
    TypeAniRun typeAniRun = TypeAniRun::runNormal;
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
    int onlyShowMenu = 0;
    float originScaleY = 1;
    float originScaleX = 1;
    float originPointY = 0.5f;

    // --- Contacts
    TypeCollider typeCollider = TypeCollider::front;
    int checkEnterExitCol = 0;  // instance id of what the runner last stood on
    eng::Ref<eng::SceneObject> itemCamera;
    std::string valueChallenge;
    int indexChallenge = -1;

    // --- Power-ups
    eng::Ref<eng::SceneObject> mySkis;    // board template of the chosen hoverboard
    eng::Ref<eng::SceneObject> skisNow;   // board model worn now
    eng::Ref<eng::SceneObject> skisHide;  // board model hidden during a flight
    eng::Ref<eng::SceneObject> myHotAirBalloon;
    float speedFlying = 0;
    bool mesFlyBalloon = false;
    bool hideMeshBonus = false;
    bool overBonusRoad = false;

    int Order() const override;

    // --- Moves (the touch input; checkMoreMove keeps a move that cannot start yet)
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);
    void ReStart();
    void SetupShowMenu(int indexValue);
    void ResetDown_Bool();
    // Height of solid ground under the middle lane, 0 when none is found.
    float GetGroundNear() override;
    void CheckCeintBlock();

    // --- Movement operations, also used by collisions and power-ups
    void JumpHero();
    void BackHero(float timeMore);
    bool ResetDown(bool addFore, bool checkDown);
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    bool CheckNearGround(float heightCheck);
    void HandleOnTerrain();
    void AddForceHero(float value);
    void RemoveForceHero(bool sleep);
    void SetRigibodyNormal();
    void RemoveSpeedSlow();
    void GetCollWhenBack();
    void AutoControlLast();
    void UpdateFarEnemy();

    // --- Collisions
    void ColliderObjectSlowSpeed();
    void ColliderWithBarrier(TypeFalling typeDie);
    void ShowBoxSaveMe();
    // During an online race a crash loses the race instead of ending the run: true when it did.
    bool LoseRace();
    void ShowPanelCrack();
    void SetStopGame();
    void RebornSkis();
    void SetBackObjectFollow();

    // --- Power-ups
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    void UseSkis();
    void RemoveSkisItem(bool setAni);
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    void RemoveXPointItem();
    void RemoveRocketItem(bool setAni);
    void RemoveJumperItem(bool setAni);
    void RemoveCableItem(bool setAni);
    void ResetItemUse();
    void SetLaneFollowItem(float pointItems);
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();
    void RemoveProgress(TypeItems code);
    void FlyBalloon();
    void SetFallBalloon();
    void DestroyBalloon();
    void SetDownBonusRoad(int typeAni);
    void CheckEffectBonusDone();
    void UpdateXPoint();
    void AudoHideChallenge();
    void RemoveGuide();

    // --- Animation
    float CallAniMenu(const ClipName& aniClip, float speedAni, bool loopAni);
    void CallAniNew(const ClipName& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                    float speedAdd, float maxSpeed);
    void ReturnRunBasic();
    void SetReturnRunBasic(bool autoReturn);
    void SetAniFalling();
    void SetAniAfterFall();
    bool CheckAniRunBasic() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowReturnRun() const;
    bool CheckAniAllowSkis() const;

    // --- Hooks
    void OnCreate() override;
    void OnFrame() override;
    void OnContactBegin(const eng::Contact& contact) override;
    void OnContactEnd(const eng::Contact& contact) override;
    void OnTriggerEnter(eng::Collider& other) override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    static constexpr float timeFallNormal = 0.2f;
    static constexpr float timeFallPower = 0.3f;
    static constexpr float timeFallJumper = 2.0f;

    // Movement
    void MoveSide(int direction, bool checkMoreMove);
    void MoveHero(int direction);
    void RunMoveHero();
    void SetDoneMoveLeftRight();
    void RunJumpHero();
    void SetFallJumpHero();
    void RunBackHero();
    void SetDoneBackHero();
    void StepGuide(int expectedStep);
    bool AnyFlight() const;
    eng::Body* MyBody() const;
    CameraController* FollowCamera() const;
    void ResetCamera();
    void LowerCameraPitch();
    void SetColliderHeight(float scaleFactor);
    void SetColliderWidth(float scaleFactor);

    // Collisions
    TypeCollider ClassifyContact(const eng::Contact& contact) const;
    void ReactToContact(TypeCollider kind, const eng::Contact& contact);
    void StartWallRide(bool leftSide);
    void PickupItem(eng::SceneObject& trigger);
    void CommonPickup(eng::SceneObject& trigger, TypeItems typeItem, bool hideTrigger);
    void TakeBalloon(eng::SceneObject& trigger);
    void ShowNextGate(eng::SceneObject& trigger);

    // Power-ups
    void AttachItem(const ObjectRef& model, const char* name);
    void ShowPointEffect(int points);
    void SetAniAddMagnet();
    void SetAniRemoveMagnet();
    void SetAniAddRocket();
    void SetAniAddCable();
    void SetAniAddJumper();
    void SetAniAddBalloon();
    void SetAniAddBonus();
    void HideSkisForFlight();
    void SetAniRemoveJumperRocketCable();
    void StartRunClipOfMode(bool loop, float speedMore, float speedAdd, float maxSpeed);
    void StartBalloonRide(float pointXItems);
    void StartBonusRoad(float pointXItems);
    void TakeBonusBox();
    void HoldOnBonusRoad();
    void RunFlyBalloon();
    void LandBalloon(eng::SceneObject& ground);
    void ShowRunnerChildren(bool shown);
    bool PanelShown(TypeItems code) const;

    // Animation
    const ClipName& PickClip(const ClipList& list) const;
    bool IsRollClip(const ClipName& clip) const;
    const ClipName& RunClipOf(TypeAniRun mode) const;
    void StartSideClip(int direction);
    void StartJumpClip();
    void StartRollClip();
    bool ClipPlayerFinished() const;

    // Outside objects, each found in one place
    EnemyController* PoliceChaser() const;
    void OpenSaveMeBox();
};

}  // namespace zd
