/*
 * Spends one owned item when an in-run button is pressed, either by a direct call or by the
 * "ClickButton" message. A press counts only during play; the matching stock is then lowered and
 * saved before the effect starts on the runner, and SpendOne updates the button last. A head start
 * pressed at the guide's step also ends the guide, whose panel is taken away by a delayed call.
 */
#include "game/ui/main/ButtonItemBuy.h"

#include <string>

#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"
#include "engine/ui/Body2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/main/PageMainGame.h"

namespace zd {

namespace {

// The push that sends the other in-run buttons down and off their column.
constexpr eng::Vec2 kDropForce{1.0f, -7000.0f};

// Looked up on each use because the main page destroys and replaces the character when it resets.
HeroController* Runner() {
    eng::SceneObject* o = Modules::mainCharacter.Get();
    return o ? o->GetComponent<HeroController>() : nullptr;
}

void StartItem(TypeItems item) {
    HeroController* hero = Runner();
    if (hero) hero->RunFunctionItem(item, hero->Object().Position().x, true);
}

}  // namespace

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play) return;
    if (codeItem == kHeadStart)
        UseHeadStart();
    else if (codeItem == kScoreBooster)
        UseScoreBooster();
}

void ButtonItemBuy::UseHeadStart() {
    if (!Modules::allowUseHoverbike) return;
    // The guide is ended before the stock is checked, so a press at the right step finishes it
    // even with no head start owned.
    if (Modules::gameGuide == "YES") {
        if (Modules::stepGuide != kGuideStep) return;
        EndGuideAtStep5();
    }
    if (Modules::totalHeadStart < 1) return;
    Modules::totalHeadStart -= 1;
    Modules::SaveHeadStart();
    StartItem(TypeItems::hoverbike);
    SpendOne(Modules::totalHeadStart);
}

void ButtonItemBuy::UseScoreBooster() {
    if (Modules::gameGuide == "YES") return;
    if (Modules::totalScoreBooster < 1) return;
    Modules::totalScoreBooster -= 1;
    Modules::SaveScoreBooster();
    StartItem(TypeItems::scoreBooster);
    SpendOne(Modules::totalScoreBooster);
}

// The reference is to the saved counter in Modules itself, not a copy. Going from 3 to 2 just
// rewrites the number; going from 1 to 0 writes "0" and also fires the closing trigger.
void ButtonItemBuy::SpendOne(int& total) {
    if (eng::SceneObject* number = Object().FindChild("Number"))
        if (auto* text = number->GetComponent<eng::Text>()) text->text = std::to_string(total);
    if (total > 0) return;
    total = 0;
    if (auto* machine = GetComponent<eng::StateMachine>()) machine->SetTrigger("TriClose");
}

void ButtonItemBuy::EndGuideAtStep5() {
    Modules::stepGuide = kGuideStep + 1;
    if (eng::SceneObject* panel = Modules::panelGameGuide.Get()) {
        if (eng::SceneObject* o = panel->FindChild("TextGuide"))
            if (auto* text = o->GetComponent<eng::Text>())
                text->text = LocalText(AllLanguages::playBeginMove);
        if (eng::SceneObject* o = panel->FindChild("IconItemBuy"))
            if (auto* image = o->GetComponent<eng::Image>()) image->SetEnabled(false);
    }
    // From here UseHeadStart skips its guide check, so a second press within the delay spends
    // normally. The panel stays up meanwhile with its final text.
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    CallAfter("RemoveGuide", kRemoveGuideSeconds, [this] { RemoveGuide(); });
}

void ButtonItemBuy::RemoveGuide() {
    if (eng::SceneObject* panel = Modules::panelGameGuide.Get()) panel->SetShown(false);
    if (!Modules::dataMissionsUse.empty()) {
        // Values are refreshed before the panel appears, so it never opens on old numbers.
        Modules::UpdateValueMissions();
        if (eng::SceneObject* panel = Modules::panelMissions.Get()) panel->SetShown(true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        if (eng::SceneObject* panel = Modules::panelChallenge.Get()) panel->SetShown(true);
        if (PageMainGame* page = PageMainGame::Current()) page->ScheduleHideChallenge();
    }
}

void ButtonItemBuy::AddForeDown() {
    eng::SceneObject* container = Modules::containButtonBuy.Get();
    if (!container) return;
    for (eng::SceneObject* child : container->Children()) {
        auto* other = child->GetComponent<ButtonItemBuy>();
        // Buttons are told apart by item code, so another button with the same code stays in place
        // too.
        if (!other || other->codeItem == codeItem) continue;
        if (auto* body = child->GetComponent<eng::Body2D>()) body->AddForce(kDropForce);
    }
}

bool ButtonItemBuy::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name == "ClickButton") {
        ClickButton();
    } else if (name == "AddForeDown") {
        AddForeDown();
    } else {
        return false;
    }
    return true;
}

}  // namespace zd
