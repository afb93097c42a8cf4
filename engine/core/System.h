#pragma once
// An engine service that the World drives at fixed points of the frame (see World.h).

namespace eng {

class System {
public:
    virtual ~System() = default;
    // After every component's OnPhysicsStep, once per physics step.
    virtual void PhysicsStep(float /*step*/) {}
    // After the physics step of every system: deliver the step's events.
    virtual void DeliverPhysicsEvents() {}
    // Before OnFrame.
    virtual void FrameStart(float /*delta*/) {}
    // After routines, before OnLateFrame.
    virtual void FrameUpdate(float /*delta*/, float /*unscaledDelta*/) {}
    // After deferred destruction: drop what the frame's destruction left behind.
    virtual void FrameEnd() {}
};

}  // namespace eng
