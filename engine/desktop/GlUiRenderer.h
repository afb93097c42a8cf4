#pragma once
// Draws the interface canvases over the world, in UiSystem's draw order (the order taps see):
// images (sprite or flat colour, tinted by their button's look: pressed and disabled, with
// horizontal, vertical and radial fills), texts (TextEngine, rich-text colours, an optional
// colour gradient), and sliders that bring no pictures of their own (a track, its fill and a
// knob). A CanvasGroup's alpha fades everything below it.
//
// Game-specific text effects come in through the gradient hook, so the engine stays free of
// game knowledge.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Canvas;
class Image;
class SceneObject;
class Slider;
class Text;
class TextEngine;
struct GlFrameStats;
struct Texture;

struct TextGradient {
    Color start, end;  // top and bottom (or left and right)
    bool vertical = true;
};

class GlUiRenderer {
public:
    GlUiRenderer();
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // Fills the gradient of a text's object and returns true when it has one.
    using GradientHook = std::function<bool(const SceneObject&, TextGradient&)>;
    void SetGradientHook(GradientHook hook) { gradient_ = std::move(hook); }

    // Draws the current world's canvases onto a framebuffer of that many pixels.
    void Draw(int framebufferWidth, int framebufferHeight, GlFrameStats& stats);
    TextEngine& Text() { return *text_; }

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };
    // The element's turn about z in radians (counter-clockwise on screen), 0 when unturned.
    static float ZTurn(const SceneObject& o);
    void DrawObject(const Canvas& canvas, const SceneObject& o, const UiRect::Rect& rect,
                    GlFrameStats& stats);
    void DrawImage(const Image& image, const SceneObject& o, float x, float y, float w, float h, float alpha);
    void DrawText(const class Text& text, const SceneObject& o, float x, float y, float w, float h,
                  float scale, float alpha, GlFrameStats& stats);
    void DrawSlider(const Slider& slider, float x, float y, float w, float h, float alpha);
    void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& c0,
              const Color& c1, bool verticalGradient);
    void Solid(float x0, float y0, float x1, float y1, const Color& c);
    void Use(unsigned texture, int mode);
    void Flush();
    unsigned TextureFor(const std::shared_ptr<Texture>& texture);
    float GroupAlpha(const SceneObject& o);

    std::unique_ptr<TextEngine> text_;
    std::unique_ptr<class GlProgram> program_;
    unsigned vao_ = 0, vbo_ = 0, white_ = 0, atlas_ = 0;
    int atlasSide_ = 0;  // the atlas texture's size once made; later uploads send changed rows
    unsigned currentTexture_ = 0;
    int currentMode_ = 0;
    std::vector<Vertex> vertices_;
    GradientHook gradient_;
    struct Uploaded {
        std::weak_ptr<Texture> texture;
        unsigned id = 0;
    };
    std::unordered_map<const Texture*, Uploaded> textures_;
    std::unordered_map<const SceneObject*, float> alphaCache_;
    int drawCalls_ = 0;
    float screenW_ = 1, screenH_ = 1;
};

}  // namespace eng
