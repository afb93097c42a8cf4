/*
 * Replays a recorded track behind the runner. OnPhysicsStep queues the runner's position and state
 * and takes out the oldest pair as the new goal; OnFrame eases x and y toward that goal, while z
 * is moved separately between the near and far points when Modules::distanceEnemy changes. Clips
 * follow the delayed state, and the end of a run picks its own clip once. ReStart has to run
 * before the replay, since it finds the runner and measures the offset taken off each recorded
 * position.
 */
#include "game/runner/EnemyController.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/Time.h"
#include "game/runner/ExecutionOrder.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"

namespace zd {

namespace {

constexpr float kFollowRate = 20.0f;

bool IsStatus(StatusGame s) {
    return Modules::statusGame == s;
}

}  // namespace

int EnemyController::Order() const {
    return order::kEnemyController;
}

void EnemyController::OnStart() {
    CallAniNew(aniIdleStart, StatusHero::idle, true, 1, 0, -1);
}

void EnemyController::ReStart(bool firstStart) {
    overGame = false;
    stepHero.clear();
    aniHero.clear();
    SetNearFarPoint(true);
    eng::SceneObject* runner = Modules::mainCharacter.Get();
    myHero = runner ? runner->GetComponent<HeroController>() : nullptr;
    // Measured after SetNearFarPoint has placed the police, since the offset must belong to the
    // starting position; taken earlier it would shift the whole replay.
    if (runner) detalPoint = runner->Position() - Object().Position();
    if (!firstStart)
        CallAniNew(aniRun, StatusHero::run, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
    eng::SceneObject* runner = Modules::mainCharacter.Get();
    const eng::Vec3 p = Object().Position();
    const float x = newPointX ? pointX : p.x;
    const float y = runner ? runner->Position().y : p.y;
    const float z = Modules::distanceEnemy < 2 ? pointZNear : pointZFar;
    Object().SetPosition({x, y, z});
    // The goal moves along with the jump in position, or OnFrame would ease back to the old one.
    pointNewEnemy = Object().Position();
    if (Modules::distanceEnemy < 2)
        ShowMesh();
    else
        HideMesh();
}

void EnemyController::ShowMesh() {
    if (Modules::useBonus) return;
    ShowChildren(true);
}

void EnemyController::HideMesh() {
    ShowChildren(false);
}

void EnemyController::ShowChildren(bool shown) {
    for (eng::SceneObject* child : Object().Children())
        child->SetShown(shown);
}

// Paused, or no run under way: the police neither records nor moves.
bool EnemyController::Recording() const {
    if (eng::Time::Scale() == 0.0f) return false;
    return !IsStatus(StatusGame::menu) && !IsStatus(StatusGame::start) && !IsStatus(StatusGame::pause);
}

void EnemyController::OnPhysicsStep() {
    if (!Recording() || !myHero) return;
    HeroController& hero = *myHero;
    stepHero.push_back(hero.Object().Position());
    aniHero.push_back(hero.statusHero);
    // With the default 10 the first replay happens on the tenth step and uses the position of step
    // one, so the lag is nine steps. A setting below 1 counts as 1, because a negative value cast
    // to size_t would never be reached.
    if (stepHero.size() < static_cast<size_t>(std::max(timeDelayFollow, 1))) return;
    eng::Vec3 p = stepHero.front() - detalPoint;
    if (IsStatus(StatusGame::over)) p.x = hero.oldPointBefore.x;
    // z stays out of the goal, because the move between the near and far points owns it.
    pointNewEnemy = {p.x, p.y, Object().Position().z};
    mesRunAniNow = aniHero.front();
    stepHero.pop_front();
    aniHero.pop_front();
}

void EnemyController::OnFrame() {
    if (!Recording()) return;
    const float dt = eng::Time::Delta();
    // overGame makes the closing clip start once per run, until ReStart clears it.
    if ((IsStatus(StatusGame::over) || IsStatus(StatusGame::stop)) && !overGame && myHero) {
        const StatusHero s = myHero->statusHero;
        if (s == StatusHero::fallC) {
            CallAniNew(aniAttack, s, false, 1, 0, -1);
            overGame = true;
        } else if (s == StatusHero::fallB || s == StatusHero::fallA) {
            CallAniNew(aniStan, s, false, 1, 0, -1);
            overGame = true;
        }
    }
    // Level 0 is skipped and not remembered, so going 1, 0, 1 starts no depth move.
    if (Modules::distanceEnemy != oldDistanceEnemy && Modules::distanceEnemy != 0) {
        oldDistanceEnemy = Modules::distanceEnemy;
        StartDepthMove(Modules::distanceEnemy);
    }
    if (mesMoveNearFar) {
        const eng::Vec3 p = Object().Position();
        const eng::Vec3 moved = eng::MoveTowards(p, {p.x, p.y, pointFinalMove}, speedMove * dt);
        Object().SetPosition(moved);
        // The sign is the direction of travel, so the product reaches zero or below at the goal or
        // past it. The mesh is hidden only on arrival, which lets the police be seen dropping
        // back.
        if ((pointFinalMove - moved.z) * static_cast<float>(sightCheckMove) <= 0.0f) {
            mesMoveNearFar = false;
            if (Modules::distanceEnemy == 2) HideMesh();
        }
    }
    const eng::Vec3 p = Object().Position();
    // At 60 frames per second the factor is 20 / 60, a third of the remaining gap each frame.
    Object().SetPosition(eng::Lerp(p, {pointNewEnemy.x, pointNewEnemy.y, p.z}, dt * kFollowRate));
    if (mesRunAniNow != mesRunAniOld && IsStatus(StatusGame::play)) {
        StartClipForState(mesRunAniNow);
        mesRunAniOld = mesRunAniNow;
    }
    ReturnRunBasic();
}

void EnemyController::StartDepthMove(int level) {
    speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
    if (level == 2) {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar);
        pointFinalMove = pointZFar;
        sightCheckMove = -1;
    } else {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear);
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        ShowMesh();
    }
    mesMoveNearFar = true;
}

void EnemyController::ReturnRunBasic() {
    if (IsStatus(StatusGame::over)) return;
    // A clip player is left to finish its clip, and after a fall clip nothing new starts until the
    // delayed state changes.
    if (!PoliceAnimator && (ClipPlaying() || mesRunAniNow == StatusHero::fall)) return;
    StartClipForState(mesRunAniNow);
}

void EnemyController::StartClipForState(StatusHero state) {
    switch (state) {
        case StatusHero::fall:
            CallAniNew(aniFall, state, false, 1, 0, -1);
            break;
        case StatusHero::jump:
            CallAniNew(aniJump, state, false, 1, 0, -1);
            break;
        case StatusHero::run:
            CallAniNew(aniRun, state, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
            break;
        default:
            break;
    }
}

bool EnemyController::ClipPlaying() const {
    return aniEnemy && aniEnemy->IsPlaying();
}

void EnemyController::CallAniNew(const ClipName& clip, StatusHero state, bool loop, float speedMore,
                                 float speedAdd, float maxSpeed) {
    if (clip.empty()) return;
    if (eng::StateMachine* machine = PoliceAnimator.Get()) {
        machine->SetTrigger(clip == "Police-Arrest" ? "Police-Idle" : clip);
        return;
    }
    eng::ClipPlayer* player = aniEnemy.Get();
    if (!player || !player->HasClip(clip)) return;
    mesRunAniNow = state;
    float speed = numEditSpeed * speedMore + speedAdd;
    // -1 means no upper limit.
    if (maxSpeed != -1.0f) speed = std::min(speed, maxSpeed);
    player->Play(clip);
    eng::ClipState* s = player->State(clip);
    s->time = 0;
    s->speed = speed;
    s->wrapMode = loop ? eng::WrapMode::loop : eng::WrapMode::once;
}

float EnemyController::CallAniMenu(const ClipName& aniClip, float speedAni) {
    if (aniClip.empty()) return 0;
    if (eng::StateMachine* machine = PoliceAnimator.Get()) {
        machine->SetTrigger(aniClip);
        return 0;
    }
    eng::ClipPlayer* player = aniEnemy.Get();
    // Speed 0 is turned away before the division below; a clip of 2 seconds at speed 0.5 returns 4
    // seconds.
    if (!player || !player->HasClip(aniClip) || speedAni == 0.0f) return 0;
    player->Play(aniClip);
    eng::ClipState* s = player->State(aniClip);
    s->speed = speedAni;
    return s->Length() / speedAni;
}

}  // namespace zd
