// The menu's promotion and sharing on the real main scene: the share dialog shares and pays
// its promised character once, and the promotion buttons follow the release date and the
// country while the language button only follows the country.

#include <algorithm>

#include "engine/device/Clipboard.h"
#include "engine/prefs/Preferences.h"
#include "game/monetisation/links.h"
#include "game/monetisation/preloadingscene.h"
#include "game/monetisation/read_date.h"
#include "game/state/SaveLoadData.h"
#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {
namespace {

class PromotionSceneTest : public MainSceneFixture {
protected:
    void TearDown() override {
        read_date::dev_release = false;
        preloadingscene::ignore_country = false;
        MainSceneFixture::TearDown();
    }
    static bool Owns(const std::string& code) {
        const StringList& owned = Modules::listHeroUnlock;
        return std::find(owned.begin(), owned.end(), code) != owned.end();
    }
    void OpenShare() {
        ASSERT_TRUE(Press("ShowShareBox"));
        Seconds(0.5f);
        ASSERT_TRUE(Shown("ShareFBBox"));
        EXPECT_FALSE(Shown("TextShared"));
        EXPECT_FALSE(Shown("ShareBonus"));
    }
};

TEST_F(PromotionSceneTest, ShareNowSharesAndUnlocksOneCharacterOnce) {
    ASSERT_FALSE(Owns("002"));
    OpenShare();
    ASSERT_TRUE(Press("ButtonShareClick"));
    EXPECT_EQ(eng::Clipboard::LastText(),
              "Zandeck\nReal awesome game\nTry this game as a challenge " + links::rate_us_link);
    EXPECT_TRUE(Shown("TextShared"));
    EXPECT_TRUE(Shown("ShareBonus"));
    // The first character the player did not own, saved with the reward's mark.
    EXPECT_TRUE(Owns("002"));
    EXPECT_FALSE(Owns("003"));
    EXPECT_EQ(Modules::bonusFacebook, "Yes");
    EXPECT_EQ(SaveLoadData::LoadData("SaveBonusFacebook", true), "Yes");
    EXPECT_NE(SaveLoadData::LoadData("SaveHeroUnlock", true).find("002"), std::string::npos);

    // Closed and shared again: the text is copied, nothing more is given.
    ASSERT_TRUE(Press("ButtonCloseClick"));
    ASSERT_TRUE(RunUntil([&] { return !Shown("ShareFBBox"); }, 2.0f));
    OpenShare();
    ASSERT_TRUE(Press("ButtonShareClick"));
    EXPECT_TRUE(Shown("TextShared"));
    EXPECT_FALSE(Shown("ShareBonus"));
    EXPECT_FALSE(Owns("003"));
}

TEST_F(PromotionSceneTest, PromotionButtonsWaitForTheReleaseDateAndTheCountry) {
    // Before the release date: no promotion, but the language button.
    EXPECT_FALSE(Shown("NativeIconAd"));
    EXPECT_FALSE(Shown("open_top_new_game"));
    EXPECT_TRUE(Shown("language_change"));
    struct Case {
        const char* country;
        bool ignoreCountry;
        bool promotion, language;
    } cases[] = {
        {"Japan", false, true, true}, {"Pakistan", false, false, false}, {"Pakistan", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        Build([&] {
            eng::Preferences::SetString("which_country", c.country);
            read_date::dev_release = true;
            preloadingscene::ignore_country = c.ignoreCountry;
        });
        EXPECT_EQ(Shown("NativeIconAd"), c.promotion);
        EXPECT_EQ(Shown("open_top_new_game"), c.promotion);
        EXPECT_EQ(Shown("language_change"), c.language);
        // No catalogue picture has arrived (no server): the icon itself waits hidden.
        EXPECT_FALSE(Shown("NativeIcon"));
    }
}

TEST_F(PromotionSceneTest, TheMenusLanguagePanelClosesAndKeepsTheLanguage) {
    const int before = Modules::indexLanguage;
    ASSERT_TRUE(Press("language_change"));
    ASSERT_TRUE(Shown("LanguagePanel"));
    ASSERT_TRUE(Shown("CloseLanguagePanel"));
    ASSERT_TRUE(Press("CloseLanguagePanel"));
    EXPECT_FALSE(Shown("LanguagePanel"));
    EXPECT_TRUE(Shown("language_change"));
    EXPECT_EQ(Modules::indexLanguage, before);
}

}  // namespace
}  // namespace zd::test
