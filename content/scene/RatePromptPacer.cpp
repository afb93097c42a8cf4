/*
 * Counts one kind of message and opens the rating box on every few of them, until a rating is
 * recorded.
 */
#include "content/scene/RatePromptPacer.h"

#include "game/state/Modules.h"
#include "game/ui/main/PageMainGame.h"

namespace zd::scene {

bool RatePromptPacer::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name != "OfferRatePrompt") return false;
    if (Modules::clickRate == 1) return true;
    // With everyReturns at 3, counts 1 and 2 stop here and count 3 goes on.
    if (++returns_ % everyReturns != 0) return true;
    if (auto* page = GetComponent<PageMainGame>()) page->ShowRateBox();
    return true;
}

}  // namespace zd::scene
