// Frame cost of the interface and sound systems on a scene the size of the game's menus and
// run display: a few canvases holding pages of buttons with pictures and labels, a full-screen
// touch area, item panels dropping in two columns, and a pool of sound players.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Body2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

using namespace eng;

namespace {

SceneObject* Box(World& w, SceneObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
    SceneObject* o = w.CreateObject(name, parent);
    o->AddConfigured<UiRect>([&](UiRect& r) {
        r.anchorMin = r.anchorMax = Vec2{0};
        r.anchoredPosition = centre;
        r.sizeDelta = size;
    });
    return o;
}

// Three canvases; each has 8 pages of 12 buttons (picture, icon, label), most pages hidden
// as in the game, and 3000 plain 3D objects beside them that the walk must not cost much.
void BuildMenus(World& w, int shownPages) {
    for (int i = 0; i < 3000; ++i)
        w.CreateObject("Track");
    for (int c = 0; c < 3; ++c) {
        SceneObject* canvas = w.CreateObject("Canvas" + std::to_string(c));
        canvas->AddConfigured<Canvas>([&](Canvas& k) { k.sortOrder = c; });
        SceneObject* touch = Box(w, canvas, "TouchArea", {240, 400}, {480, 800});
        touch->AddComponent<PointerArea>();
        for (int p = 0; p < 8; ++p) {
            SceneObject* page = Box(w, canvas, "Page", {240, 400}, {480, 800});
            page->SetShown(p < shownPages && c == 0);
            for (int b = 0; b < 12; ++b) {
                SceneObject* button = Box(w, page, "Button" + std::to_string(b),
                                          {60 + 120 * (b % 4), 100 + 200 * (b / 4)}, {100, 60});
                button->AddComponent<Image>();
                button->AddComponent<Button>();
                Box(w, button, "Icon", {20, 30}, {30, 30})->AddComponent<Image>();
                Box(w, button, "Label", {70, 30}, {60, 40})->AddComponent<Text>();
            }
        }
    }
}

void BM_RaycastMenus(benchmark::State& state) {
    World w;
    BuildMenus(w, static_cast<int>(state.range(0)));
    UiSystem* ui = w.GetSystem<UiSystem>();
    for (auto _ : state)
        benchmark::DoNotOptimize(ui->HandlerAt({300, 500}));
}
BENCHMARK(BM_RaycastMenus)->Arg(1)->Arg(8);

void BM_FrameWithATap(benchmark::State& state) {
    World w;
    BuildMenus(w, 2);
    for (auto _ : state) {
        Input::PointerDown({300, 500});
        Input::PointerUp({300, 500});
        w.RunFrame(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithATap);

// The same scene with no pointer: the frame cost the two above are compared with.
void BM_FrameIdle(benchmark::State& state) {
    World w;
    BuildMenus(w, 2);
    for (auto _ : state)
        w.RunFrame(1.0f / 60);
}
BENCHMARK(BM_FrameIdle);

void BM_FrameWhileSwiping(benchmark::State& state) {
    World w;
    BuildMenus(w, 0);  // the run: only the touch areas
    Input::PointerDown({240, 100});
    float y = 100;
    for (auto _ : state) {
        y = y > 700 ? 100 : y + 5;
        Input::PointerMove({240, y});
        w.RunFrame(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWhileSwiping);

// Eight item panels dropping and resting in two columns, plus twelve one-shot sound players
// and the music, over one second of frames.
void BM_PanelsAndSoundsSecond(benchmark::State& state) {
    AudioSystem::Use(std::make_unique<NullAudio>());
    World w;
    SceneObject* column = w.CreateObject("ContainMesItems");
    for (float x : {-490.0f, 250.0f}) {
        SceneObject* bottom = w.CreateObject("Bottom", column);
        bottom->SetLocalPosition({x, -50, 0});
        bottom->AddConfigured<Collider2D>([](Collider2D& c) { c.size = {220, 100}; });
    }
    std::vector<Body2D*> panels;
    for (int i = 0; i < 8; ++i) {
        SceneObject* p = w.CreateObject("Panel", column);
        p->AddConfigured<Collider2D>([](Collider2D& c) { c.size = {200, 60}; });
        panels.push_back(p->AddComponent<Body2D>());
    }
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(44100 / 4, 0);
    std::vector<SoundPlayer*> players;
    for (int i = 0; i < 13; ++i)
        players.push_back(w.CreateObject("Sound")->AddConfigured<SoundPlayer>([&](SoundPlayer& s) {
            s.clip = clip;
            s.loop = i == 0;
        }));
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i) {
            panels[i]->Object().SetLocalPosition({i % 2 ? 250.0f : -490.0f, 30 + 60.0f * (i / 2) + 200, 0});
            panels[i]->AddForce({1, -7000});
        }
        for (int f = 0; f < 60; ++f) {
            players[1 + f % 12]->Play();
            w.RunFrame(1.0f / 60);
        }
    }
    AudioSystem::Use(nullptr);
}
BENCHMARK(BM_PanelsAndSoundsSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
