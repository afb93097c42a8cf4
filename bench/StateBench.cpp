// Costs of the game state the run pays for: the parse of every stored number, the whole load
// of saved progress at start-up, a save operation through to disk, the end of a run (its
// saves), and the item panels' clocks in the physics step.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Body2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/state/SaveStore.h"

using namespace zd;

namespace {

// The process id keeps two bench processes that run at once out of each other's folder. Within one
// process every call gives the same path, so each disk benchmark removes the folder at its end and
// the next one starts from an empty one.
std::filesystem::path BenchDir() {
    auto dir = std::filesystem::temp_directory_path() / ("zd-state-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A store as a player's looks after some weeks: every key of the progress written once.
void SaveEverything() {
    // The saves below take no arguments, so what they are to write has to stand in Modules before
    // the loop runs. These four fields get several entries each, which gives the later load lists
    // to take apart and not just single numbers.
    Modules::dataMissionsUse = "1;note;2;30;0;250";
    Modules::dataChallengeUse = "1;note;RUN;1;200,500";
    Modules::listHeroUnlock = {"001", "002", "003", "004", "005"};
    Modules::listCodeTerrain = "A00;A01;B12;C03;A02;B00;C10;A05";
    // The braced list deduces one element type, so every function named here must have the same
    // signature; one that took a parameter would not compile in this loop.
    for (auto save : {Modules::SaveScore,
                      Modules::SaveCoin,
                      Modules::SaveKey,
                      Modules::SaveSkis,
                      Modules::SaveHeadStart,
                      Modules::SaveScoreBooster,
                      Modules::SaveBodyHero,
                      Modules::SaveSkisHero,
                      Modules::SaveLevelRocket,
                      Modules::SaveLevelPower,
                      Modules::SaveLevelMagnet,
                      Modules::SaveLevelXPoint,
                      Modules::SaveLevelCable,
                      Modules::SaveLevelSkis,
                      Modules::SaveListHeroUnlock,
                      Modules::SaveListSkisUnlock,
                      Modules::SaveBonusFacebook,
                      Modules::SaveCheckLanguage,
                      Modules::SaveRateGame,
                      Modules::SaveCheckInviteFB,
                      Modules::SaveIndexTypeTerrain,
                      Modules::SaveIndexRunTerrain,
                      Modules::SavePointRunTerrain,
                      Modules::SavePointHeroTerrain,
                      Modules::SaveCodeRunTerrain,
                      Modules::SaveGameGuide,
                      Modules::SaveDataMissions,
                      Modules::SaveDataChallenge,
                      Modules::SaveDataMissionsOld,
                      Modules::SaveDataChallengeOld,
                      Modules::SaveNetworkNameRoom,
                      Modules::SaveBonusWinFirst,
                      Modules::SaveSettingValue})
        save();
}

// One iteration parses all five texts, among them a negative number and one with leading zeros, so
// the time shown is for five parses together.
void BM_IntParseFast(benchmark::State& state) {
    const std::string texts[] = {"0", "5000", "16777216", "-250", "001"};
    int sum = 0;
    for (auto _ : state)
        for (const auto& t : texts)
            benchmark::DoNotOptimize(sum += Modules::IntParseFast(t));
    // The 5 is the length of texts and has to change with it: 1000 iterations count as 5000 items,
    // which makes the items rate one of single parses.
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_IntParseFast);

// Keeps the progress in memory, so that the loop times the load without the disk. The identifier
// and khoaBiMat are set before the first save and stay the same through the loads, so writing and
// reading happen under the same values.
void BM_LoadDataSaveFromMemory(benchmark::State& state) {
    eng::Preferences::Use(std::make_unique<eng::MemoryPreferenceStore>());
    eng::Device::OverrideUniqueIdentifier("bench-device");
    SaveLoadData::khoaBiMat = "bench";
    SaveEverything();
    for (auto _ : state) {
        Modules::LoadDataSave();
        benchmark::DoNotOptimize(Modules::totalCoin);
    }
    eng::Preferences::Use(nullptr);
}
BENCHMARK(BM_LoadDataSaveFromMemory);

void BM_OpenStoreAndLoad(benchmark::State& state) {
    auto dir = BenchDir();
    eng::Device::OverrideUniqueIdentifier("bench-device");
    SaveStore::Open(dir);
    SaveLoadData::khoaBiMat = "bench";
    SaveEverything();
    for (auto _ : state) {
        // Opening again inside the loop is the point here: each iteration pays for the open and
        // the load, as a program start does. The open and the saves before the loop only fill the
        // folder and are not timed.
        SaveStore::Open(dir);
        Modules::LoadDataSave();
        benchmark::DoNotOptimize(Modules::totalCoin);
    }
    // The current store is replaced before its folder is deleted; the other disk benchmarks keep
    // the same order.
    eng::Preferences::Use(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenStoreAndLoad)->Unit(benchmark::kMillisecond);

void BM_SaveCoinToDisk(benchmark::State& state) {
    auto dir = BenchDir();
    SaveStore::Open(dir);
    SaveEverything();
    for (auto _ : state) {
        // The count changes before each save, so no iteration writes the value that the one before
        // it wrote.
        ++Modules::totalCoin;
        Modules::SaveCoin();
    }
    eng::Preferences::Use(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveCoinToDisk)->Unit(benchmark::kMillisecond);

// The saves of the end of a run without a page to open: coins, best score, track position.
void BM_EndOfRunSaves(benchmark::State& state) {
    auto dir = BenchDir();
    SaveStore::Open(dir);
    SaveEverything();
    for (auto _ : state) {
        // The reset comes first and the run's results after it, so HandleGameOver finds these
        // values. The score is taken from the best one anew each time: with a best of 500 it is
        // 501, so every iteration ends with a new record.
        Modules::ResetGame();
        Modules::coinPlayer = 120;
        Modules::scorePlayer = Modules::totalScore + 1;
        Modules::HandleGameOver();
    }
    eng::Preferences::Use(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EndOfRunSaves)->Unit(benchmark::kMillisecond);

// Six panels counting down, the most a run shows at once; one iteration is one physics step.
void BM_SixPanelsPhysicsStep(benchmark::State& state) {
    // Modules is static and outlasts the local world, so its state is reset before the panels are
    // set up and again at the end, while the world still exists.
    Modules::ResetToInitialValues();
    eng::World world;
    auto templ = [&](const char* name) {
        eng::SceneObject* t = world.CreateObject(name);
        t->AddComponent<eng::Body2D>();
        world.CreateObject("Icon", t)->AddComponent<eng::Image>();
        world.CreateObject("RunTime", t)->AddComponent<eng::Image>();
        world.CreateObject("Number", t)->AddComponent<eng::Text>();
        t->SetShown(false);
        return t;
    };
    Modules::containMesItems = world.CreateObject("ContainMesItems");
    Modules::panelShowEatItemsLeft = templ("Left");
    Modules::panelShowEatItemsRight = templ("Right");
    Modules::statusGame = StatusGame::play;
    // High starting values give all six items a long countdown; with short ones, panels would run
    // out early and the later steps would measure fewer than six.
    Modules::timeUseMagnet = Modules::timeUsePower = Modules::timeUseXPoint = {1e4f, 1e4f};
    Modules::timeUseSkis = Modules::timeUseRocket = Modules::timeUseCable = {1e4f, 1e4f};
    for (auto item : {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint, TypeItems::hoverboard,
                      TypeItems::jetpack, TypeItems::hoverbike})
        Modules::SetPanelShowItem(item, nullptr);
    for (auto _ : state)
        world.RunFrame(eng::Time::kFixedDelta);
    Modules::ResetToInitialValues();
}
BENCHMARK(BM_SixPanelsPhysicsStep);

}  // namespace

// All benchmarks run in this one process, so Modules and the current preference store carry over
// from one to the next unless a benchmark sets them itself.
BENCHMARK_MAIN();
