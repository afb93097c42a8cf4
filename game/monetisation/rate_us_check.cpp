/*
 * Sets up the button's listener, picture and label from the saved rating answer, at the start and
 * again at each show, so a changed answer appears the next time the button is shown. The tap reads
 * the preference afresh.
 */
#include "game/monetisation/rate_us_check.h"

#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language_Changer_Manager.h"
#include "game/monetisation/PromotionEntries.h"
#include "game/monetisation/links.h"

namespace zd {

namespace {

bool Declined() {
    return eng::Preferences::GetInt("yes_no_rate_us", -1) == 0;
}

}  // namespace

void rate_us_check::OnStart() {
    TakeButton();
}

void rate_us_check::OnShow() {
    TakeButton();
}

void rate_us_check::TakeButton() {
    if (auto* button = GetComponent<eng::Button>()) {
        // Emptying the button first leaves a single handler however often this runs; otherwise one
        // tap could open several pages.
        button->onClick.clear();
        button->RemoveAllListeners();
        button->AddListener(this, [this] { call_listner(); });
    }
    const bool declined = Declined();
    if (eng::Image* picture = icon.Get()) {
        const SpritePtr& wanted = declined ? more_games_sprite : rate_sprite;
        // An unassigned sprite leaves the button's present picture alone.
        if (wanted) picture->sprite = wanted;
    }
    if (eng::Text* text = label.Get()) {
        const std::string& key = declined ? more_games_text : rate_text;
        Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
        // Without the language manager the key itself is shown, which by default is already
        // readable English.
        text->text = manager ? manager->GetText(key) : key;
    }
}

void rate_us_check::call_listner() {
    PromotionEntries::OpenWebLink(
        eng::Preferences::GetInt("yes_no_rate_us", -1) != 0 ? links::rate_us_link : links::more_games_link);
}

}  // namespace zd
