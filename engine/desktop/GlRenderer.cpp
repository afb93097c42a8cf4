#include "engine/desktop/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/desktop/GlProgram.h"
#include "engine/desktop/GlUiRenderer.h"
#include "engine/desktop/ShapeMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"

namespace eng {

namespace {

// Boxes longer than this along z are drawn from the long box, cut into this many slices
// (20 units each for a track piece of 80: enough for the bend, cheap for a software driver).
constexpr float kLongBoxLength = 8.0f;
constexpr int kLongBoxSegments = 4;

// The bending must match RenderSettings::BendOffset: depth ahead of the camera, past the
// bias, squared, times the bend, times kBendScale.
//
// Every mesh has one normal per triangle and every shape one colour, so a triangle is lit the
// same all over: the light is worked out per vertex and handed on flat, which a software
// driver does far cheaper than per pixel. The fog is a straight function of the depth, so its
// amount can be worked out per vertex too and only clamped per pixel; where the fog has no
// width it is a steep ramp that the clamp turns into the step.
const char* kShapeVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmission;
layout(location = 8) in float iUnlit;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec4 uBend;      // bend x, bend y, bias x, bias y
uniform float uBendOn;
uniform float uBendScale;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFog;  // start, end, on
flat out vec4 vColor;
out float vFog;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    float depth = dot(world.xyz - uCameraPosition, uCameraForward);
    vec2 past = max(vec2(0.0), vec2(depth) - uBend.zw);
    world.xy += uBendOn * uBend.xy * past * past * uBendScale;
    // The cofactor matrix is the inverse transpose up to a factor (the determinant); normals
    // are normalised and turned toward the viewer, so that factor and its sign drop out.
    mat3 m = mat3(model);
    vec3 n = normalize(mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal);
    if (dot(n, uCameraPosition - world.xyz) < 0.0) n = -n;  // two-sided quads light from the side one sees
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 lit = iColor.rgb * (uAmbient + uLightColor * diffuse);
    // iUnlit carries 2 more for a shape the fog leaves clear.
    float clear = step(1.5, iUnlit);
    vColor = vec4(mix(lit, iColor.rgb, iUnlit - 2.0 * clear) + iEmission.rgb * iEmission.a, iColor.a);
    vec4 view = uView * world;
    float d = -view.z;
    float fog = uFog.y > uFog.x ? (d - uFog.x) / (uFog.y - uFog.x) : (d - uFog.y) * 1.0e6 + 1.0;
    vFog = fog * uFog.z * (1.0 - clear);
    gl_Position = uProjection * view;
}
)";

const char* kShapeFragment = R"(#version 330 core
flat in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
out vec4 outColor;
void main() {
    outColor = vec4(mix(vColor.rgb, uFogColor, clamp(vFog, 0.0, 1.0)), vColor.a);
}
)";

// One triangle made from the vertex number alone, with no buffer: vertices 0, 1 and 2 land at
// (-1,-1), (3,-1) and (-1,3), which covers the whole viewport without a diagonal seam.
const char* kSkyVertex = R"(#version 330 core
out float vHeight;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vHeight = p.y * 0.5;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in float vHeight;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 outColor;
void main() {
    outColor = vec4(mix(uHorizon, uTop, smoothstep(0.3, 0.95, vHeight)), 1.0);
}
)";

// The scaled scene stretched over the window: one triangle covering it.
const char* kStretchVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kStretchFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 outColor;
void main() {
    outColor = vec4(texture(uScene, vUv).rgb, 1.0);
}
)";

// Corners run from -1 to 1, so a round particle is a square of side 2 * size turned to the camera.
// One with a stretch becomes a streak as long as the stretch vector and 2 * size wide, turned
// about its own axis toward the camera. The bend is the same formula as for shapes, so particles
// stay beside the bent shapes they belong to.
const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec3 iStretch;
layout(location = 3) in vec4 iColor;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec4 uBend;
uniform float uBendOn;
uniform float uBendScale;
out vec2 vCorner;
out vec4 vColor;
out float vStreak;
void main() {
    vec3 p = iPositionSize.xyz;
    float size = iPositionSize.w;
    if (dot(iStretch, iStretch) > 0.0) {
        vec3 side = normalize(cross(iStretch, uCameraPosition - p)) * size;
        p += side * aCorner.x + iStretch * 0.5 * aCorner.y;
        vStreak = 1.0;
    } else {
        p += (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * size;
        vStreak = 0.0;
    }
    float depth = dot(p - uCameraPosition, uCameraForward);
    vec2 past = max(vec2(0.0), vec2(depth) - uBend.zw);
    p.xy += uBendOn * uBend.xy * past * past * uBendScale;
    vCorner = aCorner;
    vColor = iColor;
    gl_Position = uProjection * (uView * vec4(p, 1.0));
}
)";

// A round particle fades with the distance from its middle and is gone at radius 1, so the
// square's corners never show. A streak fades across its width only and keeps its strength along
// its length.
const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vStreak;
out vec4 outColor;
void main() {
    float r = vStreak > 0.5 ? abs(vCorner.x) : length(vCorner);
    float a = vColor.a * (1.0 - smoothstep(0.35, 1.0, r));
    if (a <= 0.002) discard;
    outColor = vec4(vColor.rgb, a);
}
)";

// At this scale and below a scene pixel covers two window pixels or more, and the stretch takes
// the nearest texel.
constexpr float kNearestStretchScale = 0.5f;

// The scene's pixels a large window starts from when dynamic resolution turns on (540 x 960).
constexpr float kStartScenePixels = 540.0f * 960.0f;

// Nothing draws with the stencil, but clearing it along with the depth lets a software driver
// fill whole words instead of keeping the stencil's bits of each one: over a large window
// that masked clear cost as much as drawing the scene.
constexpr GLbitfield kDepthBits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

// glUniform calls write to the program in use, so Use() must come before this and the other
// setters below. GL_FALSE fits because glm already stores matrices column by column.
void SetMat4(GlProgram& p, const char* name, const Mat4& m) {
    glUniformMatrix4fv(p.Uniform(name), 1, GL_FALSE, &m[0][0]);
}
void SetVec3(GlProgram& p, const char* name, Vec3 v) {
    glUniform3f(p.Uniform(name), v.x, v.y, v.z);
}
void SetColor3(GlProgram& p, const char* name, const Color& c) {
    glUniform3f(p.Uniform(name), c.r, c.g, c.b);
}

struct ViewSetup {
    Mat4 view, projection;
    Vec3 position, forward, right, up;
};

// The values follow the member order of ViewSetup. The directions are made unit length so that a
// dot product with forward is a depth in world units, which the bend and the blended sort rely on.
ViewSetup SetupOf(const Camera& camera, float aspect) {
    const SceneObject& o = camera.Object();
    return {camera.ViewMatrix(),         camera.ProjectionMatrix(aspect), o.Position(),
            glm::normalize(o.Forward()), glm::normalize(o.Right()),       glm::normalize(o.Up())};
}

// Whether a shape's bounding sphere lies wholly outside a perspective view. Only the small views
// drawn over the interface are culled: their few models stand far apart, while the world's
// bend moves the main views' shapes after any such test could be made.
bool OutsideView(const Camera& camera, const ViewSetup& v, float aspect, const Mat4& model, Vec3 size) {
    if (camera.orthographic) return false;
    const Vec3 extent(glm::length(Vec3(model[0])) * size.x, glm::length(Vec3(model[1])) * size.y,
                      glm::length(Vec3(model[2])) * size.z);
    const float r = 0.5f * glm::length(extent);
    const Vec3 d = Vec3(model[3]) - v.position;
    const float z = glm::dot(d, v.forward);
    if (z < camera.nearClip - r || z > camera.farClip + r) return true;
    const float tanY = std::tan(glm::radians(camera.fieldOfView * 0.5f));
    const float tanX = tanY * aspect;
    if (std::abs(glm::dot(d, v.right)) > z * tanX + r * std::sqrt(1 + tanX * tanX)) return true;
    return std::abs(glm::dot(d, v.up)) > z * tanY + r * std::sqrt(1 + tanY * tanY);
}

// Shared by the shape and particle programs; bending one without the other would pull particles
// away from the shapes around them.
void SetBend(GlProgram& p) {
    const RenderSettings& rs = RenderSettings::Current();
    glUniform4f(p.Uniform("uBend"), rs.bendX, rs.bendY, rs.biasX, rs.biasY);
    glUniform1f(p.Uniform("uBendOn"), rs.bendEnabled ? 1.0f : 0.0f);
    glUniform1f(p.Uniform("uBendScale"), RenderSettings::kBendScale);
}

void SetView(GlProgram& p, const ViewSetup& v) {
    SetMat4(p, "uView", v.view);
    SetMat4(p, "uProjection", v.projection);
    SetVec3(p, "uCameraPosition", v.position);
    SetVec3(p, "uCameraForward", v.forward);
}

// The corners triangles share (same place, same normal: the two halves of a flat face) made
// one vertex each, with the triangles as indices in their order. A software driver shades each
// vertex of a draw once per batch of indices, so a box costs 24 vertices instead of 36 and a
// cylinder about half of its 192; the pictures are the same.
std::vector<MeshVertex> SharedCorners(const std::vector<MeshVertex>& corners,
                                      std::vector<uint16_t>& indices) {
    std::vector<MeshVertex> unique;
    std::map<std::array<float, 6>, uint16_t> seen;
    indices.clear();
    for (const MeshVertex& v : corners) {
        const std::array<float, 6> key{v.position.x, v.position.y, v.position.z,
                                       v.normal.x,   v.normal.y,   v.normal.z};
        auto [it, fresh] = seen.emplace(key, static_cast<uint16_t>(unique.size()));
        if (fresh) unique.push_back(v);
        indices.push_back(it->second);
    }
    return unique;
}

// The 32-bit FNV-1a hash. The cast keeps bytes above 127 from being sign-extended, which would
// flip the upper bits of the hash on platforms where char is signed.
uint32_t NameHash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

}  // namespace

// The interface renderer is made even when a shader failed, so Ui() and Text() have an object to
// return.
GlRenderer::GlRenderer() {
    Build();
    ui_ = std::make_unique<GlUiRenderer>();
}

GlRenderer::~GlRenderer() {
    for (ShapeMesh& m : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
        glDeleteVertexArrays(1, &m.vao);
    }
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleVbo_);
    glDeleteBuffers(1, &particleQuadVbo_);
    DropSceneTarget();
}

TextEngine& GlRenderer::Text() {
    return ui_->Text();
}

void GlRenderer::Build() {
    shapeProgram_ = std::make_unique<GlProgram>();
    skyProgram_ = std::make_unique<GlProgram>();
    particleProgram_ = std::make_unique<GlProgram>();
    stretchProgram_ = std::make_unique<GlProgram>();
    ready_ = shapeProgram_->Build("shape", kShapeVertex, kShapeFragment) &&
             skyProgram_->Build("sky", kSkyVertex, kSkyFragment) &&
             particleProgram_->Build("particle", kParticleVertex, kParticleFragment) &&
             stretchProgram_->Build("stretch", kStretchVertex, kStretchFragment);

    glGenBuffers(1, &instanceVbo_);
    for (int s = 0; s < kMeshCount; ++s) {
        ShapeMesh& m = meshes_[s];
        std::vector<MeshVertex> vertices =
            s == kLongBox ? BuildLongBoxMesh(kLongBoxSegments) : BuildShapeMesh(static_cast<Shape>(s));
        std::vector<uint16_t> indices;
        vertices = SharedCorners(vertices, indices);
        m.vertexCount = static_cast<int>(indices.size());
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &m.ebo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        for (int a = 2; a <= 8; ++a) {
            glEnableVertexAttribArray(static_cast<GLuint>(a));
            glVertexAttribDivisor(static_cast<GLuint>(a), 1);
        }
    }
    glGenVertexArrays(1, &skyVao_);

    static const float kCorners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(particleVao_);
    glGenBuffers(1, &particleQuadVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, particleQuadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &particleVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    constexpr GLsizei stride = 11 * sizeof(float);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(7 * sizeof(float)));
    for (GLuint a = 1; a <= 3; ++a)
        glVertexAttribDivisor(a, 1);
    glBindVertexArray(0);
}

// At least one pixel each way, so a window reported as zero-sized cannot cause a division by zero
// in the aspect ratio.
void GlRenderer::SetViewport(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void GlRenderer::SetDynamicResolution(bool on, float targetFps, bool paced) {
    const float budget = 1.0f / std::max(1.0f, targetFps);
    if (on == dynamic_ && budget == frameBudget_ && paced == paced_) return;  // may be called every frame
    dynamic_ = on;
    paced_ = paced;
    frameBudget_ = budget;
    lastRender_ = -1;
    averageFrame_ = 0;
    framesSinceChange_ = 0;
    if (!on) sceneScale_ = 1.0f;
}

void GlRenderer::SetSceneScale(float scale) {
    sceneScale_ = std::clamp(scale, kMinSceneScale, 1.0f);
    framesSinceChange_ = 0;
}

// Steered by the time between frames, which on the software renderer is mostly the drawing:
// a clear miss of the budget (paced) or too thin a margin (unpaced) steps the scale down at
// once; a clear margin, or a long spell on budget when paced (a synchronised display never
// shows a margin), steps it back up a little.
void GlRenderer::ControlSceneScale() {
    if (!dynamic_) return;
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (lastRender_ < 0 && sceneScale_ >= 1.0f) {
        // No evidence yet: a large window starts from a scene of about a small window's pixels,
        // and the control raises it within seconds where the frames leave room.
        const float fit = std::sqrt(kStartScenePixels / (static_cast<float>(width_) * height_));
        sceneScale_ = std::clamp(fit, kMinSceneScale, 1.0f);
    }
    const double interval = lastRender_ < 0 ? 0.0 : now - lastRender_;
    lastRender_ = now;
    if (interval <= 0 || interval > 0.5) return;  // the first frame, or a pause: no evidence
    ++framesSinceChange_;
    // The first frame at a new scale also makes its framebuffer: no evidence of the scale.
    if (framesSinceChange_ == 1) return;
    averageFrame_ = averageFrame_ <= 0
                        ? static_cast<float>(interval)
                        : averageFrame_ + 0.15f * (static_cast<float>(interval) - averageFrame_);
    if (framesSinceChange_ < 6) return;
    float next = sceneScale_;
    const float over = paced_ ? 1.04f : 0.97f;
    if (averageFrame_ > frameBudget_ * over)
        next = sceneScale_ * std::clamp(std::sqrt(frameBudget_ * over / averageFrame_), 0.6f, 0.97f);
    else if (averageFrame_ < frameBudget_ * 0.8f ||
             (paced_ && framesSinceChange_ > 240 && averageFrame_ < frameBudget_ * 1.01f))
        next = sceneScale_ * 1.04f;
    // Past half scale the stretch filters linearly, which costs about as much again as the
    // nearest texel over a large window: that step up needs the margin to pay for it.
    if (sceneScale_ <= kNearestStretchScale && next > kNearestStretchScale && next > sceneScale_)
        next = averageFrame_ < frameBudget_ * 0.6f ? next : kNearestStretchScale;
    next = std::clamp(next, kMinSceneScale, 1.0f);
    if (next == sceneScale_) return;
    sceneScale_ = next;
    averageFrame_ = 0;  // measured afresh at the new scale
    framesSinceChange_ = 0;
}

void GlRenderer::DropSceneTarget() {
    if (sceneFbo_) glDeleteFramebuffers(1, &sceneFbo_);
    if (sceneColor_) glDeleteTextures(1, &sceneColor_);
    if (sceneDepth_) glDeleteRenderbuffers(1, &sceneDepth_);
    sceneFbo_ = sceneColor_ = sceneDepth_ = 0;
    sceneFboWidth_ = sceneFboHeight_ = 0;
}

bool GlRenderer::BeginScaledScene() {
    sceneWidth_ = width_;
    sceneHeight_ = height_;
    if (sceneScale_ >= 1.0f) return false;
    const int w = std::max(1, static_cast<int>(std::lround(width_ * sceneScale_)));
    const int h = std::max(1, static_cast<int>(std::lround(height_ * sceneScale_)));
    if (w != sceneFboWidth_ || h != sceneFboHeight_) {
        DropSceneTarget();
        glGenFramebuffers(1, &sceneFbo_);
        glGenTextures(1, &sceneColor_);
        glBindTexture(GL_TEXTURE_2D, sceneColor_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &sceneDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Log::Warning("RENDER: no framebuffer for the scaled scene; drawing at full size");
            DropSceneTarget();
            dynamic_ = false;
            sceneScale_ = 1.0f;
            return false;
        }
        sceneFboWidth_ = w;
        sceneFboHeight_ = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    sceneWidth_ = w;
    sceneHeight_ = h;
    glViewport(0, 0, w, h);
    glClear(GL_COLOR_BUFFER_BIT | kDepthBits);
    return true;
}

void GlRenderer::EndScaledScene() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    stretchProgram_->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    // Linear filtering costs a software driver about twice what the nearest texel does over a
    // large window; once a scene pixel covers two window pixels or more its softness hides
    // little anyway, so the stretch takes the nearest there.
    const GLint filter = sceneScale_ <= kNearestStretchScale ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glUniform1i(stretchProgram_->Uniform("uScene"), 0);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D, 0);
    ++stats_.drawCalls;
    sceneWidth_ = width_;
    sceneHeight_ = height_;
}

void GlRenderer::Render(World& world) {
    stats_ = {};
    ControlSceneScale();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    // The stretch of a scaled scene covers every pixel of the window and the views drawn over
    // the interface clear their own depth, so the window itself is cleared only when the scene
    // is drawn straight into it: on a software driver a clear of a large window is not cheap.
    const bool scaled = ready_ && BeginScaledScene();
    if (!scaled) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        glClear(GL_COLOR_BUFFER_BIT | kDepthBits);
    }
    if (!ready_) return;
    list_.Gather(world);
    for (const Camera* camera : list_.cameras)
        if (!camera->overInterface) DrawCamera(*camera, list_);
    if (scaled) EndScaledScene();
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    ui_->Draw(width_, height_, stats_);
    bool over = false;
    for (const Camera* camera : list_.cameras) {
        if (!camera->overInterface) continue;
        DrawCamera(*camera, list_);
        over = true;
    }
    if (!over) return;
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawSky(const Camera& camera) {
    const RenderSettings& rs = RenderSettings::Current();
    skyProgram_->Use();
    SetColor3(*skyProgram_, "uTop", camera.background);
    // With fog the horizon is 85% fog colour: a background red of 0.2 and a fog red of 0.6 give
    // 0.54. Without fog both ends are equal and the sky is one flat colour.
    SetColor3(*skyProgram_, "uHorizon",
              rs.fog ? Lerp(camera.background, rs.fogColor, 0.85f) : camera.background);
    // The sky neither tests nor writes depth, so it lies behind everything drawn later. DrawCamera
    // has to turn depth writes back on before its clear.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

void GlRenderer::AddRun(int shape, const Instance* first, size_t count) {
    if (count == 0) return;
    // The start is noted before the instances are appended. It is an index, not a pointer, because
    // the vector may move as it grows: runs of 3 and 2 instances start at 0 and 3.
    runs_.push_back({shape, frameInstances_.size(), count});
    frameInstances_.insert(frameInstances_.end(), first, first + count);
}

// Every run of the frame reads one buffer filled once: re-filling a buffer between draws makes
// a threaded driver finish the draws that still read it.
void GlRenderer::UploadRuns() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frameInstances_.size() * sizeof(Instance)),
                 frameInstances_.data(), GL_STREAM_DRAW);
}

void GlRenderer::DrawRun(const Run& run) {
    const ShapeMesh& m = meshes_[run.shape];
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    constexpr GLsizei stride = sizeof(Instance);
    const size_t base = run.first * sizeof(Instance);
    auto at = [base](size_t offset) { return reinterpret_cast<void*>(base + offset); };
    for (int c = 0; c < 4; ++c)
        glVertexAttribPointer(static_cast<GLuint>(2 + c), 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, model) + c * 4 * sizeof(float)));
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, emission)));
    glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, unlit)));
    glDrawElementsInstanced(GL_TRIANGLES, m.vertexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(run.count));
    ++stats_.drawCalls;
    stats_.shapes += static_cast<int>(run.count);
}

void GlRenderer::DrawCamera(const Camera& camera, const RenderList& list) {
    const Vec4 vp = camera.viewport;
    const int x = static_cast<int>(vp.x * sceneWidth_), y = static_cast<int>(vp.y * sceneHeight_);
    const int w = std::max(1, static_cast<int>(vp.z * sceneWidth_)),
              h = std::max(1, static_cast<int>(vp.w * sceneHeight_));
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    if (!camera.clearDepthOnly) DrawSky(camera);
    glDepthMask(GL_TRUE);
    glClear(kDepthBits);

    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    const ViewSetup setup = SetupOf(camera, aspect);
    for (auto& b : buckets_)
        b.clear();
    blended_.clear();
    for (const RenderItem& item : list.items) {
        if (!camera.SeesLayer(item.layer)) continue;
        const MeshShape& shape = *item.shape;
        if (camera.overInterface && OutsideView(camera, setup, aspect, item.model, shape.size)) continue;
        Instance inst;
        Mat4 model = glm::scale(item.model, shape.size);
        std::memcpy(inst.model, &model[0][0], sizeof inst.model);
        const Material* mat = shape.material.get();
        Color c = mat ? mat->color : Color{};
        Color e = mat ? mat->emission : Color{0, 0, 0, 0};
        inst.color[0] = c.r, inst.color[1] = c.g, inst.color[2] = c.b, inst.color[3] = c.a;
        inst.emission[0] = e.r, inst.emission[1] = e.g, inst.emission[2] = e.b, inst.emission[3] = e.a;
        inst.unlit = (mat && mat->unlit ? 1.0f : 0.0f) + (mat && !mat->fogged ? 2.0f : 0.0f);
        inst.pad[0] = inst.pad[1] = inst.pad[2] = 0;
        int kind = static_cast<int>(shape.shape);
        // A box that reaches far along the view bends with the world only with vertices along it.
        if (shape.shape == Shape::box && std::abs(model[2][2]) > kLongBoxLength) kind = kLongBox;
        if ((mat && mat->transparent) || c.a < 1) {
            if (c.a <= 0) continue;
            float depth = glm::dot(Vec3(item.model[3]) - setup.position, setup.forward);
            blended_.push_back({depth, kind, inst});
        } else {
            buckets_[kind].push_back(inst);
        }
    }

    const RenderSettings& rs = RenderSettings::Current();
    shapeProgram_->Use();
    SetView(*shapeProgram_, setup);
    SetBend(*shapeProgram_);
    Vec3 light = glm::length(rs.lightDirection) > 0 ? glm::normalize(rs.lightDirection) : Vec3(0, -1, 0);
    SetVec3(*shapeProgram_, "uLightDirection", light);
    SetColor3(*shapeProgram_, "uLightColor", rs.lightColor);
    SetColor3(*shapeProgram_, "uAmbient", rs.ambient);
    SetColor3(*shapeProgram_, "uFogColor", rs.fogColor);
    glUniform3f(shapeProgram_->Uniform("uFog"), rs.fogStart, rs.fogEnd, rs.fog ? 1.0f : 0.0f);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // mirrored models (negative scale) and quads show either side
    // The view matrix flips z (a left-handed world), so outward faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    // Opaque runs by shape, then the see-through ones back to front in runs of one shape.
    frameInstances_.clear();
    runs_.clear();
    for (int s = 0; s < kMeshCount; ++s)
        AddRun(s, buckets_[s].data(), buckets_[s].size());
    const size_t opaqueRuns = runs_.size();
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const Blended& a, const Blended& b) { return a.depth > b.depth; });
    for (size_t i = 0; i < blended_.size();) {
        batch_.clear();
        const int kind = blended_[i].shape;
        while (i < blended_.size() && blended_[i].shape == kind)
            batch_.push_back(blended_[i++].instance);
        AddRun(kind, batch_.data(), batch_.size());
    }
    if (!runs_.empty()) UploadRuns();
    for (size_t r = 0; r < opaqueRuns; ++r)
        DrawRun(runs_[r]);
    if (opaqueRuns < runs_.size()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (size_t r = opaqueRuns; r < runs_.size(); ++r) {
            // A see-through solid shows its near side only, so it is not blended twice.
            if (runs_[r].shape == static_cast<int>(Shape::quad))
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            DrawRun(runs_[r]);
        }
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
    }
    DrawParticles(camera, list, setup.view);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawParticles(const Camera& camera, const RenderList& list, const Mat4&) {
    particles_.clear();
    for (const ParticleEffect* effect : list.particles) {
        if (!camera.SeesLayer(effect->Object().layer)) continue;
        uint32_t seed = NameHash(effect->look) ^ NameHash(effect->Object().name) ^
                        static_cast<uint32_t>(effect->PlayCount() * 0x9e3779b9u);
        EmitParticles(ParticleParamsOf(*effect, particleLooks_), effect->Object().Position(),
                      effect->Elapsed(), seed, particles_);
    }
    if (particles_.empty()) return;
    std::vector<float> data;
    data.reserve(particles_.size() * 11);
    for (const Particle& p : particles_) {
        const float v[11] = {p.position.x, p.position.y, p.position.z, p.size,    p.stretch.x, p.stretch.y,
                             p.stretch.z,  p.color.r,    p.color.g,    p.color.b, p.color.a};
        data.insert(data.end(), v, v + 11);
    }
    const Vec4 vp = camera.viewport;
    const float aspect = std::max(1.0f, vp.z * sceneWidth_) / std::max(1.0f, vp.w * sceneHeight_);
    const ViewSetup setup = SetupOf(camera, aspect);
    particleProgram_->Use();
    SetView(*particleProgram_, setup);
    SetVec3(*particleProgram_, "uCameraRight", setup.right);
    SetVec3(*particleProgram_, "uCameraUp", setup.up);
    SetBend(*particleProgram_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particles_.size()));
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
    stats_.particles += static_cast<int>(particles_.size());
}

// Reads what has been drawn so far, so it belongs after Render and before the buffers are swapped,
// when the back buffer's content becomes undefined.
ImageData GlRenderer::ReadPixels() const {
    ImageData img;
    img.width = width_;
    img.height = height_;
    img.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    std::vector<uint8_t> rows(img.rgba.size());
    // No padding between rows, so that the stride of width * 4 below holds.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const size_t stride = static_cast<size_t>(width_) * 4;
    // GL returns the bottom row first. With a height of 720, picture row 0 comes from row 719.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&img.rgba[static_cast<size_t>(y) * stride],
                    &rows[static_cast<size_t>(height_ - 1 - y) * stride], stride);
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        img.rgba[i] = 255;  // the picture as seen: the window is opaque
    return img;
}

}  // namespace eng
