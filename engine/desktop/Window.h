#pragma once
// The game's window and its OpenGL 3.3 core context (SDL2). Under the offscreen video driver
// (SDL_VIDEODRIVER=offscreen, EGL underneath) the same window draws without any display, which
// is how screenshots and the renderer's tests run.

#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

struct WindowOptions {
    std::string title;  // the program's name
    // Window size in screen coordinates; a high-DPI screen gives a larger drawable.
    int width = 540, height = 960;
    bool resizable = true;
    bool vsync = true;
    bool fullscreen = false;
};

class Window {
public:
    // Starts SDL's video and opens the window with its context; nullptr and `error` filled
    // when either fails.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether the program can show a window here: a display server is named, or a video driver
    // was chosen by hand (SDL_VIDEODRIVER, the offscreen one for instance).
    static bool DisplayAvailable();

    void Swap();
    // Makes this window's context the current one (a program with two windows, or tests that
    // open one after another).
    void MakeCurrent();
    // The framebuffer in pixels (larger than the window on high-DPI screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    // F11 and Alt+Enter: borderless full screen on the current display and back.
    void ToggleFullscreen();
    bool IsFullscreen() const { return fullscreen_; }
    // Asks for swap-interval 1 or 0; HasVsync says whether the driver accepted it. The frame
    // cap runs either way.
    void SetVsync(bool on);
    bool HasVsync() const { return vsync_; }
    bool IsOffscreen() const { return offscreen_; }
    SDL_Window* Handle() const { return window_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool offscreen_ = false;
};

}  // namespace eng
