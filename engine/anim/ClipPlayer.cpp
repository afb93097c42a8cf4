/*
 * Plays named clips by keeping one state per clip and enabling one at a time. Play and CrossFade
 * halt the other states, Advance moves the enabled ones, and OnShow hooks the player up to the
 * AnimationSystem that drives it.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"

namespace eng {

ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Behaviour<ClipPlayer>(other),
      unscaledTime(other.unscaledTime),
      defaultClip(other.defaultClip),
      playOnShow(other.playOnShow) {
    for (const ClipState& s : other.states_)
        states_.push_back(ClipState::FreshCopy(s));
}

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    ZD_ASSERT(clip != nullptr, "ClipPlayer::AddClip needs a clip");
    if (name.empty()) name = clip->name;
    ClipState fresh;
    fresh.name = std::move(name);
    fresh.wrapMode = clip->wrap;
    fresh.clip = std::move(clip);
    // Replaced in place, so pointers handed out by State stay valid and now refer to the new clip.
    if (ClipState* existing = State(fresh.name)) {
        fresh.playId = existing->playId + 1;  // an advance in progress on the old clip stops
        *existing = std::move(fresh);
        return;
    }
    states_.push_back(std::move(fresh));
}

ClipState* ClipPlayer::State(std::string_view name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const ClipState* ClipPlayer::State(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

namespace {
// Raising playId marks the current run as over, which an advance still in progress on this state
// can notice.
void Halt(ClipState& s) {
    s.enabled = false;
    s.weight = 0;
    s.time = 0;
    s.ended = false;
    ++s.playId;
}
}  // namespace

bool ClipPlayer::Play(std::string_view name) {
    ClipState* target = State(name);
    // Checked before anything is halted, so an unknown name leaves the current clip playing.
    if (!target) return false;
    for (auto& s : states_)
        if (&s != target) Halt(s);
    target->Rewind();
    target->enabled = true;
    target->weight = 1;
    current_ = target->name;
    return true;
}

void ClipPlayer::CrossFade(std::string_view name, float fadeLength) {
    (void)fadeLength;
    ClipState* target = State(name);
    if (!target) return;
    // A clip that is not running goes through Play and starts at 0; one already running only has
    // the others halted and keeps its time.
    if (!target->enabled) {
        Play(name);
        return;
    }
    for (auto& s : states_)
        if (&s != target) Halt(s);
    target->weight = 1;
    current_ = target->name;
}

// current_ is left alone, so CurrentClip still names the last clip after a stop.
void ClipPlayer::Stop() {
    for (auto& s : states_)
        Halt(s);
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* s = State(name)) Halt(*s);
}

void ClipPlayer::Sample() {
    for (auto& s : states_)
        if (s.enabled) s.Sample(Object());
}

bool ClipPlayer::IsPlaying() const {
    for (auto& s : states_)
        if (s.enabled) return true;
    return false;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const ClipState* s = State(name);
    return s && s->enabled;
}

void ClipPlayer::Advance(float gameDelta, float realDelta) {
    const float delta = unscaledTime ? realDelta : gameDelta;
    // By index: an event may add clips (a deque keeps the states where they are).
    const size_t count = states_.size();
    for (size_t i = 0; i < count && i < states_.size(); ++i) {
        // Tested on every pass because an event from an earlier state may have hidden the player.
        // A clip that such an event starts at a higher index is still advanced in this same pass.
        if (!IsActive()) return;
        ClipState& s = states_[i];
        if (s.enabled) s.Advance(delta * s.speed, Object());
    }
}

void ClipPlayer::OnShow() {
    if (playOnShow && !defaultClip.empty() && !Play(defaultClip))
        Log::Warning("ANIM: '" + Object().name + "' has no clip '" + defaultClip + "' to play");
    // Joins even when nothing was started, so that a later Play is advanced without further setup.
    if (auto* system = AnimationSystem::Of(*this)) system->Track(*this);
}

}  // namespace eng
