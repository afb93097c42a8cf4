// Costs of the language data: reading and checking the eleven table files at start-up, and a
// scene text's lookup each time it is shown (plain, and Arabic with right-to-left shaping).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/RightToLeft.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/Language_Changer_Manager.h"

using namespace zd;

namespace {

const std::filesystem::path kContent = ZD_CONTENT_DIR;

void BM_LoadAllTables(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(AllLanguages::Load(kContent / "localisation" / "tables"));
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void BM_SceneTextLookup(benchmark::State& state) {
    eng::Preferences::SetInt("language_selected", static_cast<int>(state.range(0)));
    eng::World world;
    auto* manager =
        world.CreateObject("LanguageManager")->AddConfigured<Language_Changer_Manager>([](auto& m) {
            m.languageFiles = Language_Changer_Manager::ShippedLanguageFiles(kContent);
        });
    for (auto _ : state)
        benchmark::DoNotOptimize(manager->GetText("Do you really want to quit?"));
}
BENCHMARK(BM_SceneTextLookup)->Arg(2)->Arg(Language_Changer_Manager::kArabicLanguage);

void BM_ShapeHeroDescription(benchmark::State& state) {
    AllLanguages::Load(kContent / "localisation" / "tables");
    const std::string& text = AllLanguages::heroInfoHero[6][6];  // seven Arabic lines
    for (auto _ : state)
        benchmark::DoNotOptimize(eng::ShapeRightToLeft(text));
}
BENCHMARK(BM_ShapeHeroDescription);

}  // namespace

BENCHMARK_MAIN();
