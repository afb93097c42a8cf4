// libFuzzer entry for command lines. Build with -fsanitize=fuzzer and this file alone for real
// fuzzing; the gtest beside it feeds a corpus of hostile command lines. The input is the
// arguments separated by zero bytes.
//
// A command line is taken whole or refused; what is taken holds only flags of the table, each
// once (unless it repeats), with a value of its kind within its range.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

constexpr app::Flag kFlags[] = {
    {"--alone"},
    {"--text", app::Flag::text},
    {"--whole", app::Flag::whole, -5, 100},
    {"--number", app::Flag::number, 0.5, 1e6},
    {"--folder", app::Flag::folder},
    {"--again", app::Flag::text, 0, 0, true},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < size && words.size() < 64; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (words.size() < 64 && (size == 0 || data[size - 1] != 0)) words.push_back(word);
    std::vector<char*> args;
    for (std::string& w : words)
        args.push_back(w.data());

    std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
    app::Options opts("fuzz", kFlags, 2);
    const bool ok = opts.Parse(args);
    (void)quiet;
    if (!ok) return 0;
    Check(opts.Words().size() <= 2);
    size_t taken = opts.Words().size();
    for (const app::Flag& f : kFlags) {
        const auto values = opts.Values(f.name);
        Check(f.repeats || values.size() <= 1);
        taken += values.size() * (f.kind == app::Flag::alone ? 1 : 2);
        if (values.empty()) continue;
        if (f.kind == app::Flag::whole) {
            const int64_t v = opts.Int(f.name, 1000);
            Check(v >= -5 && v <= 100);
        }
        if (f.kind == app::Flag::number) {
            const double v = opts.Number(f.name, -1);
            Check(std::isfinite(v) && v >= 0.5 && v <= 1e6);
        }
    }
    Check(taken == args.size());
    return 0;
}
