// The frame rate and the debug panel: off at the start, on and off again by the one switch
// (F3 and the command-line flag both use it), counting real frames while the game is paused.

#include "game/fx/DebugOverlay.h"

#include "engine/core/Log.h"
#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {
namespace {

class DebugOverlayTest : public MainSceneFixture {
protected:
    void TearDown() override {
        DebugOverlay::SetEnabled(false);
        MainSceneFixture::TearDown();
    }
};

TEST_F(DebugOverlayTest, TheSwitchShowsTheFrameRateAndThePanel) {
    EXPECT_FALSE(Shown("CanvasDebug"));
    DebugOverlay::Toggle();
    // The start's requests have failed by then, each with its line; the panel keeps the last few.
    Seconds(0.5f);
    eng::Log::Warning("TEST: a line for the panel");
    Seconds(0.5f);
    ASSERT_TRUE(Shown("CanvasDebug"));
    EXPECT_EQ(TextOf("TextFrameRate"), "60 FPS  16.7 ms");
    const std::string panel = TextOf("TextDebug");
    EXPECT_NE(panel.find("status 0"), std::string::npos) << panel;
    EXPECT_NE(panel.find("TEST: a line for the panel"), std::string::npos) << panel;
    DebugOverlay::Toggle();
    Frames(1);
    EXPECT_FALSE(Shown("CanvasDebug"));
}

TEST(DebugOverlayText, FrameRateReadsAsWholeFramesAndMilliseconds) {
    EXPECT_EQ(DebugOverlay::FrameRateText(1.0f / 60), "60 FPS  16.7 ms");
    EXPECT_EQ(DebugOverlay::FrameRateText(0.04f), "25 FPS  40.0 ms");
    EXPECT_EQ(DebugOverlay::FrameRateText(0), "-- FPS");
}

}  // namespace
}  // namespace zd::test
