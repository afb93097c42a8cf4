#pragma once
// The OpenGL 3.3 renderer of the desktop game. Each frame it draws, for every camera by depth,
// the sky (the camera's background fading to the fog colour at the horizon), every shown shape
// the camera's layers hold (a directional light and ambient worked out per vertex, which is
// exact for meshes with one normal per triangle, linear fog, the world bending of
// RenderSettings computed in the vertex shader exactly as RenderSettings::BendOffset does),
// transparent shapes back to front, and the playing particle effects; then the interface
// canvases on top (GlUiRenderer). Shapes of one kind share one instanced draw call.
//
// Needs a current OpenGL 3.3 core context (Window) for its whole life.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ImageData.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleLooks.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer.h"

namespace eng {

class GlUiRenderer;
class TextEngine;

struct GlFrameStats {
    int drawCalls = 0;   // glDraw* calls, interface included
    int shapes = 0;      // shapes drawn, summed over cameras
    int particles = 0;   // particles drawn
    int uiElements = 0;  // images, texts and sliders drawn
    int texts = 0;
};

class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when a shader did not build (logged): Render then only clears.
    bool Ready() const { return ready_; }
    // The framebuffer size in pixels (the drawable of the window).
    void SetViewport(int width, int height);
    int ViewportWidth() const { return width_; }
    int ViewportHeight() const { return height_; }

    // Dynamic resolution: when frames run longer than the target's budget the 3D scene is
    // drawn at a lower internal resolution and stretched to the window; the interface is
    // always drawn at the window's own. Off by default (pictures and tests want every pixel).
    // Paced: something (vsync, a frame limiter) holds frames to the target, so a frame on time
    // shows no margin and the scale is only lowered on a clear miss. Unpaced, the time between
    // frames is the work itself, and the scale is kept where frames have a little margin, so
    // that the rate stays at the target rather than hovering just under it.
    void SetDynamicResolution(bool on, float targetFps = 60.0f, bool paced = true);
    // The fraction of the window's width and height the 3D scene is drawn at (1 = full).
    float SceneScale() const { return sceneScale_; }
    // Fixes the scale (clamped to [kMinSceneScale, 1]); the dynamic control starts from it.
    void SetSceneScale(float scale);
    static constexpr float kMinSceneScale = 0.35f;

    void Render(World& world) override;
    const GlFrameStats& LastFrame() const { return stats_; }
    GlUiRenderer& Ui() { return *ui_; }
    // The looks particle effects are drawn with, found by the effects' look names.
    ParticleLooks& Particles() { return particleLooks_; }
    TextEngine& Text();

    // The framebuffer as drawn, rows top to bottom.
    ImageData ReadPixels() const;

private:
    struct ShapeMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int vertexCount = 0;  // indices drawn
    };
    struct Instance {
        float model[16];
        float color[4];
        float emission[4];
        float unlit;
        float pad[3];
    };
    void Build();
    void DrawCamera(const Camera& camera, const RenderList& list);
    void DrawSky(const Camera& camera);
    // A run: instances of one shape drawn with one call, from the frame's instance buffer.
    struct Run {
        int shape;
        size_t first, count;
    };
    void AddRun(int shape, const Instance* first, size_t count);
    void UploadRuns();
    void DrawRun(const Run& run);
    void DrawParticles(const Camera& camera, const RenderList& list, const Mat4& view);
    void ControlSceneScale();
    // Binds the scene's own framebuffer at the current scale; false when drawing straight to
    // the window (full scale, or the framebuffer could not be made).
    bool BeginScaledScene();
    void EndScaledScene();
    void DropSceneTarget();

    bool ready_ = false;
    int width_ = 1, height_ = 1;
    // What the world's cameras draw into: the window, or the smaller scene framebuffer.
    int sceneWidth_ = 1, sceneHeight_ = 1;
    bool dynamic_ = false;
    bool paced_ = true;
    float frameBudget_ = 1.0f / 60.0f;
    float sceneScale_ = 1.0f;
    double lastRender_ = -1;  // seconds, steady clock
    float averageFrame_ = 0;  // seconds, smoothed
    int framesSinceChange_ = 0;
    unsigned sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    int sceneFboWidth_ = 0, sceneFboHeight_ = 0;
    std::unique_ptr<class GlProgram> shapeProgram_, skyProgram_, particleProgram_, stretchProgram_;
    // The five shapes of MeshShape, then the long box (see BuildLongBoxMesh).
    static constexpr int kMeshCount = 6;
    static constexpr int kLongBox = 5;
    ShapeMesh meshes_[kMeshCount];
    unsigned instanceVbo_ = 0;
    unsigned skyVao_ = 0;
    unsigned particleVao_ = 0, particleVbo_ = 0, particleQuadVbo_ = 0;
    RenderList list_;
    std::vector<Instance> buckets_[kMeshCount];
    struct Blended {
        float depth;
        int shape;
        Instance instance;
    };
    std::vector<Blended> blended_;
    std::vector<Instance> batch_;
    std::vector<Instance> frameInstances_;
    std::vector<Run> runs_;
    std::vector<Particle> particles_;
    ParticleLooks particleLooks_;
    std::unique_ptr<GlUiRenderer> ui_;
    GlFrameStats stats_;
};

}  // namespace eng
