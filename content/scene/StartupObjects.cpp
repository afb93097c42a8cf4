// The objects that prepare the main scene when it starts: the scene-text language manager,
// the loader with the saved-progress and resource components, the one-shot sound players,
// and the icons, sounds and mission and letter models the resource component publishes.

#include <string>

#include "content/scene/SceneParts.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/World.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/Language_Changer_Manager.h"
#include "game/state/ListResourcesGame.h"
#include "game/state/LoadController.h"
#include "game/state/LoadDataGame.h"

namespace zd::scene {

namespace {

constexpr int kSoundPlayers = 8;
constexpr int kItemKinds = 20;
constexpr int kRewardKinds = 5;
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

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

void AddSounds(SceneKit& kit, ListResourcesGame& r) {
    r.audioBackgrond = kit.Sound("audioBackgrond", 2.0f, 220, true);
    r.audioRoadBonus = kit.Sound("audioRoadBonus", 2.0f, 330, true);
    r.audioButton = kit.Sound("audioButton", 0.08f, 880);
    r.audioTapPlay = kit.Sound("audioTapPlay", 0.15f, 990);
    r.audioOpenBox = kit.Sound("audioOpenBox", 0.4f, 520);
    r.audioSwipeMove = kit.Sound("audioSwipeMove", 0.12f, 440);
    r.audioSwipeUp = kit.Sound("audioSwipeUp", 0.15f, 600);
    r.audioSwipeDown = kit.Sound("audioSwipeDown", 0.15f, 300);
    r.audioUpSkis = kit.Sound("audioUpSkis", 0.3f, 700);
    r.audioCollider = kit.Sound("audioCollider", 0.2f, 150);
    r.audioColliderDie = kit.Sound("audioColliderDie", 0.5f, 110);
    r.audioSurprise = kit.Sound("audioSurprise", 0.3f, 760);
    r.audioShowMessage = kit.Sound("audioShowMessage", 0.2f, 640);
    r.audioRocket = kit.Sound("audioRocket", 0.6f, 180);
    r.audioCable = kit.Sound("audioCable", 0.6f, 240);
    r.audioTrapoline = kit.Sound("audioTrapoline", 0.3f, 500);
    r.audioBrokenGlass = kit.Sound("audioBrokenGlass", 0.4f, 1200);
    r.audioParReborn = kit.Sound("audioParReborn", 0.5f, 800);
    r.audioParColSkis = kit.Sound("audioParColSkis", 0.3f, 400);
    r.audioBonusText = kit.Sound("audioBonusText", 0.3f, 900);
    r.audioEatBonusBox = kit.Sound("audioEatBonusBox", 0.3f, 1000);
    r.audioPoStart = kit.Sound("audioPoStart", 0.4f, 350);
    r.audioPoNear = kit.Sound("audioPoNear", 0.3f, 380);
    r.audioPoFar = kit.Sound("audioPoFar", 0.3f, 260);
    // Asked for by the track pieces.
    kit.Sound("audioHorn", 0.5f, 200);
}

void AddIcons(SceneKit& kit, ListResourcesGame& r) {
    for (const std::string& code : AllLanguages::listLangShort)
        r.listIconLang.push_back(kit.Sprite("flag:" + code));
    for (int i = 0; i < kItemKinds; ++i)
        r.listIconItem.push_back(kit.Sprite("item:" + std::to_string(i)));
    for (int i = 0; i < kRewardKinds; ++i)
        r.listIconBonus.push_back(kit.Sprite("reward:" + std::to_string(i)));
    r.iconHeadStart = kit.Sprite("iconHeadStart");
    r.iconScoreBooster = kit.Sprite("iconScoreBooster");
    r.iconAvatarNull = kit.Sprite("iconAvatarNull");
}

// Hidden models the track copies onto its mission tokens and letters.
eng::SceneObject* BuildResourceModels(SceneKit& kit, ListResourcesGame& r) {
    eng::SceneObject* root = kit.Empty("ListResources", nullptr);
    root->SetShown(false);
    eng::SceneObject* missions = kit.Empty("Missions", root);
    for (const MissionKind& kind : kMissionKinds) {
        eng::SceneObject* model =
            kit.Shape(kind.name, missions, eng::Shape::sphere, {0, 1, 0}, {1.2f, 1.2f, 0.4f}, kind.color);
        r.listMissions.emplace_back(kit.Sprite(std::string("mission:") + kind.name), model);
    }
    eng::SceneObject* letters = kit.Empty("Letters", root);
    for (const char* c = kLetters; *c; ++c) {
        const std::string letter(1, *c);
        eng::SceneObject* model = kit.Shape("Letter" + letter, letters, eng::Shape::box, {0, 1, 0},
                                            {1.2f, 1.2f, 0.3f}, {1, 0.6f, 0, 1});
        model->GetComponent<eng::MeshShape>()->mesh = "letter:" + letter;
        r.listChallenge.emplace_back(letter, model);
    }
    return root;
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

    eng::SceneObject* players = world.CreateObject("AudioSource");
    for (int i = 0; i < kSoundPlayers; ++i) {
        eng::SceneObject* p = kit.Empty("Player" + std::to_string(i), players);
        parts.resources->audioSource.emplace_back(p->AddComponent<eng::SoundPlayer>());
    }

    AddSounds(kit, *parts.resources);
    AddIcons(kit, *parts.resources);
    data->listResources = BuildResourceModels(kit, *parts.resources);
}

}  // namespace zd::scene
