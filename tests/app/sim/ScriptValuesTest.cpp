// Reading and writing what scripts name: objects by name (shown ones first), their texts and
// shown state, preference keys of any type, and members of Modules.

#include "app/sim/ScriptValues.h"

#include <gtest/gtest.h>

#include "app/sim/ScriptReader.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "tests/game/state/GameStateGuard.h"

namespace app::sim {
namespace {

// Reads and writes script expressions against a small world that the tests build themselves. Parse
// makes the Expression with the real ScriptReader, and the tests pass it on to ScriptValues. Get
// demands success and returns the value, while Failure demands a refusal and returns the reason,
// as both arrive in the same output string. Objects live in the fixture's world, but preferences
// and Modules members are reached through static calls and fields.
Expression Parse(const char* word) {
    Expression e;
    std::string why;
    EXPECT_TRUE(ScriptReader::ParseExpression(word, e, why)) << why;
    return e;
}

// The test library builds a new fixture for each test, so the world starts without the objects of
// the one before.
class ScriptValuesTest : public ::testing::Test {
protected:
    eng::SceneObject* Labelled(const char* name, const char* text, eng::SceneObject* parent = nullptr) {
        eng::SceneObject* o = world.CreateObject(name, parent);
        o->AddComponent<eng::Text>()->text = text;
        return o;
    }
    std::string Get(const char* word) {
        std::string out;
        EXPECT_TRUE(ScriptValues::Get(world, Parse(word), out)) << word << ": " << out;
        return out;
    }
    std::string Failure(const char* word) {
        std::string out;
        EXPECT_FALSE(ScriptValues::Get(world, Parse(word), out)) << word;
        return out;
    }

    eng::World world;
    zd::GameStateGuard guard;
};

TEST_F(ScriptValuesTest, ShownObjectsComeBeforeHiddenOnesOfTheSameName) {
    // The hidden object is created first, so a search by order of creation alone would answer
    // "template" below.
    eng::SceneObject* hidden = Labelled("Number", "template");
    hidden->SetShown(false);
    eng::SceneObject* holder = world.CreateObject("Holder");
    Labelled("Number", "3", holder);
    EXPECT_EQ(Get("text:Number"), "3");
    // Only the holder is switched off, yet the Number inside it must count as hidden too.
    holder->SetShown(false);
    // Nothing of that name is shown: the first one there is.
    EXPECT_EQ(Get("text:Number"), "template");
    EXPECT_EQ(Get("shown:Number"), "false");
}

TEST_F(ScriptValuesTest, PathsWalkDownFromTheFirstName) {
    eng::SceneObject* box = world.CreateObject("MesSaveMeBox");
    eng::SceneObject* inner = world.CreateObject("Box", box);
    Labelled("TextKey", "1", inner);
    // The same name outside the box: a search for the last name alone could end up here.
    Labelled("TextKey", "elsewhere");
    EXPECT_EQ(Get("text:MesSaveMeBox/Box/TextKey"), "1");
    EXPECT_EQ(Get("shown:MesSaveMeBox/Box"), "true");
    inner->SetShown(false);
    // Hiding Box hides what is in it. The TextKey outside is still shown, so false also proves
    // that the path does not fall back to it.
    EXPECT_EQ(Get("shown:MesSaveMeBox/Box/TextKey"), "false");
    EXPECT_EQ(Get("shown:MesSaveMeBox/Nothing"), "false");
}

TEST_F(ScriptValuesTest, MissingObjectsAndTexts) {
    world.CreateObject("Plain");
    // A missing object is an answer for shown but a failure for text, so a script can ask whether
    // something is shown before it exists.
    EXPECT_EQ(Get("shown:Nowhere"), "false");
    EXPECT_NE(Failure("text:Nowhere").find("no object is named \"Nowhere\""), std::string::npos);
    EXPECT_NE(Failure("text:Plain").find("has no text"), std::string::npos);
}

TEST_F(ScriptValuesTest, PreferencesReadAsTextWhateverTheirType) {
    eng::Preferences::SetInt("level_number", 3);
    eng::Preferences::SetFloat("volume", 0.5f);
    eng::Preferences::SetString("SaveGameGuide", "NO");
    EXPECT_EQ(Get("pref:level_number"), "3");
    // The float is written in its short form, without trailing zeros.
    EXPECT_EQ(Get("pref:volume"), "0.5");
    EXPECT_EQ(Get("pref:SaveGameGuide"), "NO");
    // An absent key reads successfully as empty text, so a script cannot tell it from a key that
    // holds an empty string.
    EXPECT_EQ(Get("pref:absent"), "");
}

TEST_F(ScriptValuesTest, SettingAPreferenceKeepsItsType) {
    eng::Preferences::SetInt("level_number", 3);
    std::string why;
    ASSERT_TRUE(ScriptValues::Set(Parse("pref:level_number"), "7", why)) << why;
    // The default of -1 would come back if the key were gone, so 7 proves a stored whole number.
    EXPECT_EQ(eng::Preferences::GetInt("level_number", -1), 7);
    EXPECT_FALSE(ScriptValues::Set(Parse("pref:level_number"), "seven", why));
    EXPECT_NE(why.find("whole number"), std::string::npos) << why;
    // A refused value leaves the earlier one in place.
    EXPECT_EQ(eng::Preferences::GetInt("level_number", -1), 7);
    // A new key is a whole number when the value is one, else text.
    ASSERT_TRUE(ScriptValues::Set(Parse("pref:Note"), "left by a script", why)) << why;
    EXPECT_EQ(eng::Preferences::GetString("Note"), "left by a script");
    ASSERT_TRUE(ScriptValues::Set(Parse("pref:language_selected"), "7", why)) << why;
    EXPECT_EQ(eng::Preferences::GetInt("language_selected", -1), 7);
    // 0.5 is not a whole number, so the new key becomes text and not a float; it has to be read
    // back with GetString.
    ASSERT_TRUE(ScriptValues::Set(Parse("pref:Ratio"), "0.5", why)) << why;
    EXPECT_EQ(eng::Preferences::GetString("Ratio"), "0.5");
    // A text key stays text, whatever it is given.
    ASSERT_TRUE(ScriptValues::Set(Parse("pref:Note"), "12", why)) << why;
    EXPECT_EQ(eng::Preferences::GetString("Note"), "12");
}

TEST_F(ScriptValuesTest, ModulesMembersByName) {
    std::string why;
    // 1.25 is exact in binary, so the text read back can be compared character by character.
    ASSERT_TRUE(ScriptValues::Set(Parse("Modules.speedGame"), "1.25", why)) << why;
    EXPECT_FLOAT_EQ(zd::Modules::speedGame, 1.25f);
    EXPECT_EQ(Get("Modules.speedGame"), "1.25");
    ASSERT_TRUE(ScriptValues::Set(Parse("Modules.gameGuide"), "NO", why)) << why;
    EXPECT_EQ(Get("Modules.gameGuide"), "NO");
    EXPECT_FALSE(ScriptValues::Set(Parse("Modules.totalKey"), "many", why));
    EXPECT_NE(why.find("is not a value Modules.totalKey can take"), std::string::npos) << why;
    // Nothing in this test gives totalKey a value, so 10 is what it held before the refused set.
    EXPECT_EQ(zd::Modules::totalKey, 10);
}

}  // namespace
}  // namespace app::sim
