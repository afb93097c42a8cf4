#pragma once
// The settings dialog of the menu. Every control changes one setting, shows it and saves all
// settings at once. Opening the dialog shows the stored settings, so the labels never
// disagree with what a restart would load.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

#ifndef ZD_PRIVACY_POLICY_URL
#define ZD_PRIVACY_POLICY_URL "https://www.example.com/zandeck/privacy"
#endif

namespace eng {
class Image;
class Slider;
}  // namespace eng

namespace zd {

class MessageSetting : public eng::Behaviour<MessageSetting> {
public:
    SpritePtr OnImage, OffImage;
    eng::Ref<eng::Image> VolumeBgImagel;  // the music button
    eng::Ref<eng::Image> Volume_Image;    // the sound button
    TextRef valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect,
        valueCountryEnemy, valueCurvedWorld;
    // The player's name on the leaderboards, typed in place.
    TextRef valuePlayerName;
    eng::Ref<eng::Image> iconFlag;
    eng::Ref<eng::Slider> sliderSensitivity;  // 0..1
    ObjectRef listLanguages;                  // the language list dialog
    ObjectRef curvedWorld;                    // carries the world bending
    TextRef textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect,
        textSensitivity, textCompetitor, textCurvedWorld, textButtonPrivacyPolicy, textButtonQuitGame;
    // Where the privacy policy is read; a setting of the build.
    std::string linkPrivacyPolicy = ZD_PRIVACY_POLICY_URL;

    void StartShowMessage();
    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    // The slider moved to value (0..1).
    void SliderSensitivity(float value);
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void ButtonCloseMessage();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();
    // Starts typing the name; pressed again (or Enter) keeps what was typed, Escape keeps the
    // old name.
    void ButtonPlayerName();

    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    // The operations above by name; "SliderSensitivity" takes the slider's value (a float,
    // or the slider's own value when none is given).
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void ShowVolumeBG();
    void ShowVolumeAT();
    void ShowReducedEffect();
    void ShowCountryEnemy();
    void ShowCurvedWorld();
    void ShowPlayerName();
    bool editingName = false;
};

}  // namespace zd
