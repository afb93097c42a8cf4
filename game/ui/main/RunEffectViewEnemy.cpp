/*
 * Takes the opponent banner through one online race. ResetView prepares it, StartView records the
 * outcome and fires the matching animation, and HideEffect replaces the banner with the result
 * dialog. They must come in that order: StartView ignores further calls until ResetView clears
 * statusRun, and HideEffect relies on the outcome, title and coins that StartView left in the
 * members. Win counts and paid tiers live in Modules, so they outlast the banner.
 */
#include "game/ui/main/RunEffectViewEnemy.h"

#include <algorithm>

#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/runner/HeroController.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/main/PageMainGame.h"

namespace zd {

namespace {

struct Tier {
    int wins;
    int coins;
};
// Each tier pays once; reaching one with earlier tiers unpaid pays those too.
constexpr Tier kTiers[] = {{3, 1000}, {10, 5000}, {30, 10000}};
// Must match the number of entries in kTiers, since the loops below index the table up to it.
constexpr int kTierCount = 3;

void Show(const ObjectRef& o, bool shown) {
    if (eng::SceneObject* p = o.Get()) p->SetShown(shown);
}

std::string TitleFor(int wins) {
    std::string title = LocalText(AllLanguages::playWinXTimes);
    const std::string number = std::to_string(wins);
    // The search goes on behind the inserted number, so each "?" of the translated text is
    // replaced once.
    for (size_t at = title.find('?'); at != std::string::npos; at = title.find('?', at + number.size()))
        title.replace(at, 1, number);
    return title;
}

}  // namespace

// Finds the highest tier reached and adds up the unpaid ones up to it. For 10 wins with nothing
// paid, reached is 2 and the bonus is 1000 + 5000 = 6000 coins, tier 2, title number 10. With tier
// 1 already paid it is 5000.
RunEffectViewEnemy::WinBonus RunEffectViewEnemy::BonusFor(int totalWin, int bonusWin) {
    WinBonus bonus;
    int reached = 0;
    // The last match wins, so the tiers have to stay in ascending order of wins.
    for (int i = 0; i < kTierCount; ++i)
        if (totalWin >= kTiers[i].wins) reached = i + 1;
    // A negative value counts as nothing paid, which keeps the index into kTiers from going below
    // 0.
    const int paid = std::max(bonusWin, 0);
    if (reached == 0 || paid >= reached) return bonus;
    for (int i = paid; i < reached; ++i)
        bonus.coins += kTiers[i].coins;
    bonus.tier = reached;
    bonus.wins = kTiers[reached - 1].wins;
    return bonus;
}

// Clears the other two triggers before firing, so one still pending from an earlier step cannot
// pull the banner into a different state.
void RunEffectViewEnemy::SetTriggers(const char* fire, const char* clearA, const char* clearB) {
    auto* machine = GetComponent<eng::StateMachine>();
    if (!machine) return;
    machine->ResetTrigger(clearA);
    machine->ResetTrigger(clearB);
    machine->SetTrigger(fire);
}

void RunEffectViewEnemy::ResetView() {
    if (eng::Image* avatar = avatarEnemy.Get()) {
        avatar->sprite = Modules::fbEnemyAvatar;
        // Without a picture of the opponent the placeholder avatar is used.
        if (!avatar->sprite) avatar->sprite = Modules::iconAvatarNull;
    }
    SetTriggers("TriClose", "TriWin", "TriLose");
    if (eng::Image* check = imageCheck.Get()) check->sprite = nullptr;
    Show(imageLoading, true);
    // Arms the banner again: the next StartView call will count.
    statusRun = false;
}

void RunEffectViewEnemy::StartView(bool gameWin) {
    // An outcome reported again in the same race is dropped, so neither the win and loss counts
    // nor the bonus can be applied twice.
    if (statusRun) return;
    statusRun = true;
    eng::Text* text = textMessage.Get();
    if (!gameWin) {
        SetTriggers("TriLose", "TriWin", "TriClose");
        if (text) {
            text->text = "YOU\nLOSE";
            text->color = colorLose;
        }
        Modules::loseNow += 1;
        mesWin = false;
    } else {
        SetTriggers("TriWin", "TriLose", "TriClose");
        if (text) {
            text->text = "YOU\nWIN";
            text->color = colorWin;
        }
        Modules::winNow += 1;
        mesWin = true;
        // CountWin writes these only when a tier falls due, so without clearing them an earlier
        // race's bonus would be shown again.
        stringTitle.clear();
        bonusCoins = 0;
        CountWin();
    }
    Modules::PlayAudioClipFree(audioEffect, false);
}

void RunEffectViewEnemy::CountWin() {
    // At the cap nothing more is counted, paid or saved.
    if (Modules::totalWin >= kMaxCountedWins) return;
    Modules::totalWin += 1;
    const WinBonus bonus = BonusFor(Modules::totalWin, Modules::bonusWin);
    if (bonus.coins > 0) {
        bonusCoins = bonus.coins;
        // Marks the tiers as paid before the save below, so later wins do not pay them again. The
        // coins themselves are not added here; HideEffect passes them on with the message.
        Modules::bonusWin = bonus.tier;
        stringTitle = TitleFor(bonus.wins);
    }
    Modules::SaveBonusWinFirst();
}

void RunEffectViewEnemy::HideEffect() {
    Object().SetShown(false);
    Show(Modules::panelHighScoreNow, true);
    PageMainGame* page = PageMainGame::Current();
    if (page) Show(page->containUIPlay, false);

    eng::SceneObject* runner = Modules::mainCharacter.Get();
    HeroController* hero = runner ? runner->GetComponent<HeroController>() : nullptr;
    // Stays empty when there is no runner, and then no model is placed on the result stage.
    ObjectRef pose;
    if (mesWin) {
        // Only a win stops the runner here.
        if (hero) hero->SetStopGame();
        Modules::ShowMessageWinLose(0, stringTitle, bonusCoins);
        if (hero) pose = hero->modelIdelWin;
    } else {
        Modules::ShowMessageWinLose(1, "", 0);
        if (hero) pose = hero->modelIdelLose;
    }

    // The model from the previous race goes first, so the stage holds one result model at a time,
    // and none if no new one can be made.
    if (eng::SceneObject* old = modelResultOnline.Get()) GetWorld().Destroy(old);
    modelResultOnline.Reset();
    eng::SceneObject* stage = Modules::parentResultOnline.Get();
    if (eng::SceneObject* model = pose.Get(); model && stage) {
        eng::SceneObject* made = GetWorld().Clone(*model, stage, false);
        made->SetLocalPosition(eng::Vec3(0.0f));
        made->SetLocalRotation(eng::Quat(1, 0, 0, 0));
        made->SetLocalScale(eng::Vec3(1.0f));
        made->SetShown(true);
        modelResultOnline = made;
    }

    if (stage) {
        // The stage learns the outcome before it becomes visible.
        stage->SendMessage("SetColor", mesWin);
        stage->SetShown(true);
    }
    if (eng::SceneObject* box = Modules::resultOnlineBox.Get()) {
        box->SetShown(true);
        box->SendMessage("ShowMessageBox");
    }
    // Ends the online state, so ButtonPauseGameClick can pause again and the next
    // UpdateAvatarEnemy shows the best-score panel, unless a new race sets the flag.
    Modules::startViewOnline = false;
}

bool RunEffectViewEnemy::OnMessage(std::string_view name, const eng::MessageValue& value) {
    if (name == "ResetView") {
        ResetView();
    } else if (name == "StartView") {
        // A message without a bool value counts as a loss.
        const bool* win = std::get_if<bool>(&value);
        StartView(win && *win);
    } else if (name == "HideEffect") {
        HideEffect();
    } else {
        return false;
    }
    return true;
}

}  // namespace zd
