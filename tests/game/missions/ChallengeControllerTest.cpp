/*
 * Follows challenge records from the fake server through the dialog, where they are accepted,
 * offered or refused, and reads the outcome from Modules and the saved keys. An answer has to be
 * registered before the MenuReset or the cancel click that fetches it, and frames must then run
 * for it to arrive. Much of the checking concerns the reward: its amount is drawn from a range
 * when the record is accepted, saved beside it, and has to stay the same until the word is
 * complete or the challenge is cancelled.
 */
#include <string>

#include "tests/game/missions/RecordDialogFixture.h"

namespace zd::test {
namespace {

using Offer = RecordDialog::Offer;

class ChallengeControllerTest : public RecordDialogFixture {
public:
    // Collects every letter of the accepted challenge in order.
    static void CollectAll() {
        // A copy, so the loop does not depend on what collecting does to the shared list. For
        // "RUN" the calls are (R, 0), (U, 1), (N, 2).
        const StringList word = Modules::listTextRequire;
        for (size_t i = 0; i < word.size(); ++i)
            Modules::CollectItemChallenge(word[i], static_cast<int>(i));
    }
};

// The third field is the word, the fourth the reward kind (1 pays keys) and the fifth the range of
// the amount, upper end excluded: "2,9" gives 2 to 8.
const char* const kChallenge = "3;c;RUN;1;2,9";

// Nobody presses the button here: the first record of a start is accepted by itself.
TEST_F(ChallengeControllerTest, FirstStartAcceptsAndTheDialogShowsTheWord) {
    http->Answer(kChallengeUrl, {{"table", "ChallengeJexo"}}, kChallenge);
    MenuReset();
    EXPECT_EQ(challenge->State(), Offer::accepted);
    EXPECT_EQ(Label(*challenge), "Cancel");
    EXPECT_EQ(challenge->textValueText->text, "RUN");
    EXPECT_EQ(Modules::listTextRequire, (StringList{"R", "U", "N"}));
    EXPECT_EQ(Modules::indexBonusChallenge, 1);
    EXPECT_TRUE(ContentShown(*challenge));
    EXPECT_EQ(challenge->textTitle->text, "");  // languages are loaded by the menu's button
    page->SendMessage("UpdateLanguage");
    EXPECT_EQ(challenge->textTitle->text, "CHALLENGE");
    EXPECT_EQ(challenge->textInfo->text, "Collect letters");
}

TEST_F(ChallengeControllerTest, TheRewardIsDrawnOnceAtAcceptAndSurvivesRunsAndRestarts) {
    http->Answer(kChallengeUrl, kChallenge);
    MenuReset();
    const int drawn = Modules::totalBonusChallenge;
    ASSERT_GE(drawn, 2);
    ASSERT_LT(drawn, 9);
    // Each run and each menu reloads the challenge.
    for (int run = 0; run < 10; ++run) {
        // With seven possible amounts, a fresh draw at each load would hardly give the same one
        // ten times in a row.
        Modules::ResetChallenge();
        MenuReset();
        ASSERT_EQ(Modules::totalBonusChallenge, drawn);
    }
    Restart();
    MenuReset();
    EXPECT_EQ(Modules::totalBonusChallenge, drawn);

    // Starting from zero makes the key count after the last letter equal to the reward paid.
    Modules::totalKey = 0;
    CollectAll();
    EXPECT_EQ(Modules::totalKey, drawn);
    EXPECT_EQ(SaveLoadData::LoadData("SaveBonusChallenge", true), "");
    // The record stays exactly as received, so the same-day refusal still knows it.
    EXPECT_EQ(Modules::dataChallengeOld, kChallenge);
    MenuReset();
    EXPECT_EQ(challenge->State(), Offer::none);
    EXPECT_EQ(NoContent(*challenge), "No challenge");
    Restart();
    MenuReset();
    EXPECT_EQ(challenge->State(), Offer::none);
}

TEST_F(ChallengeControllerTest, AnOlderSaveWithoutTheAmountDrawsItOnceAtTheNextLoad) {
    // Saved by a build that drew the amount at every load.
    SaveLoadData::SaveData("SaveDataChallenge", kChallenge, true);
    Restart();
    // Confirms the starting point: the save holds a record but no drawn amount.
    ASSERT_EQ(Modules::dataBonusChallenge, "");
    MenuReset();
    const int drawn = Modules::totalBonusChallenge;
    EXPECT_EQ(SaveLoadData::LoadData("SaveBonusChallenge", true), std::to_string(drawn));
    Restart();
    // No MenuReset this time, so the amount has to come back without the dialog's help.
    Modules::ResetChallenge();
    EXPECT_EQ(Modules::totalBonusChallenge, drawn);
}

TEST_F(ChallengeControllerTest, CancelFetchesANewChallengeAndAcceptingItDrawsAgain) {
    http->Answer(kChallengeUrl, kChallenge);
    MenuReset();
    // Registered before the click, since cancelling starts the next fetch at once. The range
    // "100,101" leaves 100 as the only amount, whatever the random state.
    http->Answer(kChallengeUrl, "4;d;ZAP;0;100,101");
    challenge->ButtonApplyCancelClick();
    EXPECT_EQ(Modules::dataChallengeUse, "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveBonusChallenge", true), "");
    Frames(10);
    EXPECT_EQ(challenge->State(), Offer::offered);
    EXPECT_EQ(challenge->textValueText->text, "ZAP");
    challenge->ButtonApplyCancelClick();
    EXPECT_EQ(Modules::dataChallengeUse, "4;d;ZAP;0;100,101");
    EXPECT_EQ(Modules::totalBonusChallenge, 100);
}

TEST_F(ChallengeControllerTest, RecordsThatCouldNotCompleteOrPayAreRefused) {
    const char* const refused[] = {
        "null",
        "3;c;RUN;1;2,9;x",  // 6 fields
        "3;c;RUN;1",
        "3;c;;1;2,9",     // no letters
        "3;c;R-N;1;2,9",  // a letter without a track model
        "3;c;run;1;2,9",  // the scene has capitals only
        "3;c;RUN;5;2,9",  // reward kind past score boosters
        "3;c;RUN;one;2,9",
        "3;c;RUN;1;9,9",  // an empty range
        "3;c;RUN;1;9,2",
        "3;c;RUN;1;2",
        "3;c;RUN;1;2,9,12",
        "3;c;RUN;1;-2,9",
    };
    for (const char* record : refused) {
        SCOPED_TRACE(record);
        // Set again for each record, so that one wrongly let through would be accepted at once and
        // show up in dataChallengeUse instead of only being offered.
        Modules::autoGetChallenge = true;
        http->Answer(kChallengeUrl, record);
        MenuReset();
        EXPECT_EQ(challenge->State(), Offer::none);
        EXPECT_EQ(NoContent(*challenge), "No challenge");
        EXPECT_EQ(Modules::dataChallengeUse, "");
    }
}

}  // namespace
}  // namespace zd::test
