#include <gtest/gtest.h>

#include "engine/core/Recycled.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

class Pull : public Behaviour<Pull>, public Recycled<Pull, 2> {
public:
    int steps = 0;
    Ref<SceneObject> target;
    void OnPhysicsStep() override { ++steps; }
};

// A subclass is bigger than the blocks kept for its base and must not be given one.
class LongPull : public Pull {
public:
    double extra[4] = {1, 2, 3, 4};
};

TEST(Recycled, ARemovedComponentsBlockServesTheNextOneWhichStartsAfresh) {
    World world;
    SceneObject* coin = world.CreateObject("coin");
    SceneObject* magnet = world.CreateObject("magnet");
    const size_t keptBefore = Pull::KeptBlocks();

    Pull* first = coin->AddConfigured<Pull>([&](Pull& p) { p.target = magnet; });
    world.RunFrame(0.1f);
    ASSERT_GT(first->steps, 0);
    world.Destroy(first);
    world.RunFrame(0.02f);
    EXPECT_EQ(Pull::KeptBlocks(), keptBefore + 1);

    Pull* second = coin->AddComponent<Pull>();
    EXPECT_EQ(static_cast<void*>(second), static_cast<void*>(first));  // the same block
    EXPECT_EQ(Pull::KeptBlocks(), keptBefore);
    EXPECT_EQ(second->steps, 0);
    EXPECT_EQ(second->target.Get(), nullptr);
    world.RunFrame(0.02f);
    EXPECT_EQ(second->steps, 1);

    // Blocks beyond what is kept go back to the heap; a subclass never takes a kept block.
    Pull* many[3] = {coin->AddComponent<Pull>(), coin->AddComponent<Pull>(), coin->AddComponent<Pull>()};
    for (Pull* p : many)
        world.Destroy(p);
    world.Destroy(second);
    world.RunFrame(0.02f);
    EXPECT_EQ(Pull::KeptBlocks(), 2u);
    LongPull* longer = coin->AddComponent<LongPull>();
    EXPECT_EQ(Pull::KeptBlocks(), 2u);
    EXPECT_EQ(longer->extra[3], 4);
    EXPECT_EQ(coin->GetComponent<Pull>(), longer);
}

}  // namespace
