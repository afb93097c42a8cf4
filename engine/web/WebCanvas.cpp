/*
 * Opens a WebGL 2 context on the page's canvas and keeps the drawing buffer in step with the
 * canvas's CSS size and the device pixel ratio. Open measures the page once before handing the
 * canvas out; each later FollowPage call measures again and refreshes the scale.
 */
#include "engine/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace eng {

std::unique_ptr<WebCanvas> WebCanvas::Open(const std::string& selector, std::string* error) {
    EmscriptenWebGLContextAttributes a;
    emscripten_webgl_init_context_attributes(&a);
    a.majorVersion = 2;
    a.minorVersion = 0;
    a.alpha = false;
    a.depth = true;
    a.stencil = false;
    a.antialias = false;
    a.premultipliedAlpha = false;
    // Tests read the picture back after the frame was handed to the page.
    a.preserveDrawingBuffer = true;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &a);
    if (context <= 0) {
        if (error) *error = "the browser gives no WebGL 2 context (" + std::to_string(context) + ")";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebCanvas> canvas(new WebCanvas());
    canvas->selector_ = selector;
    canvas->context_ = static_cast<int>(context);
    canvas->FollowPage();
    return canvas;
}

WebCanvas::~WebCanvas() {
    if (context_ > 0)
        emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
}

bool WebCanvas::FollowPage() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(selector_.c_str(), &cssW, &cssH);
    // A canvas with no layout size keeps its last buffer size and scale, and the divisions below
    // never see zero.
    if (cssW < 1 || cssH < 1) return false;
    double ratio = emscripten_get_device_pixel_ratio();
    if (!(ratio > 0)) ratio = 1;
    // Pixels grow with the ratio squared, hence the root: 400x800 CSS pixels at ratio 3 are held
    // to sqrt(1600000 / 320000) = 2.236, giving 894x1789.
    ratio = std::min(ratio, std::sqrt(kMaxPixels / (cssW * cssH)));
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    scale_ = static_cast<double>(w) / cssW;
    // Setting a canvas's size clears it, even to the same size, so an unchanged size stops here.
    if (w == width_ && h == height_) return false;
    emscripten_set_canvas_element_size(selector_.c_str(), w, h);
    width_ = w;
    height_ = h;
    return true;
}

}  // namespace eng
