/*
 * Routes each way out of this page through the shared page steps, always naming the page's own
 * container as the one to hide.
 */
#include "game/ui/pages/PageConstructHero.h"

#include "game/ui/pages/PageSteps.h"

namespace zd {

// SwitchPage sends this name when it opens the page, so it stays in the table although nothing is
// prepared.
void PageConstructHero::CallStart() {
}

void PageConstructHero::ButtonPlayClick() {
    pages::PlayFrom(Modules::containHeroConstruct, Modules::audioButton);
}

void PageConstructHero::ButtonGoHomeClick() {
    pages::HomeFrom(Modules::containHeroConstruct);
}

// SwitchPage itself is silent, so the click is played here; HomeFrom and PlayFrom bring their own
// sound.
void PageConstructHero::ButtonRankClick() {
    pages::ButtonSound();
    pages::SwitchPage(Modules::containHeroConstruct, Modules::containAchievement);
}

bool PageConstructHero::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<PageConstructHero> kOps[] = {
        {"CallStart", &PageConstructHero::CallStart},
        {"ButtonPlayClick", &PageConstructHero::ButtonPlayClick},
        {"ButtonGoHomeClick", &PageConstructHero::ButtonGoHomeClick},
        {"ButtonRankClick", &PageConstructHero::ButtonRankClick},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
