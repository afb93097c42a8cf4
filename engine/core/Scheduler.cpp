/*
 * Calls functions for their owning components after a delay, once or repeatedly, on the game or
 * the real clock. Add fills an entry, taken from the spare list when there is one; RunDue collects
 * the entries that are due, calls them in order of time and then recycles the finished ones.
 * Cancelling only sets a flag, so it can be done from inside a running call.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {

void Scheduler::Add(Component& owner, std::string_view name, double delay, double interval,
                    std::function<void()> fn, TimeKind kind) {
    // Finished entries are kept and reused, so a game that keeps scheduling (lights, speed ramps,
    // countdowns) allocates nothing for its calls once it has run a while.
    std::unique_ptr<Entry> e;
    if (!spare_.empty()) {
        e = std::move(spare_.back());
        spare_.pop_back();
        e->cancelled = false;
    } else {
        e = std::make_unique<Entry>();
    }
    e->owner = &owner;
    e->ownerSlot = owner.SlotIndex();
    e->name.assign(name);
    e->due = detail::CurrentTime(kind) + std::max(0.0, delay);
    e->interval = interval;
    e->kind = kind;
    e->sequence = nextSequence_++;
    e->fn = std::move(fn);
    entries_.push_back(std::move(e));
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    // Comparing slot numbers first avoids resolving the Ref of every other owner's entries.
    for (auto& e : entries_)
        if (e->ownerSlot == owner.SlotIndex() && e->owner.Get() == &owner && e->name == name)
            e->cancelled = true;
}

void Scheduler::CancelAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->ownerSlot == owner.SlotIndex() && e->owner.Get() == &owner) e->cancelled = true;
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
    for (auto& e : entries_)
        if (!e->cancelled && e->owner.Get() == &owner && e->name == name) return true;
    return false;
}

size_t Scheduler::Count() const {
    size_t n = 0;
    for (auto& e : entries_)
        if (!e->cancelled && e->owner) ++n;
    return n;
}

void Scheduler::Reserve(size_t count) {
    entries_.reserve(count);
    spare_.reserve(count);
    dueScratch_.reserve(count);
    // With 3 entries in use, 2 spare and a count of 8, this makes 3 more.
    while (entries_.size() + spare_.size() < count)
        spare_.push_back(std::make_unique<Entry>());
}

void Scheduler::Recycle() {
    auto done = [](const std::unique_ptr<Entry>& e) { return e->cancelled || !e->owner; };
    for (auto& e : entries_)
        if (done(e)) {
            e->fn = nullptr;  // drop what the call held
            spare_.push_back(std::move(e));
        }
    // Entries moved to spare_ left null pointers behind.
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e; });
}

void Scheduler::RunDue() {
    dueScratch_.clear();
    const double gameNow = detail::CurrentTime(TimeKind::game);
    const double realNow = detail::CurrentTime(TimeKind::real);
    for (auto& e : entries_) {
        if (e->cancelled || !e->owner) continue;
        // Raw pointers stay good even if a call adds entries, since each entry is its own
        // allocation and recycling waits until the loop is over.
        if (e->due <= (e->kind == TimeKind::game ? gameNow : realNow)) dueScratch_.push_back(e.get());
    }
    std::sort(dueScratch_.begin(), dueScratch_.end(), [](const Entry* x, const Entry* y) {
        // Equal times run in the order they were added.
        return x->due != y->due ? x->due < y->due : x->sequence < y->sequence;
    });
    for (Entry* e : dueScratch_) {
        // An earlier call of this frame may have cancelled this one or destroyed its owner.
        if (e->cancelled || !e->owner) continue;
        // A negative interval means a single call. Repeats count from the due time, not from now,
        // so lateness does not add up: due at 2.0 with interval 0.5 but run at 2.1, the next is
        // due at 2.5.
        if (e->interval < 0)
            e->cancelled = true;
        else
            e->due += std::max(e->interval, 1e-6);
        e->fn();
    }
    Recycle();
}

}  // namespace eng
