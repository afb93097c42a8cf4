/*
 * Runs the start-up language check against device language names and looks at what it leaves
 * behind: the language index, the automatic-choice flag and the saved preferences. That state is
 * static and outlives a test, so the fixture resets it before and after, and table rows that save
 * also need an empty store of their own. Saved values are read back through the loading code of
 * the game, as text.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/prefs/Preferences.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"

namespace zd {
namespace {

class StartLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToInitialValues();
        eng::Preferences::Use(nullptr);
    }
    void TearDown() override {
        // The support list lies outside Modules, so the reset below does not restore it. Without
        // this line English would stay switched off after the test that clears entry 0.
        AllLanguages::listSupport.fill(true);
        eng::Device::ResetOverrides();
        eng::Preferences::Use(nullptr);
        Modules::ResetToInitialValues();
    }
};

// The device language picks nothing: it only decides whether the automatic choice is done
// (and saved), and the index always ends on English.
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
