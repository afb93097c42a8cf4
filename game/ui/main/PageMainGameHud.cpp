// The main page's part of the in-run display: the head-start and score-booster buttons, the
// mission and challenge panels and the best-score panel set-up.

#include <string>

#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/main/ButtonItemBuy.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/main/RunEffectViewEnemy.h"

namespace zd {

namespace {

// An empty reference is skipped, so callers need not check that a panel exists first.
void Show(const ObjectRef& o, bool shown) {
    if (eng::SceneObject* p = o.Get()) p->SetShown(shown);
}

}  // namespace

// --- Head-start and score-booster buttons

void PageMainGame::CreateButtonItemBuys() {
    // Kept for later use: it decides both whether the head-start button is made and how high the
    // booster button starts.
    const bool headStart = Modules::totalHeadStart >= 1;
    // The floor is laid before the buttons, and only when at least one of them will stand on it.
    if (headStart || Modules::totalScoreBooster >= 1) CallColumnFloor();
    if (headStart)
        CallButtonItemBuy(0, 0, Modules::iconHeadStart, Modules::totalHeadStart, ButtonItemBuy::kHeadStart);
    // With 2 head starts and 1 booster, the booster button starts at kSecondBuyButtonHeight, above
    // the other. With no head starts it takes height 0 itself.
    if (Modules::totalScoreBooster >= 1)
        CallButtonItemBuy(0, headStart ? kSecondBuyButtonHeight : 0, Modules::iconScoreBooster,
                          Modules::totalScoreBooster, ButtonItemBuy::kScoreBooster);
    // Runs on each call, whether or not a button was made.
    Modules::SetAllowHoverbike(false);
}

// Copies the template button into the column and fills in the copy. The template itself stays
// unchanged, so each button starts from the same state. Without a template or a container nothing
// is made.
void PageMainGame::CallButtonItemBuy(float pointX, float pointY, const SpritePtr& icon, int totalTime,
                                     std::string_view codeItem) {
    const eng::SceneObject* tmpl = panelShowBuyItems.Get();
    eng::SceneObject* container = Modules::containButtonBuy.Get();
    if (!tmpl || !container) return;
    eng::SceneObject* made = GetWorld().Clone(*tmpl, container, false);
    made->SetLocalPosition({pointX, pointY, 0.0f});
    made->SetLocalRotation(eng::Quat(1, 0, 0, 0));
    // Tells the copied button which item it stands for. The view is turned into a string the
    // button owns.
    if (auto* button = made->GetComponent<ButtonItemBuy>()) button->codeItem = std::string(codeItem);
    if (eng::SceneObject* o = made->FindChild("Icon"))
        if (auto* image = o->GetComponent<eng::Image>()) image->sprite = icon;
    if (eng::SceneObject* o = made->FindChild("Number"))
        if (auto* text = o->GetComponent<eng::Text>()) text->text = std::to_string(totalTime);
    // Shown only once code, icon and number are set, so the template's own values do not appear.
    // The opening trigger follows last.
    made->SetShown(true);
    if (auto* machine = made->GetComponent<eng::StateMachine>()) machine->SetTrigger("TriOpen");
}

// The buttons stand on this and the ones above drop onto it when one goes. Every reset clears
// the column, so it is laid again with the buttons.
void PageMainGame::CallColumnFloor() {
    const eng::SceneObject* tmpl = panelShowBuyItems.Get();
    eng::SceneObject* container = Modules::containButtonBuy.Get();
    const auto* box = tmpl ? tmpl->GetComponent<eng::Collider2D>() : nullptr;
    if (!box || !container) return;
    eng::SceneObject* floor = GetWorld().CreateObject("ColumnFloor", container);
    // Places the floor's top level with the bottom of a button at height 0. With a box 100 high
    // and a floor 20 high, y is -50 - 10 = -60, and the floor reaches from -70 up to -50.
    floor->SetLocalPosition({0.0f, -0.5f * box->size.y - 0.5f * kColumnFloorHeight, 0.0f});
    floor->AddConfigured<eng::Collider2D>([&](eng::Collider2D& c) {
        c.size = {box->size.x, kColumnFloorHeight};
    });
}

// Empties the whole column, floor included, before building it again from the current totals.
// Without the clearing, a second set would be added to the first.
void PageMainGame::ReCreateButtonItemBuys() {
    if (eng::SceneObject* container = Modules::containButtonBuy.Get())
        for (eng::SceneObject* child : container->Children())
            GetWorld().Destroy(child);
    CreateButtonItemBuys();
}

// --- Mission and challenge panels

void PageMainGame::ShowMissionsChallenge() {
    // Each panel appears only when it has data, and its values are brought up to date before it
    // shows. Only the challenge panel is given a time limit here.
    if (!Modules::dataMissionsUse.empty()) {
        Modules::UpdateValueMissions();
        Show(Modules::panelMissions, true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        Show(Modules::panelChallenge, true);
        ScheduleHideChallenge();
    }
}

void PageMainGame::ScheduleHideChallenge() {
    CallAfter("AudoHideChallenge", ButtonItemBuy::kHideChallengeSeconds, [this] { AudoHideChallenge(); });
}

void PageMainGame::AudoHideChallenge() {
    Show(Modules::panelChallenge, false);
}

// --- Best-score panel

void PageMainGame::CheckAvatarEnemy() {
    // Looks for a record once a second. Starting from Runtime 0 with a maxTime of 3, the first
    // three calls each book another look and the fourth goes on without a record.
    if (Modules::fbHighScore.empty()) {
        Runtime += 1;
        if (Runtime <= maxTime) {
            CallAfter("CheckAvatarEnemy", 1.0f, [this] { CheckAvatarEnemy(); });
            return;
        }
    }
    UpdateAvatarEnemy();
}

void PageMainGame::UpdateAvatarEnemy() {
    // Cleared so that the next wait gets its full number of tries.
    Runtime = 0;
    eng::SceneObject* panel = Modules::panelHighScoreNow.Get();
    if (!Modules::startViewOnline) {
        if (panel) panel->SetShown(true);
    } else if (eng::SceneObject* view = Modules::panelViewEnemy.Get()) {
        view->SetShown(true);
        if (auto* enemy = view->GetComponent<RunEffectViewEnemy>()) enemy->ResetView();
    }
    // In a race the opponent's record is the score to beat.
    const bool race = Modules::startViewOnline && !Modules::fbHighScore.empty();
    // A race without a record falls back to the player's own total, and front() is reached only
    // when the list has an entry.
    Modules::totalScoreNow = race ? Modules::fbHighScore.front() : Modules::totalScore;
    // Set after the score to beat, because CheckRaceScore compares against that score as soon as
    // this is true. Without a record it stays false, so no win can be declared.
    raceViewReady = race;
    // The check comes this late so that the race state above is set even when there is no panel.
    if (!panel) return;
    if (eng::SceneObject* avatar = panel->FindChild("Avatar"))
        if (auto* image = avatar->GetComponent<eng::Image>()) image->sprite = Modules::iconAvatarNull;
    if (eng::SceneObject* label = panel->FindChild("TextHighScore"))
        if (auto* text = label->GetComponent<eng::Text>())
            text->text = LocalText(AllLanguages::playHighScore);
}

}  // namespace zd
