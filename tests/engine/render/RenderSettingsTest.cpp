/*
 * Checks the fog curve and the world bend held in RenderSettings, one object shared by the whole
 * process. WorldBend writes to it: being shown switches the bend on, each frame copies its values
 * over, and hiding switches it off. The fixture resets the settings around every test so that no
 * values leak from one to the next.
 */
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/WorldBend.h"

using namespace eng;

namespace {

class RenderSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { RenderSettings::Reset(); }
    void TearDown() override { RenderSettings::Reset(); }
};

TEST_F(RenderSettingsTest, FogRisesLinearlyBetweenStartAndEnd) {
    RenderSettings& rs = RenderSettings::Current();
    EXPECT_EQ(rs.fogStart, 70);
    EXPECT_EQ(rs.fogEnd, 130);
    struct {
        float distance, amount;
    } cases[] = {{0, 0}, {70, 0}, {100, 0.5f}, {130, 1}, {500, 1}};
    // Halfway: (100 - 70) / (130 - 70) = 0.5. Distances outside the range clamp to 0 and 1.
    for (auto c : cases)
        EXPECT_FLOAT_EQ(rs.FogAmount(c.distance), c.amount) << c.distance;
    rs.fogStart = rs.fogEnd = 0;  // fog pulled all the way in
    // Start equals end, so the linear formula would divide by zero; distance 0 already counts as
    // full fog.
    EXPECT_EQ(rs.FogAmount(0), 1);
    rs.fog = false;
    EXPECT_EQ(rs.FogAmount(1000), 0);
}

TEST_F(RenderSettingsTest, WorldBendDrivesTheSettingsWhileShown) {
    World world;
    SceneObject* o = world.CreateObject("CurvedWorld");
    auto* bend = o->AddComponent<WorldBend>();
    RenderSettings& rs = RenderSettings::Current();
    EXPECT_TRUE(rs.bendEnabled);
    bend->xBend = 2;
    bend->yBias = 10;
    world.RunFrame(0.02f);
    EXPECT_EQ(rs.bendX, 2);
    EXPECT_EQ(rs.biasY, 10);

    // Bends grow with the square of the depth past the bias.
    bend->yBend = -1;
    world.RunFrame(0.02f);
    // Each axis has its own bias. x has none set, so depth 10 gives 10 squared; y is biased by 10,
    // so depth 10 gives nothing and depth 110 gives 100 squared.
    Vec3 near = rs.BendOffset(10), far = rs.BendOffset(110);
    EXPECT_FLOAT_EQ(near.x, 2 * 100 * RenderSettings::kBendScale);
    EXPECT_EQ(near.y, 0);
    EXPECT_FLOAT_EQ(far.y, -1 * 100 * 100 * RenderSettings::kBendScale);

    o->SetShown(false);  // the settings dialog turns the bending off
    EXPECT_FALSE(rs.bendEnabled);
    EXPECT_EQ(rs.BendOffset(100), Vec3(0));
    o->SetShown(true);
    EXPECT_TRUE(rs.bendEnabled);
    EXPECT_EQ(rs.bendX, 2);  // values kept
}

}  // namespace
