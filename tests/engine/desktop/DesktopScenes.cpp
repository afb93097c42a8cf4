/*
 * Builds the worlds that the desktop rendering tests draw, and owns the window and renderer they
 * are drawn with. View::Get opens both on first use, Draw renders a world and reads its pixels
 * back, and a test environment closes them after the last test. The Build functions fill an empty
 * World from small helpers for shapes, scenery and interface elements. Each starts by resetting
 * the render settings, which are shared between scenes, and only then changes them. Two hooks at
 * global scope configure the sanitizers for the graphics driver.
 */
#include "DesktopScenes.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldBend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace desktoptest {

using namespace eng;

namespace {
// Mesa's software driver keeps a few allocations for the life of the process and is unloaded
// at exit, after which the leak checker can no longer name it. Kept loaded, it can be named,
// and those allocations (not ours) are waived.
void KeepDriverLoaded() {
    // The result of dlopen goes unused, so a system without one of these files carries on without
    // it. RTLD_NODELETE is what keeps the library mapped after others close it.
    for (const char* so :
         {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
        dlopen(so, RTLD_NOW | RTLD_NODELETE);
}

// The scenes' effects stand for a game's, so the renderer gets looks of the same kind under
// the names the scenes use.
void AddSceneLooks(ParticleLooks& looks) {
    // Each name has to match the look that a scene's ParticleEffect asks for, letter by letter.
    looks.Add("speedLines", {ParticleMotion::streaks, 0.35f, {1, 1, 1, 0.55f}, true});
    looks.Add("coinPickup", {ParticleMotion::burstUp, 0.5f, {1, 0.85f, 0.2f, 1}, false});
    looks.Add("revive", {ParticleMotion::ring, 1.2f, {0.55f, 0.95f, 1, 0.9f}, false});
}
}  // namespace
}  // namespace desktoptest

// The leak checker looks this function up by its exact C name, hence extern "C" and the place
// outside the namespace. Each entry is matched against the module, function and source names in a
// leak's stack.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:libglapi\n";
}

// The leak checker follows the dynamic TLS blocks it saw handed out, and a block of a library
// the driver has let go can leave it a stale slot that crashes the check at exit, depending
// only on the process's memory layout (the same binary passed or failed by the length of its
// folder's path). Not watching those hand-outs keeps the check and loses nothing it reports.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace desktoptest {
namespace {
// Closes the view after the last test, so the driver is shut down before leak checking.
class ViewEnvironment : public ::testing::Environment {
public:
    void TearDown() override { View::Close(); }
};
// The variable exists only so that the environment is registered during static initialisation,
// before the tests run. GoogleTest takes ownership of the object and deletes it.
const auto* const kViewEnvironment = ::testing::AddGlobalTestEnvironment(new ViewEnvironment);
}  // namespace

// Hands out the one View without opening anything. Close goes through here and not through Get, so
// a run that drew nothing does not open a window just to close it.
View& View::Instance() {
    static View view;
    return view;
}

void View::Close() {
    View& v = Instance();
    // The renderer goes before the window, as its GL objects belong to the context that comes with
    // the window. SDL itself is shut down last.
    v.renderer.reset();
    v.window.reset();
    // With 0 SDL_WasInit reports all subsystems that are up, so nothing is done if SDL was never
    // started.
    if (SDL_WasInit(0)) SDL_Quit();
}

// Opens the window and renderer on the first call and returns the same View afterwards. If opening
// fails, both pointers stay null, so a caller has to check window before drawing. The next call
// then tries again.
View& View::Get() {
    View& view = Instance();
    if (view.window) return view;
    view = [] {
        // The last argument 0 leaves a value already set in the environment alone, so another
        // video driver can be chosen from outside. It has to be set before SDL starts its video
        // part, which is when SDL reads it.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        KeepDriverLoaded();
        View v;
        WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.resizable = false;
        o.vsync = false;
        std::string error;
        v.window = Window::Open(o, &error);
        if (v.window) {
            // Made only once a window exists, because GL calls need a current context.
            v.renderer = std::make_unique<GlRenderer>();
            AddSceneLooks(v.renderer->Particles());
        }
        return v;
    }();
    return view;
}

// Needs an open view, since the renderer is used without a check. The input system and the
// viewport get the same size before the world is rendered, so that interface layout and picture
// agree.
ImageData View::Draw(World& world) {
    Input::SetScreenSize(kWidth, kHeight);
    renderer->SetViewport(kWidth, kHeight);
    renderer->Render(world);
    return renderer->ReadPixels();
}

namespace {

std::shared_ptr<Material> Mat(const char* name, Color c, bool unlit = false) {
    return MakeMaterial(name, c, unlit);
}

// Adds an object with a mesh under parent, or at the top level if parent is null; position and
// euler are local to the parent. This function's name hides the engine's Shape in this namespace,
// so the enum has to be written eng::Shape.
SceneObject* Shape(World& w, SceneObject* parent, const char* name, eng::Shape kind, Vec3 position, Vec3 size,
                   std::shared_ptr<Material> material, Vec3 euler = Vec3(0)) {
    SceneObject* o = w.CreateObject(name, parent);
    o->SetLocalPosition(position);
    o->SetLocalEuler(euler);
    o->AddConfigured<MeshShape>([&](MeshShape& s) {
        s.shape = kind;
        s.size = size;
        // Moves out of this function's own copy of the pointer; a material the caller still holds
        // is unaffected.
        s.material = std::move(material);
    });
    return o;
}

SceneObject* MainCamera(World& w, Vec3 position, Vec3 euler, Color background) {
    SceneObject* o = w.CreateObject("MainCamera");
    o->tag = "MainCamera";
    o->SetPosition(position);
    o->SetEuler(euler);
    o->AddConfigured<Camera>([&](Camera& c) {
        c.fieldOfView = 60;
        c.background = background;
        // Beyond the farthest scenery, the city at a z of about 160.
        c.farClip = 400;
    });
    return o;
}

// A runner of boxes: legs, body, head, cap.
void Runner(World& w, Vec3 at) {
    // The point given is where the feet stand: the legs are 0.9 high and centred at 0.45, so they
    // begin at height 0.
    SceneObject* r = w.CreateObject("Runner");
    r->SetPosition(at);
    auto skin = Mat("skin", {0.95f, 0.75f, 0.6f, 1});
    Shape(w, r, "LegL", eng::Shape::box, {-0.2f, 0.45f, 0}, {0.25f, 0.9f, 0.3f},
          Mat("jeans", {0.2f, 0.3f, 0.7f, 1}));
    Shape(w, r, "LegR", eng::Shape::box, {0.2f, 0.45f, 0}, {0.25f, 0.9f, 0.3f},
          Mat("jeans", {0.2f, 0.3f, 0.7f, 1}));
    Shape(w, r, "Body", eng::Shape::box, {0, 1.25f, 0}, {0.8f, 0.8f, 0.45f},
          Mat("hoodie", {0.9f, 0.3f, 0.2f, 1}));
    Shape(w, r, "Head", eng::Shape::sphere, {0, 1.95f, 0}, {0.55f, 0.55f, 0.55f}, skin);
    Shape(w, r, "Cap", eng::Shape::cylinder, {0, 2.2f, 0.05f}, {0.6f, 0.15f, 0.6f},
          Mat("cap", {0.1f, 0.6f, 0.3f, 1}));
}

void Track(World& w, float length) {
    SceneObject* t = w.CreateObject("Track");
    auto ground = Mat("ground", {0.45f, 0.42f, 0.38f, 1});
    auto rail = Mat("rail", {0.6f, 0.6f, 0.65f, 1});
    auto sleeper = Mat("sleeper", {0.4f, 0.28f, 0.18f, 1});
    // The centre is shifted so that the ground starts at z -20, behind the camera, whatever the
    // length. For a length of 160 it is centred at 60 and ends at 140. Its top lies at height 0.
    Shape(w, t, "Ground", eng::Shape::box, {0, -0.5f, length / 2 - 20}, {40, 1, length}, ground);
    // Three lanes at x -5, 0 and 5, each with a rail one unit to either side. Trains, coins and
    // barriers are placed by the same x values.
    for (int lane = -1; lane <= 1; ++lane) {
        float x = 5.0f * lane;
        Shape(w, t, "RailL", eng::Shape::box, {x - 1, 0.1f, length / 2 - 20}, {0.15f, 0.2f, length}, rail);
        Shape(w, t, "RailR", eng::Shape::box, {x + 1, 0.1f, length / 2 - 20}, {0.15f, 0.2f, length}, rail);
        // Sleepers lie 3 apart and stop short of the end of the ground: for a length of 160 they
        // run from -18 to 138.
        for (float z = -18; z < length - 20; z += 3)
            Shape(w, t, "Sleeper", eng::Shape::box, {x, 0.02f, z}, {2.8f, 0.1f, 0.5f}, sleeper);
    }
}

// The z given is the front of the train, not its middle: the car is 16 long and centred 8 further
// on.
void Train(World& w, float x, float z, Color c) {
    SceneObject* t = w.CreateObject("Train");
    t->SetPosition({x, 0, z});
    auto body = Mat("train", c);
    auto glass = Mat("glass", {0.3f, 0.5f, 0.7f, 1});
    Shape(w, t, "Car", eng::Shape::box, {0, 2.1f, 8}, {3.2f, 3.8f, 16}, body);
    // Set slightly forward of the car's front, so that the pane shows and does not share a plane
    // with it.
    Shape(w, t, "Window", eng::Shape::box, {0, 2.9f, -0.02f}, {2.4f, 1.2f, 0.1f}, glass);
    // A little wider and longer than the car (3.25 against 3.2, 16.05 against 16), which makes it
    // stand out by 0.025 on each side instead of flickering against the body.
    Shape(w, t, "Stripe", eng::Shape::box, {0, 1.2f, 8}, {3.25f, 0.3f, 16.05f},
          Mat("stripe", {1, 0.85f, 0.2f, 1}));
}

void Coins(World& w, float x, float z0, int count) {
    auto gold = Mat("coin", {1, 0.82f, 0.15f, 1});
    // Set once for the whole row, as all the coins share this material.
    gold->emission = {0.35f, 0.25f, 0, 1};
    // Coins are 3 apart, so eight from z 6 reach z 27. The turn of 90 degrees about x stands the
    // flat cylinder on edge, facing along the track.
    for (int i = 0; i < count; ++i)
        Shape(w, nullptr, "Coin", eng::Shape::cylinder, {x, 1.2f, z0 + 3.0f * i}, {0.9f, 0.12f, 0.9f}, gold,
              {90, 0, 0});
}

void City(World& w) {
    auto backdrop = Mat("FakeCity", {0.55f, 0.6f, 0.75f, 1}, true);
    // Towers 14 apart, from x -56 to 56, and 11 wide, which leaves gaps of 3 between them.
    for (int i = -4; i <= 4; ++i) {
        float h = 20 + 9.0f * ((i * 7 + 11) % 5);
        Shape(w, nullptr, "Tower", eng::Shape::box, {i * 14.0f, h / 2, 160 + 8.0f * (i % 2)}, {11, h, 8},
              backdrop);
    }
}

// Has the engine's class name too, so the component is spelled eng::Canvas inside. A higher
// sortOrder puts a canvas above others, as the dialog scene needs.
SceneObject* Canvas(World& w, int sortOrder = 0) {
    SceneObject* o = w.CreateObject("Canvas");
    o->AddConfigured<eng::Canvas>([&](eng::Canvas& c) { c.sortOrder = sortOrder; });
    return o;
}

// An element anchored at `anchor` of its parent, offset by `position`, of `size` reference pixels.
SceneObject* Element(World& w, SceneObject* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject* o = w.CreateObject(name, parent);
    o->AddConfigured<UiRect>([&](UiRect& r) {
        // Both anchors at one point mean that the element does not stretch with its parent, so
        // sizeDelta is its whole size.
        r.anchorMin = r.anchorMax = anchor;
        r.anchoredPosition = position;
        r.sizeDelta = size;
    });
    return o;
}

Text* Label(World& w, SceneObject* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
            const std::string& text, int fontSize, Color color = {1, 1, 1, 1},
            TextAlign align = TextAlign::middleCenter) {
    SceneObject* o = Element(w, parent, name, anchor, position, size);
    return o->AddConfigured<eng::Text>([&](eng::Text& t) {
        t.text = text;
        t.fontSize = fontSize;
        t.color = color;
        t.alignment = align;
    });
}

// Returns the image so that a caller can go on to set its fill, as Hud does for the clock and the
// bar.
Image* Panel(World& w, SceneObject* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
             Color color) {
    SceneObject* o = Element(w, parent, name, anchor, position, size);
    return o->AddConfigured<eng::Image>([&](eng::Image& i) { i.color = color; });
}

// Only the run scene bends the world; the others never create this object.
void Bend(World& w, float x, float y) {
    SceneObject* o = w.CreateObject("CurvedWorld");
    o->AddConfigured<WorldBend>([&](WorldBend& b) {
        b.xBend = x;
        b.yBend = y;
        b.xBias = 10;
        b.yBias = 10;
    });
}

// Shared by the run and the bonus scene, on a canvas of its own. Offsets count from the anchored
// corner with y upwards, so elements at the top have a negative y and those at the right a
// negative x.
void Hud(World& w) {
    SceneObject* c = Canvas(w);
    Label(w, c, "TextScore", {1, 1}, {-95, -30}, {180, 40}, "0012840", 30, {1, 1, 1, 1},
          TextAlign::middleRight);
    Label(w, c, "TextCoin", {1, 1}, {-95, -70}, {180, 36}, "<color=#ffd630>$</color> 146", 26, {1, 1, 1, 1},
          TextAlign::middleRight);
    Label(w, c, "TextXPoint", {1, 1}, {-40, -110}, {70, 30}, "x3", 24, {0.6f, 1, 0.6f, 1});
    Panel(w, c, "ButtonPause", {0, 1}, {40, -40}, {56, 56}, {0.1f, 0.1f, 0.1f, 0.6f});
    // The two bars sit 8 to either side of the button's centre at x 40.
    Panel(w, c, "PauseBarL", {0, 1}, {32, -40}, {8, 26}, {1, 1, 1, 1});
    Panel(w, c, "PauseBarR", {0, 1}, {48, -40}, {8, 26}, {1, 1, 1, 1});
    // A power-up panel: icon with its radial clock and a bar.
    Panel(w, c, "ItemBack", {1, 0}, {-60, 140}, {80, 80}, {0, 0, 0, 0.45f});
    Image* clock = Panel(w, c, "ItemClock", {1, 0}, {-60, 140}, {70, 70}, {0.3f, 0.9f, 1, 0.9f});
    clock->fillMethod = FillMethod::radial360;
    clock->fillOrigin = 2;
    // A partly filled clock, about 223 of 360 degrees, so the picture shows where the radial cut
    // falls.
    clock->fillAmount = 0.62f;
    Panel(w, c, "BarBack", {0.5f, 0}, {0, 40}, {300, 18}, {0, 0, 0, 0.5f});
    // Covers the same rectangle as BarBack. At 0.4 it fills 120 of the 300 pixels and leaves the
    // rest of the back visible.
    Image* bar = Panel(w, c, "BarFill", {0.5f, 0}, {0, 40}, {300, 18}, {1, 0.75f, 0.1f, 1});
    bar->fillMethod = FillMethod::horizontal;
    bar->fillAmount = 0.4f;
}

void Sunlit() {
    // The settings outlive a World. Without the reset, a scene built after the bonus road would
    // inherit whatever that one changed.
    RenderSettings::Reset();
    RenderSettings& rs = RenderSettings::Current();
    rs.fog = true;
    rs.fogStart = 70;
    rs.fogEnd = 130;
}

}  // namespace

void BuildMenuScene(World& w) {
    Sunlit();
    // The camera stands to the right and looks back to the left: over the 7 units to the runner, a
    // yaw of -20 moves the line of sight about 2.5 in x, from 3 to nearly 0.
    MainCamera(w, {3, 3.2f, -7}, {10, -20, 0}, {0.35f, 0.6f, 0.9f, 1});
    Track(w, 160);
    Train(w, 5, 6, {0.2f, 0.45f, 0.8f, 1});
    Runner(w, {0, 0, 0});
    City(w);
    SceneObject* c = Canvas(w);
    Label(w, c, "Title", {0.5f, 1}, {0, -110}, {440, 90}, "ZANDECK", 64, {1, 0.85f, 0.2f, 1});
    Label(w, c, "Tap", {0.5f, 0}, {0, 190}, {440, 50}, "TAP TO PLAY", 34);
    const char* names[3] = {"ButtonShop", "ButtonHero", "ButtonSetting"};
    const char* words[3] = {"Shop", "Heroes", "Settings"};
    // Buttons are centred at x -150, 0 and 150; at 130 wide they leave 20 between them.
    for (int i = 0; i < 3; ++i) {
        SceneObject* b = Element(w, c, names[i], {0.5f, 0}, {-150.0f + 150 * i, 90}, {130, 60});
        b->AddConfigured<Image>([](Image& im) { im.color = {0.15f, 0.5f, 0.95f, 1}; });
        Button* button = b->AddComponent<Button>();
        if (i == 2) button->interactable = false;  // the disabled look
        Label(w, b, "Label", {0.5f, 0.5f}, {0, 0}, {130, 60}, words[i], 24);
    }
    // The circle is outside ASCII and coloured by markup, while the number keeps the label's own
    // white.
    Label(w, c, "Coins", {0, 1}, {110, -40}, {200, 40}, "<color=#ffd630>●</color> 12,500", 26, {1, 1, 1, 1},
          TextAlign::middleLeft);
}

void BuildRunScene(World& w) {
    Sunlit();
    Bend(w, -1.2f, -1.0f);
    MainCamera(w, {0, 6.5f, -9.5f}, {17, 0, 0}, {0.35f, 0.6f, 0.9f, 1});
    Track(w, 220);
    Train(w, -5, 22, {0.8f, 0.25f, 0.2f, 1});
    Train(w, 5, 48, {0.2f, 0.45f, 0.8f, 1});
    // Stands in the left lane in front of the first train. It spans z 2 to 10 and rises to 3.8,
    // just under the car's roof at 4.
    Shape(w, nullptr, "Ramp", eng::Shape::wedge, {-5, 1.9f, 6}, {3.2f, 3.8f, 8},
          Mat("ramp", {0.7f, 0.7f, 0.72f, 1}));
    auto stripes = Mat("barrier", {0.95f, 0.95f, 0.95f, 1});
    Shape(w, nullptr, "Barrier", eng::Shape::box, {5, 1.1f, 12}, {3, 0.6f, 0.3f}, stripes);
    Shape(w, nullptr, "BarrierLight", eng::Shape::sphere, {5, 1.6f, 12}, {0.35f, 0.35f, 0.35f},
          Mat("lightRed", {1, 0.1f, 0.1f, 1}, true));
    Coins(w, 0, 6, 8);
    Runner(w, {0, 0, 0});
    // The flat shadow under the runner.
    Shape(w, nullptr, "FakeShadow", eng::Shape::quad, {0, 0.12f, 0}, {1.4f, 1.4f, 1},
          Mat("shadow", {0, 0, 0, 0.45f}), {90, 0, 0});
    City(w);
    SceneObject* lines = w.CreateObject("SpeedLines");
    lines->SetPosition({0, 2, 0});
    lines->AddConfigured<ParticleEffect>([](ParticleEffect& p) {
        // Has to be a name registered in AddSceneLooks.
        p.look = "speedLines";
        p.playOnShow = true;
        p.loop = true;
        p.burst = 30;
    });
    SceneObject* pickup = w.CreateObject("CoinPickup");
    pickup->SetPosition({0, 1.4f, 3});
    pickup->AddConfigured<ParticleEffect>([](ParticleEffect& p) {
        p.look = "coinPickup";
        p.playOnShow = true;
        p.duration = 0.5f;
        p.burst = 16;
    });
    Hud(w);
}

void BuildBonusRoadScene(World& w) {
    Sunlit();
    // Has to follow Sunlit, which sets the fog to 70 and 130.
    RenderSettings::Current().fogStart = 10;  // the balloon's height fog closing in
    RenderSettings::Current().fogEnd = 60;
    MainCamera(w, {0, 36, -9}, {20, 0, 0}, {0.55f, 0.75f, 0.95f, 1});
    auto tile = Mat("tile", {0.95f, 0.55f, 0.15f, 1});
    auto tileAlt = Mat("tileAlt", {0.2f, 0.8f, 0.9f, 1});
    // Rows are 4 apart and tiles 3.6 deep, which leaves gaps of 0.4. The colours alternate by row
    // plus lane: row 0 in lane -1 gives a remainder of -1, which still counts as odd because only
    // zero picks the other colour.
    for (int i = 0; i < 24; ++i)
        for (int lane = -1; lane <= 1; ++lane)
            Shape(w, nullptr, "Tile", eng::Shape::box, {5.0f * lane, 29.5f, 4.0f * i}, {4.4f, 0.4f, 3.6f},
                  (i + lane) % 2 ? tile : tileAlt);
    auto prize = Mat("prize", {0.7f, 0.3f, 0.9f, 1});
    // Lanes repeat after three, so the boxes stand at x -5, 0, 5 and -5, each 14 further on. They
    // hover half a unit above the tiles.
    for (int i = 0; i < 4; ++i)
        Shape(w, nullptr, "PrizeBox", eng::Shape::box, {-5.0f + 5 * (i % 3), 31, 14.0f + 14 * i},
              {1.6f, 1.6f, 1.6f}, prize, {0, 45, 0});
    // The top of the tiles: centred at 29.5 and 0.4 thick.
    Runner(w, {0, 29.7f, 0});
    // The colour of City's towers, but mostly see-through and on a single wide slab.
    auto city = Mat("FakeCity", {0.55f, 0.6f, 0.75f, 0.35f}, true);
    city->transparent = true;  // faded by the height fog
    Shape(w, nullptr, "CityFar", eng::Shape::box, {0, 20, 150}, {200, 40, 4}, city);
    SceneObject* revive = w.CreateObject("Revive");
    revive->SetPosition({0, 30, 0});
    revive->AddConfigured<ParticleEffect>([](ParticleEffect& p) {
        p.look = "revive";
        p.playOnShow = true;
        p.loop = true;
        p.burst = 24;
    });
    Hud(w);
}

// Lays the dialog over the complete menu scene, which also resets the render settings. The second
// canvas has sort order 10 against the menu's 0, so shade and dialog come out on top.
void BuildDialogScene(World& w) {
    BuildMenuScene(w);
    SceneObject* c = Canvas(w, 10);
    Panel(w, c, "Shade", {0.5f, 0.5f}, {0, 0}, {2000, 2000}, {0, 0, 0, 0.55f});
    SceneObject* box = Element(w, c, "MessageSetting", {0.5f, 0.5f}, {0, 0}, {400, 420});
    // The scale applies to everything inside the box too: its 400 by 420 pixels appear as 368 by
    // about 386.
    box->SetLocalScale({0.92f, 0.92f, 1});  // mid-way through its opening animation
    box->AddConfigured<Image>([](Image& i) { i.color = {0.12f, 0.16f, 0.3f, 0.96f}; });
    Label(w, box, "Title", {0.5f, 1}, {0, -40}, {360, 50}, "SETTINGS", 36, {1, 0.85f, 0.2f, 1});
    Label(w, box, "SensText", {0.5f, 1}, {0, -100}, {360, 36}, "Sensitivity", 24, {1, 1, 1, 1},
          TextAlign::middleLeft);
    SceneObject* slider = Element(w, box, "Slider", {0.5f, 1}, {0, -140}, {340, 28});
    slider->AddConfigured<Slider>([](Slider& s) { s.value = 0.6f; });
    // Right-to-left text followed by digits, which run left to right, so the line needs both
    // directions.
    Label(w, box, "Arabic", {0.5f, 1}, {0, -200}, {360, 40}, "مرحبا بكم 2024", 26);
    // Needs glyphs that a Latin font does not have.
    Label(w, box, "Japanese", {0.5f, 1}, {0, -245}, {360, 40}, "設定を保存しました", 24);
    // Colours one word by name and one by hex value, to cover both forms of the markup.
    Label(w, box, "Rich", {0.5f, 1}, {0, -290}, {360, 40},
          "<color=green>Rate</color> and <color=#ff8800>review</color>", 24);
    SceneObject* ok = Element(w, box, "ButtonClose", {0.5f, 0}, {0, 50}, {180, 56});
    ok->AddConfigured<Image>([](Image& i) { i.color = {0.2f, 0.75f, 0.3f, 1}; });
    ok->AddComponent<Button>();
    // Centred in the button and of the same size, so the word stays in its middle.
    Label(w, ok, "Label", {0.5f, 0.5f}, {0, 0}, {180, 56}, "OK", 28);
}

}  // namespace desktoptest
