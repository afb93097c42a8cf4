/*
 * Shows the scores of an online race, the player's line first and the opponent's below it, and
 * leads back to the menu.
 */
#include "game/ui/pages/MessageResultOnline.h"

#include "engine/ui/Text.h"

#include "game/ui/main/LocalText.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

void MessageResultOnline::ShowMessageBox() {
    UpdateLanguages();
    std::string scores = Modules::fbName + "  " + pages::WholeNumber(Modules::scorePlayer);
    // Both lists are checked because front() on an empty one is undefined. Their first entries
    // belong together as name and score; if either is missing, the player's line stands alone.
    if (!Modules::fbNameEnemy.empty() && !Modules::fbHighScore.empty())
        scores +=
            "\n" + Modules::fbNameEnemy.front() + "  " + pages::WholeNumber(Modules::fbHighScore.front());
    if (eng::Text* text = textScores.Get()) {
        text->richText = false;  // players' names are shown as written
        text->text = std::move(scores);
    }
}

void MessageResultOnline::UpdateLanguages() {
    // Renews the button alone; the scores are built in ShowMessageBox and stay as they are.
    pages::SetText(textButOkay, LocalText(AllLanguages::playBonusButton));
}

void MessageResultOnline::ButtonOkayClick() {
    pages::BackToMenu(Object());
}

bool MessageResultOnline::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<MessageResultOnline> kOps[] = {
        {"ShowMessageBox", &MessageResultOnline::ShowMessageBox},
        {"UpdateLanguages", &MessageResultOnline::UpdateLanguages},
        {"ButtonOkayClick", &MessageResultOnline::ButtonOkayClick},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
