/*
 * Draws the interface canvases over whatever is already in the framebuffer. Draw sets the GL
 * state, then walks the objects in the UiSystem's draw order, and DrawObject turns the image,
 * slider and text of each into coloured triangles in one shared vertex list. The list is sent off
 * whenever the next element needs another texture or shader mode, so neighbours that share both go
 * out in one call. Positions are in screen pixels with y upwards, and pictures are uploaded on
 * first use and dropped once nothing else holds them. A current GL context is needed from
 * construction to destruction.
 */
#include "engine/desktop/GlUiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/World.h"
#include "engine/desktop/GlProgram.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/TextEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// Maps screen pixels to clip space with the origin at the bottom left and no flip: on a screen
// 1280 wide, x = 640 becomes 0 and x = 1280 becomes 1.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mode 0: an RGBA picture (white for flat colour); mode 1: glyph coverage in the red channel.
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 outColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    outColor = uMode == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

constexpr float kPi = 3.14159265358979f;

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color WithAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

}  // namespace

GlUiRenderer::GlUiRenderer()
    : text_(std::make_unique<TextEngine>()), program_(std::make_unique<GlProgram>()) {
    program_->Build("interface", kUiVertex, kUiFragment);
    glGenVertexArrays(1, &vao_);
    // The vertex array remembers both the attribute layout and the buffer bound when each pointer
    // was set. Flush can therefore refill vbo_ without describing the vertices again, as long as
    // Vertex stays a plain struct of floats.
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter reads mipmaps. None are made here, so without an explicit
    // filter the texture would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Only the name and sampling are set up here. DrawText allocates the storage, once it knows
    // the side of the glyph atlas.
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlUiRenderer::~GlUiRenderer() {
    for (auto& [key, t] : textures_)
        glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &atlas_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Returns the GL texture for a picture, uploading it the first time it is seen. A missing picture
// gets the white texel, so its element shows as a flat rectangle in its own colour. Pixels changed
// after the upload are not sent again while the same Texture object lives.
unsigned GlUiRenderer::TextureFor(const std::shared_ptr<Texture>& texture) {
    // glTexImage2D reads width * height * 4 bytes whatever the vector holds, so a short buffer
    // must be turned away before the upload. The cast makes the product size_t rather than int.
    if (!texture || texture->image.Empty() ||
        texture->image.rgba.size() < static_cast<size_t>(texture->image.width) * texture->image.height * 4)
        return white_;
    auto it = textures_.find(texture.get());
    // The key is a bare address, which can be reused after a Texture dies. Only the weak pointer
    // proves that the entry belongs to this very object.
    if (it != textures_.end() && it->second.texture.lock() == texture) return it->second.id;
    if (it != textures_.end()) {
        glDeleteTextures(1, &it->second.id);  // a new picture at the address of a dropped one
        textures_.erase(it);
    }
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->image.width, texture->image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures_[texture.get()] = {texture, id};
    texture->backendHandle = id;
    return id;
}

// Must be called before adding vertices, since a batch holds one texture and one mode. The flush
// comes before the new values are stored because the waiting vertices have to be drawn with the
// old ones.
void GlUiRenderer::Use(unsigned texture, int mode) {
    if (texture == currentTexture_ && mode == currentMode_) return;
    Flush();
    currentTexture_ = texture;
    currentMode_ = mode;
}

// Relies on Draw having bound the program and the vertex array. It binds the texture itself, so
// uploads made while vertices are waiting do not disturb the batch.
void GlUiRenderer::Flush() {
    if (vertices_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, currentTexture_);
    glUniform1i(program_->Uniform("uMode"), currentMode_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

// y0 is the lower edge and y1 the upper one, while v0 belongs to the top edge and v1 to the
// bottom, because texture rows run downwards. This only appends vertices; the caller has already
// chosen texture and mode with Use.
void GlUiRenderer::Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                        const Color& c0, const Color& c1, bool verticalGradient) {
    // c0 at the top (or left), c1 at the bottom (or right).
    const Color& tl = c0;
    const Color& tr = verticalGradient ? c0 : c1;
    const Color& bl = verticalGradient ? c1 : c0;
    const Color& br = c1;
    Vertex a{x0, y0, u0, v1, bl.r, bl.g, bl.b, bl.a}, b{x1, y0, u1, v1, br.r, br.g, br.b, br.a},
        c{x1, y1, u1, v0, tr.r, tr.g, tr.b, tr.a}, d{x0, y1, u0, v0, tl.r, tl.g, tl.b, tl.a};
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void GlUiRenderer::Solid(float x0, float y0, float x1, float y1, const Color& c) {
    Use(white_, 0);
    Quad(x0, y0, x1, y1, 0, 0, 1, 1, c, c, true);
}

// Multiplies the object's own group alpha with those of its ancestors, stopping at the nearest
// object with a Canvas, whose own group still counts. A group of 0.5 inside another of 0.5 gives
// 0.25. Results are kept for one Draw, so siblings do not climb the same parents again.
float GlUiRenderer::GroupAlpha(const SceneObject& o) {
    if (auto it = alphaCache_.find(&o); it != alphaCache_.end()) return it->second;
    float alpha = 1;
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->IsEnabled()) alpha = Clamp01(g->alpha);
    if (o.Parent() && !o.GetComponent<Canvas>()) alpha *= GroupAlpha(*o.Parent());
    alphaCache_[&o] = alpha;
    return alpha;
}

// Adds to the stats rather than resetting them. On return, depth testing and culling are still off
// and blending is on, so code that draws afterwards must set what it needs.
void GlUiRenderer::Draw(int framebufferWidth, int framebufferHeight, GlFrameStats& stats) {
    UiSystem* ui = UiSystem::Current();
    if (!ui || !program_->Id()) return;
    // The layout uses Input's screen size and the viewport the framebuffer's, so the two may
    // differ: a 1280 wide screen on a 2560 wide framebuffer is simply stretched by two. The
    // minimum of 1 keeps the shader from dividing by zero.
    screenW_ = static_cast<float>(std::max(1, Input::ScreenWidth()));
    screenH_ = static_cast<float>(std::max(1, Input::ScreenHeight()));
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    // Without a depth test the visiting order alone decides what covers what. Culling is off
    // because triangles can wind either way, as radial fills do depending on their direction.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour blends as usual, but alpha adds up as coverage: 0.5 drawn over an opaque pixel leaves
    // 1, where the plain factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->Use();
    glUniform2f(program_->Uniform("uScreen"), screenW_, screenH_);
    glUniform1i(program_->Uniform("uTexture"), 0);
    glBindVertexArray(vao_);
    drawCalls_ = 0;
    currentTexture_ = 0;
    // No element uses mode -1, so the first Use of the frame always stores its texture and mode.
    currentMode_ = -1;
    alphaCache_.clear();
    ui->VisitDrawOrder([&](const Canvas& canvas, const SceneObject& o, const UiRect::Rect& rect) {
        DrawObject(canvas, o, rect, stats);
    });
    Flush();
    glBindVertexArray(0);
    // glClear obeys the depth mask, so leaving it off would stop a later depth clear from working.
    glDepthMask(GL_TRUE);
    stats.drawCalls += drawCalls_;
    // Pictures no one holds any more.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Image, slider and text are drawn in that order, so a text on the same object lies over its
// image. The rect arrives in canvas reference units and is turned into screen pixels here.
void GlUiRenderer::DrawObject(const Canvas& canvas, const SceneObject& o, const UiRect::Rect& rect,
                              GlFrameStats& stats) {
    const float scale = canvas.ScaleFactor();
    const Vec2 at = canvas.ReferenceToScreen({rect.x, rect.y});
    const float x = at.x, y = at.y, w = rect.w * scale, h = rect.h * scale;
    // Only a rect empty in both directions is skipped; one with a single zero side still goes on,
    // so the code below has to cope with a zero width or height.
    if (w <= 0 && h <= 0) return;
    float alpha = -1;  // worked out on first need
    auto groupAlpha = [&] {
        if (alpha < 0) alpha = GroupAlpha(o);
        return alpha;
    };
    if (auto* image = o.GetComponent<Image>(); image && image->IsEnabled()) {
        DrawImage(*image, o, x, y, w, h, groupAlpha());
        ++stats.uiElements;
    }
    // A slider with children is left to those children, which are visited as objects of their own;
    // the plain built-in look is for childless ones.
    if (auto* slider = o.GetComponent<Slider>(); slider && slider->IsEnabled() && o.ChildCount() == 0) {
        DrawSlider(*slider, x, y, w, h, groupAlpha());
        ++stats.uiElements;
    }
    if (auto* text = o.GetComponent<class Text>(); text && text->IsEnabled() && !text->text.empty()) {
        DrawText(*text, o, x, y, w, h, scale, groupAlpha(), stats);
        ++stats.uiElements;
    }
}

// Returns the turn in radians. The test on w treats turns below about half a degree as none, and
// takes the absolute value because q and -q are the same rotation.
float GlUiRenderer::ZTurn(const SceneObject& o) {
    const Quat q = o.Rotation();
    if (std::abs(q.w) > 0.99999f) return 0;
    return QuatToEuler(q).z * kDegToRad;
}

void GlUiRenderer::DrawImage(const Image& image, const SceneObject& o, float x, float y, float w, float h,
                             float alpha) {
    Color color = image.color;
    Vec4 uv{0, 0, 1, 1};
    unsigned texture = white_;
    if (image.sprite) {
        color = Multiply(color, image.sprite->tint);
        uv = image.sprite->rect;
        texture = TextureFor(image.sprite->texture);
    }
    if (auto* button = o.GetComponent<Button>(); button && button->IsEnabled())
        color = Multiply(color, button->TintColor());
    color = WithAlpha(color, alpha);
    if (color.a <= 0) return;
    // Has to come before turn is built below: it may flush and empty vertices_, which would make
    // the remembered first index wrong.
    Use(texture, 0);
    // An element turned about its z axis (the guide's arrow) is drawn turned about its centre.
    struct Turn {
        std::vector<Vertex>& vertices;
        size_t first;
        float angle, cx, cy;
        // Runs on every way out of DrawImage, after the vertices are added, and turns just those
        // from first onwards. Nothing in between may flush. With y up, a positive angle goes
        // anticlockwise: at 90 degrees a point 10 to the right of the centre ends 10 above it.
        ~Turn() {
            if (angle == 0) return;
            const float c = std::cos(angle), s = std::sin(angle);
            for (size_t i = first; i < vertices.size(); ++i) {
                const float dx = vertices[i].x - cx, dy = vertices[i].y - cy;
                vertices[i].x = cx + dx * c - dy * s;
                vertices[i].y = cy + dx * s + dy * c;
            }
        }
    } turn{vertices_, vertices_.size(), ZTurn(o), x + w / 2, y + h / 2};
    // Sprite coordinates have v up from the picture's bottom; the uploaded rows start at the top.
    auto U = [&](float fx) { return uv.x + uv.z * fx; };
    auto V = [&](float fy) { return 1 - (uv.y + uv.w * fy); };
    const float fill = Clamp01(image.fillAmount);
    switch (image.fillMethod) {
        case FillMethod::none:
            Quad(x, y, x + w, y + h, U(0), V(1), U(1), V(0), color, color, true);
            return;
        case FillMethod::horizontal: {
            // Origin 1 fills from the right, anything else from the left: a fill of 0.25 covers
            // 0.75 to 1 or 0 to 0.25. The same fractions cut the texture, so the picture is
            // uncovered rather than squeezed.
            float a = image.fillOrigin == 1 ? 1 - fill : 0, b = image.fillOrigin == 1 ? 1 : fill;
            if (b > a) Quad(x + w * a, y, x + w * b, y + h, U(a), V(1), U(b), V(0), color, color, true);
            return;
        }
        case FillMethod::vertical: {
            float a = image.fillOrigin == 1 ? 1 - fill : 0, b = image.fillOrigin == 1 ? 1 : fill;
            if (b > a) Quad(x, y + h * a, x + w, y + h * b, U(0), V(b), U(1), V(a), color, color, true);
            return;
        }
        case FillMethod::radial360:
            break;
    }
    if (fill <= 0) return;
    // A fan from the centre, swept from the origin side (bottom, right, top, left), through
    // the rectangle's corners so its edges stay straight.
    static constexpr float kOriginAngle[4] = {-kPi / 2, 0, kPi / 2, kPi};
    // Clamped because the origin indexes a table of four.
    const float start = kOriginAngle[std::clamp(image.fillOrigin, 0, 3)];
    const float sweep = 2 * kPi * fill * (image.fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles;
    // Steps of at most 5 degrees, about 72 for a full circle, and never fewer than two.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 36))));
    for (int i = 0; i <= steps; ++i)
        angles.push_back(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
    const float hw = w / 2, hh = h / 2, cx = x + hw, cy = y + hh;
    auto point = [&](float a) {
        float dx = std::cos(a), dy = std::sin(a);
        // Stretches the direction until it meets the nearer pair of sides. With half sizes 50 and
        // 20 at 45 degrees the limits are 70.7 and 28.3, so the point lies 20 right and 20 up, on
        // the top edge. The huge value stands in where the ray runs parallel to a pair of sides.
        float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f,
                           std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
        return Vec2(cx + dx * t, cy + dy * t);
    };
    auto vertex = [&](Vec2 p) {
        float fx = w > 0 ? (p.x - x) / w : 0, fy = h > 0 ? (p.y - y) / h : 0;
        return Vertex{p.x, p.y, U(fx), V(fy), color.r, color.g, color.b, color.a};
    };
    const Vertex centre = vertex({cx, cy});
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // Split a step that passes a corner at the corner.
        float a0 = angles[i], a1 = angles[i + 1];
        std::vector<float> cuts{a0};
        for (float corner :
             {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)})
            for (float k = -2; k <= 2; ++k) {
                float c = corner + k * 2 * kPi;
                // True only when the corner lies strictly between the two angles, in either sweep
                // direction. Angles can run past a full turn, hence the copies shifted by whole
                // turns. With half sizes 50 and 20 the corner at 21.8 degrees splits the step from
                // 20 to 25; a single triangle there would slice the corner off.
                if ((c - a0) * (c - a1) < 0) cuts.push_back(c);
            }
        cuts.push_back(a1);
        // Orders the corners by distance from a0, which suits both sweep directions; the two ends
        // stay in place.
        std::sort(cuts.begin() + 1, cuts.end() - 1,
                  [&](float p, float q) { return std::abs(p - a0) < std::abs(q - a0); });
        for (size_t k = 0; k + 1 < cuts.size(); ++k)
            vertices_.insert(vertices_.end(), {centre, vertex(point(cuts[k])), vertex(point(cuts[k + 1]))});
    }
}

void GlUiRenderer::DrawSlider(const Slider& slider, float x, float y, float w, float h, float alpha) {
    const float t = slider.NormalizedValue();
    // For a height of 20 the track is 6 high and the knob 16; the minimums of 4 and 8 keep thin
    // sliders visible. The knob is centred on the value, so at either end half of it reaches
    // outside the rect.
    const float trackH = std::max(4.0f, h * 0.3f), cy = y + h / 2;
    const float dim = slider.interactable ? 1.0f : 0.5f;
    Solid(x, cy - trackH / 2, x + w, cy + trackH / 2, {0.15f, 0.17f, 0.22f, 0.85f * alpha * dim});
    Solid(x, cy - trackH / 2, x + w * t, cy + trackH / 2, {0.35f, 0.8f, 1.0f, alpha * dim});
    const float knob = std::max(8.0f, h * 0.8f);
    const float kx = x + w * t;
    Solid(kx - knob / 2, cy - knob / 2, kx + knob / 2, cy + knob / 2, {1, 1, 1, alpha * dim});
}

void GlUiRenderer::DrawText(const class Text& text, const SceneObject& o, float x, float y, float w, float h,
                            float scale, float alpha, GlFrameStats& stats) {
    TextStyle style;
    // Layout works in screen pixels: size 24 at a canvas scale of 1.5 is laid out at 36, in a box
    // that is already scaled.
    style.pixelSize = static_cast<float>(text.fontSize) * scale;
    style.sizeScale = scale;
    style.color = text.color;
    style.alignment = text.alignment;
    style.richText = text.richText;
    style.boxWidth = w;
    style.boxHeight = h;
    const TextLayout& layout = text_->Layout(text.text, style);
    if (layout.quads.empty()) return;
    ++stats.texts;
    GlyphAtlas& atlas = text_->Atlas();
    // Checked after Layout, which can put new glyphs into the atlas. Waiting quads are flushed
    // first so that they are drawn with the atlas texture as it was when they were added.
    if (atlas.Dirty()) {
        Flush();
        glBindTexture(GL_TEXTURE_2D, atlas_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A changed side needs new storage and a full upload; otherwise only the band of changed
        // rows is sent. Rows are one byte per pixel, so the unpack alignment of 1 is what lets any
        // side work.
        if (atlasSide_ != atlas.Side()) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Side(), atlas.Side(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         atlas.Pixels());
            atlasSide_ = atlas.Side();
        } else {
            const int first = atlas.DirtyBegin(), rows = atlas.DirtyEnd() - atlas.DirtyBegin();
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, atlas.Side(), rows, GL_RED, GL_UNSIGNED_BYTE,
                            atlas.Pixels() + static_cast<size_t>(first) * atlas.Side());
        }
        atlas.MarkClean();
        currentTexture_ = 0;
    }
    Use(atlas_, 1);
    TextGradient gradient;
    const bool graded = gradient_ && gradient_(o, gradient);
    // Extents of the whole text, so that a gradient runs once across all glyphs instead of
    // restarting at each.
    float top = -1e30f, bottom = 1e30f, left = 1e30f, right = -1e30f;
    if (graded)
        for (const GlyphQuad& q : layout.quads) {
            top = std::max(top, q.y1), bottom = std::min(bottom, q.y0);
            left = std::min(left, q.x0), right = std::max(right, q.x1);
        }
    // Whole pixels for the origin, so a text at a fractional position does not have its glyphs
    // smeared by linear filtering.
    const float ox = std::round(x), oy = std::round(y);
    for (const GlyphQuad& q : layout.quads) {
        Color c0 = WithAlpha(q.color, alpha), c1 = c0;
        if (graded) {
            auto at = [&](float t) { return Multiply(c0, Lerp(gradient.start, gradient.end, t)); };
            if (gradient.vertical) {
                float span = std::max(1.0f, top - bottom);
                // c1 is worked out first because at() reads c0, which the next line overwrites. In
                // a text from y 0 to 40, a glyph from 10 to 30 gets 0.25 of the way at its top and
                // 0.75 at its bottom. The span of at least 1 avoids dividing by zero.
                c1 = at((top - q.y0) / span);
                c0 = at((top - q.y1) / span);
            } else {
                float span = std::max(1.0f, right - left);
                c1 = at((q.x1 - left) / span);
                c0 = at((q.x0 - left) / span);
            }
        }
        Quad(ox + q.x0, oy + q.y0, ox + q.x1, oy + q.y1, q.u0, q.v0, q.u1, q.v1, c0, c1,
             gradient.vertical || !graded);
    }
}

}  // namespace eng
