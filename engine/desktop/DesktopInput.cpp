/*
 * Turns SDL events into pointer calls on Input, edits on TextEntry and commands for the handler.
 * Handle picks a helper by event type: mouse and touch both end in the same three pointer calls,
 * while keys, controller buttons and the left stick end in Send. The mouse button, one latch per
 * stick axis and the open controllers are remembered between events, so events must be passed in
 * the order SDL delivers them. While a text entry is open, key presses go to it instead of
 * becoming commands.
 */
#include "engine/desktop/DesktopInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Input.h"
#include "engine/ui/TextEntry.h"

namespace eng {

namespace {
// Passed as a plain int, because the header declares the helpers without knowing this enum.
enum PointerKind { kDown, kMove, kUp };
}

// Controllers pulled out earlier have already left the list, so none is closed twice. SDL must
// still be running here.
DesktopInput::~DesktopInput() {
    for (SDL_GameController* c : controllers_)
        SDL_GameControllerClose(c);
}

void DesktopInput::Pointer(int kind, float windowX, float windowY) {
    // Window coordinates to drawable pixels: a high-DPI drawable is larger than the window.
    float sx = 1, sy = 1;
    int ww = 0, wh = 0, dw = 0, dh = 0;
    if (window_) {
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        // A window reported with no size keeps the scale of 1 instead of dividing by zero.
        if (ww > 0 && wh > 0) sx = static_cast<float>(dw) / ww, sy = static_cast<float>(dh) / wh;
    }
    const float height = dh > 0 ? static_cast<float>(dh) : static_cast<float>(Input::ScreenHeight());
    // SDL counts y from the top, Input from the bottom. With an 800x600 window and a 1600x1200
    // drawable the scale is 2, so a click at (100, 50) becomes (200, 1100).
    Vec2 p{windowX * sx, height - windowY * sy};
    if (kind == kDown) Input::PointerDown(p);
    if (kind == kMove) Input::PointerMove(p);
    if (kind == kUp) Input::PointerUp(p);
}

// SDL gives touch positions as fractions of the window, so no window size is needed. On a screen
// 1000 high, a touch at y 0.25 from the top lands at 750.
void DesktopInput::Finger(int kind, float normalizedX, float normalizedY) {
    Vec2 p{normalizedX * static_cast<float>(Input::ScreenWidth()),
           (1 - normalizedY) * static_cast<float>(Input::ScreenHeight())};
    if (kind == kDown) Input::PointerDown(p);
    if (kind == kMove) Input::PointerMove(p);
    if (kind == kUp) Input::PointerUp(p);
}

void DesktopInput::Key(const SDL_Event& e) {
    // A held key sends its command once. Handle looks for an open text entry before calling this,
    // so repeats still reach EntryKey and a held Backspace goes on deleting.
    if (e.key.repeat) return;
    const SDL_Keycode k = e.key.keysym.sym;
    const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    switch (k) {
        case SDLK_LEFT:
        case SDLK_a:
            Send(DesktopCommand::swipeLeft);
            break;
        case SDLK_RIGHT:
        case SDLK_d:
            Send(DesktopCommand::swipeRight);
            break;
        case SDLK_UP:
        case SDLK_w:
            Send(DesktopCommand::swipeUp);
            break;
        case SDLK_DOWN:
        case SDLK_s:
            Send(DesktopCommand::swipeDown);
            break;
        case SDLK_SPACE:
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            Send(DesktopCommand::doubleTap);
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            Send(DesktopCommand::back);
            break;
        case SDLK_F11:
            Send(DesktopCommand::fullscreen);
            break;
        case SDLK_F3:
            Send(DesktopCommand::debugOverlay);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (alt) Send(DesktopCommand::fullscreen);
            break;
        default:
            break;
    }
}

void DesktopInput::ControllerButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            Send(DesktopCommand::swipeLeft);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            Send(DesktopCommand::swipeRight);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            Send(DesktopCommand::swipeUp);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            Send(DesktopCommand::swipeDown);
            break;
        case SDL_CONTROLLER_BUTTON_A:
            Send(DesktopCommand::doubleTap);
            break;
        case SDL_CONTROLLER_BUTTON_B:
            Send(DesktopCommand::back);
            break;
        case SDL_CONTROLLER_BUTTON_START:
            Send(DesktopCommand::pause);
            break;
        default:
            break;
    }
}

// Only the editing keys are handled here; the characters themselves arrive as SDL_TEXTINPUT
// events.
void DesktopInput::EntryKey(int key) {
    switch (key) {
        case SDLK_BACKSPACE:
            TextEntry::Backspace();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            TextEntry::Submit();
            break;
        case SDLK_ESCAPE:
            TextEntry::Cancel();
            break;
        default:
            break;
    }
}

// Turns a continuous axis into single swipes with a latch. Values of 0.7, 0.4, 0.2 and 0.7 send
// two swipes: the first sends and latches, 0.4 is ignored, 0.2 releases without sending, and the
// last sends again. The gap between the thresholds keeps a stick trembling around 0.6 from swiping
// repeatedly.
void DesktopInput::Stick(int axis, float value) {
    // Controller y grows downward; a push up is a swipe up.
    const bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX;
    // A reference, so the writes below change the member itself. Each axis has its own latch, and
    // a diagonal push can send two swipes.
    bool& held = horizontal ? stickHeldX_ : stickHeldY_;
    const float magnitude = std::abs(value);
    if (held) {
        if (magnitude < kStickRelease) held = false;
        return;
    }
    if (magnitude < kStickPress) return;
    held = true;
    if (horizontal)
        Send(value < 0 ? DesktopCommand::swipeLeft : DesktopCommand::swipeRight);
    else
        Send(value < 0 ? DesktopCommand::swipeUp : DesktopCommand::swipeDown);
}

bool DesktopInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event with this id. The finger cases already
            // handle it, so taking both would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            mouseDown_ = true;
            Pointer(kDown, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held; hovering never reaches Input.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
            Pointer(kMove, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release without a press seen here is dropped, so Input gets no stray PointerUp.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                return true;
            mouseDown_ = false;
            Pointer(kUp, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            return true;
        case SDL_FINGERDOWN:
            Finger(kDown, e.tfinger.x, e.tfinger.y);
            return true;
        case SDL_FINGERMOTION:
            Finger(kMove, e.tfinger.x, e.tfinger.y);
            return true;
        case SDL_FINGERUP:
            Finger(kUp, e.tfinger.x, e.tfinger.y);
            return true;
        case SDL_KEYDOWN:
            // An open text entry takes the keyboard: its editing keys, and nothing for the game.
            if (TextEntry::IsOpen()) {
                EntryKey(e.key.keysym.sym);
                return true;
            }
            Key(e);
            return true;
        case SDL_TEXTINPUT:
            TextEntry::Type(e.text.text);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a device index; for a removed one it is the instance
            // id, hence the lookup through the joystick below.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                controllers_.push_back(c);
                Log::Info(std::string("INPUT: controller connected: ") +
                          (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?"));
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = controllers_.begin(); it != controllers_.end(); ++it)
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
                    SDL_GameControllerClose(*it);
                    // Erasing invalidates the iterator, so the loop must stop right after.
                    controllers_.erase(it);
                    Log::Info("INPUT: controller disconnected");
                    break;
                }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            ControllerButton(e.cbutton.button);
            return true;
        // Only the left stick swipes. Raw values run from -32768 to 32767, so the division gives
        // about -1 to 1.
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                Stick(e.caxis.axis, static_cast<float>(e.caxis.value) / 32767.0f);
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Send(DesktopCommand::focusLost);
            // Other window events, such as a resize, return false so that the caller can tell they
            // were not taken.
            return e.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
        case SDL_QUIT:
            Send(DesktopCommand::quit);
            return true;
        default:
            return false;
    }
}

}  // namespace eng
