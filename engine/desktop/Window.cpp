/*
 * Opens an SDL2 window with its OpenGL context and keeps both until the Window is destroyed. Open
 * runs in a fixed order: video subsystem, GL attributes, window, context, then swap interval. A
 * failure at any of the first, third or fourth steps returns nullptr, and the destructor releases
 * whatever was already made. The other methods pass the two stored handles to SDL.
 */
#include "engine/desktop/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

namespace {

// A variable that is set but empty counts as absent.
bool NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

void Fail(std::string* error, std::string what) {
    what += ": ";
    what += SDL_GetError();
    if (error) *error = what;
}

}  // namespace

bool Window::DisplayAvailable() {
    return NonEmptyEnv("DISPLAY") || NonEmptyEnv("WAYLAND_DISPLAY") || NonEmptyEnv("SDL_VIDEODRIVER");
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(error, "SDL video");
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        Fail(error, "window");
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Fail(error, "OpenGL 3.3 context");
        return nullptr;
    }
    w->fullscreen_ = options.fullscreen;
    // The driver name is known only once video has started.
    w->offscreen_ = std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    // The swap interval belongs to the current context, and creating the context has just made it
    // current.
    w->SetVsync(options.vsync);
    return w;
}

void Window::SetVsync(bool on) {
    // With on false the && skips the SDL call, leaving vsync_ false.
    vsync_ = on && SDL_GL_SetSwapInterval(1) == 0;
    if (!on) SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    // The context goes before the window it was created for.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

int Window::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("VIDEO: full screen refused: ") + SDL_GetError());
        // A refused switch restores the flag, so IsFullscreen still matches the window.
        fullscreen_ = !fullscreen_;
    }
}

}  // namespace eng
