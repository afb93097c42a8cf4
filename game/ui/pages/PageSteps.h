#pragma once
// Steps shared by the dialogs and pages after a run: the button sound, the end of a run, the
// way back to the menu, opening and closing dialogs and switching pages. Scene buttons reach
// the components of this folder by the name of their operation; CallOperation maps a name to
// a method without a value.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace eng {
class SceneObject;
class StateMachine;
}  // namespace eng

namespace zd::pages {

// The click of a button; silent while the sounds are off.
void ButtonSound();

// The run is over without a revive: the first-play gift the very first time, otherwise the
// run's end pages.
void FinishRun();

// An abandoned run (home from the pause dialog, the race result acknowledged) goes back to
// the menu: the track position, a new best score and the run's coins are kept, the dialog
// hides and the main page resets. No run-end pages are shown, but the mystery boxes picked up
// in the run are opened first (the box page then goes on to the menu).
void BackToMenu(eng::SceneObject& dialog);

// Modules::nextPageOpenBox when the box page goes on to the menu.
inline constexpr const char* kOpenBoxThenMenu = "MainMenu";

// 2 to the power revivesSoFar: the keys the next revive costs (as Modules::HandleReborn
// charges it), kept in an int.
int ReviveCost(int revivesSoFar);

void Show(const ObjectRef& o, bool shown);
void SetText(const TextRef& text, std::string value);
// Fires a trigger of the object's animation state machine, if it has one.
void Trigger(eng::SceneObject* o, std::string_view trigger);
// Closes a dialog by its "TriClose" animation, whose end hides it. A dialog without an
// animation state machine is hidden at once, so it never stays on screen.
void CloseDialog(eng::SceneObject& dialog);
// Moves from one page to another: shows the new page's container, hides the old one, then
// starts the new page on its "MainCamera" child.
void SwitchPage(const ObjectRef& from, const ObjectRef& to);
// Leaves a page for the main page with `clip` (the tap-to-play sound or the button click):
// the main page resets when the last run is over, else the run starts at once.
void PlayFrom(const ObjectRef& page, const ClipPtr& clip);
// Leaves a page for the main page's menu; it resets only when the last run is over.
void HomeFrom(const ObjectRef& page);
// The number counts up to target on a text with a count-up effect; a text without one shows
// the whole number at once.
void CountUp(const TextRef& text, float target);
// The character template of the chosen character (Modules::codeHeroUse) in
// Modules::listHeroUse; nullptr when none has that code.
eng::SceneObject* HeroTemplate();
// Whole-number text of a count.
std::string WholeNumber(float value);

template <class T>
struct Operation {
    std::string_view name;
    void (T::*op)();
};

// Runs the operation of that name; false when the table has none.
template <class T, size_t N>
bool CallOperation(T& self, std::string_view name, const Operation<T> (&ops)[N]) {
    for (const Operation<T>& entry : ops) {
        if (entry.name != name) continue;
        (self.*entry.op)();
        return true;
    }
    return false;
}

}  // namespace zd::pages
