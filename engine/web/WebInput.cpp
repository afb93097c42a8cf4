/*
 * Turns the browser's touch, mouse, key and blur events into engine input. The constructor
 * registers C callbacks that carry the WebInput as their user pointer; touches and the left button
 * pass through Pointer, which converts coordinates for Input, while keys go through Key, either to
 * an open text entry or to the command handler. Because the callbacks hold a raw pointer, they
 * must be removed before the object goes, and the canvas it refers to must outlive it.
 */
#include "engine/web/WebInput.h"

#include <emscripten/html5.h>

#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ui/Input.h"
#include "engine/ui/TextEntry.h"
#include "engine/web/WebCanvas.h"

namespace eng {

namespace {

// A cancelled touch counts as a release, so an interrupted gesture doesn't leave the pointer held.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* in = static_cast<WebInput*>(user);
    const WebInput::Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? WebInput::Kind::down
                                : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? WebInput::Kind::move
                                                                     : WebInput::Kind::up;
    if (kind == WebInput::Kind::down) in->FirstPress();
    // The event also lists fingers that merely rest on the screen; without the isChanged test they
    // would repeat a new finger's press.
    for (int i = 0; i < e->numTouches; ++i)
        if (e->touches[i].isChanged)
            in->Pointer(kind, static_cast<double>(e->touches[i].targetX),
                        static_cast<double>(e->touches[i].targetY));
    return EM_TRUE;  // no scrolling, zooming or the mouse events a browser makes up from touches
}

// Moves and releases are heard on the whole window, so they count only after a press that began on
// the canvas; mouseDown carries that state between events.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* in = static_cast<WebInput*>(user);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0) {
        in->FirstPress();
        in->mouseDown = true;
        in->Pointer(WebInput::Kind::down, e->targetX, e->targetY);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && in->mouseDown) {
        in->Pointer(WebInput::Kind::move, e->targetX, e->targetY);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0 && in->mouseDown) {
        in->mouseDown = false;
        in->Pointer(WebInput::Kind::up, e->targetX, e->targetY);
    }
    return EM_TRUE;
}

// Only a key that did something is kept from the browser, so an unhandled one such as F5 keeps its
// usual action.
EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* user) {
    return static_cast<WebInput*>(user)->Key(e->key, e->code, e->repeat) ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    static_cast<WebInput*>(user)->Send(DesktopCommand::focusLost);
    return EM_FALSE;
}

// A printable key's DOM name is the one character it types; other keys have longer names
// ("Tab", "F3", "Dead").
bool OneCharacter(std::string_view k) {
    if (k.empty() || static_cast<unsigned char>(k[0]) < 0x20 || k[0] == 0x7f) return false;
    // The first byte of a UTF-8 character gives its length: "é" starts with 0xC3, so its 2 bytes
    // match, while "F3" starts with a one-byte F and fails. A stray continuation byte gives 0,
    // which no non-empty key equals.
    const auto lead = static_cast<unsigned char>(k[0]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    return length == k.size();
}

}  // namespace

WebInput::WebInput(const WebCanvas& canvas, CommandHandler handler)
    : canvas_(canvas), handler_(std::move(handler)) {
    const char* target = canvas_.Selector().c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, OnMouse);
    // Moves and the release count outside the canvas too, as a held mouse does on the desktop.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnBlur);
}

// A null callback unregisters the old one; without this the browser would go on calling with a
// pointer to a destroyed object. The selector is read from the canvas, which must still exist
// here.
WebInput::~WebInput() {
    const char* target = canvas_.Selector().c_str();
    for (const char* t : {target, EMSCRIPTEN_EVENT_TARGET_WINDOW}) {
        emscripten_set_touchstart_callback(t, nullptr, EM_TRUE, nullptr);
        emscripten_set_touchmove_callback(t, nullptr, EM_TRUE, nullptr);
        emscripten_set_touchend_callback(t, nullptr, EM_TRUE, nullptr);
        emscripten_set_touchcancel_callback(t, nullptr, EM_TRUE, nullptr);
        emscripten_set_mousedown_callback(t, nullptr, EM_TRUE, nullptr);
        emscripten_set_mousemove_callback(t, nullptr, EM_TRUE, nullptr);
        emscripten_set_mouseup_callback(t, nullptr, EM_TRUE, nullptr);
    }
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

void WebInput::Pointer(Kind kind, double cssX, double cssY) {
    const double s = canvas_.Scale();
    // The page's y grows downwards and Input's upwards: with scale 2 and a buffer 1600 high, CSS
    // point (100, 200) becomes (200, 1200).
    const Vec2 p{static_cast<float>(cssX * s), static_cast<float>(canvas_.Height() - cssY * s)};
    if (kind == Kind::down) Input::PointerDown(p);
    if (kind == Kind::move) Input::PointerMove(p);
    if (kind == Kind::up) Input::PointerUp(p);
}

void WebInput::FirstPress() {
    if (askedFullscreen_) return;
    // Set before the answer is known, so a refusal is not followed by another request at the next
    // press.
    askedFullscreen_ = true;
    EmscriptenFullscreenStrategy strategy{};
    strategy.scaleMode = EMSCRIPTEN_FULLSCREEN_SCALE_STRETCH;
    strategy.canvasResolutionScaleMode = EMSCRIPTEN_FULLSCREEN_CANVAS_SCALE_NONE;
    strategy.filteringMode = EMSCRIPTEN_FULLSCREEN_FILTERING_DEFAULT;
    // Deferred to the end of this event's handler, where the browser allows it; a refusal
    // (a desktop browser's setting, a test's headless one) leaves the page as it is.
    const EMSCRIPTEN_RESULT r =
        emscripten_request_fullscreen_strategy(canvas_.Selector().c_str(), EM_TRUE, &strategy);
    if (r != EMSCRIPTEN_RESULT_SUCCESS && r != EMSCRIPTEN_RESULT_DEFERRED)
        Log::Info("INPUT: the browser gives no full screen (" + std::to_string(r) + ")");
}

bool WebInput::Key(const char* key, const char* code, bool repeat) {
    const std::string_view k(key), c(code);
    if (TextEntry::IsOpen()) {
        if (k == "Backspace")
            TextEntry::Backspace();
        else if (k == "Enter")
            TextEntry::Submit();
        else if (k == "Escape")
            TextEntry::Cancel();
        else if (OneCharacter(k))
            TextEntry::Type(k);
        else
            return false;
        return true;
    }
    // Auto-repeat is dropped only after the text entry had its turn: a held Backspace keeps
    // deleting, while a held arrow swipes once.
    if (repeat) return false;
    // Letters are matched by code, the key's physical place, so the WASD block stays put on other
    // keyboard layouts.
    if (k == "ArrowLeft" || c == "KeyA")
        Send(DesktopCommand::swipeLeft);
    else if (k == "ArrowRight" || c == "KeyD")
        Send(DesktopCommand::swipeRight);
    else if (k == "ArrowUp" || c == "KeyW")
        Send(DesktopCommand::swipeUp);
    else if (k == "ArrowDown" || c == "KeyS")
        Send(DesktopCommand::swipeDown);
    else if (k == " " || k == "Shift")
        Send(DesktopCommand::doubleTap);
    else if (k == "Escape")
        Send(DesktopCommand::back);
    else if (k == "F3")
        Send(DesktopCommand::debugOverlay);
    else
        return false;
    return true;
}

}  // namespace eng
