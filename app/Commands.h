#pragma once
// The sub-commands of the zandeck program. Each lives in its own file of app/.

#include <span>

namespace app {

using Args = std::span<char*>;  // the arguments after the command word

// zandeck --headless --frames N --seed S [--data-dir DIR]: the main scene without a window.
int RunHeadless(Args args);
// zandeck sim [options]: the scenario runner and autopilot.
int RunSim(Args args);
// zandeck replay FILE [--headless]: a recorded game played again.
int RunReplay(Args args);
// zandeck level ...: authoring operations on track-piece files.
int RunLevel(Args args);
// zandeck [--screenshot FILE] ...: the desktop game in a window.
int RunDesktop(Args args);

}  // namespace app
