#pragma once
// Advances every shown, enabled ClipPlayer and StateMachine in the frame update (after
// routines, before OnLateFrame), in the order they joined. Players and machines
// join when shown and are dropped once hidden, disabled or destroyed.

#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace eng {

class ClipPlayer;
class Component;
class StateMachine;
class World;

class AnimationSystem : public System {
public:
    void Track(ClipPlayer& player);
    void Track(StateMachine& machine);
    void FrameUpdate(float delta, float unscaledDelta) override;
    void FrameEnd() override;
    size_t TrackedCount() const { return entries_.size(); }

    // The system of the component's world; nullptr in a world without one.
    static AnimationSystem* Of(const Component& c);

private:
    struct Entry {
        Ref<Component> component;
        int id = 0;
        ClipPlayer* player = nullptr;
        StateMachine* machine = nullptr;
    };
    void Add(Component& c, ClipPlayer* p, StateMachine* m);
    std::vector<Entry> entries_;
    std::unordered_set<int> ids_;
};

}  // namespace eng
