#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/prefs/Preferences.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

class StartLanguageTest : public ::testing::Test {
protected:
    void TearDown() override {
        AllLanguages::listSupport.fill(true);
        eng::Device::ResetOverrides();
    }
    GameStateGuard guard;
};

// The device language picks nothing: it only decides whether the automatic choice is done
// (and saved); without a language saved the index ends on English.
TEST_F(StartLanguageTest, DeviceLanguageOfTheListEndsTheAutomaticChoice) {
    struct Case {
        const char* device;
        int autoBefore;
        int autoAfter;
        bool saved;
    };
    const Case cases[] = {
        {"German", 1, 0, true},
        {"Japanese", 1, 0, true},
        {"Arabic", 1, 0, true},  // "SA"
        {"Chinese (traditional)", 1, 0, true},
        {"English", 1, 1, false},  // its code "US" is not a language code of the list
        {"Greek", 1, 1, false},    // "JR"
        {"Unknown", 1, 1, false},  // "Null"
        {"German", 0, 0, false},   // already chosen once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // Drops the keys that the row before has saved. Without it the English row would still
        // find SaveCheckLanguage from the Chinese row.
        eng::Preferences::Use(nullptr);
        // Starts away from 0, so the expected English index must have been written by the check.
        Modules::indexLanguage = 4;
        Modules::autoCheckLang = c.autoBefore;
        AllLanguages::CheckStartLanguage(c.device);
        EXPECT_EQ(Modules::indexLanguage, 0);
        EXPECT_EQ(Modules::autoCheckLang, c.autoAfter);
        EXPECT_EQ(eng::Preferences::HasKey("SaveCheckLanguage"), c.saved);
        // The volume key comes and goes with the language key: the save made here covers more than
        // the language.
        EXPECT_EQ(eng::Preferences::HasKey("SaveSetVolumeBG"), c.saved);
        if (c.saved) {
            EXPECT_EQ(SaveLoadData::LoadData("SaveCheckLanguage", true), "0");
            EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "EN");
        }
    }
}

// The language picked in the list comes back at the next start, and stays saved when the
// automatic choice saves the settings.
TEST_F(StartLanguageTest, TheSavedLanguageComesBack) {
    struct Case {
        const char* saved;
        int index;
    };
    const Case cases[] = {{"JP", 7}, {"SA", 6}, {"PT", 5}, {"EN", 0}, {"ZZ", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        eng::Preferences::Use(nullptr);
        SaveLoadData::SaveData("SaveSetLanguage", c.saved, true);
        Modules::autoCheckLang = 1;
        AllLanguages::CheckStartLanguage("German");
        EXPECT_EQ(Modules::indexLanguage, c.index);
        EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), AllLanguages::listLangShort[c.index]);
    }
    // A saved language that is no longer offered falls back to English.
    eng::Preferences::Use(nullptr);
    SaveLoadData::SaveData("SaveSetLanguage", "JP", true);
    AllLanguages::listSupport[7] = false;
    Modules::autoCheckLang = 0;
    AllLanguages::CheckStartLanguage("German");
    EXPECT_EQ(Modules::indexLanguage, 0);
}

TEST_F(StartLanguageTest, WithoutEnglishOfferedNothingIsSaved) {
    // Entry 0 is English, the one language the check can end on. With it off, even a listed device
    // language leaves the automatic choice open at 1.
    AllLanguages::listSupport[0] = false;
    AllLanguages::CheckStartLanguage("French");
    EXPECT_EQ(Modules::autoCheckLang, 1);
    EXPECT_FALSE(eng::Preferences::HasKey("SaveCheckLanguage"));
    EXPECT_EQ(Modules::indexLanguage, 0);
}

TEST_F(StartLanguageTest, ReadsTheDeviceLanguage) {
    // The overload without an argument takes the name from the device, so the override stands in
    // for the "German" or "Japanese" passed in the table above.
    eng::Device::OverrideLanguage("Korean");
    AllLanguages::CheckStartLanguage();
    EXPECT_EQ(Modules::autoCheckLang, 0);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "EN");
}

}  // namespace
}  // namespace zd
