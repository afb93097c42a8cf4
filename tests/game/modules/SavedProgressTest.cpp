/*
 * Checks that progress kept in the static members of Modules survives a new start of the game. The
 * usual path is to load once, set a member, call its save operation, then let Restart drop
 * unflushed values, reset the members and load again. Around that path stand the defaults of an
 * empty store, the number formats, the data version, the change of day and the made-up names.
 * Identifier, language and clock of the device are overridden, since loading depends on them. The
 * last test needs no stored state and checks how a player's name is cleaned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/device/Device.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "game/localisation/AllLanguages.h"
#include "game/modules/SaveKey.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

// The hour is fixed and the smaller parts keep their defaults, so two calls with the same date
// give equal moments.
eng::LocalDateTime Day(int year, int month, int day) {
    eng::LocalDateTime t;
    t.year = year, t.month = month, t.day = day, t.hour = 10;
    return t;
}

class SavedProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto s = std::make_unique<eng::MemoryPreferenceStore>();
        // Taken before the move below, after which Preferences owns the store and s is empty.
        store = s.get();
        eng::Preferences::Use(std::move(s));
        // Loading takes the first five characters of this identifier into SaveLoadData::khoaBiMat,
        // so it has to be the same on every machine.
        eng::Device::OverrideUniqueIdentifier("d3v1c3-0042");
        eng::Device::OverrideLanguage("English");
        eng::Device::OverrideClock(Day(2026, 12, 23));
        AllLanguages::topNoName[0] = "No name";
    }
    // The overrides belong to Device, not to the fixture, and would otherwise reach tests that run
    // later.
    void TearDown() override { eng::Device::ResetOverrides(); }
    // What the next start of the game sees: only what was flushed, loaded into fresh state.
    void Restart() {
        // The order matters. Unflushed values go first, so the load cannot see them; then the
        // members return to their initial values, so one that the load misses shows up as such and
        // not as a leftover from before the restart.
        store->RevertToSaved();
        Modules::ResetToInitialValues();
        Modules::LoadDataSave();
    }
    eng::MemoryPreferenceStore* store = nullptr;
    GameStateGuard guard;
};

// Loading an empty store also writes: the made-up player name is saved during the load, so the
// next start finds the same one.
TEST_F(SavedProgressTest, EmptyStoreLoadsTheDefaults) {
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_FLOAT_EQ(Modules::totalScore, 100);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::codeSkisUse, "001");
    EXPECT_EQ(Modules::listHeroUnlock, StringList{"001"});
    EXPECT_EQ(Modules::listSkisUnlock, StringList{"001"});
    EXPECT_EQ(Modules::bonusFacebook, "No");
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_EQ(Modules::valueSensitivity, 60);
    EXPECT_EQ(Modules::volumeBackground, 1);
    EXPECT_EQ(Modules::curvedWorld, 1);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    // No earlier day is stored yet, and that counts as a new day.
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    EXPECT_EQ(Modules::dataMissionsUse, "");
    // Each new player has a name of its own on the boards, kept for the next start.
    EXPECT_EQ(Modules::fbName.rfind("Player", 0), 0u);
    EXPECT_EQ(SaveLoadData::LoadData("NetworkNamePlay", true), Modules::fbName);
    // rfind from position 0 can match at the very start only, so this is a test for the prefix.
    // What follows it is made up and not compared.
    EXPECT_EQ(Modules::namePlayOnline.rfind("Play", 0), 0u);
    EXPECT_EQ(Modules::nameRoomOnline.rfind("Room", 0), 0u);
    EXPECT_EQ(Modules::bonusFirst, 0);
    EXPECT_EQ(SaveLoadData::khoaBiMat, "d3v1c");
}

// Each save operation writes under the key its load reads: set, save, restart, compare.
TEST_F(SavedProgressTest, EverySaveSurvivesARestart) {
    // The three steps take and return nothing because they work on static members, which also lets
    // the save operations of Modules stand in the table directly.
    struct Case {
        const char* what;
        std::function<void()> set, save, check;
    };
    // A row's value must differ from the member's default, or a save that wrote nothing would
    // pass: the boards are set to 0 because an empty store gives 5. Rows build on each other, as
    // the store is never emptied between them.
    const Case cases[] = {
        {"score", [] { Modules::totalScore = 4321; }, Modules::SaveScore,
         [] { EXPECT_FLOAT_EQ(Modules::totalScore, 4321); }},
        {"coins", [] { Modules::totalCoin = 777; }, Modules::SaveCoin,
         [] { EXPECT_EQ(Modules::totalCoin, 777); }},
        {"keys", [] { Modules::totalKey = 12; }, Modules::SaveKey, [] { EXPECT_EQ(Modules::totalKey, 12); }},
        {"boards", [] { Modules::totalSkis = 0; }, Modules::SaveSkis,
         [] { EXPECT_EQ(Modules::totalSkis, 0); }},
        {"head starts", [] { Modules::totalHeadStart = 9; }, Modules::SaveHeadStart,
         [] { EXPECT_EQ(Modules::totalHeadStart, 9); }},
        {"boosters", [] { Modules::totalScoreBooster = 6; }, Modules::SaveScoreBooster,
         [] { EXPECT_EQ(Modules::totalScoreBooster, 6); }},
        {"body", [] { Modules::codeHeroUse = "004"; }, Modules::SaveBodyHero,
         [] { EXPECT_EQ(Modules::codeHeroUse, "004"); }},
        {"board", [] { Modules::codeSkisUse = "010"; }, Modules::SaveSkisHero,
         [] { EXPECT_EQ(Modules::codeSkisUse, "010"); }},
        {"rocket", [] { Modules::levelUpgradeRocket = 1; }, Modules::SaveLevelRocket,
         [] { EXPECT_EQ(Modules::levelUpgradeRocket, 1); }},
        {"power", [] { Modules::levelUpgradePower = 2; }, Modules::SaveLevelPower,
         [] { EXPECT_EQ(Modules::levelUpgradePower, 2); }},
        {"magnet", [] { Modules::levelUpgradeMagnet = 3; }, Modules::SaveLevelMagnet,
         [] { EXPECT_EQ(Modules::levelUpgradeMagnet, 3); }},
        {"xpoint", [] { Modules::levelUpgradeXPoint = 4; }, Modules::SaveLevelXPoint,
         [] { EXPECT_EQ(Modules::levelUpgradeXPoint, 4); }},
        {"cable", [] { Modules::levelUpgradeCable = 5; }, Modules::SaveLevelCable,
         [] { EXPECT_EQ(Modules::levelUpgradeCable, 5); }},
        {"skis level", [] { Modules::levelUpgradeSkis = 10; }, Modules::SaveLevelSkis,
         [] { EXPECT_EQ(Modules::levelUpgradeSkis, 10); }},
        {"heroes",
         [] {
             // Several entries, so that both the separator and the order have to survive.
             Modules::listHeroUnlock = {"001", "003", "007"};
         },
         Modules::SaveListHeroUnlock,
         [] {
             EXPECT_EQ(Modules::listHeroUnlock, (StringList{"001", "003", "007"}));
         }},
        {"boards owned",
         [] {
             Modules::listSkisUnlock = {"001", "002"};
         },
         Modules::SaveListSkisUnlock,
         [] {
             EXPECT_EQ(Modules::listSkisUnlock, (StringList{"001", "002"}));
         }},
        {"share bonus", [] { Modules::bonusFacebook = "Yes"; }, Modules::SaveBonusFacebook,
         [] { EXPECT_EQ(Modules::bonusFacebook, "Yes"); }},
        {"rate", [] { Modules::clickRate = 1; }, Modules::SaveRateGame,
         [] { EXPECT_EQ(Modules::clickRate, 1); }},
        {"track kind", [] { Modules::indexTypeTerrain = 3; }, Modules::SaveIndexTypeTerrain,
         [] { EXPECT_EQ(Modules::indexTypeTerrain, 3); }},
        {"track piece", [] { Modules::indexRunTerrain = 17; }, Modules::SaveIndexRunTerrain,
         [] { EXPECT_EQ(Modules::indexRunTerrain, 17); }},
        {"track codes", [] { Modules::listCodeTerrain = "A00;B12;C03"; }, Modules::SaveCodeRunTerrain,
         [] { EXPECT_EQ(Modules::listCodeTerrain, "A00;B12;C03"); }},
        {"guide", [] { Modules::gameGuide = "NO"; }, Modules::SaveGameGuide,
         [] { EXPECT_EQ(Modules::gameGuide, "NO"); }},
        {"mission", [] { Modules::dataMissionsUse = "1;a;2;30;0;250"; }, Modules::SaveDataMissions,
         [] { EXPECT_EQ(Modules::dataMissionsUse, "1;a;2;30;0;250"); }},
        {"challenge", [] { Modules::dataChallengeUse = "1;a;RUN;1;2,5"; }, Modules::SaveDataChallenge,
         [] { EXPECT_EQ(Modules::dataChallengeUse, "1;a;RUN;1;2,5"); }},
        {"mission done", [] { Modules::dataMissionsOld = "x;y;1;2;3;4"; }, Modules::SaveDataMissionsOld,
         [] { EXPECT_EQ(Modules::dataMissionsOld, "x;y;1;2;3;4"); }},
        {"challenge done", [] { Modules::dataChallengeOld = "x;y;AB;0;1,2"; }, Modules::SaveDataChallengeOld,
         [] { EXPECT_EQ(Modules::dataChallengeOld, "x;y;AB;0;1,2"); }},
        {"room", [] { Modules::nameRoomOnline = "Room55"; }, Modules::SaveNetworkNameRoom,
         [] { EXPECT_EQ(Modules::nameRoomOnline, "Room55"); }},
        {"bonus", [] { Modules::bonusFirst = 1, Modules::bonusWin = 2, Modules::totalWin = 30; },
         Modules::SaveBonusWinFirst,
         [] {
             // One save operation covers these three members, so distinct values are used to catch
             // two of them being swapped.
             EXPECT_EQ(Modules::bonusFirst, 1);
             EXPECT_EQ(Modules::bonusWin, 2);
             EXPECT_EQ(Modules::totalWin, 30);
         }},
        {"settings",
         [] {
             // Six members under one save. The values are chosen away from the defaults, such as
             // 85 against 60 for the sensitivity and 0 against 1 for the background volume.
             Modules::volumeBackground = 0, Modules::volumeAction = 0, Modules::reducedEffect = 2;
             Modules::valueSensitivity = 85, Modules::countryEnemy = 0, Modules::curvedWorld = 0;
         },
         Modules::SaveSettingValue,
         [] {
             EXPECT_EQ(Modules::volumeBackground, 0);
             EXPECT_EQ(Modules::volumeAction, 0);
             EXPECT_EQ(Modules::reducedEffect, 2);
             EXPECT_EQ(Modules::valueSensitivity, 85);
             EXPECT_EQ(Modules::countryEnemy, 0);
             EXPECT_EQ(Modules::curvedWorld, 0);
         }},
    };
    Modules::LoadDataSave();
    for (const auto& c : cases) {
        // Names the row in any failure, since the checks themselves do not say which one was
        // running.
        SCOPED_TRACE(c.what);
        c.set();
        c.save();
        Restart();
        c.check();
    }
}

// A key written twice would have two members overwrite each other's saved value; a member
// under two keys would be saved under one and read from the other.
TEST(SaveKeyTest, NoKeyOrMemberIsSavedTwice) {
    std::set<std::string_view> names;
    // Members have different types, so they are compared by address alone.
    std::set<const void*> members;
    for (const SaveKey& key : SaveKey::All()) {
        // insert reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(key.name).second) << key.name;
        // The key holds a variant of typed pointers; the visitor drops the type and keeps the
        // address.
        EXPECT_TRUE(members.insert(std::visit([](auto* m) -> const void* { return m; }, key.member)).second)
            << key.name;
        // Looking a key up by its member must lead to this very entry of the table, not to an
        // equal copy, hence the comparison of addresses.
        EXPECT_EQ(&SaveKey::Of(std::visit([](auto* m) -> const void* { return m; }, key.member)), &key);
    }
}

// Every key the load reads gives back what was saved under it, in the key's own form: a value
// of each member unlike its default is saved, and a restart reads them all back. The device's
// language is one the start-up choice knows, so a key read at the wrong step (the choice saving
// the settings over the saved ones) shows too.
TEST_F(SavedProgressTest, EveryKeyOfTheTableReadsBackWhatWasSaved) {
    eng::Device::OverrideLanguage("Korean");
    // This load also stores the current data version. Without it the restart below would take the
    // saved data for an older version and drop the track values.
    Modules::LoadDataSave();
    for (const SaveKey& key : SaveKey::All()) {
        // The same keys are skipped here and in the loop after the restart, so what is checked is
        // exactly what was set.
        if (key.read == SaveRead::never) continue;
        switch (key.form) {
            case SaveForm::total:
            case SaveForm::number:
                // Read puts the text into the member as a load would, without knowing the member's
                // type here; the store changes only with the Save below.
                key.Read("4321");
                break;
            case SaveForm::text:
                key.Read("Zq9,x");
                break;
            case SaveForm::list:
                // The empty middle entry is deliberate: three entries must come back, not two.
                key.Read("001;;x7");
                break;
            case SaveForm::thousandths:
                // Stands for -1.25, which a float holds exactly, so the text comes back unchanged.
                key.Read("-1250");
                break;
            case SaveForm::languageCode:
                // A key of this form is expected to be marked as never read, and so to be skipped
                // above; arriving here means the table has changed.
                ADD_FAILURE() << key.name << " is read back by the language choice only";
                break;
        }
        key.Save();
    }
    Restart();
    for (const SaveKey& key : SaveKey::All()) {
        if (key.read == SaveRead::never) continue;
        SCOPED_TRACE(key.name);
        // The last branch serves both total and number, which were given the same text.
        const std::string expected = key.form == SaveForm::text          ? "Zq9,x"
                                     : key.form == SaveForm::list        ? "001;;x7"
                                     : key.form == SaveForm::thousandths ? "-1250"
                                                                         : "4321";
        // Text turns the member back into its saved form, so this compares what was loaded, not
        // what lies in the store.
        EXPECT_EQ(key.Text(), expected);
    }
}

// A saved value has a copy beside it. When the two disagree neither is believed: the result is the
// default 0, not the edited 999999 and not the earlier 250.
TEST_F(SavedProgressTest, EditingAPlainValueWithoutItsCopyFallsBackToTheDefault) {
    Modules::LoadDataSave();
    Modules::totalCoin = 250;
    Modules::SaveCoin();
    eng::Preferences::SetString("SaveCoin", "999999");
    // Flushes the edit. Otherwise Restart would undo it and the untouched 250 would be loaded.
    eng::Preferences::Save();
    Restart();
    EXPECT_EQ(Modules::totalCoin, 0);
}

// The value is multiplied by 1000 and rounded to a whole number, so finer detail is lost on
// purpose: 12.3456 becomes 12345.6, is stored as 12346 and returns as 12.346.
TEST_F(SavedProgressTest, TrackPointsAreKeptInThousandthsWithTheirSign) {
    struct Case {
        float value;
        const char* text;
        float loaded;
    };
    // Both tiny values must be stored as a plain 0, without a minus sign for the negative one.
    const Case cases[] = {
        {-0.25f, "-250", -0.25f},
        {0.0004f, "0", 0.0f},
        {-0.0004f, "0", 0.0f},
        {12.3456f, "12346", 12.346f},
        {-1500.5f, "-1500500", -1500.5f},
    };
    // Loading first stores the current data version, which the restarts need in order to keep
    // pointRunTerrain.
    Modules::LoadDataSave();
    for (const auto& c : cases) {
        // Both points use the same format, so they are given the same value and share the expected
        // results.
        Modules::pointRunTerrain = c.value;
        Modules::pointHeroTerrain = c.value;
        Modules::SavePointRunTerrain();
        Modules::SavePointHeroTerrain();
        EXPECT_EQ(eng::Preferences::GetString("SavePointRunTerrain"), c.text);
        Restart();
        EXPECT_FLOAT_EQ(Modules::pointRunTerrain, c.loaded) << c.text;
        EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, c.loaded) << c.text;
    }
}

// Above 2^24 a float steps by 2, so 16777217 lies halfway between 16777216 and 16777218 and goes
// to the even neighbour. The written total can thus differ from the member, which is expected
// here.
TEST_F(SavedProgressTest, TotalsGoThroughAFloatWhenSaved) {
    Modules::LoadDataSave();
    Modules::totalCoin = 16777217;  // 2^24 + 1 has no float of its own
    Modules::SaveCoin();
    EXPECT_EQ(eng::Preferences::GetString("SaveCoin"), "16777216");
    Modules::totalScore = 1234.5f;  // ties to even
    Modules::SaveScore();
    // 1234.5 is halfway as well; rounding halves upwards would give 1235.
    EXPECT_EQ(eng::Preferences::GetString("SaveScore"), "1234");
}

// The track is kept only if the stored version equals the current one. A missing version counts as
// older, and pointHeroTerrain survives in either case.
TEST_F(SavedProgressTest, AnOlderDataVersionDropsTheSavedTrackButNotTheRunnerPoint) {
    const int current = Modules::versionCode;
    for (int stored : {-1, 1, current - 1, current}) {  // -1: no version stored at all
        SCOPED_TRACE(stored);
        // Each round starts from nothing, so a track kept by one round cannot be mistaken for that
        // of the next.
        eng::Preferences::DeleteAll();
        Modules::ResetToInitialValues();
        Modules::LoadDataSave();
        Modules::indexTypeTerrain = 2, Modules::indexRunTerrain = 5;
        Modules::pointRunTerrain = 3.5f, Modules::pointHeroTerrain = 1.25f, Modules::listCodeTerrain = "A00";
        Modules::SaveIndexTypeTerrain(), Modules::SaveIndexRunTerrain(), Modules::SavePointRunTerrain();
        Modules::SavePointHeroTerrain(), Modules::SaveCodeRunTerrain();
        // The load above has already stored a version, so the case without one has to be made by
        // deleting the key.
        if (stored < 0)
            eng::Preferences::DeleteKey("SaveVersionCode");
        else
            eng::Preferences::SetInt("SaveVersionCode", stored);
        // Flushes the changed version; Restart would otherwise go back to the one stored before
        // it.
        eng::Preferences::Save();

        Restart();
        bool kept = stored == current;
        EXPECT_EQ(Modules::indexTypeTerrain, kept ? 2 : 0);
        EXPECT_EQ(Modules::indexRunTerrain, kept ? 5 : 0);
        EXPECT_FLOAT_EQ(Modules::pointRunTerrain, kept ? 3.5f : 0.0f);
        EXPECT_EQ(Modules::listCodeTerrain, kept ? "A00" : "");
        EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 1.25f);
        // Bites only in the round that keeps the track: the copy saved beside the plain value must
        // then be in the flushed data too.
        EXPECT_FALSE(kept && store->SavedValues().count("SaveIndexRunTerrainmh") == 0);
        // A second restart drops unflushed values again, so finding the current version afterwards
        // shows that the load wrote and flushed it.
        Restart();
        EXPECT_EQ(eng::Preferences::GetInt("SaveVersionCode", 0), current);
    }
}

TEST_F(SavedProgressTest, ANewDayOffersMissionsAgainAndResetsTheInviteAllowance) {
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newMissions);
    Modules::coinMaxInvite = 1200;
    // Saves 1200, which lies below the daily 5000 and so can be told from a renewed allowance.
    Modules::SaveCheckInviteFB();

    Restart();  // the same day
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_FALSE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 1200);

    struct Case {
        eng::LocalDateTime when;
        bool newDay;
    };
    // The rows depend on their order, as each date is compared with the day stored by the row
    // before; the first follows 23 December 2026. A repeated date is not a new day, and a change
    // of month or year alone is one.
    const Case cases[] = {
        {Day(2026, 12, 24), true},  // next day
        {Day(2026, 12, 24), false},
        {Day(2027, 1, 24), true},  // same day number, next month
        {Day(2028, 1, 24), true},  // same day and month, next year
    };
    for (const auto& c : cases) {
        // The clock moves before the save and the restart, so the load is the first to notice the
        // new day.
        eng::Device::OverrideClock(c.when);
        Modules::coinMaxInvite = 10;
        Modules::SaveCheckInviteFB();
        Restart();
        EXPECT_EQ(Modules::newMissions, c.newDay);
        // On a new day the saved 10 is replaced by 5000; on the same day it is kept.
        EXPECT_EQ(Modules::coinMaxInvite, c.newDay ? 5000 : 10);
    }
    // Day, month and year without leading zeros, taken from the last row.
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "24;1;2028");
}

TEST_F(SavedProgressTest, OnlineNamesLoseTheirSpaces) {
    Modules::LoadDataSave();
    SaveLoadData::SaveData("NetworkNamePlay", "Big Player 7", true);
    // Nothing is left of this name once its spaces are gone, so the load must make up a new one
    // instead of using an empty name.
    SaveLoadData::SaveData("NetworkNameRoom", "   ", true);
    Restart();
    EXPECT_EQ(Modules::namePlayOnline, "BigPlayer7");
    EXPECT_EQ(Modules::nameRoomOnline.rfind("Room", 0), 0u);
    // Longer than the four letters of Room, so something was added after the prefix.
    EXPECT_GT(Modules::nameRoomOnline.size(), 4u);
}

// Negative whole numbers written by the game read back as themselves, not as garbage.
TEST_F(SavedProgressTest, NegativeNumbersReadBack) {
    Modules::LoadDataSave();
    // The sign is tried on two kinds of value, a track index and a coin total.
    Modules::indexTypeTerrain = -1;
    Modules::SaveIndexTypeTerrain();
    Modules::totalCoin = -30;
    Modules::SaveCoin();
    Restart();
    EXPECT_EQ(Modules::indexTypeTerrain, -1);
    EXPECT_EQ(Modules::totalCoin, -30);
}

TEST_F(SavedProgressTest, SavedMomentsReadBackAndMissingPartsAreNow) {
    eng::LocalDateTime then = Day(2026, 3, 4);
    // Gives minute and second values of their own, so the comparison below covers them as well.
    then.minute = 5, then.second = 6;
    eng::Device::OverrideClock(then);
    Modules::SaveNewDateTime("GetKey");
    // Moves now to another month and day, so a part taken from the clock differs from a saved one.
    eng::Device::OverrideClock(Day(2026, 12, 23));
    // The saved moment must survive this, which shows that SaveNewDateTime flushes by itself.
    store->RevertToSaved();
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), then);
    // The parts lie under separate keys, so one can be missing by itself. The day then comes from
    // the clock, 23, not from the saved 4.
    eng::Preferences::DeleteKey("GetKeyDay");
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey").day, 23);
    // Nothing was ever saved under this name, so the clock supplies the year.
    EXPECT_EQ(Modules::LoadOldDateTime("GetSkis").year, 2026);
}

}  // namespace
}  // namespace zd

namespace zd {
namespace {

// The limit counts characters, not bytes: Greek letters take two bytes each in UTF-8, and a cut at
// 24 bytes would end that name far too early.
TEST(PlayerNameTest, NamesAreCleanedAndCutToTwentyFourCharacters) {
    // Angle brackets, semicolons, line breaks and tabs are removed while the text between them
    // stays. Spaces are kept inside a name and dropped at its end, and an empty name stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"Runner", "Runner"},
        {"<color=red>Mal</color>", "color=redMal/color"},
        {"a;b\nc\td", "abcd"},
        {std::string(200, 'x'), std::string(24, 'x')},
        {"Ελληνικά ονόματα είναι εντάξει εδώ", "Ελληνικά ονόματα είναι ε"},
        {"trailing   ", "trailing"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Modules::CleanPlayerName(in), out) << in;
}

}  // namespace
}  // namespace zd
