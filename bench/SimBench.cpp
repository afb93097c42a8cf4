// The headless simulation at the run's top speed with the autopilot playing, as
// `zandeck sim --autopilot` runs it:
//   BM_SimulatedSecondsPerSecond  simulated seconds per wall-clock second (the whole frame:
//                                 the autopilot's choice, the finger, the game's frame)
//   BM_FrameCost                  median and 99th percentile of one frame, of the game's
//                                 part (World::RunFrame) and of the autopilot's part, and
//                                 heap allocations per frame of each in steady play
// Allocations are counted by replacing the global operator new of this binary.
// ZD_BENCH_MINUTES (1 to 60, default 1) sets how long BM_FrameCost plays.
//
//   cmake --build build/rel --target bench_SimBench && build/rel/bench/bench_SimBench

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/LaneMap.h"
#include "app/sim/RunPlanner.h"
#include "app/sim/SimSession.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"
#include "game/ui/main/PageMainGame.h"

namespace {

std::atomic<int64_t> gAllocations{0};
// ZD_BENCH_TRAP_ALLOC=game (or =pilot) stops at every allocation of the game's frame (or of
// the autopilot's part) in steady play, for a debugger's backtrace.
std::atomic<bool> gTrap{false};

void* Allocate(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gTrap.load(std::memory_order_relaxed)) std::raise(SIGTRAP);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using app::sim::SimSession;
using Clock = std::chrono::steady_clock;

class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandeck-simbench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~DataFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Steady play: the run goes on and its score moves. A run that crashed, or whose score has
// stood still for a second (a stall of the game, which the simulation's summary reports as
// such), is no longer measured: the program starts afresh.
class Progress {
public:
    bool Running() {
        const zd::StatusGame s = zd::Modules::statusGame;
        const bool on =
            s == zd::StatusGame::play || s == zd::StatusGame::flyScene || s == zd::StatusGame::bonusEffect;
        still_ = zd::Modules::scorePlayer == score_ ? still_ + 1 : 0;
        score_ = zd::Modules::scorePlayer;
        return on && still_ < 60;
    }
    void Reset() { still_ = 0; }

private:
    float score_ = -1;
    int still_ = 0;
};
Progress gProgress;

bool Running() {
    return gProgress.Running();
}

// A run under way past the guide, at the top speed of the ramp, the autopilot playing.
bool StartRunAtTopSpeed(SimSession& session) {
    zd::Modules::gameGuide = "NO";
    session.SetAutopilot(true);
    for (int i = 0; i < 600 && zd::Modules::statusGame != zd::StatusGame::play; ++i) {
        if (zd::Modules::statusGame == zd::StatusGame::menu && !session.GetFinger().Busy())
            if (eng::UiSystem* ui = eng::UiSystem::Current()) ui->PressButton("ClickPlayGame");
        session.Step();
    }
    if (zd::Modules::statusGame != zd::StatusGame::play) return false;
    zd::Modules::speedGame = zd::Modules::maxSpeedGame;
    // Steady play: every piece on show laid at that speed, the pools and the timed calls of
    // the run warmed up.
    session.Steps(900);
    gProgress.Reset();
    return zd::Modules::statusGame == zd::StatusGame::play;
}

// The run ended (the autopilot is not perfect): the program starts afresh and runs again.
bool KeepRunning(SimSession& session) {
    session.Restart();
    gProgress.Reset();
    return StartRunAtTopSpeed(session);
}

app::sim::SimSetup Setup(const DataFolder& folder) {
    app::sim::SimSetup setup;
    setup.seed = 1;
    setup.dataDir = folder.path;
    return setup;
}

void BM_SimulatedSecondsPerSecond(benchmark::State& state) {
    DataFolder folder;
    SimSession session(Setup(folder));
    if (!StartRunAtTopSpeed(session)) {
        state.SkipWithError("no run started");
        return;
    }
    constexpr int kFrames = 600;
    int64_t frames = 0, restarts = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            session.Step();
            if (!Running()) {
                state.PauseTiming();
                ++restarts;
                if (!KeepRunning(session)) state.SkipWithError("no run restarted");
                state.ResumeTiming();
            }
        }
        frames += kFrames;
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(
        static_cast<double>(frames) * SimSession::kFrameSeconds, benchmark::Counter::kIsRate);
    state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_SimulatedSecondsPerSecond)->Unit(benchmark::kMillisecond)->UseRealTime();

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

void BM_FrameCost(benchmark::State& state) {
    DataFolder folder;
    SimSession session(Setup(folder));
    if (!StartRunAtTopSpeed(session)) {
        state.SkipWithError("no run started");
        return;
    }
    // A minute of play; ZD_BENCH_MINUTES=10 plays ten, which tells what is left after the
    // first growth of every list from what comes back at every event.
    const char* minutes = std::getenv("ZD_BENCH_MINUTES");
    const int kFrames = 3600 * std::clamp(minutes ? std::atoi(minutes) : 1, 1, 60);
    std::vector<double> game, pilot, whole;
    game.reserve(kFrames);
    pilot.reserve(kFrames);
    whole.reserve(kFrames);
    int64_t gameAllocations = 0, pilotAllocations = 0, counted = 0, restarts = 0;
    const char* trapWhat = std::getenv("ZD_BENCH_TRAP_ALLOC");
    const bool trapGame = trapWhat && std::string_view(trapWhat) == "game";
    const bool trapPilot = trapWhat && std::string_view(trapWhat) == "pilot";
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            eng::World& world = session.World();
            const auto t0 = Clock::now();
            const int64_t a0 = gAllocations.load(std::memory_order_relaxed);
            gTrap = trapPilot;
            session.GetAutopilot().BeforeFrame(session.GetFinger());
            session.GetFinger().Feed();
            gTrap = false;
            const auto t1 = Clock::now();
            const int64_t a1 = gAllocations.load(std::memory_order_relaxed);
            gTrap = trapGame;
            world.RunFrame(SimSession::kFrameSeconds);
            gTrap = false;
            const auto t2 = Clock::now();
            const int64_t a2 = gAllocations.load(std::memory_order_relaxed);
            pilot.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            game.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
            whole.push_back(std::chrono::duration<double, std::micro>(t2 - t0).count());
            pilotAllocations += a1 - a0;
            gameAllocations += a2 - a1;
            ++counted;
            if (!Running()) {
                ++restarts;
                state.PauseTiming();
                if (!KeepRunning(session)) state.SkipWithError("no run restarted");
                state.ResumeTiming();
            }
        }
    }
    const double n = static_cast<double>(std::max<int64_t>(counted, 1));
    state.counters["frame_median_us"] = Percentile(whole, 0.5);
    state.counters["frame_p99_us"] = Percentile(whole, 0.99);
    state.counters["game_median_us"] = Percentile(game, 0.5);
    state.counters["game_p99_us"] = Percentile(game, 0.99);
    state.counters["pilot_median_us"] = Percentile(pilot, 0.5);
    state.counters["pilot_p99_us"] = Percentile(pilot, 0.99);
    state.counters["game_allocs_per_frame"] = static_cast<double>(gameAllocations) / n;
    state.counters["pilot_allocs_per_frame"] = static_cast<double>(pilotAllocations) / n;
    state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_FrameCost)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The autopilot's two steps apart, in every frame of steady play: reading the track into the
// lane map, and the search through it from where the runner is.
void BM_PlanParts(benchmark::State& state) {
    DataFolder folder;
    SimSession session(Setup(folder));
    if (!StartRunAtTopSpeed(session)) {
        state.SkipWithError("no run started");
        return;
    }
    app::sim::LaneMap map;
    app::sim::RunPlanner planner;
    std::vector<double> reads, finds, searched;
    for (auto _ : state) {
        for (int i = 0; i < 3600; ++i) {
            session.Step();
            if (!Running()) {
                state.PauseTiming();
                if (!KeepRunning(session)) state.SkipWithError("no run restarted");
                state.ResumeTiming();
                continue;
            }
            const zd::PageMainGame* page = zd::PageMainGame::Current();
            const auto* track = page ? page->Object().GetComponent<zd::TerrainController>() : nullptr;
            const eng::SceneObject* runner = zd::Modules::mainCharacter.Get();
            const auto* hero = runner ? runner->GetComponent<zd::HeroController>() : nullptr;
            if (!track || !hero) continue;
            app::sim::LaneMap::Settings settings;
            settings.gameSpeed = zd::Modules::speedGame;
            settings.trackSpeed = track->numEditSpeed * zd::Modules::speedGame;
            app::sim::RunPlanner::Runner start;
            start.lane = hero->numberLaneOld;
            start.floor = runner->Position().y;
            app::sim::RunPlanner::Abilities abilities;
            abilities.gameSpeed = zd::Modules::speedGame;
            const auto t0 = Clock::now();
            map.Read(*track, settings);
            const auto t1 = Clock::now();
            const app::sim::RunPlanner::Plan plan = planner.Find(map, start, abilities);
            const auto t2 = Clock::now();
            searched.push_back(plan.searched);
            reads.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            finds.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        }
    }
    state.counters["read_median_us"] = Percentile(reads, 0.5);
    state.counters["read_p99_us"] = Percentile(reads, 0.99);
    state.counters["find_median_us"] = Percentile(finds, 0.5);
    state.counters["find_p99_us"] = Percentile(finds, 0.99);
    state.counters["states_median"] = Percentile(searched, 0.5);
    state.counters["states_p99"] = Percentile(searched, 0.99);
}
BENCHMARK(BM_PlanParts)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
