#pragma once
// Pictures of a running world without a display: an offscreen SDL window (EGL, no X server)
// with the game's renderer, drawn at a fixed size on request. `zandeck --screenshot` uses it,
// and so can any command that steps a world itself (a scenario script) and wants a picture
// of a moment.

#include <memory>
#include <string>

#include "app/desktop/GameLooks.h"
#include "engine/core/ImageData.h"

namespace eng {
class GlRenderer;
class Window;
class World;
}  // namespace eng

namespace app {

class OffscreenView {
public:
    // Chooses the offscreen video driver unless one is set; nullptr with `error` filled when
    // no OpenGL 3.3 context can be had.
    static std::unique_ptr<OffscreenView> Open(int width, int height, std::string* error = nullptr);
    ~OffscreenView();

    // Draws the world as it stands (the interface laid out for this size).
    void Draw(eng::World& world);
    eng::ImageData Pixels() const;
    // Draws and writes a PNG; false (logged) when writing fails.
    bool Capture(eng::World& world, const std::string& path);
    eng::GlRenderer& Renderer() { return *renderer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    OffscreenView() = default;
    std::unique_ptr<eng::Window> window_;
    std::unique_ptr<eng::GlRenderer> renderer_;
    int width_ = 0, height_ = 0;
};

}  // namespace app
