#pragma once
// What the desktop's keys, controller buttons and window events do in the game: swipes and
// the double tap go through the run's touch area as pointer gestures (so the page's own
// thresholds and double-tap window apply), pause presses the main page's pause button while
// a run is under way (as a tap on it would: not while it is disabled), losing the focus pauses
// too (or stops the resume countdown, back to the pause dialog), back pauses a run or
// presses the topmost close or back button of an open dialog or page; on the bare menu it is
// the main interface's exit (the rating question first, see IngameGui::exit_rate). On the
// menu, where no touch area takes gestures, space (or up) presses the play button.

#include "engine/desktop/DesktopInput.h"

namespace eng {
class World;
}

namespace app {

class GameControls {
public:
    // True when the command did something in the game.
    bool Apply(eng::DesktopCommand command, eng::World& world);

private:
    bool Pause(eng::World& world);
    bool LoseFocusInCountdown(eng::World& world);
    bool Back(eng::World& world);
    bool ExitFromMenu(eng::World& world);
    bool Play();
};

}  // namespace app
