#pragma once
// Keeps the running routines of every component and resumes those whose wait is over.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class Component;

class RoutineRunner {
public:
    ~RoutineRunner();
    // Runs the routine to its first wait; returns 0 when it ended there.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;
    void ResumeDue();
    size_t Count() const;

private:
    struct Record {
        RoutineId id = 0;
        Ref<Component> owner;
        Routine::Handle handle;
    };
    static bool StepChain(Routine::Handle h);
    static void DestroyChain(Routine::Handle h);
    void Compact();
    std::vector<Record> records_;
    RoutineId nextId_ = 1;
    bool resuming_ = false;
};

}  // namespace eng
