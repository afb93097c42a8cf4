// SDL events to the game's input: the mouse and fingers as the pointer (origin bottom-left),
// keys and controllers as commands (hot-plugged virtual controller included), and commands
// as pointer gestures that land on the run's touch area rather than on a button.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/World.h"
#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/GestureInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/UiRect.h"

namespace {

using namespace eng;
using Kind = Input::PointerEvent::Kind;

// The pointer queue and the screen size are reached through static Input calls, so they are reset
// on both sides of a test; otherwise one test's leftovers could reach the next.
class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // The expected heights below are worked out from 800: SDL counts y down from the top, the
        // game counts it up from the bottom.
        Input::SetScreenSize(480, 800);
    }
    void TearDown() override { Input::Reset(); }

    // Declared before input, whose callback writes to it: members are destroyed in reverse order,
    // so the list outlives the object that fills it.
    std::vector<DesktopCommand> got;
    DesktopInput input{[this](DesktopCommand c) { got.push_back(c); }};
};

// SDL_Event is a union, so only the member that matches the type may be filled; motion and button
// events lay their fields out differently. Anything that is not a motion is built as a left button
// event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

TEST_F(DesktopInputTest, TheMouseDragsThePointerWithTheOriginAtTheBottom) {
    input.Handle(Mouse(SDL_MOUSEMOTION, 10, 10));  // not pressed: no pointer move
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 700));
    input.Handle(Mouse(SDL_MOUSEMOTION, 160, 650));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 160, 650));
    // Mouse events SDL makes up from touches are left to the finger events.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
    // Five events went in and three come out: the hover and the touch-made press are dropped.
    // Heights are flipped, so 700 becomes 800 - 700 = 100 and 650 becomes 150.
    auto q = Input::TakeQueued();
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].kind, Kind::down);
    EXPECT_EQ(q[0].position, (Vec2{100, 100}));
    EXPECT_EQ(q[1].kind, Kind::move);
    EXPECT_EQ(q[1].position, (Vec2{160, 150}));
    EXPECT_EQ(q[2].kind, Kind::up);
}

TEST_F(DesktopInputTest, FingersAreThePointerToo) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window from its top left, not pixels: x is
    // 0.25 * 480 = 120, and y is (1 - 0.75) * 800 = 200.
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.75f;
    input.Handle(e);
    e.type = SDL_FINGERUP;
    input.Handle(e);
    auto q = Input::TakeQueued();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].position, (Vec2{120, 200}));
    EXPECT_EQ(q[1].kind, Kind::up);
}

TEST_F(DesktopInputTest, KeysAreCommands) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        DesktopCommand command;
    };
    using C = DesktopCommand;
    // Each row starts from an empty list and must give exactly one command, so a key that fired
    // twice fails too. The key's name in the message tells which row broke.
    for (const Case& c :
         {Case{SDLK_LEFT, 0, C::swipeLeft}, Case{SDLK_a, 0, C::swipeLeft}, Case{SDLK_RIGHT, 0, C::swipeRight},
          Case{SDLK_d, 0, C::swipeRight}, Case{SDLK_UP, 0, C::swipeUp}, Case{SDLK_w, 0, C::swipeUp},
          Case{SDLK_DOWN, 0, C::swipeDown}, Case{SDLK_s, 0, C::swipeDown}, Case{SDLK_SPACE, 0, C::doubleTap},
          Case{SDLK_LSHIFT, 0, C::doubleTap}, Case{SDLK_ESCAPE, 0, C::back}, Case{SDLK_F11, 0, C::fullscreen},
          Case{SDLK_RETURN, KMOD_LALT, C::fullscreen}}) {
        got.clear();
        input.Handle(KeyDown(c.key, c.mod));
        ASSERT_EQ(got.size(), 1u) << SDL_GetKeyName(c.key);
        EXPECT_EQ(got[0], c.command) << SDL_GetKeyName(c.key);
    }
    // Cleared once for both events below, since the last row of the table left its command in the
    // list.
    got.clear();
    input.Handle(KeyDown(SDLK_LEFT, 0, /*repeat*/ 1));  // a held key swipes once
    input.Handle(KeyDown(SDLK_RETURN));                 // Enter alone does nothing
    EXPECT_TRUE(got.empty());
}

TEST_F(DesktopInputTest, AControllerPluggedInSwipesRidesAndPausesUntilPulledOut) {
    // SDL drops controller input while the program has no focused window, and this test opens
    // none. The hint has to be set before the subsystem starts.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // Hands all waiting SDL events to the input. Attaching and detaching a device are events as
    // well, so the input learns of either only when this runs.
    auto pump = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            input.Handle(e);
    };
    pump();
    ASSERT_EQ(input.OpenControllers(), 1);
    // The attach call gave a device index, while SDL looks up open joysticks by instance id. The
    // lookup finds only a joystick that is already open, so it must follow the first pump.
    SDL_Joystick* joy = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joy, nullptr);
    // Setting a virtual button only stores its state; the update turns the change into an event.
    // The release is sent too, so that a later press is a fresh one.
    auto press = [&](SDL_GameControllerButton b) {
        SDL_JoystickSetVirtualButton(joy, b, 1);
        SDL_JoystickUpdate();
        pump();
        SDL_JoystickSetVirtualButton(joy, b, 0);
        SDL_JoystickUpdate();
        pump();
    };
    auto stick = [&](SDL_GameControllerAxis a, Sint16 v) {
        SDL_JoystickSetVirtualAxis(joy, a, v);
        SDL_JoystickUpdate();
        pump();
    };
    using C = DesktopCommand;
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    press(SDL_CONTROLLER_BUTTON_A);
    press(SDL_CONTROLLER_BUTTON_START);
    stick(SDL_CONTROLLER_AXIS_LEFTX, 30000);  // right
    stick(SDL_CONTROLLER_AXIS_LEFTX, 32000);  // still held: no second swipe
    stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
    stick(SDL_CONTROLLER_AXIS_LEFTY, -30000);  // up
    // Three presses and four stick positions give five commands: 32000 follows 30000 with no
    // return to the centre, and the centring itself sends nothing. Up is negative on SDL's
    // vertical axis.
    EXPECT_EQ(got, (std::vector<C>{C::swipeLeft, C::doubleTap, C::pause, C::swipeRight, C::swipeUp}));

    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(input.OpenControllers(), 0);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST_F(DesktopInputTest, GesturesLandOnTheTouchAreaAndNotOnAButton) {
    World world;
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* area = world.CreateObject("TouchArea", canvas);
    area->AddConfigured<UiRect>([](UiRect& r) {
        // Anchors at both corners with no extra size stretch the area over the whole canvas, so it
        // also lies beneath the button.
        r.anchorMin = Vec2(0);
        r.anchorMax = Vec2(1);
        r.sizeDelta = Vec2(0);
    });
    std::vector<Vec2> downs, helds, ups;
    auto* touch = area->AddComponent<PointerArea>();
    // The listeners note where the pointer is at the moment of each call, which is how the path of
    // a gesture is checked afterwards.
    touch->AddDownListener(touch, [&] { downs.push_back(Input::PointerPosition()); });
    touch->AddHeldListener(touch, [&] { helds.push_back(Input::PointerPosition()); });
    touch->AddUpListener(touch, [&] { ups.push_back(Input::PointerPosition()); });
    // A button over the middle of the screen.
    SceneObject* b = world.CreateObject("ButtonPause", canvas);
    b->AddConfigured<UiRect>([](UiRect& r) { r.sizeDelta = Vec2(200); });
    b->AddComponent<Image>();
    int clicks = 0;
    auto* button = b->AddComponent<Button>();
    button->AddListener(button, [&] { ++clicks; });

    GestureInjector gestures;
    ASSERT_TRUE(gestures.InjectSwipe(GestureInjector::Swipe::left));
    // Injecting only queues the gesture; the frame delivers it. One frame is enough for the press,
    // the hold and the release.
    world.RunFrame(1.0f / 60);
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    ASSERT_FALSE(helds.empty());
    EXPECT_LT(ups[0].x, downs[0].x - 90) << "past any swipe threshold";
    EXPECT_EQ(ups[0].y, downs[0].y);
    EXPECT_EQ(clicks, 0);

    ASSERT_TRUE(gestures.InjectDoubleTap());
    world.RunFrame(1.0f / 60);
    // The list still holds the swipe's press, so the two taps make three, at indices 1 and 2.
    EXPECT_EQ(downs.size(), 3u);
    EXPECT_EQ(downs[1], downs[2]) << "both taps at one point";

    area->SetShown(false);  // no touch area (the menu): nothing to swipe on
    // A refused gesture must leave the queue empty as well, or half a swipe would reach the next
    // screen.
    EXPECT_FALSE(gestures.InjectSwipe(GestureInjector::Swipe::up));
    EXPECT_TRUE(Input::TakeQueued().empty());
}

}  // namespace
