// The game's screens in every window shape and, for the screens with the most text, in the
// languages that stress the text stack (right to left, Cyrillic, CJK, Vietnamese marks), held
// against golden pictures. Each picture is drawn at the window's full size and kept at a
// fraction of it (a box filter), so the goldens stay small while the layout of the real size
// is what they show; the language pictures are kept at full size, so their text can be read.
// tests/golden/regenerate.sh draws them anew (ZD_UPDATE_GOLDENS=1) after a change of look.

#if ZD_HAVE_DESKTOP
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/desktop/OffscreenView.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/device/Device.h"
#include "engine/device/LocalDateTime.h"
#include "engine/render/RenderSettings.h"
#include "game/localisation/Language_Changer_Manager.h"
#include "tests/content/scene/MainSceneFixture.h"
#include "tests/support/GoldenImage.h"

namespace zd::test {
namespace {

constexpr testsupport::GoldenTolerance kTolerance{24, 0.02};

// One view at a time: a new size closes the old one.
app::OffscreenView* ViewOf(int w, int h) {
    static std::unique_ptr<app::OffscreenView> view;
    if (!view || view->Width() != w || view->Height() != h) {
        view.reset();
        std::string error;
        view = app::OffscreenView::Open(w, h, &error);
        if (!view) ADD_FAILURE() << "no offscreen view: " << error;
    }
    return view.get();
}

eng::ImageData Shrink(const eng::ImageData& image, int factor) {
    if (factor <= 1) return image;
    eng::ImageData out;
    out.width = image.width / factor;
    out.height = image.height / factor;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum +=
                            image
                                .rgba[(static_cast<size_t>(y * factor + dy) * image.width + x * factor + dx) *
                                          4 +
                                      c];
                out.rgba[(static_cast<size_t>(y) * out.width + x) * 4 + c] =
                    static_cast<uint8_t>((sum + factor * factor / 2) / (factor * factor));
            }
    return out;
}

using Stage = std::function<void(MainSceneFixture&)>;

void Menu(MainSceneFixture& f) {
    f.Seconds(2.0f);
}

void Run(MainSceneFixture& f) {
    Modules::gameGuide = "NO";
    f.StartRun();
    f.Seconds(1.8f);
}

void Settings(MainSceneFixture& f) {
    f.Seconds(1.0f);
    ASSERT_TRUE(f.Press("ButtonSettingClick"));
    f.Seconds(0.8f);
}

// A run that crashes and is not revived; `boxes` mystery boxes found on the way.
void EndRun(MainSceneFixture& f, int boxes) {
    Modules::gameGuide = "NO";
    Modules::bonusFirst = 1;
    f.StartRun();
    f.Seconds(1.0f);
    f.Hero()->ColliderWithBarrier(TypeFalling::front);
    ASSERT_TRUE(f.RunUntil([&] { return f.Shown("MesSaveMeBox"); }, 5.0f));
    Modules::scorePlayer = 1234;
    Modules::coinPlayer = 21;
    Modules::totalScore = 5000;
    Modules::totalMysteryBox = boxes;
    f.Seconds(0.5f);
    ASSERT_TRUE(f.Press("PanelOutsideClick"));
}

void Results(MainSceneFixture& f) {
    EndRun(f, 0);
    ASSERT_TRUE(f.RunUntil([&] { return f.Shown("ContainAchievement"); }, 3.0f));
    f.Seconds(2.0f);
}

void MysteryBox(MainSceneFixture& f) {
    EndRun(f, 1);
    ASSERT_TRUE(f.RunUntil([&] { return f.Shown("ContainOpenBox"); }, 3.0f));
    f.Seconds(1.0f);
}

struct Picture {
    std::string name;
    Stage stage;
    int w, h;
    int shrink;
    int language;  // the scene texts' language
};

class ScreenShapesGoldenTest : public MainSceneFixture, public ::testing::WithParamInterface<Picture> {
protected:
    void SetUp() override {
        eng::Device::OverrideClock(eng::LocalDateTime{2026, 6, 1, 12, 0, 0});
        // The pictures are of the pages, not of the full-screen card that comes over them.
        AdSettings::removeAds = true;
        const int language = GetParam().language;
        Build(
            [&] { eng::Preferences::SetInt(std::string(Language_Changer_Manager::kPreference), language); });
        eng::Input::SetScreenSize(GetParam().w, GetParam().h);
    }
    void TearDown() override {
        MainSceneFixture::TearDown();
        eng::RenderSettings::Reset();
        eng::Device::ResetOverrides();
    }
};

TEST_P(ScreenShapesGoldenTest, MatchesItsGolden) {
    const Picture& p = GetParam();
    app::OffscreenView* view = ViewOf(p.w, p.h);
    ASSERT_NE(view, nullptr);
    p.stage(*this);
    view->Draw(*world);
    const eng::ImageData shot = Shrink(view->Pixels(), p.shrink);
    EXPECT_GT(eng::CountColours(shot), 200);

    testsupport::ExpectMatchesGolden(shot, "shapes/" + p.name, kTolerance);
}

std::vector<Picture> Pictures() {
    struct Shape {
        const char* name;
        int w, h, shrink;
    };
    // Each shape in a run of its own, so the view opens once per size.
    const Shape shapes[] = {{"540x960", 540, 960, 2},
                            {"1080x1920", 1080, 1920, 4},
                            {"1280x720", 1280, 720, 2},
                            {"1920x1080", 1920, 1080, 3}};
    const std::pair<const char*, Stage> screens[] = {{"menu", Menu},
                                                     {"run", Run},
                                                     {"results", Results},
                                                     {"settings", Settings},
                                                     {"mystery_box", MysteryBox}};
    std::vector<Picture> out;
    for (const Shape& s : shapes)
        for (const auto& [name, stage] : screens)
            out.push_back({std::string(name) + "_" + s.name, stage, s.w, s.h, s.shrink, 0});
    // Russian 1, Arabic 5, Japanese 7, Vietnamese 10 (the language files' order).
    const std::pair<const char*, int> languages[] = {{"ru", 1}, {"ar", 5}, {"ja", 7}, {"vi", 10}};
    for (const auto& [code, number] : languages) {
        out.push_back({std::string("settings_") + code, Settings, 540, 960, 1, number});
        out.push_back({std::string("results_") + code, Results, 540, 960, 1, number});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesGoldenTest, ::testing::ValuesIn(Pictures()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace zd::test
#endif
