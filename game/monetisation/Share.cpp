/*
 * Copies the invitation to the clipboard and, if that worked, tries to hand out the one-time
 * character. share_game drives it: CallShare reports whether the copy succeeded, GrantShareBonus
 * changes and saves the player's state, and the panel is filled from the character it returns. The
 * reward state lives in Modules, so it is shared by all Share objects.
 */
#include "game/monetisation/Share.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Clipboard.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language_Changer_Manager.h"
#include "game/monetisation/links.h"
#include "game/runner/HeroController.h"
#include "game/ui/main/LocalText.h"

namespace zd {

namespace {

constexpr const char* kCopied = "Copied to the clipboard";

}  // namespace

std::string Share::ClipboardText(const std::string& title, const std::string& subject,
                                 const std::string& text) {
    return title + "\n" + subject + "\n" + text;
}

void Share::share_game() {
    if (!CallShare()) return;
    eng::SceneObject* unlocked = GrantShareBonus();
    // Null covers both a spent bonus and a player who owns everything; the copy has still been
    // made, but no panel opens.
    auto* hero = unlocked ? unlocked->GetComponent<HeroController>() : nullptr;
    if (!hero) return;
    if (eng::Image* icon = bonus_icon.Get()) icon->sprite = hero->iconSale;
    if (eng::Text* text = bonus_text.Get()) text->text = LocalText(AllLanguages::heroUnlocked);
    if (eng::SceneObject* panel = bonus_panel.Get()) panel->SetShown(true);
}

bool Share::CallShare() {
    return CallShare(share_title, "Real awesome game", "Try this game as a challenge " + links::rate_us_link);
}

bool Share::CallShare(const std::string& title, const std::string& subject, const std::string& text) {
    eng::Log::Info("share call start");
    const bool copied = eng::Clipboard::SetText(ClipboardText(title, subject, text));
    eng::Log::Info("share call end");
    eng::Text* shown = note.Get();
    // A missing note does not turn a successful copy into a failure, so the bonus can still
    // follow.
    if (!shown || !copied) return copied;
    Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
    // The English sentence doubles as the lookup key and is shown as it stands when there is no
    // manager.
    shown->text = manager ? manager->GetText(kCopied) : kCopied;
    shown->Object().SetShown(true);
    return copied;
}

eng::SceneObject* Share::GrantShareBonus() {
    // Any value but "No" blocks the bonus, not just "Yes".
    if (Modules::bonusFacebook != "No") return nullptr;
    for (const ObjectRef& ref : Modules::listHeroUse) {
        eng::SceneObject* hero = ref.Get();
        auto* controller = hero ? hero->GetComponent<HeroController>() : nullptr;
        if (!controller) continue;
        const StringList& owned = Modules::listHeroUnlock;
        // Ownership goes by idHero, so with ids 1, 2, 3 in the scene and 1 owned, 2 is unlocked.
        // If all are owned, the flag stays "No" and a later share can still earn the bonus.
        if (std::find(owned.begin(), owned.end(), controller->idHero) != owned.end()) continue;
        Modules::listHeroUnlock.push_back(controller->idHero);
        Modules::SaveListHeroUnlock();
        Modules::bonusFacebook = "Yes";
        Modules::SaveBonusFacebook();
        return hero;
    }
    return nullptr;
}

bool Share::OnMessage(std::string_view name, const eng::MessageValue&) {
    // Both messages take the full path, so "CallShare" sent by name can grant the bonus too,
    // unlike a direct call to the method.
    if (name != "share_game" && name != "CallShare") return false;
    share_game();
    return true;
}

}  // namespace zd
