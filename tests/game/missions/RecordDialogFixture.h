/*
 * Builds and drives the missions and challenge dialogs for the tests derived from it. SetUp puts
 * the tables, store, clock and fake server in place, runs the game's load, and only then fills the
 * scene lists and wires the dialogs. A test registers answers on http, calls MenuReset to make the
 * page fetch, and reads the result from the dialogs and from the static state in Modules. Restart
 * repeats the load on the same store while the dialogs stay as they are.
 */
#pragma once
// Both dialogs on one page object, as the scene has them, with the server answered by the
// fake HTTP back end, a saved store in memory bound to a test device, and the scene lists
// (three mission items, the letters A to Z, five reward icons).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/net/FakeHttp.h"
#include "engine/net/Http.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/missions/ChallengeController.h"
#include "game/missions/MissionsController.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd::test {

class RecordDialogFixture : public ::testing::Test {
public:
    // Tests turn seconds into frames with this: 600 frames are ten seconds.
    static constexpr float kFrame = 1.0f / 60.0f;
    static inline const std::string kMissionsUrl = "http://s.test/GetMissions.php";
    static inline const std::string kChallengeUrl = "http://s.test/GetChallenge.php";

    void SetUp() override {
        ASSERT_TRUE(
            AllLanguages::Load(std::filesystem::path(ZD_SOURCE_DIR) / "content" / "localisation" / "tables"));
        // A fixed seed makes the reward draws repeat from run to run.
        eng::Random::Seed(5);
        auto s = std::make_unique<eng::MemoryPreferenceStore>();
        // The raw pointer is taken before ownership moves to Preferences. It is good only as long
        // as Preferences keeps this store; Restart uses it.
        store = s.get();
        eng::Preferences::Use(std::move(s));
        eng::Device::OverrideUniqueIdentifier("test-device");
        // 2026-03-10 12:00 UTC.
        eng::Device::OverrideClock(std::chrono::sys_seconds{std::chrono::seconds(1773144000)});
        http = &eng::FakeHttp::Install();
        Modules::linkGetMissions = kMissionsUrl;
        Modules::linkGetChallenge = kChallengeUrl;
        // Comes after the store and the clock are set, because the load reads the saved values and
        // decides whether a new day has begun.
        Modules::LoadDataSave();  // a first start: a new day

        // The sizes of these lists set the limits the refusal tests probe: with three mission
        // items the valid kinds are 0 to 2, so a record asking for kind 3 is refused.
        for (int i = 0; i < 3; ++i)
            Modules::listMissions.emplace_back(std::make_shared<eng::Sprite>(), ObjectRef{});
        // Single capitals only, which is why the words "run" and "R-N" are refused.
        for (char c = 'A'; c <= 'Z'; ++c)
            Modules::listChallenge.emplace_back(std::string(1, c), ObjectRef{});
        // Reward kinds 0 to 4; a record with kind 5 is one past the end.
        for (int i = 0; i < 5; ++i)
            Modules::listIconBonus.push_back(std::make_shared<eng::Sprite>());

        page = world.CreateObject("MainCamera");
        missions = page->AddComponent<MissionsController>();
        Wire(*missions, "MissionsBox");
        // These go under parentContent, which Wire creates, so Wire has to run first.
        missions->iconRequire = Image("IconRequire", missions->parentContent.Get());
        missions->numRequire = Text("NumRequire", missions->parentContent.Get());
        missions->iconResult = Image("IconResult", missions->parentContent.Get());
        missions->numResult = Text("NumResult", missions->parentContent.Get());
        challenge = page->AddComponent<ChallengeController>();
        Wire(*challenge, "ChallengeBox");
        challenge->textValueText = Text("TextValueText", challenge->parentContent.Get());
        // One frame of zero length lets the wired components run once before the test sends
        // messages, without any time passing.
        world.RunFrame(0);
    }

    void TearDown() override {
        // Takes the fake back end out again; http is not to be used after this.
        eng::Http::Use(nullptr);
        eng::Device::ResetOverrides();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.RunFrame(kFrame);
    }
    // The main page resets (the menu before a run) and the fetch has its answer.
    void MenuReset(int frames = 10) {
        // Without a class prefix the message is meant for both controllers on the page, so either
        // test class sets off both dialogs. A name such as "MissionsController.ButtonCloseClick"
        // reaches one alone.
        page->SendMessage("StartShowMessage", false);
        Frames(frames);
    }
    // A new start of the game on the same store: the registry from scratch, then the load.
    void Restart() {
        // Copied by value before the reset wipes the registry. Putting the same sprites back keeps
        // icon comparisons by pointer valid after a restart.
        const auto missionKinds = Modules::listMissions;
        const auto letters = Modules::listChallenge;
        const auto icons = Modules::listIconBonus;
        Modules::ResetToInitialValues();
        Modules::linkGetMissions = kMissionsUrl;
        Modules::linkGetChallenge = kChallengeUrl;
        Modules::listMissions = missionKinds;
        Modules::listChallenge = letters;
        Modules::listIconBonus = icons;
        // Drops whatever was written but not saved, as the end of the process would, and has to
        // come before the load reads the store.
        store->RevertToSaved();
        Modules::LoadDataSave();
    }

    static std::string Label(const RecordDialog& d) { return d.textApplyCancel->text; }
    static bool ContentShown(const RecordDialog& d) { return d.parentContent->ShownSelf(); }
    // The marker lets one comparison check both visibility and text, and keeps a hidden label
    // distinct from one shown empty.
    static std::string NoContent(const RecordDialog& d) {
        return d.textNoContent->Object().ShownSelf() ? d.textNoContent->text : std::string("<hidden>");
    }

    eng::World world;
    eng::MemoryPreferenceStore* store = nullptr;
    eng::FakeHttp* http = nullptr;
    eng::SceneObject* page = nullptr;
    MissionsController* missions = nullptr;
    ChallengeController* challenge = nullptr;

private:
    eng::Text* Text(const char* name, eng::SceneObject* parent) {
        return world.CreateObject(name, parent)->AddComponent<eng::Text>();
    }
    eng::Image* Image(const char* name, eng::SceneObject* parent) {
        return world.CreateObject(name, parent)->AddComponent<eng::Image>();
    }
    // Fills the references both kinds of dialog share; the fields particular to one kind are set
    // by SetUp afterwards.
    void Wire(RecordDialog& d, const char* name) {
        eng::SceneObject* box = world.CreateObject(name);
        d.messageBox = box;
        d.parentContent = world.CreateObject("ParentContent", box);
        // Starts hidden, so ContentShown turns true only if the dialog itself has shown the
        // content.
        d.parentContent->SetShown(false);
        eng::SceneObject* button = world.CreateObject("ButtonApplyCancelClick", box);
        d.imageButApplyCancel = button->AddComponent<eng::Image>();
        d.textApplyCancel = Text("TextApplyCancel", button);
        d.textTitle = Text("TextTitle", box);
        d.textInfo = Text("TextInfo", box);
        d.textNote = Text("TextNote", box);
        d.textNoContent = Text("TextNoContent", box);
    }
    // Constructed before SetUp touches the static state, and destroyed after TearDown but before
    // the world, being the last member.
    GameStateGuard guard;
};

}  // namespace zd::test
