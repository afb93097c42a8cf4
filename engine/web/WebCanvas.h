#pragma once
// The page's canvas as the game's screen: a WebGL 2 context on it (OpenGL ES 3.0, which the GL
// renderer draws with), and a drawing buffer that follows the canvas's size on the page times
// the device pixel ratio, so a phone's screen is drawn at its own resolution.

#include <memory>
#include <string>

namespace eng {

class WebCanvas {
public:
    // Nullptr, with the reason in `error`, when the browser gives no WebGL 2 context.
    static std::unique_ptr<WebCanvas> Open(const std::string& selector, std::string* error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Resizes the drawing buffer when the page's layout or pixel ratio changed; true then.
    bool FollowPage();
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Drawing-buffer pixels per CSS pixel, the page's events being in CSS pixels.
    double Scale() const { return scale_; }
    const std::string& Selector() const { return selector_; }

    // The drawing buffer may not exceed this many pixels (a high-density phone otherwise
    // asks a software driver for nine times a desktop window's work).
    static constexpr double kMaxPixels = 1600.0 * 1000.0;

private:
    WebCanvas() = default;
    std::string selector_;
    int context_ = 0;
    int width_ = 0, height_ = 0;
    double scale_ = 1;
};

}  // namespace eng
