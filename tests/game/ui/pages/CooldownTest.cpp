// The free-keys and free-hoverboard dialogs: the bar fills with the waiting period measured on
// the UTC clock, the view button asks for a rewarded video once the period is over, and the
// reward is paid, and the next period started, only when the video was watched to the end.

#include <chrono>
#include <cmath>

#include "engine/device/Device.h"
#include "game/ui/pages/CooldownKey.h"
#include "game/ui/pages/CooldownSkis.h"
#include "game/ui/pages/SavedMoment.h"
#include "tests/game/monetisation/AdsFixture.h"
#include "tests/game/ui/pages/PagesFixture.h"

namespace zd::testing {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::seconds;

class CooldownTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        AdSettings::Reset();
        // Local time an hour ahead of UTC, as in summer.
        eng::Device::OverrideClock(eng::LocalDateTime{2026, 6, 1, 12, 0, 0}, hours(1));
        eng::SceneObject* ads = Make("AdsObj");
        ads->tag = "ads_obj";
        service = ads->AddComponent<ScriptedService>();
        service->ready["rewardedVideo"] = true;
        ads->AddComponent<kiru_ads>();
        Frames(1);
    }
    void TearDown() override {
        eng::Device::ResetOverrides();
        PagesTest::TearDown();
    }

    template <class Dialog>
    Dialog* Open(const char* name) {
        eng::SceneObject* box = this->Dialog(name);
        bar = Make("RunProgress", box)->AddComponent<eng::Image>();
        status = Label("TextStatus", box);
        title = Label("TextTitle", box);
        view = Make("ButtonViewAdsClick", box);
        auto* d = box->AddConfigured<Dialog>([&](Dialog& c) {
            c.runProgress = bar;
            c.textStatus = status;
            c.textTitle = title;
            c.messageBox = box;
            c.buttonView = view;
        });
        Frames(1);
        d->ShowMessageBox();
        return d;
    }
    void After(double s) { eng::Device::AdvanceClock(milliseconds(std::llround(s * 1000))); }

    ScriptedService* service = nullptr;
    eng::Image* bar = nullptr;
    eng::Text *status = nullptr, *title = nullptr;
    eng::SceneObject* view = nullptr;
};

TEST_F(CooldownTest, TheBarFillsWithTheWaitingPeriod) {
    SavedMoment::Save("GetKey");
    auto* dialog = Open<CooldownKey>("GetKeysBox");
    EXPECT_EQ(title->text, AllLanguages::menuGetKeys[0]);
    struct Case {
        double at;  // seconds after the claim
        float fill;
        bool ready;
    };
    double now = 0;
    for (const Case& c : {Case{0, 0, false}, Case{7.5, 0.5f, false}, Case{14.9, 14.9f / 15, false},
                          Case{15, 1, true}, Case{40, 1, true}}) {
        After(c.at - now);
        now = c.at;
        dialog->UpdateTime();
        EXPECT_NEAR(bar->fillAmount, c.fill, 1e-4) << c.at;
        EXPECT_EQ(dialog->AllowClick(), c.ready) << c.at;
        EXPECT_EQ(status->text, c.ready ? AllLanguages::menuClickView[0] : AllLanguages::menuPleaseWait[0]);
    }
}

TEST_F(CooldownTest, TheViewButtonBeforeTheEndOnlyClicks) {
    SavedMoment::Save("GetKey");
    auto* dialog = Open<CooldownKey>("GetKeysBox");
    After(5);
    dialog->UpdateTime();
    Hush();
    dialog->ButtonViewAdsClick();
    EXPECT_TRUE(service->shown.empty());
    EXPECT_TRUE(Played(button));
}

TEST_F(CooldownTest, AWatchedVideoPaysAndStartsTheNextPeriodASkippedOneKeepsThisOne) {
    Modules::totalKey = 2;
    SavedMoment::Save("GetKey");
    auto* dialog = Open<CooldownKey>("GetKeysBox");
    After(20);
    dialog->UpdateTime();
    ASSERT_TRUE(dialog->AllowClick());

    dialog->ButtonViewAdsClick();
    ASSERT_EQ(service->shown.size(), 1u);
    EXPECT_FALSE(view->ShownSelf()) << "no second request while the video plays";
    service->End(ShowResult::skipped);
    EXPECT_EQ(Modules::totalKey, 2);
    EXPECT_TRUE(dialog->AllowClick()) << "the period stays over";
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    EXPECT_TRUE(view->ShownSelf());

    After(3);  // the video's length
    dialog->ButtonViewAdsClick();
    ASSERT_EQ(service->shown.size(), 2u);
    service->End(ShowResult::finished);
    EXPECT_EQ(Modules::totalKey, 3);
    EXPECT_FALSE(dialog->AllowClick());
    EXPECT_FLOAT_EQ(bar->fillAmount, 0) << "the next period starts with the payment";
    EXPECT_EQ(status->text, AllLanguages::menuPleaseWait[0]);

    // A second report of the same video pays nothing.
    dialog->CallReward(true);
    EXPECT_EQ(Modules::totalKey, 3);
}

TEST_F(CooldownTest, ACompletionPaysWhatItsRequestAskedWhateverWasAskedMeanwhile) {
    Modules::totalKey = 0;
    Modules::totalSkis = 0;
    SavedMoment::Save("GetSkis");
    auto* dialog = Open<CooldownSkis>("GetSkisBox");
    After(15);
    dialog->UpdateTime();
    dialog->ButtonViewAdsClick();
    EXPECT_EQ(Modules::itemBonusViewAds, "Skis");
    Modules::itemBonusViewAds = "DoubleCoins";  // the results page's offer writes its kind too
    service->End(ShowResult::finished);
    EXPECT_GE(Modules::totalSkis, 1);
    EXPECT_LE(Modules::totalSkis, 2);
    EXPECT_EQ(Modules::totalKey, 0);
}

TEST_F(CooldownTest, AFullStockOfBoardsStaysFull) {
    Modules::totalSkis = Modules::maxHoverboard;
    SavedMoment::Save("GetSkis");
    auto* dialog = Open<CooldownSkis>("GetSkisBox");
    After(15);
    dialog->UpdateTime();
    dialog->ButtonViewAdsClick();
    service->End(ShowResult::finished);
    EXPECT_EQ(Modules::totalSkis, Modules::maxHoverboard);
}

TEST_F(CooldownTest, AClockSetBackNeverTakesWhatThePlayerOwns) {
    Modules::totalKey = 5;
    SavedMoment::Save("GetKey");
    auto* dialog = Open<CooldownKey>("GetKeysBox");
    eng::SceneObject* box = &dialog->Object();

    // The seasonal change: the local clock goes back an hour ten seconds after the claim.
    After(10);
    eng::Device::SetLocalOffset(seconds(0));
    dialog->UpdateTime();
    EXPECT_EQ(Modules::totalKey, 5);
    EXPECT_NEAR(bar->fillAmount, 10.0f / 15, 1e-4) << "the wait is measured on UTC";
    EXPECT_TRUE(box->ShownSelf());

    // The clock itself set back: the wait starts again, and nothing is taken.
    After(-3600);
    dialog->UpdateTime();
    EXPECT_EQ(Modules::totalKey, 5);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0);
    After(15);
    dialog->UpdateTime();
    EXPECT_TRUE(dialog->AllowClick()) << "counted from the restart";
    EXPECT_EQ(Modules::totalKey, 5);
}

TEST_F(CooldownTest, TheWaitGoesOnWhileTheGameIsClosedAndOlderSavesStillRead) {
    SavedMoment::Save("GetKey");
    After(6);
    // A new dialog (the game started again) finds the saved moment.
    auto* dialog = Open<CooldownKey>("GetKeysBox");
    dialog->UpdateTime();
    EXPECT_NEAR(bar->fillAmount, 6.0f / 15, 1e-4);

    // A save from before the UTC moment: six local numbers, 9 s ago on the clock face.
    eng::Preferences::DeleteKey("GetKeyUtc");
    const eng::LocalDateTime then =
        eng::LocalDateTime::FromCalendarSeconds(eng::Device::LocalNow().CalendarSeconds() - 9);
    eng::Preferences::SetInt("GetKeyYear", then.year);
    eng::Preferences::SetInt("GetKeyMonth", then.month);
    eng::Preferences::SetInt("GetKeyDay", then.day);
    eng::Preferences::SetInt("GetKeyHour", then.hour);
    eng::Preferences::SetInt("GetKeyMinute", then.minute);
    eng::Preferences::SetInt("GetKeySecond", then.second);
    dialog->UpdateTime();
    EXPECT_NEAR(bar->fillAmount, 9.0f / 15, 0.07f);
    // Read once, it is carried on in UTC: the local clock going back an hour changes nothing.
    EXPECT_TRUE(eng::Preferences::HasKey("GetKeyUtc"));
    eng::Device::SetLocalOffset(seconds(0));
    After(3);
    dialog->UpdateTime();
    EXPECT_NEAR(bar->fillAmount, 12.0f / 15, 0.07f);

    // An unreadable UTC moment falls back to the local one.
    eng::Preferences::SetString("GetKeyUtc", "12;x");
    eng::Device::SetLocalOffset(hours(1));
    dialog->UpdateTime();
    EXPECT_NEAR(bar->fillAmount, 12.0f / 15, 0.07f);
}

TEST_F(CooldownTest, CloseClicksCancelsTheRefreshAndClosesTheBox) {
    auto* dialog = Open<CooldownKey>("GetKeysBox");
    EXPECT_TRUE(dialog->IsCallPending("UpdateTime"));
    dialog->ShowMessageBox();
    Hush();
    dialog->ButtonCloseClick();
    EXPECT_FALSE(dialog->IsCallPending("UpdateTime")) << "every scheduled refresh is cancelled";
    Wait(0.3f);
    EXPECT_FALSE(dialog->Object().ShownSelf());
}

TEST_F(CooldownTest, WithoutARewardedVideoTheViewButtonIsNotOnView) {
    SavedMoment::Save("GetKey");
    service->ready["rewardedVideo"] = false;
    auto* dialog = Open<CooldownKey>("GetKeysBox");
    After(15);
    dialog->UpdateTime();
    EXPECT_FALSE(view->ShownSelf());
    service->ready["rewardedVideo"] = true;
    dialog->UpdateTime();
    EXPECT_TRUE(view->ShownSelf());
}

}  // namespace
}  // namespace zd::testing
