// The settings dialog: every control changes its setting, shows it and saves all settings.

#include "engine/device/Device.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextEntry.h"
#include "game/localisation/MessageListLanguage.h"
#include "game/ui/pages/MessageSetting.h"
#include "tests/game/ui/pages/PagesFixture.h"

namespace zd::testing {
namespace {

// Wires one settings dialog to its labels, images, slider and language list, then presses its
// controls by message name, as the scene's bindings do. After a press the tests compare the value
// in Modules, what the dialog shows and the text saved under the setting's key. Played tells
// whether the button sound was heard, so Hush comes before the presses that are checked for it.
// The last tests type a player's name through the shared text entry and then check that entry on
// its own.
class SettingsTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        // The music test finds its sound player through this tag.
        world.CreateObject("MainCamera")->tag = "MainCamera";
        bend = Make("CurvedWorld");
        languages = Dialog("MessageListLanguage");
        // Hidden from the start, so that the language button has something to change.
        languages->SetShown(false);
        languages->AddComponent<MessageListLanguage>();
        dialog = Dialog("MessageSetting");
        music = Make("Music", dialog)->AddComponent<eng::Image>();
        sounds = Make("Sounds", dialog)->AddComponent<eng::Image>();
        // All five labels share one name, so the tests reach them through these pointers, not by
        // searching.
        for (eng::Text** t : {&musicValue, &soundsValue, &effectsValue, &opponentValue, &bendValue})
            *t = Label("Value", dialog);
        slider = Make("SliderSensitivity", dialog)->AddComponent<eng::Slider>();
        setting = dialog->AddConfigured<MessageSetting>([&](MessageSetting& s) {
            s.OnImage = on;
            s.OffImage = off;
            s.VolumeBgImagel = music;
            s.Volume_Image = sounds;
            s.valueVolumeBG = musicValue;
            s.valueVolumeAT = soundsValue;
            s.valueReducedEffect = effectsValue;
            s.valueCountryEnemy = opponentValue;
            s.valueCurvedWorld = bendValue;
            s.sliderSensitivity = slider;
            s.listLanguages = languages;
            s.curvedWorld = bend;
        });
        // Sounds from building the dialog must not count as a test's own button press.
        Hush();
    }

    // The sprites are empty, but they are two separate objects, and comparing the pointers is
    // enough to tell on from off.
    SpritePtr on = std::make_shared<eng::Sprite>(), off = std::make_shared<eng::Sprite>();
    eng::SceneObject *dialog = nullptr, *bend = nullptr, *languages = nullptr;
    eng::Image *music = nullptr, *sounds = nullptr;
    eng::Text *musicValue = nullptr, *soundsValue = nullptr, *effectsValue = nullptr,
              *opponentValue = nullptr, *bendValue = nullptr;
    eng::Slider* slider = nullptr;
    MessageSetting* setting = nullptr;
};

TEST_F(SettingsTest, OpeningShowsTheStoredSettings) {
    // The values change while the dialog is hidden, because showing it again is what makes it read
    // them.
    dialog->SetShown(false);
    Modules::volumeBackground = 0;
    Modules::volumeAction = 1;
    Modules::reducedEffect = 1;
    Modules::countryEnemy = 0;
    Modules::curvedWorld = 0;
    Modules::valueSensitivity = 35;
    dialog->SetShown(true);
    EXPECT_EQ(musicValue->text, "Off");
    EXPECT_EQ(music->sprite, off);
    EXPECT_EQ(soundsValue->text, "On");
    EXPECT_EQ(sounds->sprite, on);
    EXPECT_EQ(effectsValue->text, "Medium");
    EXPECT_EQ(opponentValue->text, "Friend");
    EXPECT_EQ(bendValue->text, "Off");
    // Sensitivity is stored in hundredths: 35 puts the slider at 0.35.
    EXPECT_FLOAT_EQ(slider->value, 0.35f);
    EXPECT_EQ(Saved("SaveSensitivity"), "") << "showing saves nothing";
}

TEST_F(SettingsTest, TheEffectsButtonCyclesHighLowMediumHigh) {
    Modules::reducedEffect = 0;
    // Starting from 0, the presses give 2, 1, 0 and 2 again: a countdown that wraps. The first
    // entry spells out std::pair so that the type of the other entries can be deduced.
    for (const auto& [level, shown] : {std::pair{2, "Low"}, {1, "Medium"}, {0, "High"}, {2, "Low"}}) {
        Hush();
        dialog->SendMessage("ButtonReducedEffects");
        EXPECT_EQ(Modules::reducedEffect, level);
        EXPECT_EQ(effectsValue->text, shown);
        EXPECT_EQ(Saved("SaveReducedEffect"), std::to_string(level));
        EXPECT_TRUE(Played(button));
    }
    Modules::reducedEffect = 7;  // an odd stored value starts the cycle at Low
    dialog->SendMessage("ButtonReducedEffects");
    EXPECT_EQ(Modules::reducedEffect, 2);
}

TEST_F(SettingsTest, TheSensitivitySliderStoresHundredthsWithHalvesToEven) {
    // 0.625 and 0.375 are exact in binary, so they give true halves: 62.5 goes down to 62 and 37.5
    // goes up to 38, each to the even neighbour.
    const std::pair<float, int> cases[] = {{0.625f, 62}, {0.375f, 38}, {0.615f, 62}, {1.0f, 100},
                                           {0.0f, 0},    {0.5f, 50},   {0.6f, 60}};
    for (const auto& [value, stored] : cases) {
        // The slider is put at the mirrored position, so a handler that read it instead of the
        // sent value would store 38 for 0.625.
        slider->SetValueWithoutNotify(1.0f - value);
        Hush();
        dialog->SendMessage("SliderSensitivity", value);
        EXPECT_EQ(Modules::valueSensitivity, stored) << value;
        EXPECT_EQ(Saved("SaveSensitivity"), std::to_string(stored));
        EXPECT_FALSE(Played(button)) << "the slider makes no sound";
    }
    slider->SetValueWithoutNotify(0.25f);  // a binding without a value reads the slider
    dialog->SendMessage("SliderSensitivity");
    EXPECT_EQ(Modules::valueSensitivity, 25);
}

TEST_F(SettingsTest, TurningTheSoundsOffIsSilentAndTurningThemOnClicks) {
    // The new setting decides about the click: the press that turns the sounds off is already
    // silent, and the one that turns them on is heard.
    dialog->SendMessage("ButtonVolumeATClick");
    EXPECT_EQ(Modules::volumeAction, 0);
    EXPECT_EQ(soundsValue->text, "Off");
    EXPECT_EQ(sounds->sprite, off);
    EXPECT_EQ(Saved("SaveSetVolumeAT"), "0");
    EXPECT_FALSE(Played(button));
    dialog->SendMessage("ButtonVolumeATClick");
    EXPECT_EQ(Modules::volumeAction, 1);
    EXPECT_EQ(soundsValue->text, "On");
    EXPECT_TRUE(Played(button));
}

TEST_F(SettingsTest, TheMusicButtonRestartsTheMusicAtTheNewVolume) {
    // A clip has to be set so that there is music to restart and compare with the player's clip.
    Modules::audioBackgrond = ShortClip("music");
    dialog->SendMessage("ButtonVolumeBGClick");
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(musicValue->text, "Off");
    EXPECT_EQ(Saved("SaveSetVolumeBG"), "0");
    // SetUp adds no sound player to the tagged camera, so the button's handler is expected to
    // provide one.
    auto* player = world.FindWithTag("MainCamera")->GetComponent<eng::SoundPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->clip, Modules::audioBackgrond);
    // Switched off, the music keeps its clip and its loop at volume 0; the next press brings it
    // back at 1.
    EXPECT_EQ(player->volume, 0.0f);
    EXPECT_TRUE(player->loop);
    dialog->SendMessage("ButtonVolumeBGClick");
    EXPECT_EQ(player->volume, 1.0f);
    EXPECT_EQ(music->sprite, on);
}

TEST_F(SettingsTest, OpponentAndWorldBendingToggle) {
    dialog->SendMessage("ButtonCountryEnemy");
    // 0 stands for "Friend" and 1 for "Country".
    EXPECT_EQ(Modules::countryEnemy, 0);
    EXPECT_EQ(opponentValue->text, "Friend");
    dialog->SendMessage("ButtonCountryEnemy");
    EXPECT_EQ(opponentValue->text, "Country");
    EXPECT_EQ(Saved("SaveCountryEnemy"), "1");

    dialog->SendMessage("ButtonCurvedWorld");
    EXPECT_EQ(Modules::curvedWorld, 0);
    // The setting acts at once: the scene object for the bending is hidden and shown together with
    // the value.
    EXPECT_FALSE(bend->ShownSelf());
    EXPECT_EQ(bendValue->text, "Off");
    EXPECT_EQ(Saved("SaveCurvedWorld"), "0");
    dialog->SendMessage("ButtonCurvedWorld");
    EXPECT_TRUE(bend->ShownSelf());
}

TEST_F(SettingsTest, TheLanguageButtonOpensTheLanguageList) {
    dialog->SendMessage("ButtonLanguageClick");
    EXPECT_TRUE(languages->ShownSelf());
    EXPECT_TRUE(Played(button));
}

TEST_F(SettingsTest, CloseEndsHiddenAndQuitAsksTheProgramToStop) {
    // The quit request is static, so it is cleared before the test, to not see an old one, and
    // after it, to not pass one on.
    eng::Device::ClearQuit();
    dialog->SendMessage("ButtonCloseMessage");
    EXPECT_TRUE(Played(button));
    // Closing is given 0.3 seconds to finish before the dialog has to be hidden.
    Wait(0.3f);
    EXPECT_FALSE(dialog->ShownSelf());
    dialog->SendMessage("ButtonQuitGame");
    EXPECT_TRUE(eng::Device::QuitRequested());
    eng::Device::ClearQuit();
}

TEST_F(SettingsTest, ThePrivacyPolicyOpensInTheBrowserWithoutASound) {
    // The list of opened addresses may already hold entries, so the test counts from its present
    // size.
    const size_t before = eng::Device::OpenedUrls().size();
    dialog->SendMessage("ButtonPrivacyPolicy");
    ASSERT_EQ(eng::Device::OpenedUrls().size(), before + 1);
    EXPECT_EQ(eng::Device::OpenedUrls().back(), setting->linkPrivacyPolicy);
    EXPECT_FALSE(Played(button));
}

}  // namespace
}  // namespace zd::testing

namespace zd::testing {
namespace {

// The player's name on the boards: typed in place, kept cleaned, Escape keeps the old one.
TEST_F(SettingsTest, ThePlayersNameIsTypedInPlaceAndSaved) {
    eng::Text* name = Label("ValuePlayerName", dialog);
    setting->valuePlayerName = name;
    Modules::fbName = "Player42";
    // The label was attached after SetUp, so the dialog is asked directly to fill in its texts
    // again.
    setting->StartShowMessage();
    EXPECT_EQ(name->text, "Player42");

    setting->ButtonPlayerName();
    // Eight presses remove exactly the eight characters of "Player42".
    for (int i = 0; i < 8; ++i)
        eng::TextEntry::Backspace();
    eng::TextEntry::Type("Zoë <b>;1\n");
    Frames(1);
    // While typing, the label shows the raw text with an underscore as the caret; the line feed
    // was not taken in.
    EXPECT_EQ(name->text, "Zoë <b>;1_");
    setting->ButtonPlayerName();  // pressed again: keep it
    Frames(1);
    // Cleaning happens when the name is kept: the angle brackets and the semicolon go, the space
    // and the ë stay. A semicolon would split the name into two fields in the score lists.
    EXPECT_EQ(Modules::fbName, "Zoë b1");
    EXPECT_EQ(name->text, "Zoë b1");
    EXPECT_FALSE(name->richText);
    EXPECT_EQ(SaveLoadData::LoadData("NetworkNamePlay", true), "Zoë b1");

    setting->ButtonPlayerName();
    // Typed after the existing name, and dropped with it unchanged when the entry is cancelled.
    eng::TextEntry::Type("xyz");
    eng::TextEntry::Cancel();
    Frames(1);
    EXPECT_EQ(Modules::fbName, "Zoë b1");
    EXPECT_EQ(name->text, "Zoë b1");

    // An emptied name keeps the old one; closing the dialog ends the typing.
    setting->ButtonPlayerName();
    // Ten presses for a name of six characters: the extra ones meet an empty text and must do no
    // harm.
    for (int i = 0; i < 10; ++i)
        eng::TextEntry::Backspace();
    eng::TextEntry::Submit();
    Frames(1);
    EXPECT_EQ(Modules::fbName, "Zoë b1");
    setting->ButtonPlayerName();
    dialog->SetShown(false);
    EXPECT_FALSE(eng::TextEntry::IsOpen());
}

TEST(TextEntryTest, HoldsWholeCharactersUpToItsLimit) {
    eng::TextEntry::Open("", 3);
    // The limit counts characters, not bytes: "aé日" is three characters in 1 + 2 + 3 = 6 bytes of
    // UTF-8, and the fourth is dropped whole.
    eng::TextEntry::Type("aé日本");
    EXPECT_EQ(eng::TextEntry::Text(), "aé日");
    // One press removes all three bytes of the last character, never leaving half of it.
    eng::TextEntry::Backspace();
    EXPECT_EQ(eng::TextEntry::Text(), "aé");
    // There is room for one more character here, so it is not the limit that keeps these control
    // characters out.
    eng::TextEntry::Type("\x01\x7f");
    EXPECT_EQ(eng::TextEntry::Text(), "aé");
    eng::TextEntry::Submit();
    // Take hands over the result and closes the entry, so the state reads closed right afterwards.
    EXPECT_EQ(eng::TextEntry::Take(), eng::TextEntry::State::submitted);
    EXPECT_EQ(eng::TextEntry::Current(), eng::TextEntry::State::closed);
    // A closed entry ignores typing but still holds its last text.
    eng::TextEntry::Type("late");
    EXPECT_EQ(eng::TextEntry::Text(), "aé");
    // The entry is shared by the whole process, so it is emptied for the tests that follow.
    eng::TextEntry::Reset();
}

}  // namespace
}  // namespace zd::testing
