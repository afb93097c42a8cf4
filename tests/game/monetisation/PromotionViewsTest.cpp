// The promotion views and the rating prompts on a small world: the banner rotates over the
// filled entries only and never shows the running game, the interstitial falls back to its
// built-in picture, and the rating answers close their panels instead of ending the game.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Device.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/monetisation/Custom_Interstitial.h"
#include "game/monetisation/Get_Data_From_Server.h"
#include "game/monetisation/IngameGui.h"
#include "game/monetisation/Share.h"
#include "game/monetisation/custom_banner_timer.h"
#include "game/monetisation/links.h"

namespace zd {
namespace {

class PromotionViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Preferences::Use(std::make_unique<eng::MemoryPreferenceStore>());
        eng::Device::OverrideApplicationIdentifier("com.zandeck.game");
        eng::Device::ClearQuit();
        eng::Random::Seed(3);
        world = std::make_unique<eng::World>();
        catalogue = world->CreateObject("AdsObj")->AddComponent<Get_Data_From_Server>();
    }
    void TearDown() override {
        world.reset();
        eng::Preferences::Use(nullptr);
        eng::Device::ClearQuit();
        IngameGui::exitAsked = false;
    }
    static SpritePtr Picture(const std::string& name) {
        auto s = std::make_shared<eng::Sprite>();
        s->name = name;
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world->RunFrame(1.0f / 60.0f);
    }
    custom_banner_timer* Banner() {
        eng::SceneObject* holder = world->CreateObject("BannerTimer");
        eng::SceneObject* banner = world->CreateObject("CustomBanner", holder);
        auto* image = banner->AddComponent<eng::Image>();
        auto* name = world->CreateObject("Name", banner)->AddComponent<eng::Text>();
        return holder->AddConfigured<custom_banner_timer>([&](custom_banner_timer& t) {
            t.banner_obj = banner;
            t.banner_image = image;
            t.banner_name = name;
        });
    }

    std::unique_ptr<eng::World> world;
    Get_Data_From_Server* catalogue = nullptr;
};

TEST_F(PromotionViewsTest, BannerRotatesOverFilledEntriesAndSkipsTheRunningGame) {
    const std::string store = "https://p.example/details?id=";
    catalogue->native_images[2] = Picture("two");
    catalogue->native_links[2] = store + "com.other.two";
    catalogue->native_names[2] = "Two";
    catalogue->native_images[4] = Picture("four");
    catalogue->native_links[4] = store + "com.other.four";
    catalogue->native_names[4] = "Four";
    // Our own game, with a picture: never shown.
    catalogue->native_images[5] = Picture("self");
    catalogue->native_links[5] = store + "com.zandeck.game";
    catalogue->native_names[5] = "Zandeck";
    custom_banner_timer* banner = Banner();
    Frames(1);
    EXPECT_EQ(custom_banner_timer::Find(), banner);
    eng::SceneObject* shownBanner = banner->banner_obj.Get();
    banner->on_btn_banner();
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(shownBanner->IsShown());
        const auto* image = banner->banner_image.Get();
        ASSERT_NE(image->sprite, nullptr) << "a blank banner";
        seen.insert(banner->banner_name.Get()->text);
        Frames(static_cast<int>(custom_banner_timer::kSeconds * 60) + 1);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Two", "Four"}));
    banner->close_btn_banner();
    EXPECT_FALSE(shownBanner->IsShown());
    Frames(400);
    EXPECT_FALSE(shownBanner->IsShown());
}

TEST_F(PromotionViewsTest, BannerWithoutEntriesOrInternetStaysHidden) {
    custom_banner_timer* banner = Banner();
    Frames(1);
    banner->on_btn_banner();
    EXPECT_FALSE(banner->banner_obj->IsShown());
    EXPECT_FALSE(banner->Rotating());
    catalogue->native_images[1] = Picture("one");
    catalogue->native_links[1] = "https://p.example/?id=com.other.one";
    eng::Device::OverrideInternetReachable(false);
    banner->on_btn_banner();
    EXPECT_FALSE(banner->banner_obj->IsShown());
    eng::Device::ResetOverrides();
    eng::Device::OverrideApplicationIdentifier("com.zandeck.game");
    banner->on_btn_banner();
    EXPECT_TRUE(banner->banner_obj->IsShown());
    // Its store page opens; a link that is no web page does not.
    banner->open_link();
    ASSERT_FALSE(eng::Device::OpenedUrls().empty());
    EXPECT_EQ(eng::Device::OpenedUrls().back(), "https://p.example/?id=com.other.one");
    const size_t opened = eng::Device::OpenedUrls().size();
    banner->links[1] = "file:///etc/passwd";
    banner->open_link();
    EXPECT_EQ(eng::Device::OpenedUrls().size(), opened);
}

TEST_F(PromotionViewsTest, InterstitialShowsItsOwnPictureBeforeAnyDownload) {
    eng::SceneObject* holder = world->CreateObject("CustomInterstitial");
    eng::SceneObject* page = world->CreateObject("Page", holder);
    auto* image = page->AddComponent<eng::Image>();
    SpritePtr own = Picture("own");
    auto* inst = holder->AddConfigured<Custom_Interstitial>([&](Custom_Interstitial& c) {
        c.inst_bg = page;
        c.inst_image = image;
        c.inst_images = {own};
        c.links = {""};
    });
    Frames(1);
    EXPECT_FALSE(page->IsShown());
    Get_Data_From_Server::inst_counter = 0;
    inst->Show_Custom_Interstitial();
    EXPECT_TRUE(page->IsShown());
    EXPECT_EQ(image->sprite, own);
    inst->close_btn();
    EXPECT_FALSE(page->IsShown());
    // Once a picture arrived it is shown, unless it advertises the running game.
    Get_Data_From_Server::inst_counter = 1;
    catalogue->Inst_images[1] = Picture("other");
    catalogue->inst_links[1] = "https://p.example/?id=com.zandeck.game";
    inst->Show_Custom_Interstitial();
    EXPECT_EQ(image->sprite, own);
    catalogue->inst_links[1] = "https://p.example/?id=com.other.game";
    inst->Show_Custom_Interstitial();
    EXPECT_EQ(image->sprite, catalogue->Inst_images[1]);
    inst->open_game();
    EXPECT_EQ(eng::Device::OpenedUrls().back(), "https://p.example/?id=com.other.game");
    EXPECT_FALSE(page->IsShown());
}

TEST_F(PromotionViewsTest, RatingAnswersCloseInsteadOfQuitting) {
    eng::SceneObject* gui = world->CreateObject("InGameGui");
    eng::SceneObject* question = world->CreateObject("Question");
    eng::SceneObject* panel = world->CreateObject("RatePanel");
    question->SetShown(false);
    panel->SetShown(false);
    auto* display = gui->AddConfigured<IngameGui>([&](IngameGui& g) {
        g.rate_question_main = question;
        g.rate_panel_main = panel;
    });
    Frames(1);
    eng::Preferences::SetInt("yes_no_rate_us", -1);
    // The first back press asks; "no" closes the question and the game goes on.
    display->exit_rate();
    EXPECT_TRUE(question->IsShown());
    display->yes_or_no(0);
    EXPECT_FALSE(question->IsShown());
    EXPECT_EQ(eng::Preferences::GetInt("yes_no_rate_us", 5), 0);
    EXPECT_FALSE(eng::Device::QuitRequested());
    // A later back press, the question answered, ends the game.
    display->exit_rate();
    EXPECT_TRUE(eng::Device::QuitRequested());
    eng::Device::ClearQuit();

    // "Yes" (the menu's question up again) opens the rating panel; closing it closes it,
    // rating opens the store page.
    question->SetShown(true);
    display->yes_or_no(1);
    EXPECT_FALSE(question->IsShown());
    EXPECT_TRUE(panel->IsShown());
    display->CloseBtnRateUsPressed_MainMenu();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(eng::Device::QuitRequested());
    display->exit_rate();
    EXPECT_TRUE(panel->IsShown()) << "a player who liked the game is asked to rate on the way out";
    display->RateUsBtnPressed_MainMenu();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(eng::Preferences::GetInt("rate_us_pressed", 0), 1);
    EXPECT_EQ(eng::Device::OpenedUrls().back(), links::rate_us_link);
    display->exit_rate();
    EXPECT_TRUE(eng::Device::QuitRequested());
}

TEST_F(PromotionViewsTest, SharingPutsTheThreeStringsOnTheClipboard) {
    eng::SceneObject* gui = world->CreateObject("InGameGui");
    gui->AddComponent<IngameGui>();
    eng::Text* note = world->CreateObject("ShareNote")->AddComponent<eng::Text>();
    note->Object().SetShown(false);
    gui->AddConfigured<Share>([&](Share& s) { s.note = note; });
    Frames(1);
    gui->SendMessage("simple_share");
    EXPECT_EQ(eng::Clipboard::LastText(),
              "Zandeck\nReal awesome game\nTry this game as a challenge " + links::rate_us_link);
    EXPECT_TRUE(note->Object().IsShown());
    EXPECT_FALSE(note->text.empty());
    // A clipboard that refuses the text is not reported as copied.
    note->Object().SetShown(false);
    eng::Clipboard::Use([](const std::string&) { return false; });
    gui->SendMessage("simple_share");
    EXPECT_FALSE(note->Object().IsShown());
    eng::Clipboard::Use(nullptr);
}

}  // namespace
}  // namespace zd
