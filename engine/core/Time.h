#pragma once
// The world's clocks. Game time advances by the frame time times the time scale; real time
// by the frame time alone. Physics steps are a fixed 0.02 s of game time each, so a time
// scale of 0 stops them.

#include <cstdint>

namespace eng {

class Time {
public:
    static constexpr float kFixedDelta = 0.02f;

    // Scaled frame time; inside a physics step, the fixed step.
    static float Delta();
    static float UnscaledDelta();
    static float FixedDelta() { return kFixedDelta; }
    // Game time since the world began (seconds).
    static float Now();
    // Real time since the world began (seconds).
    static float RealNow();
    static float Scale();
    static void SetScale(float scale);
    static uint64_t FrameCount();
    static uint64_t PhysicsStepCount();
    static bool InPhysicsStep();

    // Driven by the World only.
    struct State {
        double now = 0, realNow = 0;
        float delta = 0, unscaledDelta = 0, scale = 1;
        double accumulator = 0;
        uint64_t frameCount = 0, physicsSteps = 0;
        bool inPhysicsStep = false;
    };
    static State& Internal();
};

}  // namespace eng
