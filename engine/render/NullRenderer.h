#pragma once
// A renderer that draws nothing and counts what it would draw, for headless runs, tests and
// benchmarks.

#include <cstdint>

#include "engine/render/RenderList.h"
#include "engine/render/Renderer.h"

namespace eng {

struct RenderStats {
    int shapes = 0;         // shown shapes
    int shadowCasters = 0;  // of which cast the flat light's shadow
    int particles = 0;      // playing effects
    int cameras = 0;
    int draws = 0;  // shapes seen, summed over the cameras (by their layer masks)
    bool operator==(const RenderStats&) const = default;
};

class NullRenderer : public Renderer {
public:
    void Render(World& world) override;
    const RenderStats& LastFrame() const { return last_; }
    uint64_t FramesRendered() const { return frames_; }
    const RenderList& List() const { return list_; }

private:
    RenderList list_;
    RenderStats last_;
    uint64_t frames_ = 0;
};

}  // namespace eng
