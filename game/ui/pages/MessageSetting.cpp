/*
 * Runs the settings dialog over values kept in Modules: a button flips or steps its value,
 * repaints that one label and calls SaveSettingValue. OnShow repaints everything through
 * StartShowMessage, so a value changed elsewhere is picked up at the next opening. The player's
 * name takes a longer path: ButtonPlayerName opens eng::TextEntry, OnFrame polls it until it is
 * submitted or ends, and OnHide abandons it. Button presses arrive by method name in OnMessage.
 */
#include "game/ui/pages/MessageSetting.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/localisation/MessageListLanguage.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

namespace {

// Only 1 reads as on; any other stored value shows as off.
const std::string& OnOff(int value) {
    return LocalText(value == 1 ? AllLanguages::menuOn : AllLanguages::menuOff);
}

void SetSprite(const eng::Ref<eng::Image>& image, const SpritePtr& sprite) {
    if (eng::Image* i = image.Get()) i->sprite = sprite;
}

// The music plays from the main camera, which carries the main page that starts it.
eng::SceneObject* MusicObject(eng::World& world) {
    // The camera is looked up by tag only when no main page is current.
    if (PageMainGame* page = PageMainGame::Current()) return &page->Object();
    return world.FindWithTag("MainCamera");
}

}  // namespace

void MessageSetting::OnShow() {
    StartShowMessage();
}

// Hiding in the middle of typing drops the typed text, since only the submitted state in OnFrame
// saves. Clearing the flag also keeps OnFrame from polling an entry that was reset.
void MessageSetting::OnHide() {
    if (!editingName) return;
    editingName = false;
    eng::TextEntry::Reset();
}

// --- The player's name

void MessageSetting::ShowPlayerName() {
    if (eng::Text* text = valuePlayerName.Get()) {
        text->richText = false;  // the player's own words, never styling
        text->text = Modules::fbName;
    }
}

void MessageSetting::ButtonPlayerName() {
    pages::ButtonSound();
    // A second press only submits. The flag stays set so that OnFrame can still take the submitted
    // text, save it and redraw the label.
    if (editingName) {
        eng::TextEntry::Submit();
        return;
    }
    editingName = true;
    eng::TextEntry::Open(Modules::fbName, Modules::kPlayerNameLength);
}

void MessageSetting::OnFrame() {
    if (!editingName) return;
    switch (eng::TextEntry::Take()) {
        case eng::TextEntry::State::open:
            // The underscore stands in for a cursor. It is added to the label alone, so it never
            // reaches SavePlayerName.
            if (eng::Text* text = valuePlayerName.Get()) text->text = eng::TextEntry::Text() + "_";
            return;
        case eng::TextEntry::State::submitted:
            Modules::SavePlayerName(eng::TextEntry::Text());
            break;
        // An entry that ended without being submitted saves nothing; ShowPlayerName below then
        // puts the stored name back over the half-typed one.
        default:
            break;
    }
    editingName = false;
    ShowPlayerName();
}

void MessageSetting::StartShowMessage() {
    pages::SetText(valueLanguage, LocalText(AllLanguages::listLanguage));
    ShowVolumeBG();
    ShowVolumeAT();
    ShowReducedEffect();
    ShowCountryEnemy();
    ShowCurvedWorld();
    ShowPlayerName();
    // Sensitivity is stored in hundredths, so 50 puts the slider at 0.5. It is set without
    // notifying, so filling the dialog does not count as the player moving the slider.
    if (eng::Slider* slider = sliderSensitivity.Get())
        slider->SetValueWithoutNotify(static_cast<float>(Modules::valueSensitivity) / 100.0f);
}

void MessageSetting::ShowVolumeBG() {
    SetSprite(VolumeBgImagel, Modules::volumeBackground == 1 ? OnImage : OffImage);
    pages::SetText(valueVolumeBG, OnOff(Modules::volumeBackground));
}

void MessageSetting::ShowVolumeAT() {
    SetSprite(Volume_Image, Modules::volumeAction == 1 ? OnImage : OffImage);
    pages::SetText(valueVolumeAT, OnOff(Modules::volumeAction));
}

void MessageSetting::ShowReducedEffect() {
    // The scale runs backwards: 2 is the low level, 1 medium, and anything else high.
    const int level = Modules::reducedEffect;
    const LanguageTable& name = level == 2   ? AllLanguages::menuLow
                                : level == 1 ? AllLanguages::menuMedium
                                             : AllLanguages::menuHigh;
    pages::SetText(valueReducedEffect, LocalText(name));
}

void MessageSetting::ShowCountryEnemy() {
    pages::SetText(valueCountryEnemy, LocalText(Modules::countryEnemy == 1 ? AllLanguages::menuCountry
                                                                           : AllLanguages::menuFriend));
}

void MessageSetting::ShowCurvedWorld() {
    pages::SetText(valueCurvedWorld, OnOff(Modules::curvedWorld));
}

void MessageSetting::ButtonLanguageClick() {
    pages::ButtonSound();
    eng::SceneObject* list = listLanguages.Get();
    if (!list) return;
    list->SetShown(true);
    pages::Trigger(list, "TriOpen");
    if (auto* languages = list->GetComponent<MessageListLanguage>()) languages->StartShowMessage();
}

void MessageSetting::ButtonVolumeBGClick() {
    // Flips 1 to 0 and any other value to 1. The loop is requested again after the flip, so the
    // request is made under the new setting.
    Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
    ShowVolumeBG();
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, MusicObject(GetWorld()));
    Modules::SaveSettingValue();
    pages::ButtonSound();
}

void MessageSetting::ButtonVolumeATClick() {
    Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
    ShowVolumeAT();
    Modules::SaveSettingValue();
    pages::ButtonSound();
}

void MessageSetting::ButtonReducedEffects() {
    int& level = Modules::reducedEffect;
    // Steps 2, 1, 0 and back to 2, so repeated presses read low, medium, high, low.
    level = level == 2 ? 1 : level == 1 ? 0 : 2;
    ShowReducedEffect();
    Modules::SaveSettingValue();
    pages::ButtonSound();
}

void MessageSetting::SliderSensitivity(float value) {
    // Rounds to the nearest hundredth where a bare cast would cut off: 0.756 is stored as 76, not
    // 75. The value is stored before UpdateValueSensitivity, which takes no argument.
    Modules::valueSensitivity = static_cast<int>(std::nearbyint(value * 100.0f));
    Modules::UpdateValueSensitivity();
    Modules::SaveSettingValue();
}

void MessageSetting::ButtonCountryEnemy() {
    Modules::countryEnemy = Modules::countryEnemy == 0 ? 1 : 0;
    ShowCountryEnemy();
    Modules::SaveSettingValue();
    pages::ButtonSound();
}

void MessageSetting::ButtonCurvedWorld() {
    Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
    ShowCurvedWorld();
    // Two things share this name: the member is the scene object shown or hidden here, the one in
    // Modules is the saved 0 or 1.
    pages::Show(curvedWorld, Modules::curvedWorld == 1);
    Modules::SaveSettingValue();
    pages::ButtonSound();
}

void MessageSetting::ButtonCloseMessage() {
    pages::ButtonSound();
    pages::CloseDialog(Object());
}

void MessageSetting::ButtonPrivacyPolicy() {
    eng::Device::OpenUrl(linkPrivacyPolicy);
}

void MessageSetting::ButtonQuitGame() {
    pages::ButtonSound();
    eng::Device::Quit();
}

bool MessageSetting::OnMessage(std::string_view name, const eng::MessageValue& value) {
    // Handled apart from the table because it carries a value, while the table's methods take
    // none. Without a float the slider's own position is used; with no slider either, nothing
    // changes but the message still counts as handled.
    if (name == "SliderSensitivity") {
        if (const float* v = std::get_if<float>(&value)) {
            SliderSensitivity(*v);
        } else if (eng::Slider* slider = sliderSensitivity.Get()) {
            SliderSensitivity(slider->value);
        }
        return true;
    }
    // A new button method can be reached by name only once it has an entry here.
    static constexpr pages::Operation<MessageSetting> kOps[] = {
        {"StartShowMessage", &MessageSetting::StartShowMessage},
        {"ButtonLanguageClick", &MessageSetting::ButtonLanguageClick},
        {"ButtonVolumeBGClick", &MessageSetting::ButtonVolumeBGClick},
        {"ButtonVolumeATClick", &MessageSetting::ButtonVolumeATClick},
        {"ButtonReducedEffects", &MessageSetting::ButtonReducedEffects},
        {"ButtonCountryEnemy", &MessageSetting::ButtonCountryEnemy},
        {"ButtonCurvedWorld", &MessageSetting::ButtonCurvedWorld},
        {"ButtonCloseMessage", &MessageSetting::ButtonCloseMessage},
        {"ButtonPrivacyPolicy", &MessageSetting::ButtonPrivacyPolicy},
        {"ButtonQuitGame", &MessageSetting::ButtonQuitGame},
        {"ButtonPlayerName", &MessageSetting::ButtonPlayerName},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
