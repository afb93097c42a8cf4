#pragma once
// A small world for the dialogs and pages after a run: saved progress in memory, the
// language tables loaded, a pool of sound players to hear which clips play, dialogs with
// the open and close animation of the game's dialogs, and page containers with their
// "MainCamera" children.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachine.h"
#include "engine/anim/StateMachineGraph.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/pages/DeactiveMessageBox.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd::testing {

// Stands for a page that is not under test: counts its starts.
class PageStub : public eng::Behaviour<PageStub> {
public:
    int starts = 0;
    bool OnMessage(std::string_view name, const eng::MessageValue&) override {
        if (name != "CallStart") return false;
        ++starts;
        return true;
    }
};

inline std::shared_ptr<const eng::AudioClip> ShortClip(const char* name, int milliseconds = 10) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = name;
    c->sampleRate = 1000;
    c->samples.assign(static_cast<size_t>(milliseconds), 0);
    return c;
}

// Open (sends "PlayAudioShow"), Shown, and Close by "TriClose", which ends with
// "DeactiveBox", as the scene's dialogs are animated.
inline std::shared_ptr<const eng::StateMachineGraph> DialogGraph() {
    static std::shared_ptr<const eng::StateMachineGraph> shared = [] {
        auto graph = std::make_shared<eng::StateMachineGraph>();
        auto open = eng::MakeClip("Open", 0.1f);
        open->events.push_back({0, "PlayAudioShow", {}});
        auto close = eng::MakeClip("Close", 0.1f);
        close->events.push_back({0.1f, "DeactiveBox", {}});
        graph->states = {{"Open", open, 1}, {"Shown", nullptr, 1}, {"Close", close, 1}};
        graph->transitions = {
            {"", "Open", "TriOpen", 1}, {"", "Close", "TriClose", 1}, {"Open", "Shown", "", 1}};
        graph->entry = "Open";
        return graph;
    }();
    return shared;
}

class PagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(
            AllLanguages::Load(std::filesystem::path(ZD_SOURCE_DIR) / "content" / "localisation" / "tables"));
    }

    void SetUp() override {
        eng::Random::Seed(7);
        auto s = std::make_unique<eng::MemoryPreferenceStore>();
        store = s.get();
        eng::Preferences::Use(std::move(s));
        for (int i = 0; i < 4; ++i) {
            auto* player = world.CreateObject("Player")->AddComponent<eng::SoundPlayer>();
            players.push_back(player);
            Modules::audioSource.emplace_back(player);
        }
        Modules::audioButton = button;
        Modules::audioTapPlay = tapPlay;
        Modules::audioOpenBox = openBox;
        Modules::audioShowMessage = showMessage;
        world.RunFrame(0.02f);
    }

    void TearDown() override { eng::Time::SetScale(1); }

    eng::SceneObject* Make(const char* name, eng::SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent);
    }

    // A dialog object, shown, with the dialogs' animation and hooks.
    eng::SceneObject* Dialog(const char* name) {
        eng::SceneObject* o = Make(name);
        o->AddConfigured<eng::StateMachine>([](eng::StateMachine& m) { m.graph = DialogGraph(); });
        o->AddComponent<DeactiveMessageBox>();
        return o;
    }

    eng::Text* Label(const char* name, eng::SceneObject* parent = nullptr) {
        return Make(name, parent)->AddComponent<eng::Text>();
    }

    // A page container, hidden, with its "MainCamera" child.
    eng::SceneObject* Container(const char* name, ObjectRef& modulesRef) {
        eng::SceneObject* o = Make(name);
        Make("MainCamera", o);
        o->SetShown(false);
        modulesRef = o;
        return o;
    }
    eng::SceneObject* CameraOf(const ObjectRef& container) { return container->FindChild("MainCamera"); }

    // The main page's container (shown) and the other pages' containers (hidden), each page
    // a stub that counts its starts.
    void StubPages() {
        Modules::containMainGame = Make("ContainMainGame");
        for (ObjectRef* page :
             {&Modules::containAchievement, &Modules::containHighScore, &Modules::containOpenBox,
              &Modules::containShopItem, &Modules::containHeroConstruct}) {
            Container("Page", *page);
            CameraOf(*page)->AddComponent<PageStub>();
        }
    }
    int Starts(const ObjectRef& container) {
        auto* stub = CameraOf(container)->GetComponent<PageStub>();
        return stub ? stub->starts : -1;
    }
    bool Shown(const ObjectRef& o) const { return o.Get() && o->IsShown(); }

    // Character templates under a hidden holder, as the scene keeps them: each with a clip
    // player holding its idle-menu and run clips, and a dazed model of its own.
    eng::SceneObject* HeroTemplate(const char* id) {
        if (!templates) {
            templates = Make("Templates");
            templates->SetShown(false);
        }
        eng::SceneObject* hero = Make("Hero", templates);
        auto* clips = hero->AddComponent<eng::ClipPlayer>();
        clips->AddClip(eng::MakeClip("Idle", 1.0f), "Idle");
        clips->AddClip(eng::MakeClip("Run", 1.0f), "Run");
        // The dazed model of a character is a figure of the same look, with the same clips.
        eng::SceneObject* dazed = Make("Dazed", templates);
        auto* dazedClips = dazed->AddComponent<eng::ClipPlayer>();
        dazedClips->AddClip(eng::MakeClip("Idle", 1.0f), "Idle");
        hero->AddConfigured<HeroController>([&](HeroController& h) {
            h.idHero = id;
            h.aniHero = clips;
            h.aniIdleMenu = "Idle";
            h.aniRunNormal = "Run";
            h.modelIdelStun = dazed;
        });
        Modules::listHeroUse.emplace_back(hero);
        return hero;
    }

    // The real main page on the main camera, holding the containers and dialogs already set
    // in Modules (it registers its own fields there when it is made) and the menu controls.
    PageMainGame* MainPage() {
        menu = Make("ContainUIMenu");
        eng::SceneObject* camera = Make("MainCamera");
        camera->tag = "MainCamera";
        auto* page = camera->AddConfigured<PageMainGame>([&](PageMainGame& p) {
            p.containMainGame = Modules::containMainGame;
            p.containAchievement = Modules::containAchievement;
            p.containHighScore = Modules::containHighScore;
            p.containOpenBox = Modules::containOpenBox;
            p.containShopItem = Modules::containShopItem;
            p.containHeroConstruct = Modules::containHeroConstruct;
            p.mesSaveMeBox = Modules::mesSaveMeBox;
            p.bonusFirstBox = Modules::bonusFirstBox;
            p.containUIMenu = menu;
        });
        world.RunFrame(0.02f);
        return page;
    }

    bool Played(const ClipPtr& clip) const {
        for (const eng::SoundPlayer* p : players)
            if (p->clip == clip && p->IsPlaying()) return true;
        return false;
    }
    void Hush() {
        for (eng::SoundPlayer* p : players)
            p->Stop();
    }

    void Frames(int n, float seconds = 0.02f) {
        for (int i = 0; i < n; ++i)
            world.RunFrame(seconds);
    }
    // Runs frames until `seconds` of game time have passed.
    void Wait(float seconds) {
        const int n = static_cast<int>(seconds / 0.02f + 0.5f);
        Frames(n);
    }

    std::string Saved(const char* key) const { return SaveLoadData::LoadData(key, true); }

    eng::World world;
    eng::MemoryPreferenceStore* store = nullptr;
    std::vector<eng::SoundPlayer*> players;
    eng::SceneObject* menu = nullptr;       // the main page's menu controls
    eng::SceneObject* templates = nullptr;  // hidden holder of the character templates
    ClipPtr button = ShortClip("button"), tapPlay = ShortClip("tapPlay"), openBox = ShortClip("openBox"),
            showMessage = ShortClip("showMessage", 500);  // heard after the frame that plays it
    GameStateGuard guard;
};

}  // namespace zd::testing
