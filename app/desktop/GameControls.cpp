#if ZD_HAVE_DESKTOP
#include "app/desktop/GameControls.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/desktop/GestureInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/fx/DebugOverlay.h"
#include "game/monetisation/IngameGui.h"
#include "game/state/Modules.h"
#include "game/tools/ReplayRecorder.h"
#include "game/ui/main/PageMainGame.h"

namespace app {

namespace {

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool GameControls::Pause(eng::World& world) {
    // A paused run (its clock stands) is not paused again: back then resumes it.
    if (zd::Modules::statusGame != zd::StatusGame::play || eng::Time::Scale() == 0) return false;
    auto* page = world.FindComponent<zd::PageMainGame>();
    if (!page) return false;
    eng::SceneObject* button = page->buttonPause.Get();
    auto* b = button ? button->GetComponent<eng::Button>() : nullptr;
    return b && zd::ReplayRecorder::Press(*b);
}

bool GameControls::LoseFocusInCountdown(eng::World& world) {
    // The countdown would set the clock going with nobody watching.
    auto* page = world.FindComponent<zd::PageMainGame>();
    return page && page->StopResumeCountdown();
}

bool GameControls::Back(eng::World& world) {
    if (Pause(world)) return true;
    eng::UiSystem* ui = eng::UiSystem::Current();
    if (!ui) return false;
    // The topmost button that closes what is on top (only the top dialog's are in reach); a
    // paused run's back is its resume. A dialog without one is left by its cancel button.
    const bool paused = eng::Time::Scale() == 0;
    auto closes = [paused](const std::string& name) {
        return name.find("close") != std::string::npos || name.find("back") != std::string::npos ||
               (paused &&
                (name.find("resume") != std::string::npos || name.find("continue") != std::string::npos));
    };
    auto cancels = [](const std::string& name) { return name.find("cancel") != std::string::npos; };
    std::vector<eng::Button*> buttons = ui->PressableButtons();
    for (const auto& wanted :
         {std::function<bool(const std::string&)>(closes), std::function<bool(const std::string&)>(cancels)})
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
            if (wanted(Lower((*it)->Object().name))) return zd::ReplayRecorder::Press(**it);
    return ExitFromMenu(world);
}

bool GameControls::ExitFromMenu(eng::World& world) {
    // Back on the bare menu is the main interface's: it may ask about rating before the game
    // ends, and closes that question again.
    if (zd::Modules::statusGame != zd::StatusGame::menu) return false;
    auto* page = world.FindComponent<zd::PageMainGame>();
    const eng::SceneObject* menu = page ? page->containUIMenu.Get() : nullptr;
    auto* gui = world.FindComponent<zd::IngameGui>();
    if (!menu || !menu->IsShown() || !gui) return false;
    gui->exit_rate();
    return true;
}

bool GameControls::Play() {
    // Between runs there is no touch area: the keys that would swipe or ride start the run.
    eng::UiSystem* ui = eng::UiSystem::Current();
    if (!ui || zd::Modules::statusGame != zd::StatusGame::menu) return false;
    std::vector<eng::Button*> buttons = ui->PressableButtons();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        if (Lower((*it)->Object().name).find("play") != std::string::npos)
            return zd::ReplayRecorder::Press(**it);
    return false;
}

bool GameControls::Apply(eng::DesktopCommand command, eng::World& world) {
    eng::GestureInjector gestures;
    using C = eng::DesktopCommand;
    eng::Vec2 touch;
    if ((command == C::doubleTap || command == C::swipeUp) && !eng::GestureInjector::FindTouchPoint(touch))
        return Play();
    switch (command) {
        case C::swipeLeft:
            return gestures.InjectSwipe(eng::GestureInjector::Swipe::left);
        case C::swipeRight:
            return gestures.InjectSwipe(eng::GestureInjector::Swipe::right);
        case C::swipeUp:
            return gestures.InjectSwipe(eng::GestureInjector::Swipe::up);
        case C::swipeDown:
            return gestures.InjectSwipe(eng::GestureInjector::Swipe::down);
        case C::doubleTap:
            return gestures.InjectDoubleTap();
        case C::pause:
            return Pause(world);
        case C::focusLost: {
            // The game pauses itself: no advertisement for it.
            zd::IngameGui::FocusLossPause noAdvertisement;
            return Pause(world) || LoseFocusInCountdown(world);
        }
        case C::back:
            return Back(world);
        case C::debugOverlay:
            zd::DebugOverlay::Toggle();
            return true;
        case C::fullscreen:
        case C::quit:
            return false;
    }
    return false;
}

}  // namespace app
#endif
