// Costs of the engine services the game pays for: a save (one changed value and its check copy,
// synced to disk), opening the store at start-up, reading a value, decoding downloaded pictures,
// and the per-frame poll of the HTTP back ends when nothing is running.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"
#include "engine/net/CurlHttp.h"
#include "engine/net/FakeHttp.h"
#include "engine/prefs/SqlitePreferenceStore.h"

using namespace eng;

namespace {

// About the game's own store: every saved value of the progress with its check copy.
constexpr int kGameKeys = 150;

// The process id in the folder's name keeps two runs of the binary apart. The store benchmarks
// delete the whole folder when they finish, so it is created again here on each call.
std::filesystem::path BenchFile(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("zd-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

// Values are 24 equal letters chosen by i % 26, so key 27 holds a row of b. One Save at the end
// covers all the keys.
void Fill(PreferenceStore& s) {
    for (int i = 0; i < kGameKeys; ++i)
        s.SetString("SaveKey" + std::to_string(i), std::string(24, char('a' + i % 26)));
    s.Save();
}

void BM_SaveOneValueWithCheckCopy(benchmark::State& state) {
    auto file = BenchFile("save.db");
    // The library may call this function several times while it settles on an iteration count, so
    // each call starts from a new file.
    std::filesystem::remove(file);
    auto s = SqlitePreferenceStore::Open(file);
    Fill(*s);
    // Counts up so that both values differ from the ones saved before, giving each Save a real
    // change to write.
    int n = 0;
    for (auto _ : state) {
        s->SetString("SaveCoin", std::to_string(++n));
        s->SetString("SaveCoinmh", std::to_string(n * 7));
        benchmark::DoNotOptimize(s->Save());
    }
    // Lets go of the store before the folder with its file is deleted.
    s.reset();
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_SaveOneValueWithCheckCopy)->Unit(benchmark::kMicrosecond);

void BM_OpenGameSizedStore(benchmark::State& state) {
    auto file = BenchFile("open.db");
    std::filesystem::remove(file);
    // The temporary store is destroyed at the end of this statement, before timing starts. In the
    // loop each opened store is also dropped within its iteration, so the time includes closing
    // it.
    Fill(*SqlitePreferenceStore::Open(file));
    for (auto _ : state)
        benchmark::DoNotOptimize(SqlitePreferenceStore::Open(file));
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_OpenGameSizedStore)->Unit(benchmark::kMicrosecond);

// Key 77 is among the 150 that Fill writes, so this times finding a value and not a miss.
void BM_ReadCachedValue(benchmark::State& state) {
    auto file = BenchFile("read.db");
    std::filesystem::remove(file);
    auto s = SqlitePreferenceStore::Open(file);
    Fill(*s);
    for (auto _ : state)
        benchmark::DoNotOptimize(s->GetString("SaveKey77"));
    s.reset();
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_ReadCachedValue);

// A fixed pattern of three bytes per pixel, so every run decodes the same picture. Byte 97 is (679
// ^ 1) cut to eight bits, which is 166; the i / 97 term changes the pattern as it goes along.
std::vector<uint8_t> Picture(int side, bool jpeg) {
    std::vector<uint8_t> px(static_cast<size_t>(side * side * 3));
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = static_cast<uint8_t>((i * 7) ^ (i / 97));
    return jpeg ? eng::ImageEncoder::Jpeg(px.data(), side, side, 3, 85)
                : eng::ImageEncoder::Png(px.data(), side, side, 3);
}

// The picture is encoded once before the loop, so only decoding is timed. The argument is the side
// in pixels.
void BM_DecodeJpeg(benchmark::State& state) {
    auto bytes = Picture(static_cast<int>(state.range(0)), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageDecoder::Decode(bytes.data(), bytes.size()));
}
BENCHMARK(BM_DecodeJpeg)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);

void BM_DecodePng(benchmark::State& state) {
    auto bytes = Picture(static_cast<int>(state.range(0)), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageDecoder::Decode(bytes.data(), bytes.size()));
}
BENCHMARK(BM_DecodePng)->Arg(128)->Unit(benchmark::kMicrosecond);

// No request is ever started on this object, so Poll has nothing to carry forward.
void BM_IdleCurlPoll(benchmark::State& state) {
    CurlHttp http;
    for (auto _ : state)
        http.Poll();
}
BENCHMARK(BM_IdleCurlPoll);

void BM_FakePollWithTenWaiting(benchmark::State& state) {
    FakeHttp http;
    std::vector<std::shared_ptr<HttpRequest>> held;
    // Each address is held before its request starts, so that all ten are still waiting when the
    // loop polls. The vector keeps the requests alive throughout.
    for (int i = 0; i < 10; ++i) {
        http.Hold("http://s/" + std::to_string(i), "x");
        auto r = std::make_shared<HttpRequest>();
        r->url = "http://s/" + std::to_string(i);
        http.Start(r);
        held.push_back(r);
    }
    for (auto _ : state)
        http.Poll();
}
BENCHMARK(BM_FakePollWithTenWaiting);

}  // namespace

BENCHMARK_MAIN();
