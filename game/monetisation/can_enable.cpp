/*
 * Applies its hiding rules at start and again on every show, since the stored settings may have
 * changed in between. It only ever hides; nothing here shows the object again.
 */
#include "game/monetisation/can_enable.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "game/monetisation/preloadingscene.h"
#include "game/monetisation/read_date.h"

namespace zd {

bool can_enable::ShouldHide() const {
    // The remove button is exempt from the date and country rules, but still goes once RemoveAds
    // is 1.
    if (!is_remove_button && !can_show_without_date && !read_date::dev_release) return true;
    if (!is_remove_button && !preloadingscene::ignore_country &&
        eng::Preferences::GetString("which_country") == "Pakistan")
        return true;
    // Removing the advertisements takes no language choice away (as disable_obj spares it).
    return !is_language_changer_button && eng::Preferences::GetInt("RemoveAds", 0) == 1;
}

// Applies the removal rule alone, leaving date and country aside.
void can_enable::disable_obj() {
    if (eng::Preferences::GetInt("RemoveAds", 0) == 1 && !is_language_changer_button)
        Object().SetShown(false);
}

void can_enable::OnStart() {
    if (ShouldHide()) Object().SetShown(false);
}

void can_enable::OnShow() {
    if (ShouldHide()) Object().SetShown(false);
}

}  // namespace zd
