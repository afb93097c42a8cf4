#pragma once
// A clip player: clips addressed by name, each with its own speed, time and wrap mode. Playing
// one stops the others. The AnimationSystem advances it every frame in game time, or in real
// time with `unscaledTime` (so it runs while the game is paused).

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/ClipState.h"
#include "engine/core/Component.h"

namespace eng {

class ClipPlayer : public Behaviour<ClipPlayer> {
public:
    bool unscaledTime = false;
    // Played whenever the object is shown, when playOnShow is set.
    std::string defaultClip;
    bool playOnShow = false;

    // Adds (or replaces) a clip under `name`, or under the clip's own name when empty. Its
    // state starts with the clip's wrap mode and speed 1.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = "");
    // nullptr when absent. Pointers stay valid while clips are added.
    ClipState* State(std::string_view name);
    const ClipState* State(std::string_view name) const;
    bool HasClip(std::string_view name) const { return State(name) != nullptr; }
    size_t ClipCount() const { return states_.size(); }

    // Stops the others and restarts this one from time 0; false when there is no such clip.
    bool Play(std::string_view name);
    // Switches to the clip: a clip already playing keeps its time, one that is not restarts.
    // The switch is immediate (no blending).
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    // Poses the model now at every playing clip's current time.
    void Sample();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // The clip played last; "" before any.
    std::string_view CurrentClip() const { return current_; }

    // Called by the AnimationSystem.
    void Advance(float gameDelta, float realDelta);

    ClipPlayer() = default;
    // A copy has the same clips and settings, with nothing playing.
    ClipPlayer(const ClipPlayer& other);

    void OnShow() override;

private:
    std::deque<ClipState> states_;
    std::string current_;
};

}  // namespace eng
