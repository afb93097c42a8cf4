// Frame cost of the animation system and of gathering what a frame draws, on a scene the size
// of a run: animated models (clip players posing three parts each), interface panels driven by
// state machines, and track pieces made of shapes.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/render/NullRenderer.h"

using namespace eng;

namespace {

// Each part swings to 30 at 0.4 s and is back at its starting value at 0.8 s, the clip's length,
// so the loop has no jump at its seam. The track names must match the child objects that
// BM_AnimationFrame creates. The event halfway adds event handling to the measured work.
std::shared_ptr<AnimationClip> RunClip() {
    auto clip = MakeClip("run", 0.8f, WrapMode::loop);
    for (const char* part : {"LegL", "LegR", "Body"})
        clip->tracks.push_back(MakeTrack(part, AnimProperty::localEuler,
                                         {{0, Vec4(0)}, {0.4f, Vec4(30, 0, 0, 0)}, {0.8f, Vec4(0)}}));
    clip->events.push_back({0.4f, "Step", {}});
    return clip;
}

// The open clip scales from 0 to 1 in 0.3 s. The idle clip has no tracks and serves both Idle and
// Shown, so those states run the machine without posing anything.
std::shared_ptr<StateMachineGraph> PanelGraph() {
    auto g = std::make_shared<StateMachineGraph>();
    auto open = MakeClip("open", 0.3f);
    open->tracks.push_back(MakeTrack("", AnimProperty::localScale, {{0, Vec4(0)}, {0.3f, Vec4(1)}}));
    auto idle = MakeClip("idle", 1, WrapMode::loop);
    g->states = {{"Idle", idle, 1}, {"Open", open, 1}, {"Shown", idle, 1}};
    g->transitions = {{"", "Open", "TriOpen", 1}, {"Open", "Shown", "", 1}};
    return g;
}

void BM_AnimationFrame(benchmark::State& state) {
    const int models = static_cast<int>(state.range(0));
    World world;
    auto clip = RunClip();
    auto graph = PanelGraph();
    // Each pass makes five objects: a model, its three parts and a panel, so 300 models mean 1500
    // objects. All of them share one clip and one graph.
    for (int i = 0; i < models; ++i) {
        SceneObject* m = world.CreateObject("model" + std::to_string(i));
        for (const char* part : {"LegL", "LegR", "Body"})
            world.CreateObject(part, m);
        auto* p = m->AddComponent<ClipPlayer>();
        p->AddClip(clip);
        p->Play("run");
        SceneObject* panel = world.CreateObject("panel" + std::to_string(i));
        panel->AddConfigured<StateMachine>([&](StateMachine& sm) { sm.graph = graph; });
    }
    std::vector<StateMachine*> machines;
    // The panels are created without a parent, so asking the roots is enough to reach their state
    // machines.
    for (SceneObject* r : world.Roots())
        r->GetComponents(machines);
    uint64_t frame = 0;
    for (auto _ : state) {
        // The trigger fires on the first frame and then every 30 frames, or 0.5 s. The 0.3 s open
        // clip needs about 18 of them, which leaves time for the panel to finish opening before
        // the next trigger.
        if (frame++ % 30 == 0)
            for (auto* sm : machines)
                sm->SetTrigger("TriOpen");
        world.RunFrame(1.0f / 60);
    }
    state.counters["models"] = models;
}
BENCHMARK(BM_AnimationFrame)->Arg(50)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_NullRenderGather(benchmark::State& state) {
    World world;
    auto mat = MakeMaterial("grey", {0.5f, 0.5f, 0.5f, 1});
    // 8 pieces of 150 shapes under a few grouping objects, as track pieces are built.
    for (int piece = 0; piece < 8; ++piece) {
        SceneObject* root = world.CreateObject("piece" + std::to_string(piece));
        root->SetPosition({0, 0, piece * 60.0f});
        for (int g = 0; g < 10; ++g) {
            SceneObject* group = world.CreateObject("group", root);
            for (int s = 0; s < 15; ++s) {
                SceneObject* o = world.CreateObject("shape", group);
                // Shapes stand in three columns at x -5, 0 and 5, with z running from 0 to 56,
                // which keeps their origins within the 60 units between pieces.
                o->SetLocalPosition({static_cast<float>(s % 3) * 5 - 5, 0, static_cast<float>(s) * 4});
                o->AddConfigured<MeshShape>([&](MeshShape& m) { m.material = mat; });
            }
        }
    }
    world.CreateObject("MainCamera")->AddComponent<Camera>();
    NullRenderer renderer;
    // The world never runs a frame here, so the loop times rendering alone on a scene that does
    // not change.
    for (auto _ : state) {
        renderer.Render(world);
        benchmark::DoNotOptimize(renderer.LastFrame().draws);
    }
    // Taken from the renderer's last frame, not from the 8 * 10 * 15 = 1200 shapes built above, so
    // the report shows what the renderer itself counted.
    state.counters["shapes"] = renderer.LastFrame().shapes;
}
BENCHMARK(BM_NullRenderGather)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
