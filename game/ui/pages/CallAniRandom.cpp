/*
 * Fires an animator trigger at random intervals through a delayed call that books its own
 * successor, starting from OnStart.
 */
#include "game/ui/pages/CallAniRandom.h"

#include "engine/anim/StateMachine.h"
#include "engine/core/Random.h"
#include "game/state/Modules.h"

namespace zd {

void CallAniRandom::OnStart() {
    ScheduleNext();
}

void CallAniRandom::ScheduleNext() {
    CallAfter("PlayAnimation", eng::Random::Range(timeRandom.x, timeRandom.y), [this] { PlayAnimation(); });
}

void CallAniRandom::PlayAnimation() {
    const eng::SceneObject* parent = Object().Parent();
    const eng::SceneObject* page = Modules::containMainGame.Get();
    const bool onScreen = Object().IsShown() && (!parent || parent->IsShown()) && page && page->IsShown();
    if (onScreen && myAnimator) myAnimator->SetTrigger(nameTrigger);
    // Booked even when the trigger was skipped; otherwise one turn off screen would end the chain.
    ScheduleNext();
}

}  // namespace zd
