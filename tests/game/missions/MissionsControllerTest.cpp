#include <string>

#include "tests/game/missions/RecordDialogFixture.h"

namespace zd::test {
namespace {

using Offer = RecordDialog::Offer;

class MissionsControllerTest : public RecordDialogFixture {};

const char* const kMission = "7;star;1;3;0;250";

TEST_F(MissionsControllerTest, FirstStartAcceptsTheFirstRecordAndLaterOnesWaitForThePlayer) {
    http->Answer(kMissionsUrl, {{"table", "MissionsJexo"}}, kMission);
    MenuReset();
    EXPECT_EQ(missions->State(), Offer::accepted);
    EXPECT_EQ(Label(*missions), "Cancel");
    EXPECT_EQ(missions->imageButApplyCancel->color, missions->colorCancel);
    EXPECT_EQ(Modules::dataMissionsUse, kMission);
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), kMission);
    EXPECT_EQ(Modules::totalItemMissions, 3);
    EXPECT_EQ(missions->numRequire->text, "x3");
    EXPECT_EQ(missions->numResult->text, "x250");
    EXPECT_EQ(missions->iconRequire->sprite, Modules::listMissions[1].icon);
    EXPECT_EQ(missions->iconResult->sprite, Modules::listIconBonus[0]);
    EXPECT_TRUE(ContentShown(*missions));
    EXPECT_EQ(NoContent(*missions), "<hidden>");
    EXPECT_FALSE(Modules::autoGetMissions);

    // With a record accepted the menu shows it and asks nothing.
    MenuReset();
    EXPECT_EQ(http->CountRequests(kMissionsUrl), 1u);
    EXPECT_EQ(Label(*missions), "Cancel");

    // Cancelled, the next record is only offered.
    http->ClearAnswers();
    http->Answer(kMissionsUrl, "8;gem;2;5;1;3");
    missions->ButtonApplyCancelClick();
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");
    Frames(10);
    EXPECT_EQ(missions->State(), Offer::offered);
    EXPECT_EQ(Label(*missions), "Apply");
    EXPECT_EQ(missions->imageButApplyCancel->color, missions->colorApply);
    EXPECT_EQ(Modules::dataMissionsNew, "8;gem;2;5;1;3");
    EXPECT_EQ(Modules::dataMissionsUse, "");
    missions->ButtonApplyCancelClick();
    EXPECT_EQ(Modules::dataMissionsUse, "8;gem;2;5;1;3");
    EXPECT_EQ(Label(*missions), "Cancel");
}

TEST_F(MissionsControllerTest, ARecordCompletedTodayIsRefusedUntilTheNextDay) {
    http->Answer(kMissionsUrl, kMission);
    MenuReset();
    Modules::ResetMissions();
    for (int i = 0; i < 3; ++i)
        Modules::CollectItemMissions();
    EXPECT_EQ(Modules::totalCoin, 200) << "250 coins pay 200";
    EXPECT_EQ(Modules::dataMissionsOld, kMission);

    MenuReset();
    EXPECT_EQ(missions->State(), Offer::none);
    EXPECT_EQ(NoContent(*missions), "No missions");
    EXPECT_FALSE(ContentShown(*missions));
    // Nothing offered: the button closes the dialog.
    missions->messageBox->SetShown(true);
    missions->ButtonApplyCancelClick();
    EXPECT_FALSE(missions->messageBox->ShownSelf());

    // A later start the same day still refuses it; the first start of the next day takes it,
    // automatically as every start's first record.
    Restart();
    MenuReset();
    EXPECT_EQ(missions->State(), Offer::none);
    eng::Device::AdvanceClock(std::chrono::hours(24));
    Restart();
    EXPECT_TRUE(Modules::newMissions);
    MenuReset();
    EXPECT_EQ(missions->State(), Offer::accepted);
    EXPECT_EQ(Modules::dataMissionsUse, kMission);
}

// The client's day is the player's local date, the server's the UTC date: it sends nothing
// about the day and answers the record of its own date. A player east of UTC passes local
// midnight first, and is offered the record of the server's day again as a new day's.
TEST_F(MissionsControllerTest, EastOfUtcTheLocalMidnightAllowsTheServersSameRecordAgain) {
    using std::chrono::hours;
    // 2026-03-10 14:30 UTC, 23:30 in Tokyo.
    eng::Device::OverrideClock(std::chrono::sys_seconds{std::chrono::seconds(1773153000)}, hours(9));
    Restart();
    http->Answer(kMissionsUrl, kMission);
    MenuReset();
    Modules::ResetMissions();
    for (int i = 0; i < 3; ++i)
        Modules::CollectItemMissions();
    ASSERT_EQ(Modules::dataMissionsOld, kMission);
    MenuReset();
    EXPECT_EQ(missions->State(), Offer::none);

    // 00:30 local on the 11th, still 15:30 UTC on the 10th: the server's record has not
    // changed, and it is offered and taken as the new local day's.
    eng::Device::AdvanceClock(hours(1));
    ASSERT_EQ(eng::Device::LocalNow().day, 11);
    Restart();
    EXPECT_TRUE(Modules::newMissions);
    MenuReset();
    EXPECT_EQ(missions->State(), Offer::accepted);
    EXPECT_EQ(Modules::dataMissionsUse, kMission);
}

TEST_F(MissionsControllerTest, RecordsThatCouldNotCompleteOrPayAreRefused) {
    const char* const refused[] = {
        "null",
        "",
        "7;star;1;3;0;250;extra",  // 7 fields
        "7;star;1;3;0",            // 5 fields
        "7;star;3;3;0;250",        // item kind past the scene's three
        "7;star;-1;3;0;250",
        "7;star;x;3;0;250",
        "7;star;1;0;0;250",  // nothing to collect
        "7;star;1;;0;250",
        "7;star;1;3;5;250",  // reward kind past score boosters
        "7;star;1;3;0;lots",
        "7;star;1;99999999999;0;250",
        "7;star;1;3;0;250\n",
    };
    for (const char* record : refused) {
        SCOPED_TRACE(record);
        Modules::autoGetMissions = true;
        http->Answer(kMissionsUrl, record);
        MenuReset();
        EXPECT_EQ(missions->State(), Offer::none);
        EXPECT_EQ(NoContent(*missions), "No missions");
        EXPECT_EQ(Modules::dataMissionsUse, "");
        EXPECT_EQ(Modules::dataMissionsNew, "");
    }
    // The same checks let the edges through.
    http->Answer(kMissionsUrl, ";;2;1;4;0");
    MenuReset();
    EXPECT_EQ(missions->State(), Offer::accepted);
}

TEST_F(MissionsControllerTest, TheButtonFollowsTheStateNotItsLabelInEveryLanguage) {
    Modules::indexLanguage = 3;
    missions->UpdateLanguage();
    http->Answer(kMissionsUrl, kMission);
    MenuReset();
    ASSERT_EQ(missions->State(), Offer::accepted);
    EXPECT_EQ(Label(*missions), AllLanguages::menuCancel[3]);
    EXPECT_EQ(missions->textTitle->text, AllLanguages::menuMissions[3]);
    // A label that reads otherwise (another language's, a stale one) changes nothing.
    missions->textApplyCancel->text = "Apply";
    missions->ButtonApplyCancelClick();
    EXPECT_EQ(Modules::dataMissionsUse, "") << "an accepted record is cancelled";
    EXPECT_EQ(missions->State(), Offer::offered);
    EXPECT_EQ(Label(*missions), AllLanguages::menuApply[3]);
    Frames(10);
    missions->textApplyCancel->text = AllLanguages::menuCancel[0];
    missions->ButtonApplyCancelClick();
    EXPECT_EQ(Modules::dataMissionsUse, kMission) << "an offered record is accepted";
}

TEST_F(MissionsControllerTest, OfflineShowsTheEmptyStateWithANoteAndAsksNoMoreUntilTheNextOpening) {
    http->Fail(kMissionsUrl, "could not connect");
    MenuReset();
    EXPECT_EQ(missions->State(), Offer::none);
    EXPECT_TRUE(missions->Offline());
    EXPECT_EQ(NoContent(*missions), "No missions\nOffline");
    Frames(600);
    EXPECT_EQ(http->CountRequests(kMissionsUrl), 1u);
    EXPECT_TRUE(Modules::autoGetMissions) << "nothing was received to accept";

    // A server error is no record, but the server was reached.
    http->Answer(kMissionsUrl, eng::FakeAnswer{500, kMission, 0, ""});
    MenuReset();
    EXPECT_EQ(NoContent(*missions), "No missions");
    EXPECT_EQ(missions->State(), Offer::none);

    http->Answer(kMissionsUrl, kMission);
    MenuReset();
    EXPECT_EQ(missions->State(), Offer::accepted);
    EXPECT_FALSE(missions->Offline());
}

TEST_F(MissionsControllerTest, ALateAnswerIsStillTakenAfterThePollingEnds) {
    http->Hold(kMissionsUrl, kMission);
    MenuReset(static_cast<int>(12.0f / kFrame));  // past maxTime
    EXPECT_TRUE(missions->Fetching());
    EXPECT_EQ(missions->State(), Offer::none);
    http->ReleaseHeld();
    Frames(2);
    EXPECT_FALSE(missions->Fetching());
    EXPECT_EQ(missions->State(), Offer::accepted);
}

TEST_F(MissionsControllerTest, AcceptingStopsAFetchThatWouldOfferOverIt) {
    http->Answer(kMissionsUrl, "8;gem;2;5;1;3");
    Modules::autoGetMissions = false;
    MenuReset();
    ASSERT_EQ(missions->State(), Offer::offered);
    missions->ButtonApplyCancelClick();  // accept
    http->Hold(kMissionsUrl, kMission);
    missions->ButtonApplyCancelClick();  // cancel: fetches again
    missions->ButtonApplyCancelClick();  // the cancelled record taken back at once
    EXPECT_EQ(Modules::dataMissionsUse, "8;gem;2;5;1;3");
    http->ReleaseHeld();
    Frames(10);
    EXPECT_EQ(missions->State(), Offer::accepted);
    EXPECT_EQ(Modules::dataMissionsUse, "8;gem;2;5;1;3");
    EXPECT_EQ(Label(*missions), "Cancel");
}

TEST_F(MissionsControllerTest, CloseSavesTheAcceptedRecordAndMessagesFindTheirOwnClass) {
    missions->messageBox->SetShown(true);
    challenge->messageBox->SetShown(true);
    page->SendMessage("MissionsController.ButtonCloseClick");
    EXPECT_FALSE(missions->messageBox->ShownSelf());
    EXPECT_TRUE(challenge->messageBox->ShownSelf());
    Modules::indexLanguage = 1;
    page->SendMessage("ChallengeController.UpdateLanguage");
    EXPECT_EQ(challenge->textTitle->text, AllLanguages::menuChallenge[1]);
    EXPECT_NE(missions->textTitle->text, AllLanguages::menuMissions[1]);
}

}  // namespace
}  // namespace zd::test
