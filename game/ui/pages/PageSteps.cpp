/*
 * Holds the moves between pages and dialogs that several components share, all working on the
 * containers, totals and flags in Modules. The small helpers accept empty references and do
 * nothing with them, which lets the larger steps chain them without checks. In those larger steps
 * the order matters: flags and counts are set before the page that reads them is started or reset.
 */
#include "game/ui/pages/PageSteps.h"

#include <climits>
#include <cmath>

#include "engine/anim/StateMachine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/runner/HeroController.h"
#include "game/state/EffectUpScore.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/pages/MessageSaveMe.h"

namespace zd::pages {

void ButtonSound() {
    Modules::PlayAudioClipFree(Modules::audioButton);
}

void FinishRun() {
    if (Modules::bonusFirst < 1) {
        Modules::ShowBonusFirst();
    } else {
        Modules::HandleGameOver();
    }
}

void BackToMenu(eng::SceneObject& dialog) {
    Modules::UpdateIndexRunTerrain();
    // A run whose end was already handled has its best score and coins in the totals.
    if (!Modules::runEndHandled) {
        // The best score is written only when beaten, while the run's coins are added every time:
        // 500 owned and 40 collected make 540. Doing this for a run already handled would add the
        // 40 twice.
        if (Modules::scorePlayer > Modules::totalScore) {
            Modules::totalScore = Modules::scorePlayer;
            Modules::SaveScore();
        }
        Modules::totalCoin += Modules::coinPlayer;
        Modules::SaveCoin();
    }
    dialog.SetShown(false);
    // Home ends the run: every dialog of it goes with it, or its offers would count down over
    // the menu and their buttons end a run never played.
    if (eng::SceneObject* box = Modules::mesSaveMeBox.Get())
        if (auto* saveMe = box->GetComponent<MessageSaveMe>()) saveMe->CloseWithRun();
    Show(Modules::mesSaveMeBox, false);
    Show(Modules::mesNotEnoughKey, false);
    Show(Modules::bonusFirstBox, false);
    Show(Modules::resultOnlineBox, false);
    if (PageMainGame* page = PageMainGame::Current()) Show(page->mesCountTime, false);
    // PlayFrom raises this flag to ask for a run at once; it is cleared before ResetGame because
    // this way leads to the menu.
    Modules::autoTapPlay = false;
    // The boxes picked up in the run are still the player's: offered now, as at a run's end
    // (the reset of the run would drop them).
    const int boxes = Modules::runEndHandled ? 0 : Modules::totalMysteryBox;
    if (PageMainGame* page = PageMainGame::Current()) page->ResetGame();
    if (boxes >= 1) {
        // The count was read before ResetGame and is put back after it. Both values must be set
        // before SwitchPage starts the box page, which shows the count and later uses the name to
        // choose where to go.
        Modules::totalMysteryBox = boxes;
        Modules::nextPageOpenBox = kOpenBoxThenMenu;
        SwitchPage(Modules::containMainGame, Modules::containOpenBox);
    }
}

int ReviveCost(int revivesSoFar) {
    if (revivesSoFar <= 0) return 1;
    // Traced: 1 revive so far costs 2, 3 cost 8, 30 cost 1073741824. Doubling once more no longer
    // fits a 32-bit int, so from 31 on the largest int is returned.
    return revivesSoFar >= 31 ? INT_MAX : 1 << revivesSoFar;
}

void Show(const ObjectRef& o, bool shown) {
    if (eng::SceneObject* p = o.Get()) p->SetShown(shown);
}

void SetText(const TextRef& text, std::string value) {
    if (eng::Text* t = text.Get()) t->text = std::move(value);
}

void Trigger(eng::SceneObject* o, std::string_view trigger) {
    if (!o) return;
    if (auto* machine = o->GetComponent<eng::StateMachine>()) machine->SetTrigger(trigger);
}

void CloseDialog(eng::SceneObject& dialog) {
    auto* machine = dialog.GetComponent<eng::StateMachine>();
    // A state machine without a graph has no closing animation to run, and so no end of one to
    // hide the dialog; it takes the direct way too.
    if (machine && machine->graph) {
        machine->SetTrigger("TriClose");
    } else {
        dialog.SetShown(false);
    }
}

void SwitchPage(const ObjectRef& from, const ObjectRef& to) {
    // The new page is shown before its "CallStart" is sent below, so it starts while visible. An
    // empty `from` is allowed and hides nothing.
    Show(to, true);
    Show(from, false);
    eng::SceneObject* page = to.Get();
    if (!page) return;
    if (eng::SceneObject* camera = page->FindChild("MainCamera")) camera->SendMessage("CallStart");
}

void PlayFrom(const ObjectRef& page, const ClipPtr& clip) {
    Modules::PlayAudioClipFree(clip);
    // Raised before the main page is shown or reset, so that whichever step reads it finds it set.
    Modules::autoTapPlay = true;
    Show(Modules::containMainGame, true);
    Show(page, false);
    PageMainGame* main = PageMainGame::Current();
    if (!main) return;
    if (Modules::statusGame == StatusGame::over)
        main->ResetGame();
    else
        main->CheckTapNow();
}

void HomeFrom(const ObjectRef& page) {
    ButtonSound();
    Show(Modules::containMainGame, true);
    Show(page, false);
    // A run that is not over is left untouched, so going home from a page does not discard it.
    if (Modules::statusGame != StatusGame::over) return;
    if (PageMainGame* main = PageMainGame::Current()) main->ResetGame();
}

void CountUp(const TextRef& text, float target) {
    eng::Text* t = text.Get();
    if (!t) return;
    if (auto* effect = t->GetComponent<EffectUpScore>()) {
        effect->StartEffect(target);
    } else {
        t->text = WholeNumber(target);
    }
}

eng::SceneObject* HeroTemplate() {
    for (const ObjectRef& ref : Modules::listHeroUse) {
        eng::SceneObject* o = ref.Get();
        // Entries that are empty or lack a HeroController are skipped; the first one with the
        // chosen code wins.
        const auto* hero = o ? o->GetComponent<HeroController>() : nullptr;
        if (hero && hero->idHero == Modules::codeHeroUse) return o;
    }
    return nullptr;
}

std::string WholeNumber(float value) {
    // Rounded before the cast, which alone would turn 2.9 into 2. Exact halves go to the even
    // number, so 2.5 gives "2".
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

}  // namespace zd::pages
