// The four looks drawn offscreen and held against golden pictures. Pictures depend on the
// Mesa, LLVM, FreeType and font versions, hence the tolerance; tests/golden/regenerate.sh
// draws them anew (ZD_UPDATE_GOLDENS=1) after a deliberate change of look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "DesktopScenes.h"
#include "engine/core/World.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/render/RenderSettings.h"

namespace {

using namespace desktoptest;

struct GoldenCase {
    const char* name;
    std::function<void(eng::World&)> build;
    int frames;
};

// A channel may differ by this much anywhere, and by more on this share of the pixels (edges
// that land on the other side of a sample between driver versions).
constexpr int kChannelTolerance = 24;
constexpr double kDifferingShare = 0.01;

class GoldenImageTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenImageTest, MatchesItsGoldenAndIsNotBlank) {
    View& view = View::Get();
    ASSERT_TRUE(view.window && view.renderer && view.renderer->Ready()) << "no offscreen OpenGL 3.3 context";
    const GoldenCase& c = GetParam();
    eng::ImageData shot;
    {
        eng::World world;
        c.build(world);
        for (int i = 0; i < c.frames; ++i)
            world.RunFrame(1.0f / 60.0f);
        shot = view.Draw(world);
    }
    eng::RenderSettings::Reset();
    // Not blank: a drawn scene has many colours and a lit, fogged sky is never one flat fill.
    EXPECT_GT(eng::CountColours(shot), 200) << c.name;
    EXPECT_GT(view.renderer->LastFrame().texts, 0) << c.name;

    const std::string golden = GoldenPath(c.name);
    if (const char* update = std::getenv("ZD_UPDATE_GOLDENS"); update && *update == '1') {
        ASSERT_TRUE(eng::WritePng(golden, shot));
        GTEST_SKIP() << "wrote " << golden;
    }
    eng::ImageData expected = eng::ReadPng(golden);
    ASSERT_FALSE(expected.Empty()) << "missing golden " << golden << " (run tests/golden/regenerate.sh)";
    eng::ImageDifference d = eng::CompareImages(shot, expected, kChannelTolerance);
    ASSERT_TRUE(d.sameSize) << c.name;
    if (d.differingFraction > kDifferingShare) {
        std::string actual = std::string(::testing::TempDir()) + c.name + "-actual.png";
        eng::WritePng(actual, shot);
        ADD_FAILURE() << c.name << ": " << d.differingFraction * 100 << "% of the pixels differ (largest "
                      << d.largestDifference << "); this frame is in " << actual;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, GoldenImageTest,
                         ::testing::Values(GoldenCase{"menu", BuildMenuScene, 2},
                                           GoldenCase{"run", BuildRunScene, 12},
                                           GoldenCase{"bonus_road", BuildBonusRoadScene, 20},
                                           GoldenCase{"dialog", BuildDialogScene, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
