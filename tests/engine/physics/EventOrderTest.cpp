// Where the real collision layer's events land in a frame: after the physics step that found
// them (every system's step done), before the next step and before the frame hooks.

#include <regex>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

std::vector<std::string> gHooks;

// Writes down its hooks and its object's events, as the frame delivers them.
class HookLog : public Behaviour<HookLog> {
public:
    void OnPhysicsStep() override { gHooks.push_back("step"); }
    void OnFrame() override { gHooks.push_back("frame"); }
    void OnLateFrame() override { gHooks.push_back("late"); }
    void OnContactBegin(const Contact& c) override { gHooks.push_back("begin:" + c.object->name); }
    void OnTriggerEnter(Collider& other) override { gHooks.push_back("trigger:" + other.Object().name); }
};

// Added after the standard systems, so its step runs after the collision layer's and its
// delivery after the collision layer's events.
class StepMarks : public System {
public:
    void PhysicsStep(float) override { gHooks.push_back("systems stepped"); }
    void DeliverPhysicsEvents() override { gHooks.push_back("events delivered"); }
};

using EventOrderTest = PhysicsTest;

TEST_F(EventOrderTest, ALandingIsHeardAfterItsStepAndBeforeTheFrameHooks) {
    StepMarks marks;
    world.AddSystem(&marks);
    Box("floor", {0, -0.5f, 0}, {15, 1, 60});
    // A pad a little above the floor: the falling body enters it a step or more before it lands.
    Box("pad", {0, 0.6f, 0}, {3, 0.2f, 3}, nullptr, true);
    Body* runner = Runner({0, 4, 0});
    runner->Object().AddComponent<HookLog>();

    // Frames of one step each, until the frame that brings the landing.
    std::vector<std::string> triggerFrame, landingFrame;
    for (int frame = 0; frame < 100 && landingFrame.empty(); ++frame) {
        gHooks.clear();
        world.RunFrame(Time::kFixedDelta);
        if (Log(runner).triggers.size() == 1 && triggerFrame.empty()) triggerFrame = gHooks;
        if (Log(runner).begins.size() == 1) landingFrame = gHooks;
    }
    auto frameWith = [](const std::string& event) {
        return std::vector<std::string>{"step", "systems stepped", event, "events delivered", "frame",
                                        "late"};
    };
    EXPECT_EQ(triggerFrame, frameWith("trigger:pad"));
    EXPECT_EQ(landingFrame, frameWith("begin:floor"));

    // A frame of several steps: each step's events come between that step and the next one,
    // and the frame hooks after the last step. Thrown down from above the pad, the body enters
    // it six steps in and lands four steps later.
    runner->Object().SetPosition({0, 2.5f, 0});
    runner->velocity = {0, -5, 0};
    gHooks.clear();
    world.RunFrame(0.25f);  // 12 steps
    std::string shape;
    std::vector<std::string> events;
    for (const std::string& h : gHooks) {
        const bool event = h.find(':') != std::string::npos;
        if (event) events.push_back(h);
        shape += event                     ? 'e'
                 : h == "step"             ? 'S'
                 : h == "systems stepped"  ? 's'
                 : h == "events delivered" ? 'd'
                                           : 'F';
    }
    EXPECT_TRUE(std::regex_match(shape, std::regex("(Sse*d){12}FF"))) << shape;
    EXPECT_EQ(events, (std::vector<std::string>{"trigger:pad", "begin:floor"}));
    EXPECT_EQ(gHooks.back(), "late");
    world.RemoveSystem(&marks);
}

}  // namespace
}  // namespace physics_test
