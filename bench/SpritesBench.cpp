// Painting the interface's pictures, as the main scene's first build does (each name once):
//   BM_PaintWholeSet   every name of zd::Sprites::Names(), painted one after another
//   BM_PaintAll/N      the same on N threads, as the first scene of the program paints them
//   BM_PaintOne/N      one picture by its place in that list (the slowest ones stand out)
//
//   cmake --build build/rel --target bench_SpritesBench && build/rel/bench/bench_SpritesBench

#include <benchmark/benchmark.h>

#include <string>

#include "content/sprites/Sprites.h"

namespace {

void BM_PaintWholeSet(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string& name : zd::Sprites::Names()) {
            const eng::ImageData image = zd::Sprites::Paint(name);
            bytes += image.rgba.size();
            benchmark::DoNotOptimize(image.rgba.data());
        }
    }
    state.counters["pictures"] = static_cast<double>(zd::Sprites::Names().size());
    state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.SetLabel("whole set");
}
BENCHMARK(BM_PaintWholeSet)->Unit(benchmark::kMillisecond);

void BM_PaintAll(benchmark::State& state) {
    for (auto _ : state) {
        const auto images = zd::Sprites::PaintAll(zd::Sprites::Names(), static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(images.data());
    }
}
BENCHMARK(BM_PaintAll)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaintOne(benchmark::State& state) {
    const std::string& name = zd::Sprites::Names()[static_cast<size_t>(state.range(0))];
    for (auto _ : state) {
        const eng::ImageData image = zd::Sprites::Paint(name);
        benchmark::DoNotOptimize(image.rgba.data());
    }
    state.SetLabel(name);
}
BENCHMARK(BM_PaintOne)->DenseRange(0, 72)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
