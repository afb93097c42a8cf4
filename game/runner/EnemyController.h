#pragma once
// The police officer running behind the runner. It repeats the runner's path and coarse state
// a few physics steps late, so it jumps where the runner jumped, and stands close behind
// (distance level 1) or far back and hidden (level 2); level 0 is the catch.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RingQueue.h"
#include "game/runner/StatusHero.h"

namespace eng {
class ClipPlayer;
class StateMachine;
}  // namespace eng

namespace zd {

class HeroController;

class EnemyController : public eng::Behaviour<EnemyController> {
public:
    using ClipName = std::string;

    eng::Ref<eng::ClipPlayer> aniEnemy;
    eng::Ref<eng::StateMachine> PoliceAnimator;  // when set, used instead of aniEnemy
#define ZD_CLIP(field, name, length, loop) ClipName field;
#include "game/runner/PoliceClipFields.inc"
#undef ZD_CLIP
    float numEditSpeed = 0.75f;
    StatusHero mesRunAniNow = StatusHero::run;
    StatusHero mesRunAniOld = StatusHero::run;
    eng::Vec3 detalPoint{0.0f};
    int timeDelayFollow = 10;  // physics steps
    bool playAudio = true;
    eng::RingQueue<eng::Vec3> stepHero;
    eng::RingQueue<StatusHero> aniHero;
    int speedMoveNearFar = 15;
    float pointZNear = -4;
    float pointZFar = -12;
    float pointX = 0;
    int oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    bool overGame = false;
    eng::Ref<HeroController> myHero;
    eng::Vec3 pointNewEnemy{0.0f};
    float speedMove = 1;
    float pointFinalMove = 1;
    int sightCheckMove = 1;

    int Order() const override;

    void ReStart(bool firstStart);
    void SetNearFarPoint(bool newPointX);
    void ShowMesh();
    void HideMesh();
    float CallAniMenu(const ClipName& aniClip, float speedAni);
    void CallAniNew(const ClipName& clip, StatusHero state, bool loop, float speedMore, float speedAdd,
                    float maxSpeed);
    void ReturnRunBasic();

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool Recording() const;
    void StartClipForState(StatusHero state);
    void StartDepthMove(int level);
    void ShowChildren(bool shown);
    bool ClipPlaying() const;
};

}  // namespace zd
