/*
 * Renders a world into an SDL window that needs no display and reads the picture back. Open makes
 * the window first because the renderer needs its GL context, and Draw, Pixels and the destructor
 * make that context current again before they touch the renderer. Capture draws before it reads,
 * so the PNG shows the world passed in.
 */
#if ZD_HAVE_DESKTOP
#include "app/desktop/OffscreenView.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/GlUiRenderer.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/desktop/Window.h"
#include "engine/ui/Input.h"

namespace app {

std::unique_ptr<OffscreenView> OffscreenView::Open(int width, int height, std::string* error) {
    // Set before the window opens, since SDL reads the driver choice when its video starts; the 0
    // leaves an existing value alone.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    eng::WindowOptions options;
    options.width = width;
    options.height = height;
    options.resizable = false;
    options.vsync = false;
    std::unique_ptr<OffscreenView> view(new OffscreenView());
    view->window_ = eng::Window::Open(options, error);
    if (!view->window_) return nullptr;
    view->renderer_ = std::make_unique<eng::GlRenderer>();
    if (!view->renderer_->Ready()) {
        if (error) *error = "the renderer's shaders did not build";
        return nullptr;
    }
    InstallGameLooks(*view->renderer_);
    view->width_ = view->window_->DrawableWidth();
    view->height_ = view->window_->DrawableHeight();
    view->renderer_->SetViewport(view->width_, view->height_);
    eng::Input::SetScreenSize(view->width_, view->height_);
    return view;
}

OffscreenView::~OffscreenView() {
    // Null when Open got no window and dropped the view.
    if (window_) window_->MakeCurrent();
    renderer_.reset();  // while the context lives
    window_.reset();
}

void OffscreenView::Draw(eng::World& world) {
    window_->MakeCurrent();
    eng::Input::SetScreenSize(width_, height_);
    renderer_->SetViewport(width_, height_);
    renderer_->Render(world);
}

eng::ImageData OffscreenView::Pixels() const {
    window_->MakeCurrent();
    return renderer_->ReadPixels();
}

bool OffscreenView::Capture(eng::World& world, const std::string& path) {
    Draw(world);
    return eng::WritePng(path, Pixels());
}

}  // namespace app
#endif
