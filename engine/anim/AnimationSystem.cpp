/*
 * Holds a list of players and machines, advances them by index each frame and drops inactive ones
 * only at frame end, so indices stay valid during the update.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"

namespace eng {

AnimationSystem* AnimationSystem::Of(const Component& c) {
    return c.GetWorld().GetSystem<AnimationSystem>();
}

void AnimationSystem::Track(ClipPlayer& player) {
    Add(player, &player, nullptr);
}
void AnimationSystem::Track(StateMachine& machine) {
    Add(machine, nullptr, &machine);
}

void AnimationSystem::Add(Component& c, ClipPlayer* p, StateMachine* m) {
    // Showing a component again before FrameEnd has dropped it must not add a second entry, or it
    // would advance twice per frame.
    if (!ids_.insert(c.InstanceId()).second) return;
    entries_.push_back({Ref<Component>(&c), c.InstanceId(), p, m});
}

void AnimationSystem::FrameUpdate(float delta, float unscaledDelta) {
    // By index over the entries present at the start: what joins during the update (a clone
    // made by an event) starts next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up afresh each time, as Advance may add entries and move the vector's storage.
        // The typed pointers are used only once the Ref has resolved.
        Component* c = entries_[i].component.Get();
        if (!c || !c->IsActive() || c->Object().IsDestroyPending()) continue;
        if (entries_[i].player)
            entries_[i].player->Advance(delta, unscaledDelta);
        else
            entries_[i].machine->Advance(delta, unscaledDelta);
    }
}

void AnimationSystem::FrameEnd() {
    std::erase_if(entries_, [this](const Entry& e) {
        Component* c = e.component.Get();
        if (c && c->IsActive()) return false;
        // Uses the stored id because the component may be gone; removing it lets a hidden
        // component join again.
        ids_.erase(e.id);
        return true;
    });
}

}  // namespace eng
