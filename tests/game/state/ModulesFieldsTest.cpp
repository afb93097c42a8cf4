/*
 * Checks the access to the global registry by member name, where values are read and written as
 * text. The tests share static state, so each relies on the guard member to restore the initial
 * values first; the expected texts of the read test are those values. Writes are checked by
 * reading the member back.
 */
#include "game/state/ModulesFields.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/state/Modules.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

class ModulesFieldsTest : public ::testing::Test {
protected:
    GameStateGuard guard;
};

TEST_F(ModulesFieldsTest, ReadsEachValueTypeInItsTextForm) {
    struct Case {
        std::string_view name, text;
    };
    const Case cases[] = {
        {"totalKey", "10"},
        {"speedGame", "0.78"},
        {"totalScore", "100"},
        {"useMagnet", "false"},
        {"allowUseHoverbike", "true"},
        {"codeHeroUse", "001"},
        {"listCodeTerrain", ""},
        {"timeUseSkis", "10;12"},
        {"colorListLine", "0.921569;0.921569;0.921569;1"},
        {"listProductID", "ProductCoinA;ProductKeyA"},
        {"fbHighScore", ""},
        {"statusGame", "0"},
        {"numChangePith", "0.04"},
    };
    for (const auto& c : cases) {
        std::string out;
        ASSERT_TRUE(GetModulesField(c.name, out)) << c.name;
        EXPECT_EQ(out, c.text) << c.name;
    }
}

// The rows run in order on one registry, so a refused write must leave what an earlier row wrote:
// "-42" goes into totalCoin, "12x" is refused, and "-42" is read back. An accepted text is
// compared character for character, so new rows need the exact form the reader produces.
TEST_F(ModulesFieldsTest, WritesRoundTripAndRefusesBadForms) {
    struct Case {
        std::string_view name, value;
        bool accepted;
    };
    const Case cases[] = {
        {"totalCoin", "-42", true},      {"totalCoin", "12x", false},
        {"totalCoin", "", false},        {"speedGame", "1.25", true},
        {"speedGame", "fast", false},    {"useRocket", "true", true},
        {"useRocket", "1", false},       {"listHeroUnlock", "001;003;007", true},
        {"listHeroUnlock", "", true},    {"fbHighScore", "1.5;2", true},
        {"fbHighScore", "1.5;x", false}, {"numberKeyBonus", "2;5", true},
        {"numberKeyBonus", "2", false},  {"statusGame", "5", true},
        {"statusGame", "8", false},      {"noSuchMember", "1", false},
        {"mainCharacter", "x", false},
    };
    for (const auto& c : cases) {
        std::string before;
        bool known = GetModulesField(c.name, before);
        EXPECT_EQ(SetModulesField(c.name, c.value), c.accepted) << c.name << " = " << c.value;
        std::string after;
        // An unknown name has no value to compare, but its write must still have been refused
        // above.
        if (!known) continue;
        GetModulesField(c.name, after);
        EXPECT_EQ(after, c.accepted ? std::string(c.value) : before) << c.name << " = " << c.value;
    }
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(Modules::listHeroUnlock, StringList{});
}

TEST_F(ModulesFieldsTest, FloatsReadBackExactly) {
    Modules::pointRunTerrain = 0.1f + 0.2f;
    std::string text;
    ASSERT_TRUE(GetModulesField("pointRunTerrain", text));
    // Clearing the member makes sure the final value comes from the text and is not simply left
    // over.
    Modules::pointRunTerrain = 0;
    ASSERT_TRUE(SetModulesField("pointRunTerrain", text));
    EXPECT_EQ(Modules::pointRunTerrain, 0.1f + 0.2f);
}

// ModulesTest walks this same name list for its run reset check, so a plain member absent from the
// list would escape that check too.
TEST_F(ModulesFieldsTest, ListsEveryPlainMemberAndNoSceneReference) {
    const auto& names = ModulesFieldNames();
    auto has = [&](std::string_view n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    EXPECT_TRUE(has("versionCode"));
    EXPECT_TRUE(has("numChangePith"));
    EXPECT_TRUE(has("autoGetChallenge"));
    EXPECT_FALSE(has("containMesItems"));
    EXPECT_FALSE(has("audioSource"));
    EXPECT_FALSE(has("listMissions"));
}

}  // namespace
}  // namespace zd
