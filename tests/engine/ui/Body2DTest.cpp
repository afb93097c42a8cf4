/*
 * Drops boxes down a column and checks where they come to rest. AddForce stores a push, the next
 * fixed step turns it into velocity, and the body then keeps that speed until a collider under the
 * same parent stops it. There is no gravity, so a body that nobody pushes stays where it is, even
 * in mid-air. The usual push of -7000 moves a panel 2.8 units per step, which decides how long
 * each test must run.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Body2D.h"
#include "engine/ui/Collider2D.h"

using namespace eng;

namespace {

// A column of item panels: 60 high, standing on a fixed bottom whose top is at y = 0, so a
// panel at rest in row r has its centre at 30 + 60 r.
class Body2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        column = world.CreateObject("Column");
        SceneObject* bottom = world.CreateObject("Bottom", column);
        // The centre is at -50 and the height is 100, which puts the top edge at 0.
        bottom->SetLocalPosition({0, -50, 0});
        bottom->AddConfigured<Collider2D>([](Collider2D& c) { c.size = {400, 100}; });
    }

    Body2D* Panel(const char* name, float x, float y) {
        SceneObject* o = world.CreateObject(name, column);
        o->SetLocalPosition({x, y, 0});
        o->AddConfigured<Collider2D>([](Collider2D& c) { c.size = {200, 60}; });
        return o->AddComponent<Body2D>();
    }

    // Counts 50 fixed steps to the second and cuts off any part step.
    void RunSeconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 50); ++i)
            world.RunFrame(Time::kFixedDelta);
    }

    World world;
    SceneObject* column = nullptr;
};

TEST_F(Body2DTest, AForceIsTakenOnceAtTheNextStep) {
    Body2D* p = Panel("P", 0, 1000);
    p->AddForce({1, -7000});
    world.RunFrame(Time::kFixedDelta);
    EXPECT_FLOAT_EQ(p->velocity.x, 0.02f);  // F / m * step
    EXPECT_FLOAT_EQ(p->velocity.y, -140.0f);
    // The step updates velocity first and moves with the new value: -7000 * 0.02 = -140, then -140
    // * 0.02 = -2.8.
    EXPECT_FLOAT_EQ(p->Object().LocalPosition().y, 1000 - 140 * 0.02f);
    world.RunFrame(Time::kFixedDelta);  // no drag, no gravity: it keeps its speed
    EXPECT_FLOAT_EQ(p->velocity.y, -140.0f);
}

TEST_F(Body2DTest, APanelDroppedOntoAnotherRestsOnIt) {
    Body2D* lower = Panel("Lower", 0, 0 + 30);  // row 0, already on the bottom
    Body2D* upper = Panel("Upper", 0, 60 * 3 + 30);
    lower->AddForce({0, -7000});
    upper->AddForce({0, -7000});
    // The upper panel falls from 210 to 90, which takes 43 of the 50 steps. The lower one is
    // pushed against the bottom and must not sink into it.
    RunSeconds(1);
    EXPECT_EQ(lower->Object().LocalPosition().y, 30.0f);
    EXPECT_EQ(upper->Object().LocalPosition().y, 90.0f);
    EXPECT_TRUE(lower->IsResting());
    EXPECT_TRUE(upper->IsResting());
}

TEST_F(Body2DTest, RemovingTheLowerPanelAndPushingAgainDropsTheUpperOneRow) {
    Body2D* lower = Panel("Lower", 0, 30);
    Body2D* upper = Panel("Upper", 0, 90);
    RunSeconds(0.2f);
    world.Destroy(&lower->Object());
    // Destroy is deferred, so one frame runs to remove the lower panel before the wait begins.
    world.RunFrame(Time::kFixedDelta);
    RunSeconds(0.5f);
    EXPECT_EQ(upper->Object().LocalPosition().y, 90.0f);  // nothing pushes it: it stays
    upper->AddForce({1, -7000});
    RunSeconds(1);
    EXPECT_EQ(upper->Object().LocalPosition().y, 30.0f);
    // Sideways speed is 0.02, or 0.0004 per step. The fall of 60 ends at step 22, after about
    // 0.009; drifting on for all 50 steps would give 0.02 and fail, so landing must stop x as
    // well.
    EXPECT_NEAR(upper->Object().LocalPosition().x, 0, 0.01f);  // the small sideways push
    EXPECT_TRUE(upper->IsResting());
}

TEST_F(Body2DTest, PanelsPushedTogetherStackFlushWhateverOrderTheyMoveIn) {
    // Made top first, so the upper panels move before the ones under them.
    Body2D* top = Panel("Top", 0, 400);
    Body2D* middle = Panel("Middle", 0, 250);
    Body2D* bottom = Panel("Bottom", 0, 100);
    // An upper panel moves while the one below still stands at its place from the step before. The
    // exact heights expected below show that this order leaves neither gap nor overlap.
    for (Body2D* b : {top, middle, bottom})
        b->AddForce({0, -7000});
    RunSeconds(2);
    EXPECT_EQ(bottom->Object().LocalPosition().y, 30.0f);
    EXPECT_EQ(middle->Object().LocalPosition().y, 90.0f);
    EXPECT_EQ(top->Object().LocalPosition().y, 150.0f);
}

TEST_F(Body2DTest, ColumnsSideBySideAndOtherParentsDoNotStopEachOther) {
    Body2D* left = Panel("Left", -490, 30);
    Body2D* right = Panel("Right", 250, 400);
    right->AddForce({0, -7000});
    SceneObject* elsewhere = world.CreateObject("Elsewhere");
    SceneObject* block = world.CreateObject("Block", elsewhere);
    block->SetLocalPosition({250, 200, 0});
    block->AddConfigured<Collider2D>([](Collider2D& c) { c.size = {400, 10}; });
    // The right panel needs 133 of these 150 steps. Block lies across its path at y = 200 but has
    // another parent, and the left panel is far off in x, so just the bottom may stop it.
    RunSeconds(3);
    EXPECT_EQ(right->Object().LocalPosition().y, 30.0f);
    EXPECT_EQ(left->Object().LocalPosition().y, 30.0f);
}

TEST_F(Body2DTest, ATimeScaleOfZeroHoldsBodies) {
    Body2D* p = Panel("P", 0, 300);
    p->AddForce({0, -7000});
    Time::SetScale(0);
    // The force is still waiting during these frames. It must survive them, as nothing pushes
    // again once the scale is back at 1.
    for (int i = 0; i < 50; ++i)
        world.RunFrame(Time::kFixedDelta);
    EXPECT_EQ(p->Object().LocalPosition().y, 300.0f);
    Time::SetScale(1);
    RunSeconds(3);
    EXPECT_EQ(p->Object().LocalPosition().y, 30.0f);
}

TEST_F(Body2DTest, HiddenAndUnsimulatedBodiesStayPut) {
    Body2D* hidden = Panel("Hidden", 0, 300);
    hidden->AddForce({0, -7000});
    hidden->Object().SetShown(false);
    Body2D* frozen = Panel("Frozen", -490, 300);
    frozen->simulated = false;
    frozen->AddForce({0, -7000});
    RunSeconds(1);
    EXPECT_EQ(hidden->Object().LocalPosition().y, 300.0f);
    EXPECT_EQ(frozen->Object().LocalPosition().y, 300.0f);
    // Zero velocity shows that the force was not even taken up, rather than taken up without
    // moving the panel.
    EXPECT_EQ(frozen->velocity.y, 0.0f);
}

TEST_F(Body2DTest, OverlappingBoxesDoNotStickTogether) {
    Body2D* p = Panel("P", 0, 0);  // half inside the bottom
    p->AddForce({0, 7000});        // pushed up and out
    // 25 steps of 2.8 carry it up 70, well clear of the bottom. A collision test that stopped any
    // overlapping pair would hold it at 0.
    RunSeconds(0.5f);
    EXPECT_GT(p->Object().LocalPosition().y, 30.0f);
    EXPECT_FALSE(p->IsResting());
}

}  // namespace
