// The objects that prepare the main scene when it starts: the scene-text language manager,
// the loader with the saved-progress and resource components, the one-shot sound players,
// and the icons, sounds and mission and letter models the resource component publishes.

#include <cstdio>
#include <string>

#include "content/looks/Looks.h"
#include "content/scene/SceneParts.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/fx/DebugOverlay.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/GetCountryPlayer.h"
#include "game/localisation/Language_Changer_Manager.h"
#include "game/modules/ListResourcesGame.h"
#include "game/state/LoadDataGame.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/state/SaveNotice.h"
#include "game/track/LoadController.h"

namespace zd::scene {

namespace {

constexpr int kSoundPlayers = 8;
// The item panels' icons, in the order the power-ups ask for them.
constexpr TypeItems kPanelIcons[] = {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet,
                                     TypeItems::jetpack,    TypeItems::xpoint,  TypeItems::hoverbike};
constexpr int kRewardKinds = 5;
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Mission tokens stand a little taller than coins, so they catch the eye among them.
constexpr float kMissionTokenHeight = 1.2f;

// Mission item kinds: the picture on the panel and the token the track lays.
struct MissionKind {
    const char* name;
    eng::Color color;
};
constexpr MissionKind kMissionKinds[] = {
    {"MissionStar", {1.0f, 0.85f, 0.1f, 1}}, {"MissionCup", {0.9f, 0.5f, 0.1f, 1}},
    {"MissionGem", {0.2f, 0.8f, 0.9f, 1}},   {"MissionHeart", {0.95f, 0.2f, 0.35f, 1}},
    {"MissionBolt", {0.6f, 0.3f, 0.95f, 1}}, {"MissionClover", {0.2f, 0.8f, 0.3f, 1}},
};

void AddIcons(SceneKit& kit, ListResourcesGame& r) {
    for (const std::string& code : AllLanguages::listLangShort)
        r.listIconLang.push_back(kit.Sprite("flag:" + code));
    for (TypeItems kind : kPanelIcons)
        r.listIconItem.push_back(kit.Sprite("item:" + std::to_string(static_cast<int>(kind))));
    for (int i = 0; i < kRewardKinds; ++i)
        r.listIconBonus.push_back(kit.Sprite("reward:" + std::to_string(i)));
    r.iconHeadStart = kit.Sprite("iconHeadStart");
    r.iconScoreBooster = kit.Sprite("iconScoreBooster");
    r.iconAvatarNull = kit.Sprite("iconAvatarNull");
}

// The look built under a holder of its own, scaled alike on every axis to `height`.
eng::SceneObject* BuildScaled(const std::string& lookName, eng::SceneObject& holder, float height) {
    const eng::Vec3 own = Looks::Bounds(lookName).Size();
    return Looks::BuildFitted(lookName, holder, own * (height / own.y));
}

// Every mission kind's token is the one mission look, its ring in the kind's colour so the
// tokens of different missions still tell apart on the track.
eng::SceneObject* BuildMissionModel(SceneKit& kit, const MissionKind& kind, eng::SceneObject* parent) {
    eng::SceneObject* model = kit.Empty(kind.name, parent);
    eng::SceneObject* look = BuildScaled("missionToken", *model, kMissionTokenHeight);
    if (eng::SceneObject* ring = look ? look->FindChild("Ring") : nullptr)
        if (auto* shape = ring->GetComponent<eng::MeshShape>()) shape->OwnMaterial().color = kind.color;
    return model;
}

// Hidden models the track copies onto its mission tokens and letters.
eng::SceneObject* BuildResourceModels(SceneKit& kit, ListResourcesGame& r) {
    eng::SceneObject* root = kit.Empty("ListResources", nullptr);
    root->SetShown(false);
    eng::SceneObject* missions = kit.Empty("Missions", root);
    for (const MissionKind& kind : kMissionKinds) {
        eng::SceneObject* model = BuildMissionModel(kit, kind, missions);
        r.listMissions.emplace_back(kit.Sprite(std::string("mission:") + kind.name), model);
    }
    eng::SceneObject* letters = kit.Empty("Letters", root);
    for (const char* c = kLetters; *c; ++c) {
        const std::string letter(1, *c);
        eng::SceneObject* model = kit.Empty("Letter" + letter, letters);
        Looks::Build(Looks::LetterLook(*c), *model);
        r.listChallenge.emplace_back(letter, model);
    }
    return root;
}

// The frame rate and the debug panel, over everything, off until F3 or the flag turns them on.
void BuildDebugOverlay(SceneKit& kit) {
    eng::SceneObject* root = kit.World().CreateObject("DebugOverlay");
    eng::SceneObject* canvas = kit.Canvas("CanvasDebug", root, 100);
    // In the window's own corner, not the interface's column.
    canvas->GetComponent<eng::Canvas>()->maxAspect = 0;
    const eng::Color backing{0, 0, 0, 0.6f};
    kit.Picture(kit.Rect("PanelFrameRate", canvas, Anchor::TopLeft(), {20, -20}, {480, 80}), backing);
    eng::Text* fps = kit.TextRect("TextFrameRate", canvas, Anchor::TopLeft(), {35, -25}, {450, 70}, "", 48);
    fps->alignment = eng::TextAlign::middleLeft;
    fps->richText = false;
    kit.Picture(kit.Rect("PanelDebugText", canvas, Anchor::TopLeft(), {20, -110}, {1040, 560}), backing);
    eng::Text* panel = kit.TextRect("TextDebug", canvas, Anchor::TopLeft(), {35, -120}, {1010, 540}, "", 36);
    panel->alignment = eng::TextAlign::upperLeft;
    panel->richText = false;
    panel->color = {0.85f, 1, 0.85f, 1};
    canvas->SetShown(false);
    root->AddConfigured<DebugOverlay>([&](DebugOverlay& o) {
        o.canvas = canvas;
        o.textFrameRate = fps;
        o.textDebug = panel;
        o.describe = [] {
            char line[128];
            std::snprintf(line, sizeof line, "status %d  speed %.2f  score %.0f  coins %d",
                          static_cast<int>(Modules::statusGame), Modules::speedGame, Modules::scorePlayer,
                          Modules::coinPlayer);
            return std::string(line);
        };
    });
}

}  // namespace

void BuildStartup(SceneKit& kit, SceneParts& parts, const std::filesystem::path& contentDir) {
    eng::World& world = kit.World();

    // Made first, so the scene's texts find it when they are first shown.
    eng::SceneObject* language = world.CreateObject("LanguageManager");
    language->AddConfigured<Language_Changer_Manager>([&](Language_Changer_Manager& m) {
        m.languageFiles = Language_Changer_Manager::ShippedLanguageFiles(contentDir);
    });

    eng::SceneObject* loader = world.CreateObject("LoadGame");
    auto* data = loader->AddComponent<LoadDataGame>();
    parts.resources = loader->AddComponent<ListResourcesGame>();
    parts.loader = loader->AddComponent<LoadController>();
    // After the saves are loaded (their key is the device's), the player's country.
    world.CreateObject("GetCountryPlayer")->AddComponent<GetCountryPlayer>();

    eng::SceneObject* players = world.CreateObject("AudioSource");
    for (int i = 0; i < kSoundPlayers; ++i) {
        eng::SceneObject* p = kit.Empty("Player" + std::to_string(i), players);
        parts.resources->audioSource.emplace_back(p->AddComponent<eng::SoundPlayer>());
    }

    // Above every page and dialog, so the player sees it wherever they are.
    eng::SceneObject* saveCanvas = kit.Canvas("CanvasSaveNotice", nullptr, 20);
    // A dark strip above the bottom buttons, clear of the counters and of "Tap to play".
    eng::SceneObject* strip = kit.Rect("SaveNotice", saveCanvas, Anchor::Bottom(), {0, 330}, {960, 84});
    kit.Picture(strip, {0, 0, 0, 0.7f});
    eng::Text* line = kit.TextRect("TextSaveNotice", strip, Anchor::Stretch(), {0, 0}, {0, 0},
                                   std::string(SaveLoadData::kCannotSaveNotice), 46);
    line->color = {1, 0.85f, 0.3f, 1};
    strip->SetShown(false);
    saveCanvas->AddComponent<SaveNotice>()->notice = strip;

    Sounds::FillResources(*parts.resources);
    AddIcons(kit, *parts.resources);
    data->listResources = BuildResourceModels(kit, *parts.resources);
    BuildDebugOverlay(kit);
}

}  // namespace zd::scene
