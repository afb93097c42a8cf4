// Which clip the runner plays: starting clips in both modes (clip player, state machine), the
// clip of each action per running mode, and the return to the run clip, which also ends a
// roll and replays a buffered move.

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/Random.h"
#include "game/runner/HeroController.h"

namespace zd {

namespace {

bool IsStatus(StatusGame s) {
    return Modules::statusGame == s;
}

// Both ends count, and the comparison uses the enumerators' integer values, so the range tests
// further down depend on the numbering in TypeAniRun: inserting or moving an enumerator changes
// their answers.
bool InRange(TypeAniRun t, int lo, int hi) {
    return static_cast<int>(t) >= lo && static_cast<int>(t) <= hi;
}

// PickClip and RunClipOf return this by reference, so it has to outlive the call. CallAniNew
// ignores an empty name.
const HeroController::ClipName kNoClip;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Starting clips

void HeroController::CallAniNew(const ClipName& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
    // A model without this clip keeps the clip it is playing, and mesAniRunNow stays as it was.
    if (aniClip.empty()) return;
    if (eng::StateMachine* machine = AnimatorHero.Get()) {
        // This catch clip goes out under another trigger name and leaves mesAniRunNow untouched,
        // so later tests still see the mode before it. In this branch speed and looping are not
        // used at all.
        if (aniClip == "MaxFall-Catch") {
            machine->SetTrigger("MaxFall-Back");
            return;
        }
        machine->SetTrigger(aniClip);
        mesAniRunNow = typeAni;
        return;
    }
    eng::ClipPlayer* player = aniHero.Get();
    // Tested before mesAniRunNow changes, so with a clip player the recorded mode belongs to a
    // clip that was really started.
    if (!player || !player->HasClip(aniClip)) return;
    mesAniRunNow = typeAni;
    // With numSpeedAni at its default 3, a side clip (speedMore 0.75) plays at 2.25 and a normal
    // jump (1.75) at 5.25. A maxSpeed of -1 means no cap; otherwise a sum of 4.5 with a cap of 4
    // gives 4.
    float speed = numSpeedAni * speedMore + speedAdd;
    if (maxSpeed != -1.0f) speed = std::min(speed, maxSpeed);
    // Comes after the sum and the cap because it replaces both: a roll plays at speed 1, not at
    // the 3 that the default numSpeedAni would give.
    if (IsRollClip(aniClip)) speed = 1;
    player->Play(aniClip);
    eng::ClipState* state = player->State(aniClip);
    // Rewinds, so an action repeated while its clip is still running starts from the beginning.
    state->time = 0;
    state->speed = speed;
    state->wrapMode = loopAni ? eng::WrapMode::loop : eng::WrapMode::once;
}

// Returns how long one pass takes: a clip of length 2 at speed 0.5 gives 4. The result is 0 when
// nothing was started, but also with a state machine, whose clip length is not known here.
// mesAniRunNow is not touched.
float HeroController::CallAniMenu(const ClipName& aniClip, float speedAni, bool loopAni) {
    if (aniClip.empty()) return 0;
    if (eng::StateMachine* machine = AnimatorHero.Get()) {
        machine->SetTrigger(aniClip);
        return 0;
    }
    eng::ClipPlayer* player = aniHero.Get();
    // A speed of 0 is refused because the duration below divides by it.
    if (!player || !player->HasClip(aniClip) || speedAni == 0.0f) return 0;
    player->Play(aniClip);
    eng::ClipState* state = player->State(aniClip);
    state->speed = speedAni;
    state->wrapMode = loopAni ? eng::WrapMode::loop : eng::WrapMode::once;
    return state->Length() / speedAni;
}

const HeroController::ClipName& HeroController::PickClip(const ClipList& list) const {
    if (list.empty()) return kNoClip;
    // Relies on Range leaving out its upper bound; an index equal to the size would read past the
    // end.
    return list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}

// Matches by name, so another action that shares a clip with a roll also gets the roll's fixed
// speed in CallAniNew.
bool HeroController::IsRollClip(const ClipName& clip) const {
    for (const ClipList* list : {&aniDownNormal, &aniDownMagnet, &aniDownSkis, &aniDownSkisMagnet})
        if (std::find(list->begin(), list->end(), clip) != list->end()) return true;
    return false;
}

bool HeroController::ClipPlayerFinished() const {
    const eng::ClipPlayer* player = aniHero.Get();
    // A model without a clip player counts as finished, so code waiting for the end of a clip is
    // not held up.
    return !player || !player->IsPlaying();
}

// ---------------------------------------------------------------------------------------------
// Clips per running mode

const HeroController::ClipName& HeroController::RunClipOf(TypeAniRun mode) const {
    switch (mode) {
        case TypeAniRun::runNormal:
            return aniRunNormal;
        case TypeAniRun::runMagnet:
            return aniRunMagnet;
        case TypeAniRun::runSkis:
            return aniRunSkis;
        case TypeAniRun::runSkisMagnet:
            return aniRunSkisMagnet;
        case TypeAniRun::runRocket:
            return aniRunRocket;
        case TypeAniRun::runRocketMagnet:
            return aniRunRocketMagnet;
        case TypeAniRun::runCable:
            return aniRunCable;
        case TypeAniRun::runCableMagnet:
            return aniRunCableMagnet;
        case TypeAniRun::runJumper:
            return aniRunJumper;
        default:
            return kNoClip;
    }
}

void HeroController::StartSideClip(int direction) {
    // Zero counts as right.
    const bool left = direction < 0;
    auto side = [&](const ClipName& l, TypeAniRun lt, const ClipName& r, TypeAniRun rt) {
        if (left)
            CallAniNew(l, lt, false, 0.75f, 0, -1);
        else
            CallAniNew(r, rt, false, 0.75f, 0, -1);
    };
    using T = TypeAniRun;
    // Chosen by typeAniRun, the lasting running mode, while the clip started here is recorded in
    // mesAniRunNow. The two differ until the run clip returns.
    switch (typeAniRun) {
        case T::runNormal:
            side(aniLeftNormal, T::moveNormalLeft, aniRightNormal, T::moveNormalRight);
            break;
        case T::runMagnet:
            side(aniLeftMagnet, T::moveMagnetLeft, aniRightMagnet, T::moveMagnetRight);
            break;
        case T::runSkis:
            side(aniLeftSkis, T::moveSkisLeft, aniRightSkis, T::moveSkisRight);
            break;
        case T::runSkisMagnet:
            side(aniLeftSkisMagnet, T::moveSkisMagnetLeft, aniRightSkisMagnet, T::moveSkisMagnetRight);
            break;
        case T::runRocket:
            side(aniLeftRocket, T::moveRocketLeft, aniRightRocket, T::moveRocketRight);
            break;
        case T::runRocketMagnet:
            side(aniLeftRocketMagnet, T::moveRocketMagnetLeft, aniRightRocketMagnet,
                 T::moveRocketMagnetRight);
            break;
        case T::runCable:
            // Both arguments are evaluated before the call, so a variant is drawn for each side
            // although one of them is started.
            side(PickClip(aniLeftCable), T::moveCableLeft, PickClip(aniRightCable), T::moveCableRight);
            break;
        case T::runCableMagnet:
            side(PickClip(aniLeftCableMagnet), T::moveCableMagnetLeft, PickClip(aniRightCableMagnet),
                 T::moveCableMagnetRight);
            break;
        default:
            break;  // the trampoline mode has no side clips
    }
}

void HeroController::StartJumpClip() {
    using T = TypeAniRun;
    // On foot a power jump plays at factor 2 instead of 1.75; on the board both kinds use 1.75.
    // The rocket, cable and trampoline modes fall to the default and start nothing.
    const bool power = Modules::usePower;
    switch (typeAniRun) {
        case T::runNormal:
            if (power)
                CallAniNew(PickClip(aniJumpPower), T::jumpPower, false, 2, 0, -1);
            else
                CallAniNew(PickClip(aniJumpNormal), T::jumpNormal, false, 1.75f, 0, -1);
            break;
        case T::runMagnet:
            if (power)
                CallAniNew(PickClip(aniJumpMagnetPower), T::jumpMagnetPower, true, 2, 0, -1);
            else
                CallAniNew(PickClip(aniJumpMagnet), T::jumpMagnet, false, 1.75f, 0, -1);
            break;
        case T::runSkis:
            if (power)
                CallAniNew(PickClip(aniJumpSkisPower), T::jumpSkisPower, false, 1.75f, 0, -1);
            else
                CallAniNew(PickClip(aniJumpSkis), T::jumpSkis, false, 1.75f, 0, -1);
            break;
        case T::runSkisMagnet:
            if (power)
                CallAniNew(PickClip(aniJumpSkisMagnetPower), T::jumpSkisMagnetPower, false, 1.75f, 0, -1);
            else
                CallAniNew(PickClip(aniJumpSkisMagnet), T::jumpSkisMagnet, false, 1.75f, 0, -1);
            break;
        default:
            break;
    }
}

void HeroController::StartRollClip() {
    using T = TypeAniRun;
    switch (typeAniRun) {
        case T::runNormal:
            CallAniNew(PickClip(aniDownNormal), T::downNormal, false, 1, 0, -1);
            break;
        case T::runMagnet:
            CallAniNew(PickClip(aniDownMagnet), T::downMagnet, false, 1, 0, -1);
            break;
        case T::runSkis:
            CallAniNew(PickClip(aniDownSkis), T::downSkis, false, 1, 0, -1);
            break;
        case T::runSkisMagnet:
            CallAniNew(PickClip(aniDownSkisMagnet), T::downSkisMagnet, false, 1, 0, -1);
            break;
        default:
            break;
    }
}

void HeroController::SetAniFalling() {
    using T = TypeAniRun;
    switch (typeAniRun) {
        case T::runNormal:
            CallAniNew(aniFallNormal, T::fallNormal, false, 1, 0, -1);
            break;
        case T::runMagnet:
            CallAniNew(aniFallMagnet, T::fallMagnet, false, 1, 0, -1);
            break;
        case T::runSkis:
            CallAniNew(aniFallSkis, T::fallSkis, false, 1, 0, -1);
            break;
        case T::runSkisMagnet:
            CallAniNew(aniFallSkisMagnet, T::fallSkisMagnet, false, 1, 0, -1);
            break;
        default:
            break;
    }
    // Set for every mode, including those for which the switch starts no clip.
    statusHero = StatusHero::fall;
}

// ---------------------------------------------------------------------------------------------
// Tests on the clip last started

bool HeroController::CheckAniRunBasic() const {
    // Lets ReturnRunBasic leave a run clip alone. With a state machine this is what stops it from
    // asking for the run clip again on each call, since the clip then always counts as done.
    return InRange(mesAniRunNow, 2, 10);
}

bool HeroController::CheckAniAllowJump() const {
    // Narrower than the range in CheckAniAllowReturnRun: a clip numbered 20 still allows a jump
    // but holds off the automatic return to running.
    return !InRange(mesAniRunNow, 12, 19) && !AnyFlight();
}

bool HeroController::CheckAniAllowDown() const {
    return !AnyFlight();
}

bool HeroController::CheckAniAllowReturnRun() const {
    return !InRange(mesAniRunNow, 12, 26);
}

bool HeroController::CheckAniAllowSkis() const {
    return !Modules::useSkis && !AnyFlight();
}

// ---------------------------------------------------------------------------------------------
// Back to the run clip

void HeroController::ReturnRunBasic() {
    // A state machine gives no end of clip here, so with one the balloon steps below follow at the
    // next call.
    const bool clipDone = AnimatorHero || ClipPlayerFinished();
    if (IsStatus(StatusGame::flyScene) && clipDone) {
        if (mesAniRunNow == TypeAniRun::balloonUp) {
            CallAniNew(aniDriver, TypeAniRun::balloonDriver, true, 1, 0, Modules::maxSpeedAni);
            FlyBalloon();
        } else if (mesAniRunNow == TypeAniRun::balloonDown) {
            // The game goes back to play even if this call returns early without starting the run
            // clip.
            SetReturnRunBasic(true);
            Modules::SetStatusGame(StatusGame::play, "HeroController::ReturnRunBasic");
        }
    }
    // Can be reached on many calls while the run is over; ShowPanelCrack ignores those after the
    // first.
    if (IsStatus(StatusGame::over) && statusHero == StatusHero::fallB) ShowPanelCrack();
    // The end of the clip is asked again instead of using clipDone, because the balloon steps may
    // have just started a clip and set the game to play.
    if (IsStatus(StatusGame::play) && !CheckAniRunBasic() && (AnimatorHero || ClipPlayerFinished()))
        SetReturnRunBasic(true);
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    // Comes before the other tests, so a roll can be ended even where they would hold back the run
    // clip.
    if (ResetDown(true, true)) return;
    if (overBonusRoad) return;
    // autoReturn is true when a clip has run out and false on landing, so a landing also cuts off
    // the clips this test protects.
    if (autoReturn && !CheckAniAllowReturnRun()) return;
    if (mesAniRunNow == TypeAniRun::callSkis) {
        if (typeAniRun == TypeAniRun::runSkisMagnet)
            CallAniNew(aniRunSkisMagnet, TypeAniRun::runSkisMagnet, true, 1, Modules::moreSpeedAni,
                       Modules::maxSpeedAni);
        else if (typeAniRun == TypeAniRun::runSkis)
            CallAniNew(aniRunSkis, TypeAniRun::runSkis, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
        // The call for the board ends here: the slowdown is lifted, and the board and buffered
        // move steps below are skipped.
        RemoveSpeedSlow();
        statusHero = StatusHero::run;
        return;
    }
    StartRunClipOfMode(true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
    const bool onBoard = typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet;
    // The board hidden for a flight comes back only if the runner has returned to a board mode.
    if (onBoard && skisHide) skisHide->SetShown(true);
    statusHero = StatusHero::run;
    // Last, because a buffered move replayed earlier would have its clip and status overwritten by
    // the lines above.
    AutoControlLast();
}

}  // namespace zd
