// The game's own screens drawn offscreen and held against golden pictures: the menu, a run,
// the bonus road and the pause dialog of a new player, at a small size. The pictures depend
// on the Mesa, LLVM, FreeType and font versions, hence the tolerance; tests/golden/regenerate.sh
// draws them anew (ZD_UPDATE_GOLDENS=1) after a deliberate change of look.

#if ZD_HAVE_DESKTOP
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/desktop/OffscreenView.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/device/Device.h"
#include "engine/device/LocalDateTime.h"
#include "engine/render/RenderSettings.h"
#include "tests/content/scene/MainSceneFixture.h"
#include "tests/support/GoldenImage.h"

namespace zd::test {
namespace {

// Half of 540 by 960 in each direction, so the portrait shape stays 9:16. The view and the UI's
// screen size both take these numbers; if they differed, the interface would be laid out for
// another window than the one drawn.
constexpr int kWidth = 270, kHeight = 480;
constexpr testsupport::GoldenTolerance kTolerance{24, 0.015};

// Opened on the first call and shared by the later tests of the process. The static initialiser
// runs once, so a failed open is not tried again: the error text is reported in the first test,
// and each later one gets null and stops at its own null check.
app::OffscreenView* View() {
    static std::unique_ptr<app::OffscreenView> view = [] {
        std::string error;
        auto v = app::OffscreenView::Open(kWidth, kHeight, &error);
        if (!v) ADD_FAILURE() << "no offscreen view: " << error;
        return v;
    }();
    return view.get();
}

// The name is both the test's suffix and the golden's file name, so it has to be unique and made
// of letters, digits and underscores. The stage gets a scene that is already built and leaves it
// at the moment to be drawn.
struct Screen {
    const char* name;
    std::function<void(MainSceneFixture&)> stage;
};

class SceneGoldenTest : public MainSceneFixture, public ::testing::WithParamInterface<Screen> {
protected:
    // The clock is fixed before the base class builds the scene, so that whatever reads the date
    // during the build sees the fixed one too.
    void SetUp() override {
        // Nothing on screen may follow the wall clock.
        eng::Device::OverrideClock(eng::LocalDateTime{2026, 6, 1, 12, 0, 0});
        MainSceneFixture::SetUp();
        eng::Input::SetScreenSize(kWidth, kHeight);
    }
    // The clock and the render settings are global, so they are put back here or the next test in
    // the process would inherit them.
    void TearDown() override {
        MainSceneFixture::TearDown();
        eng::RenderSettings::Reset();
        eng::Device::ResetOverrides();
    }
};

void RunFor(MainSceneFixture& f, float seconds) {
    f.Seconds(seconds);
}

void StartPlaying(MainSceneFixture& f) {
    Modules::gameGuide = "NO";
    f.StartRun();
}

TEST_P(SceneGoldenTest, MatchesItsGolden) {
    app::OffscreenView* view = View();
    ASSERT_NE(view, nullptr);
    // A failed ASSERT inside a stage leaves only the stage's function; the drawing and the
    // comparison below still run.
    GetParam().stage(*this);
    view->Draw(*world);
    const eng::ImageData shot = view->Pixels();
    // Catches a blank or nearly flat picture independently of the golden.
    EXPECT_GT(eng::CountColours(shot), 200);

    const std::string name = GetParam().name;
    testsupport::ExpectMatchesGolden(shot, "scene/" + name, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneGoldenTest,
                         ::testing::Values(Screen{"menu", [](MainSceneFixture& f) { RunFor(f, 2.0f); }},
                                           Screen{"run",
                                                  [](MainSceneFixture& f) {
                                                      StartPlaying(f);
                                                      RunFor(f, 1.8f);
                                                  }},
                                           Screen{"bonus_road",
                                                  [](MainSceneFixture& f) {
                                                      StartPlaying(f);
                                                      RunFor(f, 1.0f);
                                                      HeroController* hero = f.Hero();
                                                      // The item's effect is started directly at the
                                                      // hero's own x, so the picture does not depend on
                                                      // the run coming across one.
                                                      hero->RunFunctionItem(TypeItems::roadBonus,
                                                                            hero->Object().Position().x,
                                                                            false);
                                                      RunFor(f, 3.5f);
                                                  }},
                                           Screen{"dialog",
                                                  [](MainSceneFixture& f) {
                                                      StartPlaying(f);
                                                      // Before the first crash: a crashed run
                                                      // does not pause.
                                                      RunFor(f, 1.0f);
                                                      ASSERT_EQ(Modules::statusGame, StatusGame::play);
                                                      ASSERT_TRUE(f.Press("ButtonPauseGameClick"));
                                                      RunFor(f, 0.5f);
                                                  }}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zd::test
#endif
