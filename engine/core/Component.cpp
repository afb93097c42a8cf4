/*
 * Carries a component's requests to the world holding its object: timed calls go to its scheduler,
 * routines to its routine runner, and a change of the enabled flag may become an activation or
 * deactivation. The world is reached through the object, so the timed-call methods need a
 * component that is already attached. The base per-frame hooks raise one shared flag, which an
 * override leaves untouched.
 */
#include "engine/core/Component.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace eng {

namespace detail {
bool gDefaultHookRan = false;
}  // namespace detail

// Lifecycle flags, list memberships and the object pointer keep their defaults, so the copy
// belongs to no object yet.
Component::Component(const Component& other)
    : Instance(other), enabled_(other.enabled_), absentHooks_(other.absentHooks_) {
}

void Component::OnFrame() {
    detail::gDefaultHookRan = true;
}
void Component::OnPhysicsStep() {
    detail::gDefaultHookRan = true;
}
void Component::OnLateFrame() {
    detail::gDefaultHookRan = true;
}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || !created_ || destroyPending_) return;
    World& w = GetWorld();
    // shownNotified_ prevents a repeated notice; enabling under a hidden object only stores the
    // flag.
    if (enabled && object_->IsShown() && !shownNotified_)
        w.ComponentActivated(this);
    else if (!enabled && shownNotified_)
        w.ComponentDeactivated(this);
}

void Component::CallAfter(std::string_view name, float delay, std::function<void()> fn, TimeKind kind) {
    GetWorld().Calls().Add(*this, name, delay, -1, std::move(fn), kind);
}

void Component::CallRepeating(std::string_view name, float delay, float interval, std::function<void()> fn,
                              TimeKind kind) {
    // Negative intervals become 0 because CallAfter passes -1 here for a one-time call.
    GetWorld().Calls().Add(*this, name, delay, interval < 0 ? 0 : interval, std::move(fn), kind);
}

void Component::CancelCall(std::string_view name) {
    GetWorld().Calls().Cancel(*this, name);
}
void Component::CancelAllCalls() {
    GetWorld().Calls().CancelAll(*this);
}
bool Component::IsCallPending(std::string_view name) const {
    return GetWorld().Calls().IsPending(*this, name);
}

// Also returns 0 when the routine ends before its first wait.
RoutineId Component::StartRoutine(Routine routine) {
    // A hidden object runs no routines, as a routine on it would be stopped straight away.
    if (!object_ || !object_->IsShown() || destroyPending_) return 0;
    return GetWorld().Routines().Start(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    GetWorld().Routines().Stop(id);
}
void Component::StopAllRoutines() {
    GetWorld().Routines().StopAll(*this);
}
bool Component::IsRoutineRunning(RoutineId id) const {
    return GetWorld().Routines().IsRunning(id);
}

}  // namespace eng
