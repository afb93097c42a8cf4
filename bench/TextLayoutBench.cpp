// Cost of laying out one interface text afresh (its layout is cached until the text, its box or
// its size change): a label that fits, a label that has to shrink to fit its button, and an
// Arabic paragraph that wraps and is reordered line by line. Each pass changes the style a
// hair, so every pass is a fresh layout (the glyph rasters stay cached, as they do in play).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/desktop/TextEngine.h"
#include "engine/text/RightToLeft.h"

namespace {

eng::TextEngine& Engine() {
    static eng::TextEngine engine;
    return engine;
}

void LayOut(benchmark::State& state, const std::string& text, float width, float height, float px) {
    eng::TextStyle style;
    style.pixelSize = px;
    style.boxHeight = height;
    int pass = 0;
    for (auto _ : state) {
        // 4000 different keys in turn, more than the layout cache holds: each pass lays out.
        style.color.a = 1 - static_cast<float>(pass % 500) * 0.001f;
        style.boxWidth = width + static_cast<float>((pass / 500) % 8) * 0.1f;
        ++pass;
        benchmark::DoNotOptimize(Engine().Layout(text, style).quads.data());
    }
}

void BM_LabelThatFits(benchmark::State& state) {
    LayOut(state, "SETTINGS", 300, 100, 40);
}
BENCHMARK(BM_LabelThatFits);

void BM_LabelThatShrinks(benchmark::State& state) {
    LayOut(state, "ПОЛИТИКА КОНФИДЕНЦИАЛЬНОСТИ", 150, 50, 20);
}
BENCHMARK(BM_LabelThatShrinks);

void BM_ArabicParagraphThatWraps(benchmark::State& state) {
    const std::string text = eng::ShapeRightToLeft(
        "نفدت مفاتيحك. اجمع المفاتيح أثناء الجري أو احصل على مفاتيح مجانية من القائمة، ثم حاول مرة أخرى.");
    LayOut(state, text, 330, 75, 17);
}
BENCHMARK(BM_ArabicParagraphThatWraps);

}  // namespace

BENCHMARK_MAIN();
