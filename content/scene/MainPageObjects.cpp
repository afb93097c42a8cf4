// The main page: its container, the camera rig with the main camera (the page, the track
// controller, the follow camera, the fog and the page's camera animation), the backdrop, the
// effects around the runner, the points of the menu scene and the menu interface.

#include <cmath>

#include "content/scene/RatePromptPacer.h"
#include "content/scene/SceneParts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldBend.h"
#include "engine/ui/Text.h"
#include "game/fx/CameraShake.h"
#include "game/fx/SkyRotate.h"
#include "game/monetisation/IngameGui.h"
#include "game/runner/CameraController.h"
#include "game/track/ChangeHeightFog.h"
#include "game/track/CheckActiveMain.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/CurvedController.h"
#include "game/track/TerrainController.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/pages/CallAniRandom.h"
#include "game/ui/pages/ColorBGWinLose.h"

namespace zd::scene {

namespace {

// The camera: in front of the runner looking back at it on the menu; behind and above it in
// a run, where the follow camera keeps it.
constexpr eng::Vec3 kMenuCameraPoint{0.0f, 3.0f, 7.5f};
constexpr eng::Vec3 kMenuCameraAngle{10.0f, 180.0f, 0.0f};
constexpr eng::Vec3 kSideCameraPoint{6.0f, 5.5f, -3.0f};
constexpr eng::Vec3 kSideCameraAngle{12.0f, 270.0f, 0.0f};
constexpr eng::Vec3 kRunCameraPoint{0.0f, 8.0f, -12.0f};
constexpr eng::Vec3 kRunCameraAngle{22.0f, 0.0f, 0.0f};
// From the tap to the intro: the camera swings round behind the runner.
constexpr float kCameraSwingSeconds = 0.6f;
constexpr float kStageGlowAlpha = 0.6f;
// Back on the menu after a run, the view settles this long before the rating prompt.
constexpr float kRatePromptSeconds = 2.0f;

eng::Vec4 V(eng::Vec3 v) {
    return {v.x, v.y, v.z, 0};
}

std::shared_ptr<eng::AnimationClip> CameraPose(std::string name, eng::Vec3 point, eng::Vec3 angle,
                                               float seconds = 1, eng::WrapMode wrap = eng::WrapMode::loop) {
    auto clip = eng::MakeClip(std::move(name), seconds, wrap);
    clip->tracks.push_back(eng::MakeTrack("", eng::AnimProperty::localPosition, {{0, V(point)}}));
    clip->tracks.push_back(eng::MakeTrack("", eng::AnimProperty::localEuler, {{0, V(angle)}}));
    return clip;
}

// "TriReset" back to the menu view; "TriPlay" swings the camera behind the runner and then
// starts the intro ("StartMainGame"); "CameraMenuRun" hands the camera to the follow camera.
// The menu that comes back after a run ("CameraMenuBack") offers the rating prompt once it has
// settled ("OfferRatePrompt": RatePromptPacer decides whether to show it; the page shows it
// only on the bare menu). The machine keeps its
// state while the page is hidden behind the run's end pages, so the return still counts as
// one after a run.
std::shared_ptr<const eng::StateMachineGraph> PageGraph() {
    auto swing = eng::MakeClip("CameraMenuPlay", kCameraSwingSeconds);
    const float mid = 0.5f * kCameraSwingSeconds;
    swing->tracks.push_back(eng::MakeTrack(
        "", eng::AnimProperty::localPosition,
        {{0, V(kMenuCameraPoint)}, {mid, V(kSideCameraPoint)}, {kCameraSwingSeconds, V(kRunCameraPoint)}}));
    swing->tracks.push_back(
        eng::MakeTrack("", eng::AnimProperty::localEuler,
                       {{0, V(kMenuCameraAngle)},
                        {mid, V(kSideCameraAngle)},
                        {kCameraSwingSeconds, V(kRunCameraAngle + eng::Vec3(0, 360, 0))}}));
    swing->events.push_back({kCameraSwingSeconds, "StartMainGame", {}});

    auto back = CameraPose("CameraMenuBack", kMenuCameraPoint, kMenuCameraAngle, kRatePromptSeconds,
                           eng::WrapMode::once);
    back->events.push_back({kRatePromptSeconds, "OfferRatePrompt", {}});

    auto graph = std::make_shared<eng::StateMachineGraph>();
    graph->states = {{"CameraMenu", CameraPose("CameraMenu", kMenuCameraPoint, kMenuCameraAngle), 1},
                     {"CameraMenuPlay", swing, 1},
                     {"CameraMenuRun", nullptr, 1},
                     {"CameraMenuBack", back, 1}};
    // Every state takes "TriReset", so none is left set for a later state to misread.
    graph->transitions = {{"CameraMenu", "CameraMenu", "TriReset", 1},
                          {"CameraMenuPlay", "CameraMenu", "TriReset", 1},
                          {"CameraMenuRun", "CameraMenuBack", "TriReset", 1},
                          {"CameraMenuBack", "CameraMenu", "TriReset", 1},
                          {"CameraMenu", "CameraMenuPlay", "TriPlay", 1},
                          {"CameraMenuBack", "CameraMenuPlay", "TriPlay", 1},
                          {"CameraMenuPlay", "CameraMenuRun", "", 1},
                          {"CameraMenuBack", "CameraMenu", "", 1}};
    graph->entry = "CameraMenu";
    return graph;
}

eng::SceneObject* Effect(SceneKit& kit, std::string name, eng::SceneObject* parent, eng::Vec3 at,
                         std::string look, float seconds, bool loop) {
    eng::SceneObject* o = kit.Empty(std::move(name), parent, at);
    o->AddConfigured<eng::ParticleEffect>([&](eng::ParticleEffect& p) {
        p.look = std::move(look);
        p.duration = seconds;
        p.loop = loop;
    });
    return o;
}

void BuildCamera(SceneKit& kit, SceneParts& parts, eng::SceneObject* rig) {
    eng::SceneObject* camera = kit.Empty("MainCamera", rig, kMenuCameraPoint);
    camera->tag = "MainCamera";
    camera->SetLocalEuler(kMenuCameraAngle);
    parts.mainCamera = camera;
    camera->AddConfigured<eng::Camera>([](eng::Camera& c) {
        // Wide enough that on a tall screen a runner the camera lags behind (after a
        // trampoline's fall, in a lane change that follows it) stays in the picture.
        c.fieldOfView = 70;
        c.farClip = 400;
        c.cullingMask = eng::kAllLayers & ~eng::Layers::Mask({"UI"});
    });
    camera->AddConfigured<eng::StateMachine>([](eng::StateMachine& m) {
        m.graph = PageGraph();
        m.keepStateOnHide = true;
    });
    parts.page = camera->AddComponent<PageMainGame>();
    camera->AddComponent<RatePromptPacer>();
    parts.track = camera->AddConfigured<TerrainController>([&](TerrainController& t) {
        t.listIndexScenesNormal = parts.normalScenes;
        t.listIndexScenesBonus = parts.bonusScenes;
        if (parts.poolTerrains) t.poolTerrains = parts.poolTerrains->GetComponent<CreatePoolTerrains>();
    });
    camera->AddConfigured<CameraController>([](CameraController& c) {
        c.originPoint = kRunCameraPoint;
        c.originAngle = kRunCameraAngle;
    });
    camera->AddComponent<ChangeHeightFog>();
    camera->AddComponent<CameraShake>();
    parts.page->parSpeedFly = Effect(kit, "ParSpeedFly", camera, {0, 0, 6}, "speedLines", 1, true);
}

// A far city behind the track; the fog component fades it while the balloon climbs.
// A skyline of flat towers beyond the fog, which leaves it clear: one material for all, so the
// fade is one colour change. Widths and heights are a fixed pattern (no random draw, so the
// seeded track does not shift).
void BuildBackdrop(SceneKit& kit, SceneParts& parts) {
    eng::SceneObject* city = kit.Empty("PanelFakeCity", parts.containMainGame, {0, 0, 190});
    auto material = kit.Material("FakeCity", {0.55f, 0.62f, 0.75f, 1}, true);
    material->fogged = false;
    material->transparent = true;
    constexpr float kWidths[] = {18, 26, 14, 30, 20, 16, 24, 12, 28, 22};
    constexpr float kHeights[] = {38, 62, 30, 48, 72, 34, 56, 26, 44, 66};
    constexpr float kBase = -30, kLeft = -220, kRight = 220;
    float x = kLeft;
    for (int i = 0; x < kRight; ++i) {
        const float w = kWidths[i % 10], h = kHeights[(i * 3) % 10];
        eng::SceneObject* tower = kit.Shape("Tower", city, eng::Shape::quad,
                                            {x + 0.5f * w, kBase + 0.5f * h, 0}, {w, h, 1}, material->color);
        auto* shape = tower->GetComponent<eng::MeshShape>();
        shape->castShadow = false;
        shape->material = material;
        x += w;
    }
    parts.page->panelFakeCity = city;
    if (auto* fog = parts.mainCamera->GetComponent<ChangeHeightFog>()) fog->matBGFakeCity = material;
}

// A flat unlit shape of the result stage drawn with one of the stage's two materials.
void StageShape(SceneKit& kit, std::string name, eng::SceneObject* stage, eng::Vec3 at, eng::Vec3 size,
                std::shared_ptr<eng::Material> material) {
    eng::SceneObject* o = kit.Shape(std::move(name), stage, eng::Shape::quad, at, size, material->color);
    auto* shape = o->GetComponent<eng::MeshShape>();
    shape->castShadow = false;
    shape->material = std::move(material);
}

// The stage of the runner's pose after an online race, seen from the follow camera behind the
// runner: a podium before a backdrop with a glow behind the pose, both coloured for the outcome.
void BuildResultStage(SceneKit& kit, SceneParts& parts) {
    eng::SceneObject* stage = kit.Empty("ParentResultOnline", parts.containMainGame, {0, 0, 4});
    kit.Shape("Podium", stage, eng::Shape::cylinder, {0, -0.25f, 0}, {2.5f, 0.5f, 2.5f},
              {0.8f, 0.8f, 0.85f, 1});
    auto* colours = stage->AddComponent<ColorBGWinLose>();
    // The glow is a see-through halo: its colours keep their alpha.
    colours->winGlow.a = colours->loseGlow.a = kStageGlowAlpha;
    colours->matBackground = kit.Material("ResultBackground", colours->loseBackground, true);
    colours->matGlow = kit.Material("ResultGlow", colours->loseGlow, true);
    StageShape(kit, "Background", stage, {0, 3, 3}, {12, 8, 1}, colours->matBackground);
    StageShape(kit, "Glow", stage, {0, 1.2f, 2.9f}, {4, 4, 1}, colours->matGlow);
    stage->SetShown(false);
    parts.page->parentResultOnline = stage;
}

// Clouds all round the sky, beyond the city backdrop, turning slowly over the camera. Each is a
// few flat puffs facing the camera; the lower a cloud, the more it takes the fog's colour and
// the fainter it is, so the clouds melt into the horizon haze. About seventy puffs, unlit and
// clear of the fog: cheap for a software driver. A fixed pattern, no random draw.
void BuildSky(SceneKit& kit, SceneParts& parts) {
    eng::SceneObject* sky = kit.Empty("Sky", parts.containMainGame);
    sky->AddConfigured<SkyRotate>([&](SkyRotate& r) { r.follow = parts.mainCamera; });
    const eng::Color fog = eng::RenderSettings::Current().fogColor;
    const eng::Color white{0.98f, 0.98f, 1.0f, 1};
    struct Band {
        const char* name;
        float toFog, alpha;
    };
    constexpr Band kBands[] = {
        {"CloudLow", 0.6f, 0.7f}, {"CloudMid", 0.35f, 0.85f}, {"CloudHigh", 0.12f, 0.92f}};
    std::shared_ptr<eng::Material> materials[3];
    for (int b = 0; b < 3; ++b) {
        const float k = kBands[b].toFog;
        materials[b] = kit.Material(kBands[b].name,
                                    {white.r + (fog.r - white.r) * k, white.g + (fog.g - white.g) * k,
                                     white.b + (fog.b - white.b) * k, kBands[b].alpha},
                                    true);
        materials[b]->fogged = false;
        materials[b]->transparent = true;
    }
    // A cloud's puffs: centre x, y and width, height, in the cloud's own units.
    constexpr float kPuffs[][4] = {{0, 0, 34, 9}, {-15, -1.5f, 20, 6}, {15, -1, 24, 7}, {-4, 3.5f, 17, 9}};
    constexpr float kElevations[] = {6, 14, 9, 22, 7, 17, 11, 28, 8, 19, 12, 7, 16, 25, 10, 13, 6, 20};
    constexpr float kSizes[] = {1.3f, 1.0f, 1.5f, 1.1f, 1.4f, 0.9f, 1.5f, 1.0f, 1.3f,
                                1.6f, 1.1f, 1.4f, 1.0f, 1.2f, 1.5f, 1.1f, 1.3f, 0.9f};
    constexpr float kRadius = 230;
    constexpr int kClouds = 18;
    constexpr float kDegrees = 3.14159265f / 180;
    for (int i = 0; i < kClouds; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / kClouds + 9.0f * static_cast<float>(i % 3);
        const float up = kElevations[i];
        const float yawR = yaw * kDegrees, upR = up * kDegrees;
        const eng::Vec3 at{kRadius * std::sin(yawR) * std::cos(upR), kRadius * std::sin(upR),
                           kRadius * std::cos(yawR) * std::cos(upR)};
        eng::SceneObject* cloud = kit.Empty("Cloud", sky, at);
        cloud->SetLocalEuler({-up, yaw, 0});
        const int band = up < 12 ? 0 : up < 20 ? 1 : 2;
        const float size = kSizes[i] * kRadius / 120.0f;
        for (const auto& p : kPuffs) {
            eng::SceneObject* puff =
                kit.Shape("Puff", cloud, eng::Shape::sphere, {p[0] * size, p[1] * size, 0},
                          {p[2] * size, p[3] * size, 1}, materials[band]->color);
            auto* shape = puff->GetComponent<eng::MeshShape>();
            shape->castShadow = false;
            shape->material = materials[band];
        }
    }
}

// Where the menu characters stand, relative to the ground under the runner.
void BuildMenuScene(SceneKit& kit, SceneParts& parts) {
    eng::SceneObject* points = kit.Empty("MenuScene", parts.containMainGame);
    parts.menuScene = points;
    kit.Empty("PointShowHero", points, {0, 0, 3});
    PageMainGame& page = *parts.page;
    page.pointStartEnemyLeft = {-2.5f, 0, -1.5f};
    page.pointPoliceCar = {-5.0f, 0, 5.0f};
    page.parReborn = Effect(kit, "ParReborn", parts.containMainGame, {0, 1, 0}, "revive", 1, false);
    eng::SceneObject* boardBreak =
        Effect(kit, "ParSkisCollider", parts.containMainGame, {0, 0.5f, 0}, "boardBreak", 0.8f, false);
    boardBreak->GetComponent<eng::ParticleEffect>()->burst = 48;
    // Played with the break (an effect plays its children): the flash of the impact.
    Effect(kit, "Flash", boardBreak, {0, 0.5f, 0.5f}, "boardFlash", 0.45f, false)
        ->GetComponent<eng::ParticleEffect>()
        ->burst = 36;
    page.parSkisCollider = boardBreak;

    BuildResultStage(kit, parts);
}

void BuildMenu(SceneKit& kit, SceneParts& parts) {
    PageMainGame& page = *parts.page;
    eng::SceneObject* menu = kit.Fill("ContainUIMenu", parts.canvasMain);
    page.containUIMenu = menu;

    // The whole screen under the buttons starts the run.
    eng::SceneObject* tap =
        kit.Button("ClickPlayGame", menu, Anchor::Stretch(), {0, 0}, {0, 0}, &page, true, "", {1, 1, 1, 0});
    page.textTapToPlay =
        kit.TextRect("TextTapToPlay", tap, Anchor::Bottom(), {0, 420}, {700, 90}, "Tap to play", 64, true);

    // Counters: hoverboards and keys, each a button to its free-reward dialog. They change only
    // on the menu, where a gain shows as "+n" before the new total.
    eng::SceneObject* skis =
        kit.Button("ButtonSkisMenuClick", menu, Anchor::TopLeft(), {30, -40}, {260, 100}, &page);
    page.textSkis = kit.TextRect("TextSkis", skis, Anchor::Right(), {-20, 0}, {150, 80}, "0", 48);
    page.parentSkis = kit.Rect("ParentSkis", skis, Anchor::Center(), {0, -90}, {10, 10});
    kit.Picture(kit.Rect("Icon", skis, Anchor::Left(), {14, 0}, {80, 80}), {1, 1, 1, 1},
                kit.Sprite("item:7"));
    // The free hoverboard bounces now and then while the menu is up.
    auto* nudge =
        skis->AddConfigured<eng::StateMachine>([&](eng::StateMachine& m) { m.graph = kit.NudgeGraph(); });
    skis->AddConfigured<CallAniRandom>([&](CallAniRandom& c) { c.myAnimator = nudge; });
    // Far enough along that the hoverboards' bounce (up to 12% wider) never reaches it.
    eng::SceneObject* keys =
        kit.Button("ButtonKeyMenuClick", menu, Anchor::TopLeft(), {340, -40}, {260, 100}, &page);
    page.textKey = kit.TextRect("TextKey", keys, Anchor::Right(), {-20, 0}, {150, 80}, "0", 48);
    page.parentKey = kit.Rect("ParentKey", keys, Anchor::Center(), {0, -90}, {10, 10});
    kit.Picture(kit.Rect("Icon", keys, Anchor::Left(), {14, 0}, {80, 80}), {1, 1, 1, 1}, kit.Sprite("key"));

    struct Side {
        const char* operation;
        const char* label;
    };
    const Side side[] = {{"ButtonSettingClick", "SETTINGS"},
                         {"ButtonMissionsClick", "MISSIONS"},
                         {"ButtonChallengeClick", "CHALLENGE"},
                         {"ButtonOnlineClick", "ONLINE"},
                         {"ButtonRateClick", "RATE US"}};
    float y = -40;
    for (const Side& s : side) {
        kit.Button(s.operation, menu, Anchor::TopRight(), {-30, y}, {300, 100}, &page, {}, s.label);
        y -= 120;
    }

    const Side bottom[] = {
        {"ButtonRankingClick", "TOP RUN"}, {"ButtonHeroClick", "CHARACTERS"}, {"ButtonShopClick", "SHOP"}};
    float x = -350;
    for (const Side& s : bottom) {
        kit.Button(s.operation, menu, Anchor::Bottom(), {x, 60}, {320, 130}, &page, {}, s.label);
        x += 350;
    }
    page.textNoteGetFree = kit.TextRect("TextNoteGetFree", menu, Anchor::TopLeft(), {30, -205}, {540, 50},
                                        "FREE HOVERBOARD", 32, true);
}

}  // namespace

void BuildMainPage(SceneKit& kit, SceneParts& parts) {
    eng::World& world = kit.World();

    // Bending of the far track; hidden (and so off) when the player turns it off.
    parts.curvedWorld = world.CreateObject("CurvedWorld");
    parts.curvedWorld->AddComponent<eng::WorldBend>();
    parts.curvedWorld->AddComponent<CurvedController>();

    parts.containMainGame = world.CreateObject("ContainMainGame");
    eng::SceneObject* rig = kit.Empty("ParentCam", parts.containMainGame);
    BuildCamera(kit, parts, rig);
    PageMainGame& page = *parts.page;
    page.containMainGame = parts.containMainGame;
    page.parentCam = rig;

    BuildBackdrop(kit, parts);
    BuildSky(kit, parts);
    BuildMenuScene(kit, parts);

    parts.canvasMain = kit.Canvas("CanvasMainGame", parts.containMainGame, 0);
    BuildMenu(kit, parts);

    parts.templates = world.CreateObject("Templates");
    parts.templates->SetShown(false);
}

void BuildAdvertisingDisplay(SceneKit& kit, SceneParts& parts) {
    // Its banner and full-screen calls come with the advertising; the object is looked up now.
    eng::SceneObject* gui = kit.World().CreateObject("InGameGui");
    gui->tag = "ingamegui";
    gui->AddComponent<IngameGui>();
    parts.page->_InGameGuiScript = gui;
}

}  // namespace zd::scene
