#pragma once
// Every text the game's scripts put on screen, in eleven languages. A table holds one text in
// the language order of listLanguage / listLangShort; callers read the entry at
// Modules::indexLanguage. Nested tables are read as table[entry][language].
//
// The texts live in one JSON file per language (content/localisation/tables/<code>.json) so
// translators can edit them; Load reads and checks them once at start-up. Until then, and for
// a language whose file is rejected, the tables still hold eleven entries per text (empty
// before loading, English for a rejected language), so an index below kLanguageCount is
// always safe to read.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
struct Sprite;
}

namespace zd {

inline constexpr int kLanguageCount = 11;
using LanguageTable = std::array<std::string, kLanguageCount>;
using NestedLanguageTable = std::vector<LanguageTable>;

struct AllLanguages {
    static inline const std::string gameName = "Zandeck";

    // One flag per language, in language order; ListResourcesGame replaces it with the scene's.
    static inline std::vector<std::shared_ptr<eng::Sprite>> listIconLang;
    static inline std::array<bool, kLanguageCount> listSupport = {true, true, true, true, true, true,
                                                                  true, true, true, true, true};
    static inline const std::array<std::string, kLanguageCount> listLanguage = {
        "English", "Русский", "Français", "Deutsch", "Español",   "Português",
        "عربى",    "日本語",  "한국어",   "中文",    "Tiếng Việt"};
    static inline const std::array<std::string, kLanguageCount> listLangShort = {
        "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};

    // Entry counts of the nested tables.
    static constexpr int kHeroCount = 7;
    static constexpr int kHoverboardCount = 10;
    static constexpr int kPackageCount = 3;
    static constexpr int kItemBonusCount = 5;

    // --- Main menu
    static inline LanguageTable menuWaitMoment;
    static inline LanguageTable menuTapToPlay;
    static inline LanguageTable menuGetFree;
    static inline LanguageTable menuOn;
    static inline LanguageTable menuOff;
    static inline LanguageTable menuLow;
    static inline LanguageTable menuMedium;
    static inline LanguageTable menuHigh;
    static inline LanguageTable menuFriend;
    static inline LanguageTable menuCountry;
    static inline LanguageTable menuApply;
    static inline LanguageTable menuCancel;
    static inline LanguageTable menuUpVideo;
    static inline LanguageTable menuMissions;
    static inline LanguageTable menuChallenge;
    static inline LanguageTable menuTitleMissions;
    static inline LanguageTable menuTitleChallenge;
    static inline LanguageTable menuNoMissions;
    static inline LanguageTable menuNoChallenge;
    // The short note under "No missions" / "No challenge" when the server could not be reached.
    static inline LanguageTable menuOffline;
    static inline LanguageTable menuNoteMissions;
    static inline LanguageTable menuNoteChallenge;
    static inline LanguageTable menuTopRun;
    static inline LanguageTable menuHero;
    static inline LanguageTable menuShop;
    static inline LanguageTable menuOnline;
    // The find-opponents dialog of an online race.
    static inline LanguageTable onlineSearching;
    static inline LanguageTable onlineNoOpponent;
    static inline LanguageTable onlineRace;
    // Said in the settings when Friend is chosen: the desktop has no friends list.
    static inline LanguageTable onlineFriendNote;
    static inline LanguageTable menuPlay;
    static inline LanguageTable menuGetHoverboard;
    static inline LanguageTable menuGetKeys;
    static inline LanguageTable menuShare;
    static inline LanguageTable menuButtonShare;
    static inline LanguageTable menuNoteShare;
    static inline LanguageTable menuInvite;
    static inline LanguageTable menuButtonInvite;
    static inline LanguageTable menuNoteInvite;  // built: carries Modules::coinBonusInvite
    static inline LanguageTable menuFindOpponents;
    static inline LanguageTable menuRate;
    static inline LanguageTable menuButtonRate;
    static inline LanguageTable menuNoteRate;
    static inline LanguageTable menuNoteHoverboard;
    static inline LanguageTable menuNoteKeys;
    static inline LanguageTable menuPleaseWait;
    static inline LanguageTable menuClickView;
    static inline LanguageTable menuSetting;
    static inline LanguageTable menuLanguage;
    static inline LanguageTable menuBGMusic;
    static inline LanguageTable menuActionSound;
    static inline LanguageTable menuLevelEffect;
    static inline LanguageTable menuSkyEffect;
    static inline LanguageTable menuSensitivity;
    static inline LanguageTable menuSpeedJump;
    static inline LanguageTable menuCompititor;
    static inline LanguageTable menuCurvedWorld;
    static inline LanguageTable menuPrivacyPolicy;
    static inline LanguageTable menuQuitGame;
    static inline LanguageTable menuInforDetail;  // built: starts with gameName
    static inline LanguageTable menuInforStart;
    static inline LanguageTable menuInforEnd;  // built: carries gameName
    static inline LanguageTable menuMessageInvite;
    static inline LanguageTable menuTitleInvite;

    // --- During a run
    static inline LanguageTable playBonus;
    static inline LanguageTable playRoad;
    static inline LanguageTable playWinTop;
    static inline LanguageTable playLoseTop;
    static inline LanguageTable playWinDown;
    static inline LanguageTable playLoseDown;
    static inline LanguageTable playYouWin;
    static inline LanguageTable playYouLose;
    static inline LanguageTable playCoins;
    static inline LanguageTable playWinXTimes;
    static inline LanguageTable playBonusTitle;
    static inline LanguageTable playBonusButton;
    static inline LanguageTable playBonusContent;
    static inline LanguageTable playHighScore;
    static inline LanguageTable playSwipeLeft;
    static inline LanguageTable playSwipeRight;
    static inline LanguageTable playSwipeUp;
    static inline LanguageTable playSwipeDown;
    static inline LanguageTable playUseHoverboard;
    static inline LanguageTable playUseHoverbike;
    static inline LanguageTable playBeginMove;
    static inline LanguageTable playSaveMe;
    static inline LanguageTable playSetting;
    static inline LanguageTable playGoHome;
    static inline LanguageTable playStartIn;
    static inline LanguageTable playKeyNeed;

    // --- Characters and hoverboards
    static inline LanguageTable heroCharacters;
    static inline LanguageTable heroHoverboard;
    static inline LanguageTable heroNotEnough;
    static inline LanguageTable heroSelected;
    static inline LanguageTable heroUnlocked;
    // Name, sex, origin, age, height, weight, hobbies: one line each.
    static inline NestedLanguageTable heroInfoHero = NestedLanguageTable(kHeroCount);
    // The board's name, then length, width and weight: one line each.
    static inline NestedLanguageTable heroInfoHoverboard = NestedLanguageTable(kHoverboardCount);

    // --- Leaderboards
    static inline LanguageTable topScore;
    static inline LanguageTable topNoName;
    static inline LanguageTable topDoubleCoin;
    static inline LanguageTable topLoading;
    static inline LanguageTable topTopFriend;
    static inline LanguageTable topTopCountry;
    static inline LanguageTable topTopWorld;
    static inline LanguageTable topTopMultiplayer;
    static inline LanguageTable topLoginFacebook;
    static inline LanguageTable topNoteGetStart;
    static inline LanguageTable topNoteGetEnd;

    // --- Shop
    static inline LanguageTable shopButtonBuy;
    static inline LanguageTable shopBuyItem;
    static inline LanguageTable shopUpgrades;
    static inline LanguageTable shopBuyCoin;
    static inline LanguageTable shopBuyKey;
    static inline LanguageTable shopSingleUse;
    static inline LanguageTable shopTotal;
    static inline LanguageTable shopUseRight;
    static inline LanguageTable shopNotEnough;
    static inline LanguageTable shopMaxLevel;
    static inline LanguageTable shopMaxNumber;
    // SMALL, BIG and LAVISH PACKAGE.
    static inline NestedLanguageTable shopPackage = NestedLanguageTable(kPackageCount);
    static inline LanguageTable shopStartPurchase;
    static inline LanguageTable shopEndCoinPurchase;
    static inline LanguageTable shopEndKeysPurchase;
    static inline LanguageTable shopHoverboard;
    static inline LanguageTable shopChestBox;
    static inline LanguageTable shopHeadStart;
    static inline LanguageTable shopScoreBooster;
    static inline LanguageTable shopJetpack;
    static inline LanguageTable shopSneaker;
    static inline LanguageTable shopCoinMagnet;
    static inline LanguageTable shop2xMultiplier;
    static inline LanguageTable shopHoverbike;
    static inline LanguageTable shopDetailUpgrades;
    static inline LanguageTable shopDetailHoverboard;
    static inline LanguageTable shopDetailChestbox;
    static inline LanguageTable shopDetailHeadstart;
    static inline LanguageTable shopDetailScoreBooster;

    // --- Other pages
    static inline LanguageTable otherNewHighScore;
    static inline LanguageTable otherTapContinue;
    static inline LanguageTable otherTapOpen;
    // Mystery-box prizes in reward order: coin package, key package, hoverboard, head start,
    // score booster.
    static inline NestedLanguageTable otherNameItemBonus = NestedLanguageTable(kItemBonusCount);
    static inline NestedLanguageTable otherInfoItemBonus = NestedLanguageTable(kItemBonusCount);

    // --- Notifications
    static inline LanguageTable notifiTitle;  // built: gameName in every language
    static inline LanguageTable notifiContent;

    // Reads <folder>/<code>.json for every language of listLangShort and fills the tables.
    // A file that is missing or fails its check is logged once ("LANG: " with the file and the
    // table at fault) and its language shows the English texts. False when the English file
    // itself is rejected: the tables are then left as they were.
    static bool Load(const std::filesystem::path& folder);
    // The start-up language choice of LoadDataSave: indexLanguage becomes the language saved
    // with the settings ("SaveSetLanguage", a code of listLangShort; English when there is none
    // or it is not offered). Then reads Modules::autoCheckLang (already loaded from
    // "SaveCheckLanguage"); while it is 1 and the device's language maps to one of
    // listLangShort, stores autoCheckLang 0 and all settings. The device picks no language.
    static void CheckStartLanguage();
    // The same with the device's language given ("English", "German", ...).
    static void CheckStartLanguage(std::string_view deviceLanguage);

    // The index of an offered language by its code of listLangShort; -1 for any other code.
    static int OfferedIndexOfCode(std::string_view code);

    // Names of the tables held in the language files, for checks and tools.
    static std::vector<std::string_view> TableNames();
    static std::vector<std::string_view> NestedTableNames();
    // The table of that name, nullptr when there is none.
    static LanguageTable* FindTable(std::string_view name);
    static NestedLanguageTable* FindNestedTable(std::string_view name);
};

}  // namespace zd
