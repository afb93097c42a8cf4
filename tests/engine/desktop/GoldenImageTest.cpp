// The four looks drawn offscreen and held against golden pictures (tests/golden/*.png).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DesktopScenes.h"
#include "engine/core/World.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/GoldenImage.h"

namespace {

using namespace desktoptest;

struct GoldenCase {
    const char* name;
    std::function<void(eng::World&)> build;
    int frames;
};

// Edges land on the other side of a sample between driver versions.
constexpr testsupport::GoldenTolerance kTolerance{24, 0.01};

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

    testsupport::ExpectMatchesGolden(shot, c.name, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Looks, GoldenImageTest,
                         ::testing::Values(GoldenCase{"menu", BuildMenuScene, 2},
                                           GoldenCase{"run", BuildRunScene, 12},
                                           GoldenCase{"bonus_road", BuildBonusRoadScene, 20},
                                           GoldenCase{"dialog", BuildDialogScene, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
