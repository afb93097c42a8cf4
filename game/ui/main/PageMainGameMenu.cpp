// The main page's menu: its buttons, the rating prompt, the key dialog texts and the
// counters that count up after a reward.

#include <string>

#include "engine/anim/StateMachine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/main/MessageTimeCount.h"
#include "game/ui/main/PageMainGame.h"

namespace zd {

namespace {

// Does nothing for an empty reference.
void Show(const ObjectRef& o, bool shown) {
    if (eng::SceneObject* p = o.Get()) p->SetShown(shown);
}

void ButtonSound() {
    Modules::PlayAudioClipFree(Modules::audioButton);
}

// A component of another page or dialog, reached by the name of its operation so the menu
// works before (and whatever) that component is.
void Tell(const ObjectRef& o, std::string_view operation) {
    if (eng::SceneObject* p = o.Get()) p->SendMessage(operation);
}

}  // namespace

// Shows the dialog first and then fires its opening trigger. A dialog without a state machine is
// simply shown.
void PageMainGame::OpenDialog(const ObjectRef& dialog) const {
    eng::SceneObject* box = dialog.Get();
    if (!box) return;
    box->SetShown(true);
    if (auto* machine = box->GetComponent<eng::StateMachine>()) machine->SetTrigger("TriOpen");
}

void PageMainGame::OpenPage(const ObjectRef& page) const {
    Show(containMainGame, false);
    eng::SceneObject* container = page.Get();
    if (!container) return;
    container->SetShown(true);
    // The page is started through its "MainCamera" child, after the container is shown. A page
    // without that child is only shown.
    if (eng::SceneObject* camera = container->FindChild("MainCamera")) camera->SendMessage("CallStart");
}

void PageMainGame::ButtonPauseGameClick() {
    if (eng::SceneObject* gui = AdvertisingDisplay()) {
        gui->SendMessage("Show_Banner");
        gui->SendMessage("show_ads");
    }
    // A race cannot be paused: the press ends here and the clock keeps running.
    if (Modules::startViewOnline) return;
    // Only a run in play pauses: after a crash the run-end dialogs (the save-me offer, its
    // video panel, the gift) are up and the pause dialog would stack over them.
    if (Modules::statusGame != StatusGame::play) return;
    ButtonSound();
    OpenDialog(mesPauseGame);
    // Stops the game's clock while the dialog is up. The resume countdown sets it running again,
    // which is why its own animation has to use real time.
    eng::Time::SetScale(0);
}

// Turns a resume countdown that is still running back into a pause. It returns true only if a
// count was really stopped; with no dialog, no counter or nothing to stop, it returns false and
// changes nothing.
bool PageMainGame::StopResumeCountdown() {
    eng::SceneObject* countdown = mesCountTime.Get();
    auto* count = countdown ? countdown->GetComponent<MessageTimeCount>() : nullptr;
    if (!count || !count->StopCount()) return false;
    ButtonPauseGameClick();
    return true;
}

void PageMainGame::ButtonRankingClick() {
    ButtonSound();
    OpenPage(containAchievement);
}

void PageMainGame::ButtonHeroClick() {
    ButtonSound();
    OpenPage(containHeroConstruct);
}

void PageMainGame::ButtonShopClick() {
    ButtonSound();
    OpenPage(containShopItem);
}

void PageMainGame::ButtonOnlineClick() {
    ButtonSound();
    OpenDialog(findOpponentsBox);
    // This box gets its message after it is shown, whereas the skis and key boxes get theirs
    // before.
    if (eng::SceneObject* box = findOpponentsBox.Get()) box->SendMessage("ShowMessageBox");
}

void PageMainGame::ButtonSettingClick() {
    ButtonSound();
    OpenDialog(mesSetting);
}

void PageMainGame::ButtonSkisMenuClick() {
    ButtonSound();
    Tell(getSkisBox, "ShowMessageBox");
    OpenDialog(getSkisBox);
}

void PageMainGame::ButtonKeyMenuClick() {
    ButtonSound();
    Tell(getKeysBox, "ShowMessageBox");
    OpenDialog(getKeysBox);
}

void PageMainGame::ButtonMissionsClick() {
    ButtonSound();
    // Goes to the page's own object, not to the box, and is sent before the box opens. The
    // challenge button works the same way.
    Object().SendMessage(kMissionsUpdateLanguage);
    OpenDialog(missionsBox);
}

void PageMainGame::ButtonChallengeClick() {
    ButtonSound();
    Object().SendMessage(kChallengeUpdateLanguage);
    OpenDialog(challengeBox);
}

void PageMainGame::ButtonRateClick() {
    ButtonSound();
    Tell(rateBox, "StartShowMessage");
    OpenDialog(rateBox);
}

// Opens the rating prompt without a press, so it must not interrupt anything: the game has to be
// in the menu state, the page and its menu visible, and no other dialog open. It ends in the
// button's own handler, so the click sound plays too.
void PageMainGame::ShowRateBox() {
    if (Modules::statusGame != StatusGame::menu) return;
    const eng::SceneObject* page = Modules::containMainGame.Get();
    const eng::SceneObject* menu = containUIMenu.Get();
    if (!page || !page->IsShown() || !menu || !menu->IsShown()) return;
    if (!CheckNoMessageShow()) return;
    ButtonRateClick();
}

// An unset reference counts as not shown. A new dialog has to be added to this list, or the rating
// prompt can open on top of it.
bool PageMainGame::CheckNoMessageShow() const {
    for (const ObjectRef* box :
         {&mesSetting, &mesPauseGame, &mesSaveMeBox, &mesNotEnoughKey, &getSkisBox, &getKeysBox, &missionsBox,
          &challengeBox, &listLanguageBox, &mesCountTime, &rateBox, &shareFBBox, &inviteFBBox, &networkBox,
          &roomBox, &findOpponentsBox, &bonusFirstBox, &resultOnlineBox})
        if (const eng::SceneObject* o = box->Get(); o && o->IsShown()) return false;
    return true;
}

// --- Key dialog texts

void PageMainGame::UpdateKeys() {
    // This is the key total in the dialog. The menu's own key counter is a separate text, set in
    // UpdateNewTotalKey.
    if (eng::Text* text = textTotalKeySave.Get()) text->text = std::to_string(Modules::totalKey);
}

void PageMainGame::UpdateNeedKeys(int total) {
    if (eng::Text* text = textNeedKeys.Get())
        text->text = LocalText(AllLanguages::playKeyNeed) + " " + std::to_string(total);
}

// --- Counters

void PageMainGame::EffectAddSkisKeys() {
    // Outside the menu the old values are left alone, so a change made there is still announced by
    // the next call in the menu.
    if (Modules::statusGame != StatusGame::menu) return;
    // Going from 5 to 8 skis pops up 3, and the counter text turns to 8 only after
    // kCounterEffectSeconds. The test is for any difference, so a drop passes a negative number.
    if (Modules::totalSkis != oldValueSkis) {
        Modules::ShowPanelEffectAddPoint(Modules::totalSkis - oldValueSkis, eng::Vec3(0.0f), parentSkis.Get(),
                                         kCounterEffectSeconds);
        CallAfter("UpdateNewTotalSkis", kCounterEffectSeconds, [this] { UpdateNewTotalSkis(); });
        // Updated at once rather than when the text changes, so a second call during the effect
        // does not announce the same gain again.
        oldValueSkis = Modules::totalSkis;
    }
    if (Modules::totalKey != oldValueKeys) {
        Modules::ShowPanelEffectAddPoint(Modules::totalKey - oldValueKeys, eng::Vec3(0.0f), parentKey.Get(),
                                         kCounterEffectSeconds);
        CallAfter("UpdateNewTotalKey", kCounterEffectSeconds, [this] { UpdateNewTotalKey(); });
        oldValueKeys = Modules::totalKey;
    }
}

// Reads the total when the delayed call runs, not when it was booked, so a change in between is
// shown as well.
void PageMainGame::UpdateNewTotalSkis() {
    if (eng::Text* text = textSkis.Get()) text->text = std::to_string(Modules::totalSkis);
}

void PageMainGame::UpdateNewTotalKey() {
    if (eng::Text* text = textKey.Get()) text->text = std::to_string(Modules::totalKey);
}

}  // namespace zd
