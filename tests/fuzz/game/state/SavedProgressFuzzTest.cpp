/*
 * Loads damaged, edited and extreme stores through the saved progress fuzz entry. Each store is a
 * text of tab-separated lines, and Checked adds the matching check copy so that a value reaches
 * the code that reads it. The entry installs an empty store and resets Modules before each run, so
 * one input doesn't leak into the next. It leaves the loaded values in Modules afterwards, which
 * the last case reads before the test puts the shared state back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace zd {
namespace {

int Feed(const std::string& s) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// A value with a check copy that matches under the fuzz device's key, so the load takes it.
std::string Checked(const std::string& key, const std::string& value) {
    // The key is "fuzz-", the first five characters of the identifier the entry sets. It has to be
    // in place before Encipher runs below.
    SaveLoadData::khoaBiMat = std::string("fuzz-device").substr(0, 5);
    // For SaveOldDay this gives two lines, "SaveOldDay<TAB>99;99;99999" and "SaveOldDaymh<TAB>"
    // with the enciphered check text.
    return key + "\t" + value + "\n" + key + "mh\t" + SaveLoadData::Encipher(SaveLoadData::CheckText(value)) +
           "\n";
}

TEST(SavedProgressFuzzTest, HostileStoresLoadWithoutHarm) {
    std::vector<std::string> corpus = {
        "",
        "\t",
        "SaveCoin\t99999999999999999999\n",
        "SaveCoinmh\t////\n",
        "#SaveVersionCode\t-2147483648\n#SaveTotalUseGame\t2147483647\n",
        "!\n",
        "!a\n",
        "!\xff\xfe\xfd\xfc\xfb\xfa\n",
        Checked("SaveHeroUnlock", ""),
        Checked("SaveHeroUnlock", ";;;;"),
        Checked("SaveBonusWinFirst", ";"),
        Checked("SaveBonusWinFirst", "1;2;3;4;5"),
        Checked("SaveOldDay", "99;99;99999"),
        Checked("SaveOldDay", ""),
        Checked("SavePointRunTerrain", "------"),
        Checked("SavePointRunTerrain", "-99999999999"),
        Checked("SavePointHeroTerrain", "12-34"),
        Checked("SaveLevelPower", "2147483647"),
        Checked("SaveLevelSkis", "-2147483648"),
        Checked("SaveDataMissions", ";"),
        Checked("SaveDataMissions", "a;b;-1;-5;99;x"),
        Checked("SaveDataChallenge", "a;b;;7;,"),
        Checked("SaveDataChallenge", "a;b;\xe2\x82;1;2147483647,-2147483648"),
        Checked("SaveDataChallenge", "a;b;W\xf0\x9f\x98\x80RD;1;-2147483648,2147483647"),
        Checked("NetworkNamePlay", "          "),
        Checked("SaveSetLanguage", "ZZ"),
        Checked("SaveGameGuide", std::string(100000, 'Y')),
        Checked("SaveCodeRunTerrain", std::string(50000, ';')),
        std::string(10000, '\n'),
        std::string("SaveCoin\t\0\0\0\n", 13),
        // The harness's own checked form, under another device identifier.
        "!another-device\n=SaveDataMissions\t1;2;3;-7;x\n=SaveDataChallenge\ta;b;Q;9;1,2,3\n",
        "=SavePointRunTerrain\t-\n=SaveBonusWinFirst\t;;;;;\n=SaveCodeRunTerrain\t;a;;b\n",
    };
    // Joined into one store, keys repeat and the "!" lines switch the device identifier partway;
    // "another-device" is the last one and so the one in force at the load.
    std::string everything;
    for (const auto& c : corpus)
        everything += c;
    corpus.push_back(everything);
    for (const auto& c : corpus)
        EXPECT_EQ(Feed(c), 0);
    // The checked form gets past the check, as mutated records must to reach their readers.
    EXPECT_EQ(Feed("!another-device\n=SaveCoin\t77\n"), 0);
    // Still readable here because the entry drops the store and the device override but not the
    // loaded values.
    EXPECT_EQ(Modules::totalCoin, 77);
    Modules::ResetToInitialValues();
    // Checked changes this key, so it is put back for tests that run later in the same program.
    SaveLoadData::khoaBiMat = std::string(GameSettings::initialCipherKey);
}

}  // namespace
}  // namespace zd
