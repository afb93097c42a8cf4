#pragma once
// The page's events to the engine's input, as DesktopInput does for SDL's: touches (every
// finger, so a second finger's press starts a new gesture as on a phone) and the mouse's left
// button become the pointer of Input, in drawing-buffer pixels with the origin at the
// bottom-left; keys become the same commands as on the desktop (arrows and WASD swipe, space
// double-taps, Escape goes back), or edit an open text entry. The page's own scrolling and
// zooming on these events is prevented. The first press also asks for full screen (browsers
// grant it only inside a user's gesture).

#include <functional>

#include "engine/desktop/DesktopInput.h"

namespace eng {

class WebCanvas;

class WebInput {
public:
    using CommandHandler = std::function<void(DesktopCommand)>;
    WebInput(const WebCanvas& canvas, CommandHandler handler);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    enum class Kind { down, move, up };
    // A point in CSS pixels from the canvas's top-left corner.
    void Pointer(Kind kind, double cssX, double cssY);
    // A key by its DOM name ("ArrowLeft", "a", "Escape"); true when it did something.
    bool Key(const char* key, const char* code, bool repeat);
    void Send(DesktopCommand c) {
        if (handler_) handler_(c);
    }
    void FirstPress();

    bool mouseDown = false;

private:
    const WebCanvas& canvas_;
    CommandHandler handler_;
    bool askedFullscreen_ = false;
};

}  // namespace eng
