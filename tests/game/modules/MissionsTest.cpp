/*
 * Tests missions and letter challenges, from the saved record to the reward. A record is a string
 * with fields split by semicolons; ResetMissions or ResetChallenge has to parse it before
 * collected items count against it. The last item pays the reward, moves the record to its "old"
 * field and clears the one in use. The fixture builds the three panels in the child order and with
 * the names that the lookups need. Results are read from the static fields of Modules, from the
 * panels and from the preference store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

class MissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Random::Seed(3);
        auto s = std::make_unique<eng::MemoryPreferenceStore>();
        // Preferences takes ownership on the next line, so a plain pointer is kept for the tests.
        // It is good only as long as Preferences holds this store.
        store = s.get();
        eng::Preferences::Use(std::move(s));

        // The reward panel: its second child holds the image, the amount and the title.
        eng::SceneObject* bonus = world.CreateObject("PanelBonus");
        // Comes first so that the content group is the second child, where BonusLine() looks for
        // it.
        world.CreateObject("Background", bonus);
        eng::SceneObject* group = world.CreateObject("Content", bonus);
        world.CreateObject("Icon", group)->AddComponent<eng::Image>();
        world.CreateObject("Amount", group)->AddComponent<eng::Text>();
        world.CreateObject("Title", group)->AddComponent<eng::Text>();
        bonus->SetShown(false);
        Modules::panelBonus = bonus;
        // One icon for each reward kind, 0 to 4.
        for (int i = 0; i < 5; ++i)
            Modules::listIconBonus.push_back(std::make_shared<eng::Sprite>());

        eng::SceneObject* missions = world.CreateObject("PanelMissions");
        world.CreateObject("IconMissions", missions)->AddComponent<eng::Image>();
        // The inner call runs first and makes the parent, which gives the path
        // "TextMissions/TextMissions" that the collecting test looks up.
        world.CreateObject("TextMissions", world.CreateObject("TextMissions", missions))
            ->AddComponent<eng::Text>();
        Modules::panelMissions = missions;
        // Three entries, so valid mission indices are 0 to 2.
        for (int i = 0; i < 3; ++i)
            Modules::listMissions.emplace_back(std::make_shared<eng::Sprite>(), ObjectRef{});

        eng::SceneObject* challenge = world.CreateObject("PanelChallenge");
        eng::SceneObject* content = world.CreateObject("Content", challenge);
        world.CreateObject("Text", content)->AddComponent<eng::Text>();
        Modules::panelChallenge = challenge;
    }
    eng::SceneObject* BonusLine(size_t i) { return Modules::panelBonus->Child(1)->Child(i); }
    std::string Amount() { return BonusLine(1)->GetComponent<eng::Text>()->text; }
    // Letters marked for destruction are left out, so that those of an earlier refresh do not mix
    // with the current ones.
    std::vector<eng::Text*> Letters() {
        std::vector<eng::Text*> out;
        for (auto* c : Modules::panelChallenge->FindChild("Content")->Children())
            if (!c->IsDestroyPending()) out.push_back(c->GetComponent<eng::Text>());
        return out;
    }

    eng::World world;
    eng::MemoryPreferenceStore* store = nullptr;
    GameStateGuard guard;
};

TEST_F(MissionsTest, RewardsPayByKindWithinTheirLimits) {
    struct Case {
        int kind, value;
        int* total;
        int before, after;
        const char* amount;
    };
    // Coins go to the nearest hundred, a half to the even one, and no lower than 100: 149 pays
    // 100, 350 is 3.5 hundreds and pays 400. The other kinds add the value as it is, up to a
    // limit. The panel shows the reward before the limit: 9997 boards plus 5 stop at 9999 but read
    // "x5".
    const Case cases[] = {
        {0, 250, &Modules::totalCoin, 0, 200, "x200"},  // 2.5 hundreds round to even
        {0, 50, &Modules::totalCoin, 0, 100, "x100"},   // at least 100
        {0, 350, &Modules::totalCoin, 0, 400, "x400"},
        {0, 149, &Modules::totalCoin, 1000, 1100, "x100"},
        {1, 3, &Modules::totalKey, 2, 5, "x3"},
        {2, 5, &Modules::totalSkis, 9997, 9999, "x5"},    // stops at maxHoverboard
        {3, 4, &Modules::totalHeadStart, 8, 10, "x4"},    // maxHeadstart
        {4, 3, &Modules::totalScoreBooster, 6, 7, "x3"},  // maxScorebooster
    };
    for (const auto& c : cases) {
        *c.total = c.before;
        Modules::BonusMissionsChallenge(c.kind, "", c.value);
        EXPECT_EQ(*c.total, c.after) << "kind " << c.kind << " value " << c.value;
        EXPECT_EQ(Amount(), c.amount) << "kind " << c.kind;
        EXPECT_EQ(BonusLine(0)->GetComponent<eng::Image>()->sprite,
                  Modules::listIconBonus[static_cast<size_t>(c.kind)]);
    }
    EXPECT_TRUE(Modules::panelBonus->ShownSelf());
    EXPECT_FALSE(BonusLine(2)->ShownSelf()) << "no title given";
    // Reverting first makes the next reads show what was really saved, not just written.
    store->RevertToSaved();
    EXPECT_EQ(SaveLoadData::LoadData("SaveScoreBooster", true), "7");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkis", true), "9999");
}

TEST_F(MissionsTest, MissionRecordsParseIntoTheRunCounters) {
    // A marker value: it would be cleared if an empty record were parsed.
    Modules::runItemMissions = 4;
    Modules::ResetMissions();  // nothing accepted: nothing changes
    EXPECT_EQ(Modules::runItemMissions, 4);
    // Counting from zero, field 2 is the item index, field 3 the number to collect, field 4 the
    // reward kind and field 5 its amount.
    Modules::dataMissionsUse = "7;note;2;30;1;5";
    Modules::ResetMissions();
    EXPECT_EQ(Modules::indexItemMissions, 2);
    EXPECT_EQ(Modules::totalItemMissions, 30);
    EXPECT_EQ(Modules::indexBonusMissions, 1);
    EXPECT_EQ(Modules::totalBonusMissions, 5);
    // Accepting a record also starts the count of collected items again.
    EXPECT_EQ(Modules::runItemMissions, 0);
    Modules::dataMissionsUse = "short;1";  // a short record gives zeros, not a crash
    Modules::ResetMissions();
    EXPECT_EQ(Modules::totalItemMissions, 0);
}

TEST_F(MissionsTest, ChallengeRewardIsDrawnOnceAndKeptUntilTheChallengeChanges) {
    // The saves are bound to the device from the first load on.
    eng::Device::OverrideUniqueIdentifier("test-device");
    Modules::LoadDataSave();
    // The last field is the range for the draw, with the lower end included and the upper one not.
    Modules::dataChallengeUse = "1;x;RUN;0;200,500";
    Modules::ResetChallenge();
    const int drawn = Modules::totalBonusChallenge;
    EXPECT_GE(drawn, 200);
    EXPECT_LT(drawn, 500);
    EXPECT_EQ(Modules::listTextRequire, (StringList{"R", "U", "N"}));
    EXPECT_TRUE(Modules::listTextColect.empty());
    // Every run reloads the challenge; the amount stays, in memory and in the store.
    for (int i = 0; i < 20; ++i) {
        Modules::ResetChallenge();
        ASSERT_EQ(Modules::totalBonusChallenge, drawn);
    }
    EXPECT_EQ(SaveLoadData::LoadData("SaveBonusChallenge", true), std::to_string(drawn));
    // Clearing the copy in memory means the amount can only come back from the store.
    Modules::dataBonusChallenge = "";
    Modules::LoadDataSave();
    Modules::dataChallengeUse = "1;x;RUN;0;200,500";
    Modules::ResetChallenge();
    EXPECT_EQ(Modules::totalBonusChallenge, drawn) << "a new start keeps it";

    // A kept amount outside the record's range (a save of another record) is drawn again.
    Modules::dataBonusChallenge = "900";
    // 900 lies above the 200 to 500 of the record, so it cannot be kept.
    Modules::ResetChallenge();
    EXPECT_LT(Modules::totalBonusChallenge, 500);

    Modules::dataChallengeUse = "1;x;\xc3\x89T\xc3\x89;2;1,2";  // letters beyond ASCII stay whole
    Modules::ForgetBonusChallenge();
    Modules::ResetChallenge();
    // Five bytes make three letters: in UTF-8 the accented one takes two, and splitting by byte
    // would tear it apart.
    EXPECT_EQ(Modules::listTextRequire, (StringList{"\xc3\x89", "T", "\xc3\x89"}));
    // With the upper end left out, the range "1,2" holds nothing but 1.
    EXPECT_EQ(Modules::totalBonusChallenge, 1);
    EXPECT_EQ(SaveLoadData::LoadData("SaveBonusChallenge", true), "1");
    // The override is global and would otherwise reach into later tests.
    eng::Device::ResetOverrides();
}

TEST_F(MissionsTest, CollectingTheLastItemCompletesTheMission) {
    // Asks for three of item 0 and pays reward kind 1, which is keys, with an amount of 2.
    Modules::dataMissionsUse = "1;a;0;3;1;2";
    Modules::ResetMissions();
    Modules::newMissions = true;
    Modules::totalKey = 0;
    Modules::CollectItemMissions();
    Modules::CollectItemMissions();
    EXPECT_EQ(Modules::panelMissions->FindChild("TextMissions/TextMissions")->GetComponent<eng::Text>()->text,
              "2/3");
    EXPECT_TRUE(Modules::panelMissions->ShownSelf());
    EXPECT_EQ(Modules::totalKey, 0);

    Modules::CollectItemMissions();
    EXPECT_EQ(Modules::totalKey, 2);
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(Modules::dataMissionsOld, "1;a;0;3;1;2");
    EXPECT_FALSE(Modules::panelMissions->ShownSelf());
    // Both the moved record and the emptied one must have been saved, or a restart would offer the
    // finished mission again.
    store->RevertToSaved();
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissionsOld", true), "1;a;0;3;1;2");
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");

    // A leftover item once nothing is accepted pays nothing.
    Modules::runItemMissions = 2;
    Modules::CollectItemMissions();
    EXPECT_EQ(Modules::totalKey, 2);
}

TEST_F(MissionsTest, LettersCountOnlyInOrderAndAStaleCopyDoesNothing) {
    Modules::dataChallengeUse = "1;a;RUN;1;2,3";
    Modules::ResetChallenge();
    // The number is the place the letter was put out for, and it must equal the count of letters
    // collected so far. The second U still says 1 when two are in, and N says 5, so neither
    // counts.
    Modules::CollectItemChallenge("R", 0);
    Modules::CollectItemChallenge("U", 1);
    Modules::CollectItemChallenge("U", 1);  // a second U placed for the same count
    Modules::CollectItemChallenge("N", 5);
    EXPECT_EQ(Modules::listTextColect, (StringList{"R", "U"}));

    world.RunFrame(0);
    auto letters = Letters();
    // The content began with a single text; now it has one for each letter of RUN.
    ASSERT_EQ(letters.size(), 3u);
    // Yellow marks letters already collected, dark those still to find.
    const eng::Color yellow{1, 0.92f, 0.016f, 1}, dark{0, 40 / 255.0f, 70 / 255.0f, 1};
    EXPECT_EQ(letters[0]->text, "R");
    EXPECT_EQ(letters[0]->color, yellow);
    EXPECT_EQ(letters[1]->color, yellow);
    EXPECT_EQ(letters[2]->text, "N");
    EXPECT_EQ(letters[2]->color, dark);

    Modules::totalKey = 0;
    // Two letters are in, so place 2 fits and completes the word. The range "2,3" leaves 2 as the
    // only possible reward, paid in keys.
    Modules::CollectItemChallenge("N", 2);
    EXPECT_EQ(Modules::totalKey, 2);
    EXPECT_EQ(Modules::dataChallengeOld, "1;a;RUN;1;2,3");
    EXPECT_EQ(Modules::dataChallengeUse, "");
    EXPECT_FALSE(Modules::panelChallenge->ShownSelf());
}

TEST_F(MissionsTest, PanelsCopeWithIndicesOutsideTheSceneLists) {
    // Beyond the three missions of the fixture, just as kind 7 below is beyond the five icons.
    // Both must give an empty image and not read past the list.
    Modules::indexItemMissions = 9;
    Modules::UpdateValueMissions();
    EXPECT_EQ(Modules::panelMissions->FindChild("IconMissions")->GetComponent<eng::Image>()->sprite, nullptr);
    Modules::BonusMissionsChallenge(7, "", 10);
    EXPECT_EQ(BonusLine(0)->GetComponent<eng::Image>()->sprite, nullptr);
    Modules::panelBonus.Reset();
    Modules::panelMissions.Reset();
    // The reward is paid even with no panel to show it on. The total of exactly 100 also shows
    // that the unknown kind above added no coins.
    Modules::BonusMissionsChallenge(0, "title", 100);
    EXPECT_EQ(Modules::totalCoin, 100);
}

}  // namespace
}  // namespace zd
