#pragma once
// The whole main scene, headless, for driving the main page the way a player does: taps on
// named buttons, pointer drags on the run's touch area, frames of 1/60 s. Every test starts
// from a fresh registry and an empty in-memory store (a new player), with the main page on
// its menu.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/MainScene.h"
#include "engine/anim/StateMachine.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/FakeHttp.h"
#include "engine/net/Http.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/localisation/AllLanguages.h"
#include "game/monetisation/AdSettings.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"
#include "game/ui/main/PageMainGame.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd::test {

class MainSceneFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Full-screen advertisements come at run ends and pauses and stand over whatever a test
    // looks at; the tests of advertising turn them on.
    void SetUp() override {
        if (!fullScreenAds) AdSettings::removeAds = true;
        Build();
    }

    void TearDown() override {
        AdSettings::Reset();
        world.reset();
        // The store closes now: a fixture built on this one removes its data folder next.
        eng::Preferences::Use(nullptr);
        eng::Input::Reset();
        eng::Http::Use(nullptr);
    }

    // A new player's first start; tests that need saved progress set it in `before`.
    bool fullScreenAds = false;

    void Build(const std::function<void()>& before = {}) {
        world.reset();
        Modules::ResetToInitialValues();
        eng::Preferences::Use(nullptr);
        eng::Input::Reset();
        // The menu asks the server for missions: answered here, never by the network.
        http = &eng::FakeHttp::Install();
        if (before) before();
        eng::Random::Seed(7);
        world = std::make_unique<eng::World>();
        SceneOptions options;
        options.contentDir = DefaultContentDir();
        options.dataDir = dataDir;
        world->LoadScene([&](eng::World& w) { BuildMainScene(w, options); });
        Frames(1);
        page = PageMainGame::Current();
        ASSERT_NE(page, nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world->RunFrame(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f))); }
    // Frames until `done` holds (true) or `maxSeconds` pass (false).
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 10.0f) {
        const int limit = static_cast<int>(maxSeconds / kFrame);
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            world->RunFrame(kFrame);
        }
        return done();
    }

    // Any object of that name, shown or not.
    eng::SceneObject* Named(std::string_view name) const {
        for (eng::SceneObject* root : world->Roots()) {
            if (root->name == name) return root;
            if (eng::SceneObject* o = root->FindDescendant(name)) return o;
        }
        return nullptr;
    }
    bool Shown(std::string_view name) const {
        const eng::SceneObject* o = Named(name);
        return o && o->IsShown();
    }
    static std::string TextOf(const eng::SceneObject* o) {
        return TextOf(o ? o->GetComponent<eng::Text>() : nullptr);
    }
    std::string TextOf(std::string_view name) const { return TextOf(Named(name)); }
    static std::string TextOf(const eng::Text* t) { return t ? t->text : std::string("<no text>"); }

    // A tap on the shown button of that name, taking effect in the next frame as a real tap.
    bool Press(std::string_view name) { return eng::UiSystem::Current()->PressButton(name); }

    HeroController* Hero() const {
        eng::SceneObject* o = Modules::mainCharacter.Get();
        return o ? o->GetComponent<HeroController>() : nullptr;
    }
    EnemyController* Officer() const {
        eng::SceneObject* o = page->createEnemyLeft.Get();
        return o ? o->GetComponent<EnemyController>() : nullptr;
    }
    TerrainController* Track() const { return page->Object().GetComponent<TerrainController>(); }

    // Taps to play and waits for the run switch.
    void StartRun() {
        ASSERT_TRUE(Press("ClickPlayGame"));
        ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 5.0f));
    }

    // Crashes the run, lets it end without a revive or a new best, and goes home from the
    // results page: the menu as it comes back after a run. A player past the first-play gift.
    void EndRunAndGoHome() {
        Modules::bonusFirst = 1;
        Modules::totalMysteryBox = 0;
        ASSERT_NE(Hero(), nullptr);
        Hero()->ColliderWithBarrier(TypeFalling::front);
        ASSERT_TRUE(RunUntil([&] { return Shown("MesSaveMeBox"); }, 5.0f));
        Modules::scorePlayer = 0;
        ASSERT_TRUE(Press("PanelOutsideClick"));
        Frames(1);
        ASSERT_TRUE(Shown("ContainAchievement"));
        ASSERT_TRUE(Press("ButtonGoHomeClick"));
        Frames(1);
        ASSERT_EQ(Modules::statusGame, StatusGame::menu);
        ASSERT_TRUE(Shown("ContainUIMenu"));
    }

    // --- The pointer, as the front end reports it (screen pixels, origin bottom-left)
    void Down(eng::Vec2 p) {
        eng::Input::PointerDown(p);
        Frames(1);
    }
    void MoveTo(eng::Vec2 p) {
        eng::Input::PointerMove(p);
        Frames(1);
    }
    void Up(eng::Vec2 p) {
        eng::Input::PointerUp(p);
        Frames(1);
    }
    void Tap(eng::Vec2 p) {
        eng::Input::PointerDown(p);
        eng::Input::PointerUp(p);
        Frames(1);
    }

    // A one-shot player of the pool is playing that clip.
    static bool Playing(const ClipPtr& clip) {
        for (const auto& ref : Modules::audioSource)
            if (const eng::SoundPlayer* p = ref.Get(); p && p->clip == clip && p->IsPlaying()) return true;
        return false;
    }

    std::unique_ptr<eng::World> world;
    PageMainGame* page = nullptr;
    eng::FakeHttp* http = nullptr;
    // Where the saved progress lives; empty keeps it in memory.
    std::filesystem::path dataDir;
    GameStateGuard guard;
};

}  // namespace zd::test
