#pragma once
// Timed calls by name, owned by components (Component::CallAfter and friends). Due calls run
// after OnFrame, earliest first, ties in the order they were scheduled.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TimeKind.h"

namespace eng {

class Component;

class Scheduler {
public:
    void Add(Component& owner, std::string_view name, double delay, double interval, std::function<void()> fn,
             TimeKind kind);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;
    // Runs every call due now; calls scheduled by these calls wait for the next frame.
    void RunDue();
    void Clear() {
        entries_.clear();
        spare_.clear();
    }
    size_t Count() const;
    // Makes entries and list room for this many calls at once before play, so that a scene
    // that schedules more calls than ever before does not allocate mid-run.
    void Reserve(size_t count);

private:
    void Recycle();
    struct Entry {
        Ref<Component> owner;
        uint32_t ownerSlot = 0;
        std::string name;
        double due = 0;
        double interval = -1;  // < 0: once
        TimeKind kind = TimeKind::game;
        uint64_t sequence = 0;
        std::function<void()> fn;
        bool cancelled = false;
    };
    // Entries stay put while a call runs, even if that call schedules more.
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> spare_;
    std::vector<Entry*> dueScratch_;
    uint64_t nextSequence_ = 1;
};

}  // namespace eng
