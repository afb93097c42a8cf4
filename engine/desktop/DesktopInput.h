#pragma once
// SDL events to the engine's input: the mouse and touch become the pointer of Input (window
// coordinates turned into drawable pixels with the origin at the bottom-left); keys and game
// controllers become commands that the program maps onto the game:
//   arrows and WASD          swipe left, right, up, down
//   space, Shift             double tap
//   Escape                   back (pause during a run)
//   F11, Alt+Enter           full screen
//   controller d-pad and left stick: swipes; A: double tap; B: back; Start: pause
// Controllers are opened when plugged in and closed when pulled out. Window focus loss is a
// command too, so the program can pause.

#include <functional>
#include <vector>

union SDL_Event;
struct SDL_Window;
typedef struct _SDL_GameController SDL_GameController;

namespace eng {

enum class DesktopCommand {
    swipeLeft,
    swipeRight,
    swipeUp,
    swipeDown,
    doubleTap,
    back,
    pause,
    fullscreen,
    debugOverlay,  // F3: the frame rate and the debug panel
    focusLost,
    quit
};

class DesktopInput {
public:
    using CommandHandler = std::function<void(DesktopCommand)>;
    explicit DesktopInput(CommandHandler handler) : handler_(std::move(handler)) {}
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    // The window whose drawable the pointer is measured in.
    void SetWindow(SDL_Window* window) { window_ = window; }
    // Takes one event; false when it was not an input event.
    bool Handle(const SDL_Event& event);
    int OpenControllers() const { return static_cast<int>(controllers_.size()); }

    // A stick must pass this (of full travel) to swipe, and come back within kStickRelease
    // before it swipes again.
    static constexpr float kStickPress = 0.6f, kStickRelease = 0.3f;

private:
    void Pointer(int kind, float windowX, float windowY);
    void Finger(int kind, float normalizedX, float normalizedY);
    void Key(const SDL_Event& e);
    void ControllerButton(int button);
    void Stick(int axis, float value);
    void EntryKey(int key);
    void Send(DesktopCommand c) {
        if (handler_) handler_(c);
    }

    CommandHandler handler_;
    SDL_Window* window_ = nullptr;
    std::vector<SDL_GameController*> controllers_;
    bool stickHeldX_ = false, stickHeldY_ = false;
    bool mouseDown_ = false;
};

}  // namespace eng
