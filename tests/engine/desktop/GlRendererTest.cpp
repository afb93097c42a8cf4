// What the OpenGL renderer draws, read back from an offscreen framebuffer: the bending of far
// points matches RenderSettings::BendOffset, fog reaches its colour at its end, layers and
// transparency, instanced draw calls, and the interface's fills, button looks, group fades
// and text gradients.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DesktopScenes.h"
#include "engine/core/World.h"
#include "engine/desktop/GlUiRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldBend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace {

using namespace eng;
using desktoptest::kHeight;
using desktoptest::kWidth;
using desktoptest::View;

struct Rgb {
    int r, g, b;
};

Rgb At(const ImageData& img, int x, int yFromBottom) {
    int y = img.height - 1 - yFromBottom;
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// Centre of the pixels brighter than half white, in pixels from the bottom-left; -1 when none.
Vec2 BrightCentre(const ImageData& img, int* count = nullptr) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (At(img, x, y).r > 128) sx += x, sy += y, ++n;
    if (count) *count = n;
    return n ? Vec2(sx / n, sy / n) : Vec2(-1);
}

class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(View::Get().renderer && View::Get().renderer->Ready())
            << "no offscreen OpenGL 3.3 context";
        RenderSettings::Reset();
        RenderSettings::Current().fog = false;
    }
    void TearDown() override { RenderSettings::Reset(); }

    Camera* MakeCamera() {
        SceneObject* o = world.CreateObject("MainCamera");
        o->tag = "MainCamera";
        return o->AddConfigured<Camera>([](Camera& c) { c.background = {0, 0, 0, 1}; });
    }
    MeshShape* MakeBox(Vec3 at, Vec3 size, Color color, int layer = 0) {
        SceneObject* o = world.CreateObject("Box");
        o->layer = layer;
        o->SetPosition(at);
        return o->AddConfigured<MeshShape>([&](MeshShape& s) {
            s.size = size;
            s.material = MakeMaterial("m", color, true);
        });
    }
    ImageData Draw() {
        world.RunFrame(1.0f / 60.0f);
        return View::Get().Draw(world);
    }
    // Pixel of a world point as the camera projects it.
    Vec2 Project(const Camera& cam, Vec3 p) {
        Vec3 v = cam.WorldToViewport(p, float(kWidth) / kHeight);
        return {v.x * kWidth - 0.5f, v.y * kHeight - 0.5f};
    }

    World world;
};

TEST_F(GlRendererTest, FarPointsBendAsBendOffsetSays) {
    Camera* cam = MakeCamera();
    const Vec3 box{0, 0, 60};
    MakeBox(box, Vec3(1.5f), {1, 1, 1, 1});
    Vec2 straight = BrightCentre(Draw());
    EXPECT_NEAR(straight.x, Project(*cam, box).x, 1.5);

    SceneObject* bend = world.CreateObject("CurvedWorld");
    bend->AddConfigured<WorldBend>([](WorldBend& b) {
        b.xBend = 1.0f;
        b.yBend = -0.3f;
        b.xBias = 10;
        b.yBias = 20;
    });
    Vec2 bent = BrightCentre(Draw());
    ASSERT_TRUE(RenderSettings::Current().bendEnabled);
    Vec3 offset = RenderSettings::Current().BendOffset(box.z);  // depth ahead of a camera at the origin
    Vec2 expected = Project(*cam, box + offset);
    EXPECT_NEAR(bent.x, expected.x, 2.0);
    EXPECT_NEAR(bent.y, expected.y, 2.0);
    EXPECT_GT(bent.x - straight.x, 10) << "the bend moved it visibly";

    bend->SetShown(false);  // the setting turned off
    Vec2 again = BrightCentre(Draw());
    EXPECT_NEAR(again.x, straight.x, 0.5);
    EXPECT_NEAR(again.y, straight.y, 0.5);
}

// A long box (a rail) follows the bend along its length, not only at its ends.
TEST_F(GlRendererTest, ALongBoxBendsAlongItsLength) {
    Camera* cam = MakeCamera();
    MakeBox({0, -2, 40}, {0.6f, 0.2f, 60}, {1, 1, 1, 1});  // from depth 10 to 70
    SceneObject* bend = world.CreateObject("CurvedWorld");
    bend->AddConfigured<WorldBend>([](WorldBend& b) {
        b.xBend = 1.0f;
        b.xBias = 10;
    });
    const ImageData img = Draw();
    for (float depth : {25.0f, 40.0f, 55.0f}) {
        const Vec3 middle{0, -2, depth};
        const Vec2 expected = Project(*cam, middle + RenderSettings::Current().BendOffset(depth));
        const int row = static_cast<int>(std::lround(expected.y));
        double sum = 0;
        int n = 0;
        for (int x = 0; x < img.width; ++x)
            if (At(img, x, row).r > 128) sum += x, ++n;
        ASSERT_GT(n, 0) << depth;
        EXPECT_NEAR(sum / n, expected.x, 2.0) << depth;
    }
}

TEST_F(GlRendererTest, FogReachesItsColourAtItsEnd) {
    MakeCamera();
    MakeBox({-2, 0, 8}, Vec3(1.5f), {1, 1, 1, 1});   // before the fog starts
    MakeBox({2, 0, 60}, Vec3(12.0f), {1, 1, 1, 1});  // past its end
    // A backdrop the fog leaves clear, as far away.
    MakeBox({-12, 10, 60}, Vec3(8.0f), {1, 1, 1, 1})->material->fogged = false;
    RenderSettings& rs = RenderSettings::Current();
    rs.fog = true;
    rs.fogStart = 10;
    rs.fogEnd = 30;
    rs.fogColor = {0, 0, 1, 1};
    ImageData img = Draw();
    Camera& cam = *world.FindComponent<Camera>();
    Vec2 nearPx = Project(cam, {-2, 0, 8}), farPx = Project(cam, {2, 0, 60});
    Rgb n = At(img, int(nearPx.x), int(nearPx.y)), f = At(img, int(farPx.x), int(farPx.y));
    EXPECT_EQ(n.r, 255);
    EXPECT_EQ(n.b, 255);
    EXPECT_LE(f.r, 1);
    EXPECT_GE(f.b, 254);
    Vec2 clearPx = Project(cam, {-12, 10, 60});
    EXPECT_EQ(At(img, int(clearPx.x), int(clearPx.y)).r, 255);
}

// The fog grows straight with the depth inside a face, also where the face's own corners lie
// before the fog's start and past its end: a floor from depth 5 to 75, cut into slices of about
// 17 units, under a fog from 10 to 30.
TEST_F(GlRendererTest, FogGrowsWithTheDepthAcrossALongFace) {
    Camera* cam = MakeCamera();
    MakeBox({0, -2, 40}, {6, 0.2f, 70}, {1, 1, 1, 1});
    RenderSettings& rs = RenderSettings::Current();
    rs.fog = true;
    rs.fogStart = 10;
    rs.fogEnd = 30;
    rs.fogColor = {0, 0, 0, 1};
    const ImageData img = Draw();
    auto red = [&](float depth) {
        const Vec2 px = Project(*cam, {0, -1.9f, depth});
        return At(img, static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y))).r;
    };
    const int clear = red(7);
    ASSERT_GT(clear, 100);
    for (float depth : {12.0f, 15.0f, 20.0f, 25.0f, 28.0f})
        EXPECT_NEAR(red(depth), clear * (1 - (depth - 10) / 20), 4.0) << depth;
    EXPECT_LE(red(40), 1);
}

TEST_F(GlRendererTest, LayersTransparencyAndInstancedDrawCalls) {
    Camera* cam = MakeCamera();
    cam->cullingMask = 1u << 0;
    for (int i = 0; i < 20; ++i)
        MakeBox({-6.0f + 0.6f * i, -2, 20}, Vec3(0.4f), {1, 1, 1, 1});
    MakeBox({0, 2, 20}, Vec3(2.0f), {1, 1, 1, 1}, /*layer*/ 5);  // not seen by this camera
    MakeBox({0, 0, 15}, Vec3(2.0f), {1, 0, 0, 0.5f});            // half transparent red over black
    ImageData img = Draw();
    const GlFrameStats& s = View::Get().renderer->LastFrame();
    EXPECT_EQ(s.shapes, 21);
    // The sky, one call for all opaque boxes, one for the transparent one.
    EXPECT_EQ(s.drawCalls, 3);
    Vec2 hidden = Project(*cam, {0, 2, 20}), glass = Project(*cam, {0, 0, 15});
    EXPECT_EQ(At(img, int(hidden.x), int(hidden.y)).r, 0);
    Rgb g = At(img, int(glass.x), int(glass.y));
    EXPECT_NEAR(g.r, 128, 3);
    EXPECT_EQ(g.g, 0);
}

class GlUiTest : public GlRendererTest {
protected:
    SceneObject* canvas = nullptr;
    void SetUp() override {
        GlRendererTest::SetUp();
        MakeCamera();
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // An element centred at `centre` (reference pixels from the bottom-left).
    SceneObject* Element(SceneObject* parent, Vec2 centre, Vec2 size) {
        SceneObject* o = world.CreateObject("Element", parent);
        o->AddConfigured<UiRect>([&](UiRect& r) {
            r.anchorMin = r.anchorMax = Vec2(0);
            r.anchoredPosition = centre;
            r.sizeDelta = size;
        });
        return o;
    }
    Image* White(SceneObject* parent, Vec2 centre, Vec2 size) {
        return Element(parent, centre, size)->AddConfigured<Image>([](Image& i) { i.color = {1, 1, 1, 1}; });
    }
    // Screen pixels per reference pixel: the 480-wide layout on the view's width.
    static float Scale() { return float(kWidth) / 480; }
};

TEST_F(GlUiTest, FillsCoverTheirShareOfTheRect) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
    };
    for (const Case& c : {Case{FillMethod::horizontal, 0, 0.3f}, Case{FillMethod::horizontal, 1, 0.75f},
                          Case{FillMethod::vertical, 0, 0.5f}, Case{FillMethod::radial360, 2, 0.25f},
                          Case{FillMethod::radial360, 0, 0.62f}, Case{FillMethod::radial360, 1, 1.0f}}) {
        Image* img = White(canvas, {240, 400}, {200, 200});
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        int lit = 0;
        Vec2 centre = BrightCentre(Draw(), &lit);
        const float side = 200 * Scale();
        EXPECT_NEAR(lit / (side * side), c.amount, 0.03) << static_cast<int>(c.method) << " " << c.origin;
        const float mid = 240 * Scale(), midY = 400 * Scale();
        if (c.method == FillMethod::horizontal && c.origin == 0) {
            EXPECT_LT(centre.x, mid - 30);
        }
        if (c.method == FillMethod::horizontal && c.origin == 1) {
            EXPECT_GT(centre.x, mid + 10);
        }
        if (c.method == FillMethod::vertical) {
            EXPECT_LT(centre.y, midY - 20);
        }
        if (c.method == FillMethod::radial360 && c.amount == 0.25f) {
            // From the top, clockwise, a quarter: the upper-right quadrant.
            EXPECT_GT(centre.x, mid + 20);
            EXPECT_GT(centre.y, midY + 20);
        }
        world.Destroy(&img->Object());
    }
}

// An element turned about z is drawn turned about its centre: a bar lying along x, turned a
// quarter, stands along y (the guide's arrow points the way of the next swipe this way).
TEST_F(GlUiTest, ATurnedElementIsDrawnTurnedAboutItsCentre) {
    Image* img = White(canvas, {240, 400}, {200, 40});
    img->fillMethod = FillMethod::horizontal;
    img->fillAmount = 0.5f;  // the left half only, so the turn's direction shows
    img->Object().SetLocalEuler({0, 0, 90});
    int lit = 0;
    Vec2 centre = BrightCentre(Draw(), &lit);
    const float mid = 240 * Scale(), midY = 400 * Scale();
    EXPECT_NEAR(centre.x, mid, 4) << "standing along y now";
    EXPECT_LT(centre.y, midY - 20) << "a counter-clockwise quarter turn takes the left half down";
    EXPECT_NEAR(lit / (100 * Scale() * 40 * Scale()), 1.0, 0.05);
}

TEST_F(GlUiTest, ButtonsShowPressedAndDisabledLooksAndGroupsFade) {
    Image* normal = White(canvas, {100, 400}, {80, 80});
    normal->Object().AddComponent<Button>();
    Image* disabled = White(canvas, {240, 400}, {80, 80});
    disabled->Object().AddComponent<Button>()->interactable = false;
    SceneObject* group = Element(canvas, {380, 400}, {80, 80});
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    White(group, {40, 40}, {80, 80});
    ImageData img = Draw();
    auto px = [&](float refX) { return At(img, int(refX * Scale()), int(400 * Scale())); };
    EXPECT_EQ(px(100).r, 255);
    EXPECT_NEAR(px(240).r, 0.78 * 0.5 * 255, 3) << "disabled: its tint, half see-through over black";
    EXPECT_NEAR(px(380).r, 128, 3);
}

TEST_F(GlUiTest, TheGradientHookShadesATextFromTopToBottom) {
    SceneObject* o = Element(canvas, {240, 400}, {460, 160});
    o->AddConfigured<Text>([](Text& t) {
        t.text = "WWWW";
        t.fontSize = 120;
    });
    View::Get().renderer->Ui().SetGradientHook([](const SceneObject&, TextGradient& g) {
        g.start = {1, 0, 0, 1};
        g.end = {0, 0, 1, 1};
        return true;
    });
    ImageData img = Draw();
    View::Get().renderer->Ui().SetGradientHook(nullptr);
    // The reddest and the bluest glyph pixels: red ones sit above blue ones.
    double redY = 0, blueY = 0;
    int reds = 0, blues = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Rgb p = At(img, x, y);
            if (p.r > 180 && p.b < 60) redY += y, ++reds;
            if (p.b > 180 && p.r < 60) blueY += y, ++blues;
        }
    ASSERT_GT(reds, 20);
    ASSERT_GT(blues, 20);
    EXPECT_GT(redY / reds, blueY / blues + 10);
    EXPECT_EQ(View::Get().renderer->LastFrame().texts, 1);
}

}  // namespace

// Dynamic resolution: at half scale the 3D scene is drawn small and stretched over the window,
// so a box stays where it was, about as large; the interface is still drawn at the window's own
// resolution, pixel for pixel as at full scale.
TEST_F(GlUiTest, AScaledSceneKeepsItsPlaceAndTheInterfaceStaysSharp) {
    MakeBox({0, 0, 12}, Vec3(2.0f), {1, 1, 1, 1});
    Element(canvas, {60, 60}, {80, 80})->AddConfigured<Image>([](Image& i) {
        i.color = {0.2f, 0.9f, 0.4f, 1};
    });
    GlRenderer& renderer = *View::Get().renderer;
    auto uiRegion = [](const ImageData& img) {
        std::vector<uint8_t> out;
        // The element and a margin round it: its edges would blur if it were stretched too.
        const int from = static_cast<int>(20 * Scale()) - 3, to = static_cast<int>(100 * Scale()) + 3;
        for (int y = from; y < to; ++y)
            for (int x = from; x < to; ++x) {
                const Rgb c = At(img, x, y);
                out.insert(out.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)});
            }
        return out;
    };
    int fullCount = 0, halfCount = 0;
    const ImageData full = Draw();
    const Vec2 fullCentre = BrightCentre(full, &fullCount);
    ASSERT_GT(fullCount, 100);

    renderer.SetSceneScale(0.5f);
    EXPECT_FLOAT_EQ(renderer.SceneScale(), 0.5f);
    const ImageData half = Draw();
    const Vec2 halfCentre = BrightCentre(half, &halfCount);
    EXPECT_NEAR(halfCentre.x, fullCentre.x, 1.5);
    EXPECT_NEAR(halfCentre.y, fullCentre.y, 1.5);
    EXPECT_NEAR(static_cast<double>(halfCount) / fullCount, 1.0, 0.15);
    EXPECT_EQ(uiRegion(half), uiRegion(full)) << "the interface is drawn at full resolution";
    EXPECT_GT(half.rgba.size(), 0u);

    renderer.SetSceneScale(0.01f);  // held at the floor
    EXPECT_FLOAT_EQ(renderer.SceneScale(), GlRenderer::kMinSceneScale);
    renderer.SetSceneScale(1.0f);
    const ImageData back = Draw();
    EXPECT_EQ(back.rgba, full.rgba) << "full scale draws straight to the window again";
}
