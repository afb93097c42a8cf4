// The promotion views and the rating prompts on a small world: the banner, the icon and the
// built-in icon rotate over the filled entries only and never show the running game, the
// new-games button opens only filled links, the interstitial falls back to its built-in
// picture, the rate button turns to more games after a "no", and the rating answers and the
// back key close their panels instead of ending the game.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Device.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/monetisation/Custom_Interstitial.h"
#include "game/monetisation/Get_Data_From_Server.h"
#include "game/monetisation/IngameGui.h"
#include "game/monetisation/Share.h"
#include "game/monetisation/Top_new_games.h"
#include "game/monetisation/custom_ad_static.h"
#include "game/monetisation/custom_banner_timer.h"
#include "game/monetisation/links.h"
#include "game/monetisation/native_icon_ad.h"
#include "game/monetisation/rate_us_check.h"

namespace zd {
namespace {

// Each test starts from an empty in-memory preference store, a known application identifier, a
// seeded random generator and a world that holds just the catalogue; the view under test is added
// by the test itself. Preferences, device, random generator and exitAsked are reached through
// static calls and so outlive a test, which is why SetUp prepares them and TearDown puts them
// back.
class PromotionViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Preferences::Use(std::make_unique<eng::MemoryPreferenceStore>());
        // The views compare links with this identifier: an entry whose link ends in
        // com.zandeck.game advertises the running game and must be passed over.
        eng::Device::OverrideApplicationIdentifier("com.zandeck.game");
        eng::Device::ClearQuit();
        // With a fixed seed, whatever draws from the generator repeats the same sequence on each
        // run, so the loops that collect the names seen do not pass one time and fail the next.
        eng::Random::Seed(3);
        world = std::make_unique<eng::World>();
        // The tests write pictures, links and names straight into the catalogue's slots, which
        // takes the place of a download. The world owns the component; this is only a pointer into
        // it.
        catalogue = world->CreateObject("AdsObj")->AddComponent<Get_Data_From_Server>();
    }
    void TearDown() override {
        // The world goes first, so its components are destroyed while the preference store and the
        // device overrides are still in place.
        world.reset();
        eng::Preferences::Use(nullptr);
        eng::Device::ClearQuit();
        eng::Device::ResetOverrides();
        // The flag is static and survives the world; left set, it would carry one test's exit
        // request into the next.
        IngameGui::exitAsked = false;
    }
    // Each call makes a new sprite, so comparing the shared pointers tells which picture is on
    // show even where two names are equal.
    static SpritePtr Picture(const std::string& name) {
        auto s = std::make_shared<eng::Sprite>();
        s->name = name;
        return s;
    }
    // Runs n frames of a sixtieth of a second each, so 60 frames are one second of game time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world->RunFrame(1.0f / 60.0f);
    }
    // The timer sits on the holder and the banner is its child: hiding the banner leaves the
    // object that runs the rotation active, so it can bring the banner back later.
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

    // Owns all scene objects and components of a test; the raw pointers the tests keep, the
    // catalogue's included, are valid only until TearDown resets it.
    std::unique_ptr<eng::World> world;
    Get_Data_From_Server* catalogue = nullptr;
};

// Slots 2 and 4 can be shown, slot 5 belongs to the running game and the other slots stay empty.
// The rotation therefore has to step over gaps as well as over a slot that is complete but not
// allowed.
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
    // Puts the banner up at once: the first pass of the loop checks it before another frame has
    // run.
    banner->on_btn_banner();
    std::set<std::string> seen;
    // Forty turns give both allowed entries ample chance to come up, and a blank or forbidden one
    // as well if the selection let it through.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(shownBanner->IsShown());
        const auto* image = banner->banner_image.Get();
        ASSERT_NE(image->sprite, nullptr) << "a blank banner";
        seen.insert(banner->banner_name.Get()->text);
        // The product is one full period in frames, cut to a whole number; the extra frame carries
        // the clock past the change despite rounding. A period of 5 seconds, for example, would
        // give 301 frames.
        Frames(static_cast<int>(custom_banner_timer::kSeconds * 60) + 1);
    }
    // Equality of the sets checks both directions: each allowed entry was shown at least once, and
    // neither "Zandeck" nor an empty name ever was.
    EXPECT_EQ(seen, (std::set<std::string>{"Two", "Four"}));
    banner->close_btn_banner();
    EXPECT_FALSE(shownBanner->IsShown());
    // 400 frames are about 6.7 seconds, time for a rotation that outlived the close button to show
    // the banner again.
    Frames(400);
    EXPECT_FALSE(shownBanner->IsShown());
}

// The three presses differ in one condition each: no entry at all, an entry but no internet, then
// both present. Only the last may show the banner.
TEST_F(PromotionViewsTest, BannerWithoutEntriesOrInternetStaysHidden) {
    custom_banner_timer* banner = Banner();
    Frames(1);
    banner->on_btn_banner();
    EXPECT_FALSE(banner->banner_obj->IsShown());
    // With nothing to show, the banner does not keep a rotation waiting for entries; another press
    // is needed once some have arrived.
    EXPECT_FALSE(banner->Rotating());
    catalogue->native_images[1] = Picture("one");
    catalogue->native_links[1] = "https://p.example/?id=com.other.one";
    eng::Device::OverrideInternetReachable(false);
    banner->on_btn_banner();
    EXPECT_FALSE(banner->banner_obj->IsShown());
    eng::Device::ResetOverrides();
    // Resetting the overrides to get the internet back also gives up the identifier chosen in
    // SetUp, so it is set again before the links are compared with it.
    eng::Device::OverrideApplicationIdentifier("com.zandeck.game");
    banner->on_btn_banner();
    EXPECT_TRUE(banner->banner_obj->IsShown());
    // Its store page opens; a link that is no web page does not.
    banner->open_link();
    ASSERT_FALSE(eng::Device::OpenedUrls().empty());
    EXPECT_EQ(eng::Device::OpenedUrls().back(), "https://p.example/?id=com.other.one");
    // Counting the opened addresses shows that nothing was added; looking at the last one alone
    // would miss the same address being opened twice.
    const size_t opened = eng::Device::OpenedUrls().size();
    // Slot 1 is the only filled one and so the one on show. Its link is replaced in the banner's
    // own list, which is what open_link reads.
    banner->links[1] = "file:///etc/passwd";
    banner->open_link();
    EXPECT_EQ(eng::Device::OpenedUrls().size(), opened);
}

// The component carries one built-in picture with an empty link, and the catalogue's pictures take
// over slot by slot. The fallback is used in two cases: the slot has no picture yet, or its link
// leads to the running game.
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
    // The counter that selects the catalogue slot is static, so it is set by hand instead of
    // relying on what earlier tests left. Slot 0 is empty here, which forces the built-in picture.
    Get_Data_From_Server::inst_counter = 0;
    inst->Show_Custom_Interstitial();
    EXPECT_TRUE(page->IsShown());
    EXPECT_EQ(image->sprite, own);
    inst->close_btn();
    EXPECT_FALSE(page->IsShown());
    // Once a picture arrived it is shown, unless it advertises the running game.
    Get_Data_From_Server::inst_counter = 1;
    catalogue->Inst_images[1] = Picture("other");
    // The slot now has a picture, but its link ends in the running game's identifier, so the
    // built-in picture must stay.
    catalogue->inst_links[1] = "https://p.example/?id=com.zandeck.game";
    inst->Show_Custom_Interstitial();
    EXPECT_EQ(image->sprite, own);
    catalogue->inst_links[1] = "https://p.example/?id=com.other.game";
    // The counter is not set again after the refused attempt, yet slot 1 is expected now that its
    // link leads to another game.
    inst->Show_Custom_Interstitial();
    EXPECT_EQ(image->sprite, catalogue->Inst_images[1]);
    // Following the advertisement also closes the page, so the player does not come back to it.
    inst->open_game();
    EXPECT_EQ(eng::Device::OpenedUrls().back(), "https://p.example/?id=com.other.game");
    EXPECT_FALSE(page->IsShown());
}

// The answer is kept in yes_no_rate_us: -1 for none yet, 0 for no, 1 for yes. A call of exit_rate
// takes one step: it closes an open question or panel, otherwise asks what is still unanswered,
// otherwise offers the rating panel to a player who said yes and has not rated, and only then asks
// the device to quit.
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
    // The first back press asks; back again closes the question and the game goes on.
    display->exit_rate();
    EXPECT_TRUE(question->IsShown());
    // The question is open, so this press only closes it. No answer is stored by that, and
    // yes_no_rate_us stays at -1 until yes_or_no is called.
    display->exit_rate();
    EXPECT_FALSE(question->IsShown());
    EXPECT_FALSE(eng::Device::QuitRequested());
    // "No" closes the question too.
    question->SetShown(true);
    display->yes_or_no(0);
    EXPECT_FALSE(question->IsShown());
    // The default of 5 is no possible answer, so reading 0 proves that the "no" was really
    // written.
    EXPECT_EQ(eng::Preferences::GetInt("yes_no_rate_us", 5), 0);
    EXPECT_FALSE(eng::Device::QuitRequested());
    // A later back press, the question answered, ends the game.
    display->exit_rate();
    EXPECT_TRUE(eng::Device::QuitRequested());
    // The quit request stays recorded until it is cleared; without this the later checks that no
    // quit was asked for would fail because of the press above.
    eng::Device::ClearQuit();

    // "Yes" (the menu's question up again) opens the rating panel; closing it closes it,
    // rating opens the store page.
    question->SetShown(true);
    display->yes_or_no(1);
    EXPECT_FALSE(question->IsShown());
    EXPECT_TRUE(panel->IsShown());
    // Closing the panel is not rating: rate_us_pressed stays unset, which is why the next back
    // press brings the panel up again.
    display->CloseBtnRateUsPressed_MainMenu();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(eng::Device::QuitRequested());
    display->exit_rate();
    EXPECT_TRUE(panel->IsShown()) << "a player who liked the game is asked to rate on the way out";
    display->exit_rate();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(eng::Device::QuitRequested()) << "back on the rating panel closes it";
    display->exit_rate();
    ASSERT_TRUE(panel->IsShown());
    // Rating closes the panel, stores rate_us_pressed as 1 and opens the store page. After that
    // there is nothing left to ask, so the last back press below quits.
    display->RateUsBtnPressed_MainMenu();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(eng::Preferences::GetInt("rate_us_pressed", 0), 1);
    EXPECT_EQ(eng::Device::OpenedUrls().back(), links::rate_us_link);
    display->exit_rate();
    EXPECT_TRUE(eng::Device::QuitRequested());
}

// Share sits on the same object as the interface component and is reached by the message name
// "simple_share", so renaming that method would break the call without a compile error.
TEST_F(PromotionViewsTest, SharingPutsTheThreeStringsOnTheClipboard) {
    eng::SceneObject* gui = world->CreateObject("InGameGui");
    gui->AddComponent<IngameGui>();
    eng::Text* note = world->CreateObject("ShareNote")->AddComponent<eng::Text>();
    // Hidden beforehand, so that seeing the note afterwards can only come from the share.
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
    // Replaces the clipboard writer with one that reports failure; the note must depend on that
    // result and not on the attempt.
    eng::Clipboard::Use([](const std::string&) { return false; });
    gui->SendMessage("simple_share");
    EXPECT_FALSE(note->Object().IsShown());
    // The writer is static and TearDown does not touch it, so the default has to be put back here
    // or later tests would share into the refusing one.
    eng::Clipboard::Use(nullptr);
}

// Uses the same catalogue slots as the banner, but the rotation here follows the holder being
// shown and hidden instead of a button press.
TEST_F(PromotionViewsTest, NativeIconRotatesOverFilledEntriesAndWaitsForPictures) {
    eng::SceneObject* holder = world->CreateObject("NativeIconAd");
    // The holder is hidden while the component is added and filled, so the rotation begins with
    // the SetShown(true) below.
    holder->SetShown(false);
    eng::SceneObject* icon = world->CreateObject("NativeIcon", holder);
    auto* image = icon->AddComponent<eng::Image>();
    auto* name = world->CreateObject("Name", icon)->AddComponent<eng::Text>();
    auto* native = holder->AddConfigured<native_icon_ad>([&](native_icon_ad& n) {
        n.icon_obj = icon;
        n.icon = image;
        n.game_name = name;
    });
    // Shown before any picture arrived: nothing to show, but it keeps looking.
    holder->SetShown(true);
    Frames(2);
    EXPECT_FALSE(icon->IsShown());
    // Here the icon differs from the banner: with no entry it hides but goes on rotating, so
    // pictures that arrive later are picked up without showing the holder again.
    EXPECT_TRUE(native->Rotating());
    const std::string store = "https://p.example/details?id=";
    catalogue->native_images[2] = Picture("two");
    catalogue->native_links[2] = store + "com.other.two";
    catalogue->native_names[2] = "Two";
    catalogue->native_images[4] = Picture("four");
    catalogue->native_links[4] = store + "com.other.four";
    catalogue->native_names[4] = "Four";
    catalogue->native_images[5] = Picture("self");
    catalogue->native_links[5] = store + "com.zandeck.game";
    catalogue->native_names[5] = "Zandeck";
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        // Frames run before the checks, because the icon is still hidden from the empty start and
        // only the next turn finds the new entries.
        Frames(static_cast<int>(native_icon_ad::kSeconds * 60) + 1);
        ASSERT_TRUE(icon->IsShown());
        ASSERT_NE(image->sprite, nullptr);
        seen.insert(name->text);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Two", "Four"}));
    native->open_link();
    ASSERT_FALSE(eng::Device::OpenedUrls().empty());
    // The expected address is built from the name on show, which checks that picture name and link
    // come from the same slot: "Two" must open com.other.two.
    EXPECT_EQ(eng::Device::OpenedUrls().back(),
              store + "com.other." + (name->text == "Two" ? "two" : "four"));
    const size_t opened = eng::Device::OpenedUrls().size();
    // Replaces the link of the slot on show, found through current, with one that is not a web
    // address.
    native->links[static_cast<size_t>(native->current)] = "intent://com.other.two";
    native->open_link();
    EXPECT_EQ(eng::Device::OpenedUrls().size(), opened);
    // Hidden, it stops; shown again without internet, the icon hides.
    holder->SetShown(false);
    EXPECT_FALSE(native->Rotating());
    eng::Device::OverrideInternetReachable(false);
    holder->SetShown(true);
    // No frame has run since the holder was shown, so the connection is checked on showing and not
    // at the next turn.
    EXPECT_FALSE(icon->IsShown());
    EXPECT_FALSE(native->Rotating());
}

// This view takes its entries from its own lists instead of the catalogue. games_link holds bare
// identifiers, and the address opened is store_app_page with the chosen identifier appended.
TEST_F(PromotionViewsTest, StaticAdShowsOnlyCompleteEntriesOfOtherGames) {
    eng::SceneObject* holder = world->CreateObject("CustomAdStatic");
    holder->SetShown(false);
    eng::SceneObject* icon = world->CreateObject("StaticAd", holder);
    auto* image = icon->AddComponent<eng::Image>();
    auto* name = world->CreateObject("Name", icon)->AddComponent<eng::Text>();
    auto* ad = holder->AddConfigured<custom_ad_static>([&](custom_ad_static& a) {
        a.icon_obj = icon;
        a.icon = image;
        a.game_name = name;
        a.store_app_page = "https://store.example/app?id=";
        // 0 and 3 complete; 1 without a picture, 2 the running game, 4 without a name.
        a.images = {Picture("zero"), nullptr, Picture("two"), Picture("three"), Picture("four")};
        // The three lists are parallel: index 3 stands for picture "three", name "Three" and
        // identifier com.other.three. An entry counts only if all its parts are present.
        a.games_name = {"Zero", "One", "Self", "Three", ""};
        a.games_link = {"com.other.zero", "com.other.one", "com.zandeck.game", "com.other.three",
                        "com.other.four"};
    });
    holder->SetShown(true);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        // Checked before any frame of the loop has run, so the first entry has to be up as soon as
        // the holder is shown.
        ASSERT_TRUE(icon->IsShown());
        seen.insert(name->text);
        Frames(static_cast<int>(custom_ad_static::kSeconds * 60) + 1);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Zero", "Three"}));
    ad->open_link();
    EXPECT_EQ(eng::Device::OpenedUrls().back(), "https://store.example/app?id=" + ad->pkg_id);
    // With no complete entry it hides and stops.
    holder->SetShown(false);
    // The lists are exchanged while the view is hidden, so showing it again has to choose from the
    // new ones.
    ad->images = {nullptr, Picture("self")};
    ad->games_name = {"None", "Self"};
    ad->games_link = {"com.other.none", "com.zandeck.game"};
    holder->SetShown(true);
    EXPECT_FALSE(icon->IsShown());
    EXPECT_FALSE(ad->Rotating());
    const size_t opened = eng::Device::OpenedUrls().size();
    // An identifier was on show before the lists changed; with nothing on view now, pressing must
    // not open that old page.
    ad->open_link();
    EXPECT_EQ(eng::Device::OpenedUrls().size(), opened);
}

// A press goes to a filled link of another game if there is one, and to the publisher's page if
// there is none.
TEST_F(PromotionViewsTest, NewGamesOpenFilledLinksOrThePublishersPage) {
    eng::SceneObject* button = world->CreateObject("NewGames");
    auto* top = button->AddComponent<Top_new_games>();
    Frames(1);
    EXPECT_TRUE(button->IsShown());
    // Empty slots and the running game are never opened.
    catalogue->top_new_games_links[3] = "https://p.example/?id=com.other.three";
    catalogue->top_new_games_links[5] = "https://p.example/?id=com.zandeck.game";
    // Twenty presses, so that a choice which sometimes lands on an empty slot or on the running
    // game in slot 5 shows up.
    for (int i = 0; i < 20; ++i) {
        top->open_top_new_game();
        ASSERT_EQ(eng::Device::OpenedUrls().back(), "https://p.example/?id=com.other.three");
    }
    // Only the running game's link is left now. It does not count as filled, so the press falls
    // back to the publisher's page.
    catalogue->top_new_games_links[3].clear();
    top->open_top_new_game();
    EXPECT_EQ(eng::Device::OpenedUrls().back(), links::more_games_link1);
    // A downloaded link that is no web page is not opened.
    catalogue->top_new_games_links[2] = "javascript:alert(1)";
    const size_t opened = eng::Device::OpenedUrls().size();
    // The unusable link in slot 2 is refused without falling back to the publisher's page, hence
    // the unchanged count.
    top->open_top_new_game();
    EXPECT_EQ(eng::Device::OpenedUrls().size(), opened);
    // Without internet it does not show.
    eng::Device::OverrideInternetReachable(false);
    // A second button is created after the connection is gone, because the button decides on its
    // visibility when it starts.
    eng::SceneObject* offline = world->CreateObject("NewGamesOffline");
    offline->AddComponent<Top_new_games>();
    Frames(1);
    EXPECT_FALSE(offline->IsShown());
}

// The component takes the button over from whatever listened before, and what a press does follows
// the stored rating answer.
TEST_F(PromotionViewsTest, RateButtonTakesOverAndTurnsToMoreGamesAfterANo) {
    eng::SceneObject* o = world->CreateObject("RateUsCheck");
    auto* button = o->AddComponent<eng::Button>();
    // Counts calls of the listener that was there first; it must stay at 0 through both presses.
    int oldListener = 0;
    button->AddListener(button, [&] { ++oldListener; });
    auto* image = o->AddComponent<eng::Image>();
    SpritePtr star = Picture("star"), cup = Picture("cup");
    o->AddConfigured<rate_us_check>([&](rate_us_check& r) {
        r.icon = image;
        r.rate_sprite = star;
        r.more_games_sprite = cup;
    });
    eng::Preferences::SetInt("yes_no_rate_us", -1);
    Frames(1);
    ASSERT_TRUE(button->Press());
    EXPECT_EQ(oldListener, 0);
    EXPECT_EQ(eng::Device::OpenedUrls().back(), links::rate_us_link);
    EXPECT_EQ(image->sprite, star);
    eng::Preferences::SetInt("yes_no_rate_us", 0);
    // Hiding and showing the object makes the component read the answer again; a changed
    // preference is picked up that way.
    o->SetShown(false);
    o->SetShown(true);
    EXPECT_EQ(image->sprite, cup);
    ASSERT_TRUE(button->Press());
    EXPECT_EQ(eng::Device::OpenedUrls().back(), links::more_games_link);
    // Still 0 after the second showing, so turning the button to the other link did not bring the
    // old listener back.
    EXPECT_EQ(oldListener, 0);
}

}  // namespace
}  // namespace zd
