/*
 * Runs coroutines across frames on behalf of the components that own them. Start takes a routine
 * to its first wait and records it only if it is unfinished; ResumeDue then resumes each record
 * whose wait is over. Routines awaiting one another form a chain through the waits in their
 * promises, which StepChain walks to the innermost child and DestroyChain frees. While ResumeDue
 * is looping, stopping only clears a record's owner.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace eng {

namespace detail {
uint64_t CurrentFrame() {
    return Time::FrameCount();
}
double CurrentTime(TimeKind kind) {
    return kind == TimeKind::game ? Time::Internal().now : Time::Internal().realNow;
}
}  // namespace detail

// Takes the child's handle out of the Routine; if the child is still waiting, the parent's wait
// holds it from then on. Returning false lets the parent carry on without suspending.
bool Routine::await_suspend(Handle parent) {
    Handle child = Release();
    child.promise().parent = parent;
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;
    }
    auto& w = parent.promise().wait;
    w = {};
    w.kind = RoutineWait::Kind::child;
    w.child = child;
    return true;
}

namespace {
bool WaitOver(const RoutineWait& w) {
    switch (w.kind) {
        case RoutineWait::Kind::none:
            return true;
        case RoutineWait::Kind::frame:
            // Strictly later: a NextFrame awaited in frame 10 is over in frame 11.
            return detail::CurrentFrame() > w.frame;
        case RoutineWait::Kind::seconds:
            return detail::CurrentTime(w.clock) >= w.until;
        case RoutineWait::Kind::predicate:
            return w.test(w.context);
        case RoutineWait::Kind::child:
            return false;
    }
    return true;
}
}  // namespace

RoutineRunner::~RoutineRunner() {
    for (auto& r : records_)
        if (r.handle) DestroyChain(r.handle);
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    h.resume();
    if (h.done()) {
        h.destroy();
        return 0;
    }
    RoutineId id = nextId_++;
    records_.push_back({id, Ref<Component>(&owner), h});
    return id;
}

// Returns true once h has ended, leaving the caller to destroy it. When a child ends, its parent
// runs on in the same call, so no frame is lost between them.
bool RoutineRunner::StepChain(Routine::Handle h) {
    auto& w = h.promise().wait;
    if (w.kind == RoutineWait::Kind::child) {
        auto child = Routine::Handle::from_address(w.child.address());
        if (!StepChain(child)) return false;
        child.destroy();
        w = {};
    } else if (!WaitOver(w)) {
        return false;
    }
    // Cleared before resuming, because the resumed code writes its next wait here.
    w = {};
    h.resume();
    return h.done();
}

// An awaited child is no longer owned by its Routine object, so destroying the parent alone would
// leak it.
void RoutineRunner::DestroyChain(Routine::Handle h) {
    auto& w = h.promise().wait;
    if (w.kind == RoutineWait::Kind::child) DestroyChain(Routine::Handle::from_address(w.child.address()));
    h.destroy();
}

void RoutineRunner::ResumeDue() {
    resuming_ = true;
    // Routines started while resuming are appended and wait for the next frame.
    const size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        if (!records_[i].handle) continue;
        if (!records_[i].owner) {
            DestroyChain(records_[i].handle);
            records_[i].handle = {};
            continue;
        }
        // The resumed routine may start others and make records_ reallocate, hence the copied
        // handle and the indexing.
        Routine::Handle h = records_[i].handle;
        if (StepChain(h)) {
            // The record may have been stopped from inside the routine; it was not destroyed then.
            h.destroy();
            records_[i].handle = {};
        }
    }
    resuming_ = false;
    Compact();
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& r : records_) {
        if (r.id != id || !r.handle) continue;
        if (resuming_) {
            // Destroying a running coroutine from inside itself is not possible: cut its owner
            // so it is dropped at its next wait.
            r.owner.Reset();
        } else {
            DestroyChain(r.handle);
            r.handle = {};
        }
    }
    if (!resuming_) Compact();
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& r : records_) {
        if (!r.handle || r.owner.Get() != &owner) continue;
        if (resuming_) {
            r.owner.Reset();
        } else {
            DestroyChain(r.handle);
            r.handle = {};
        }
    }
    if (!resuming_) Compact();
}

// A routine stopped during ResumeDue counts as ended at once, though its record is still there.
bool RoutineRunner::IsRunning(RoutineId id) const {
    for (auto& r : records_)
        if (r.id == id && r.handle && r.owner) return true;
    return false;
}

size_t RoutineRunner::Count() const {
    size_t n = 0;
    for (auto& r : records_)
        if (r.handle && r.owner) ++n;
    return n;
}

void RoutineRunner::Compact() {
    std::erase_if(records_, [](const Record& r) { return !r.handle; });
}

}  // namespace eng
