#include "game/state/SaveLoadData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"

namespace zd {
namespace {

class SaveLoadDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto s = std::make_unique<eng::MemoryPreferenceStore>();
        store = s.get();
        eng::Preferences::Use(std::move(s));
        SaveLoadData::khoaBiMat = "q7Zd;";
    }
    void TearDown() override {
        eng::Preferences::Use(nullptr);
        SaveLoadData::khoaBiMat = std::string(GameSettings::initialCipherKey);
    }
    eng::MemoryPreferenceStore* store = nullptr;
};

// The first alphabet character has index 0 and the second index 1, so a key made of them
// shows the shift and the repetition of the key directly.
TEST_F(SaveLoadDataTest, KeyStreamRepeatsTheKeyAndShiftsByAlphabetIndex) {
    const char first = SaveLoadData::banKyTu[0];
    const char second = SaveLoadData::banKyTu[1];
    const char last = SaveLoadData::banKyTu.back();
    struct Case {
        std::string key, plain, enciphered;
    };
    const Case cases[] = {
        {{first}, "abc;-.", "abc;-."},                                      // index 0 shifts nothing
        {{second}, {first, first}, {second, second}},                       // index 1 moves one place on
        {{second}, {last}, {first}},                                        // and wraps at the end
        {{second, first}, {first, first, first}, {second, first, second}},  // repeated, then cut
        {{first, second, second, second}, {first}, {first}},                // a longer key is cut
    };
    for (const auto& c : cases) {
        SaveLoadData::khoaBiMat = c.key;
        EXPECT_EQ(SaveLoadData::Encipher(c.plain), c.enciphered) << c.key << " / " << c.plain;
        EXPECT_EQ(SaveLoadData::Decipher(c.enciphered), c.plain) << c.key << " / " << c.plain;
    }
}

TEST_F(SaveLoadDataTest, EveryAlphabetCharacterRoundTripsUnderDifferentKeys) {
    const std::string all(SaveLoadData::banKyTu);
    for (std::string key : {"q7Zd;K", "a1b2c", "Z", "..........", "0"}) {
        SaveLoadData::khoaBiMat = key;
        std::string copy = SaveLoadData::Encipher(all);
        EXPECT_EQ(copy.size(), all.size());
        EXPECT_EQ(SaveLoadData::Decipher(copy), all) << key;
    }
}

TEST_F(SaveLoadDataTest, CharactersOutsideTheAlphabetAreLeftOutOfTheCipher) {
    EXPECT_EQ(SaveLoadData::AlphabetIndex(' '), -1);
    EXPECT_EQ(SaveLoadData::AlphabetIndex('_'), -1);
    EXPECT_EQ(SaveLoadData::Encipher("a b").size(), 2u);
    EXPECT_EQ(SaveLoadData::Decipher("\xc3\xa9").size(), 0u);
}

TEST_F(SaveLoadDataTest, CheckedValueReadsBackOnlyWithAMatchingCopy) {
    SaveLoadData::SaveData("SaveCoin", "1500", true);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1500");
    EXPECT_TRUE(store->SavedValues().count("SaveCoinmh")) << "the save is flushed with its copy";

    eng::Preferences::SetString("SaveCoin", "99999");  // edited without its copy
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", false), "99999");

    eng::Preferences::SetString("SaveKey", "3");  // no copy at all
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("Missing", true), "");

    SaveLoadData::SaveData("SaveSkis", "7", true);
    SaveLoadData::khoaBiMat = "other";  // another device
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkis", true), "");
}

TEST_F(SaveLoadDataTest, AlphabetOnlyValuesKeepTheirClassicCheckCopy) {
    SaveLoadData::SaveData("SaveHeroUnlock", "001;002;a/b", true);
    EXPECT_EQ(eng::Preferences::GetString("SaveHeroUnlockmh"), SaveLoadData::Encipher("001;002;a/b"));
}

// A value with a character outside the alphabet used to be accepted during the run and read
// as missing at the next start. Its check copy now holds an escaped form, so it survives.
TEST_F(SaveLoadDataTest, ValuesWithOtherCharactersSurviveARestart) {
    for (std::string value : {"m 1;x;3;10;0;250", "caf\xc3\xa9", "a/20b c", "/", " ", "a_b"}) {
        SaveLoadData::SaveData("SaveDataMissions", value, true);
        store->RevertToSaved();
        EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), value) << value;
    }
    // Still bound to the key: another device's reading fails.
    SaveLoadData::khoaBiMat = "zzzzz";
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");
}

TEST_F(SaveLoadDataTest, ForgedCopiesFailWithoutHarm) {
    eng::Preferences::SetString("SaveCoin", "12");
    for (const std::string& copy : std::vector<std::string>{"/", "//", "/G", "/ZZ", "/1",
                                                            std::string(1, '\0'), std::string(5000, '/')}) {
        eng::Preferences::SetString("SaveCoinmh", SaveLoadData::Encipher(copy));
        EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "") << copy;
    }
}

TEST_F(SaveLoadDataTest, DeleteRemovesTheValueAndItsCopyOnDisk) {
    SaveLoadData::SaveData("SaveIndexRunTerrain", "4", true);
    SaveLoadData::DeleteVar("SaveIndexRunTerrain");
    EXPECT_FALSE(store->SavedValues().count("SaveIndexRunTerrain"));
    EXPECT_FALSE(store->SavedValues().count("SaveIndexRunTerrainmh"));
}

}  // namespace
}  // namespace zd
