/*
 * Stages the character's run-in over a score that counts up. CallStart clones the chosen
 * character's template at the starting point and keeps the clone in myHero, OnFrame moves it on,
 * and a tap leaves the page. Without a matching template myHero stays empty and the page still
 * works.
 */
#include "game/ui/pages/PageHighScore.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/runner/HeroController.h"
#include "game/track/ShadowFixed.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

void PageHighScore::CallStart() {
    pages::CountUp(textHighScore, Modules::totalScore);
    // The previous character goes before the template is looked up, so reopening the page never
    // shows two, nor an old one when no template matches.
    RemoveHero();
    eng::SceneObject* tmpl = pages::HeroTemplate();
    if (!tmpl) return;
    eng::SceneObject* hero = GetWorld().Clone(*tmpl, pointBeginHero, eng::EulerToQuat(angleBeginHero),
                                              Modules::containHighScore.Get());
    hero->SetShown(true);
    myHero = hero;
    if (auto* controller = hero->GetComponent<HeroController>()) {
        controller->SetupShowMenu(1);
        controller->CallAniMenu(controller->aniRunNormal, 1, true);
    }
}

void PageHighScore::RemoveHero() {
    eng::SceneObject* old = myHero.Get();
    if (!old) return;
    // The shadow is removed through the character's own component, so this must come before the
    // character is destroyed.
    if (auto* shadow = old->GetComponentInChildren<ShadowFixed>(true)) shadow->RemoveShadow();
    GetWorld().Destroy(old);
    myHero.Reset();
}

void PageHighScore::OnFrame() {
    eng::SceneObject* hero = myHero.Get();
    if (!hero) return;
    // MoveTowards stops at the target without overshooting; at speed 3 a frame of 0.02 s covers
    // 0.06 units.
    hero->SetPosition(eng::MoveTowards(hero->Position(), pointShowHero, speedMove * eng::Time::Delta()));
}

void PageHighScore::TapToContinue() {
    pages::ButtonSound();
    MovePageOver();
}

void PageHighScore::MovePageOver() {
    if (Modules::totalMysteryBox >= 1) {
        // Set before the switch because the box page reads it in LeavePage, once no boxes are
        // left.
        Modules::nextPageOpenBox = "ShowAchievement";
        pages::SwitchPage(Modules::containHighScore, Modules::containOpenBox);
    } else {
        pages::SwitchPage(Modules::containHighScore, Modules::containAchievement);
    }
}

bool PageHighScore::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<PageHighScore> kOps[] = {
        {"CallStart", &PageHighScore::CallStart},
        {"TapToContinue", &PageHighScore::TapToContinue},
        {"ChangeAllLanguage", &PageHighScore::ChangeAllLanguage},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
