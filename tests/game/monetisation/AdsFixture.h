#pragma once
// A small world with the advertising object (tag "ads_obj"): kiru_ads over a scripted service
// whose placements are ready or not as a test says, and which finishes its videos when told.
// Askers record what they were told.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "game/monetisation/AdSettings.h"
#include "game/monetisation/AdvertisingService.h"
#include "game/monetisation/kiru_ads.h"
#include "game/state/Modules.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd::testing {

class ScriptedService : public eng::Behaviour<ScriptedService>, public AdvertisingService {
public:
    std::map<std::string, bool, std::less<>> ready;
    std::vector<std::string> asked;  // readiness questions, in order
    std::vector<std::string> shown;
    AdMetadata metadata;
    std::string gameId;
    bool testMode = false;
    bool initialized = false;
    bool refuseShow = false;  // ready, yet the content will not play
    std::function<void(ShowResult)> pending;

    void SetMetadata(const AdMetadata& m) override { metadata = m; }
    void Initialize(std::string_view id, bool test) override {
        gameId = id;
        testMode = test;
        initialized = true;
    }
    bool IsInitialized() const override { return initialized; }
    bool IsReady(std::string_view placement) const override {
        const_cast<ScriptedService*>(this)->asked.emplace_back(placement);
        auto it = ready.find(placement);
        return it != ready.end() && it->second;
    }
    bool Show(std::string_view placement, std::function<void(ShowResult)> done) override {
        if (refuseShow) return false;
        shown.emplace_back(placement);
        pending = std::move(done);
        return true;
    }
    // Ends the video on show; a service that reports twice is tolerated by the game.
    void End(ShowResult result, bool twice = false) {
        auto done = pending;
        if (!twice) pending = nullptr;
        if (done) done(result);
    }
};

// Hears "CompleteMethod" as a rewarded button would.
class Asker : public eng::Behaviour<Asker> {
public:
    std::vector<bool> told;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override {
        if (name != "CompleteMethod") return false;
        const bool* b = std::get_if<bool>(&value);
        told.push_back(b && *b);
        return true;
    }
};

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdSettings::Reset();
        eng::Random::Seed(7);
        eng::Preferences::Use(std::make_unique<eng::MemoryPreferenceStore>());
        eng::SceneObject* o = world.CreateObject("AdsObj");
        o->tag = "ads_obj";
        service = o->AddComponent<ScriptedService>();
        ads = o->AddComponent<kiru_ads>();
        adsObject = o;
        world.RunFrame(0.02f);
    }
    void TearDown() override {
        AdSettings::Reset();
        eng::Time::SetScale(1);
    }
    void Ready(std::initializer_list<const char*> placements) {
        service->ready.clear();
        for (const char* p : placements)
            service->ready[p] = true;
    }
    Asker* MakeAsker(const char* name = "Asker") { return world.CreateObject(name)->AddComponent<Asker>(); }

    eng::World world;
    eng::SceneObject* adsObject = nullptr;
    ScriptedService* service = nullptr;
    kiru_ads* ads = nullptr;
    GameStateGuard guard;
};

}  // namespace zd::testing
