/*
 * Fills the static text tables from one JSON file per language and picks the language the game
 * starts in. Two lists pair each table's name with its address; Load uses them to copy texts out
 * of the parsed files, and the lookup functions answer from the same lists. Load reads before it
 * writes, then BuildTexts puts the game's name and the invite bonus into the copied texts.
 * CheckStartLanguage works on the settings and the language lists, so it needs no texts loaded.
 */
#include "game/localisation/AllLanguages.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/localisation/GetCountryPlayer.h"
#include "game/localisation/LanguageFile.h"
#include "game/localisation/LanguageTableFile.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"

namespace zd {

namespace {

// The name is the key under which Load looks for the table's texts in a parsed file, so the two
// must be spelled alike. A table left out of this list is neither filled by Load nor found by
// FindTable. The list is built at the first call and then shared; its pointers refer to static
// tables, so they stay valid while the program runs.
const std::vector<std::pair<std::string_view, LanguageTable*>>& Tables() {
    static const std::vector<std::pair<std::string_view, LanguageTable*>> tables = {
        {"menuWaitMoment", &AllLanguages::menuWaitMoment},
        {"menuTapToPlay", &AllLanguages::menuTapToPlay},
        {"menuGetFree", &AllLanguages::menuGetFree},
        {"menuOn", &AllLanguages::menuOn},
        {"menuOff", &AllLanguages::menuOff},
        {"menuLow", &AllLanguages::menuLow},
        {"menuMedium", &AllLanguages::menuMedium},
        {"menuHigh", &AllLanguages::menuHigh},
        {"menuFriend", &AllLanguages::menuFriend},
        {"menuCountry", &AllLanguages::menuCountry},
        {"menuApply", &AllLanguages::menuApply},
        {"menuCancel", &AllLanguages::menuCancel},
        {"menuUpVideo", &AllLanguages::menuUpVideo},
        {"menuMissions", &AllLanguages::menuMissions},
        {"menuChallenge", &AllLanguages::menuChallenge},
        {"menuTitleMissions", &AllLanguages::menuTitleMissions},
        {"menuTitleChallenge", &AllLanguages::menuTitleChallenge},
        {"menuNoMissions", &AllLanguages::menuNoMissions},
        {"menuNoChallenge", &AllLanguages::menuNoChallenge},
        {"menuOffline", &AllLanguages::menuOffline},
        {"menuNoteMissions", &AllLanguages::menuNoteMissions},
        {"menuNoteChallenge", &AllLanguages::menuNoteChallenge},
        {"menuTopRun", &AllLanguages::menuTopRun},
        {"menuHero", &AllLanguages::menuHero},
        {"menuShop", &AllLanguages::menuShop},
        {"menuOnline", &AllLanguages::menuOnline},
        {"onlineSearching", &AllLanguages::onlineSearching},
        {"onlineNoOpponent", &AllLanguages::onlineNoOpponent},
        {"onlineRace", &AllLanguages::onlineRace},
        {"onlineFriendNote", &AllLanguages::onlineFriendNote},
        {"menuPlay", &AllLanguages::menuPlay},
        {"menuGetHoverboard", &AllLanguages::menuGetHoverboard},
        {"menuGetKeys", &AllLanguages::menuGetKeys},
        {"menuShare", &AllLanguages::menuShare},
        {"menuButtonShare", &AllLanguages::menuButtonShare},
        {"menuNoteShare", &AllLanguages::menuNoteShare},
        {"menuInvite", &AllLanguages::menuInvite},
        {"menuButtonInvite", &AllLanguages::menuButtonInvite},
        {"menuNoteInvite", &AllLanguages::menuNoteInvite},
        {"menuFindOpponents", &AllLanguages::menuFindOpponents},
        {"menuRate", &AllLanguages::menuRate},
        {"menuButtonRate", &AllLanguages::menuButtonRate},
        {"menuNoteRate", &AllLanguages::menuNoteRate},
        {"menuNoteHoverboard", &AllLanguages::menuNoteHoverboard},
        {"menuNoteKeys", &AllLanguages::menuNoteKeys},
        {"menuPleaseWait", &AllLanguages::menuPleaseWait},
        {"menuClickView", &AllLanguages::menuClickView},
        {"menuSetting", &AllLanguages::menuSetting},
        {"menuLanguage", &AllLanguages::menuLanguage},
        {"menuBGMusic", &AllLanguages::menuBGMusic},
        {"menuActionSound", &AllLanguages::menuActionSound},
        {"menuLevelEffect", &AllLanguages::menuLevelEffect},
        {"menuSkyEffect", &AllLanguages::menuSkyEffect},
        {"menuSensitivity", &AllLanguages::menuSensitivity},
        {"menuSpeedJump", &AllLanguages::menuSpeedJump},
        {"menuCompititor", &AllLanguages::menuCompititor},
        {"menuCurvedWorld", &AllLanguages::menuCurvedWorld},
        {"menuPrivacyPolicy", &AllLanguages::menuPrivacyPolicy},
        {"menuQuitGame", &AllLanguages::menuQuitGame},
        {"menuInforDetail", &AllLanguages::menuInforDetail},
        {"menuInforStart", &AllLanguages::menuInforStart},
        {"menuInforEnd", &AllLanguages::menuInforEnd},
        {"menuMessageInvite", &AllLanguages::menuMessageInvite},
        {"menuTitleInvite", &AllLanguages::menuTitleInvite},
        {"playBonus", &AllLanguages::playBonus},
        {"playRoad", &AllLanguages::playRoad},
        {"playWinTop", &AllLanguages::playWinTop},
        {"playLoseTop", &AllLanguages::playLoseTop},
        {"playWinDown", &AllLanguages::playWinDown},
        {"playLoseDown", &AllLanguages::playLoseDown},
        {"playYouWin", &AllLanguages::playYouWin},
        {"playYouLose", &AllLanguages::playYouLose},
        {"playCoins", &AllLanguages::playCoins},
        {"playWinXTimes", &AllLanguages::playWinXTimes},
        {"playBonusTitle", &AllLanguages::playBonusTitle},
        {"playBonusButton", &AllLanguages::playBonusButton},
        {"playBonusContent", &AllLanguages::playBonusContent},
        {"playHighScore", &AllLanguages::playHighScore},
        {"playSwipeLeft", &AllLanguages::playSwipeLeft},
        {"playSwipeRight", &AllLanguages::playSwipeRight},
        {"playSwipeUp", &AllLanguages::playSwipeUp},
        {"playSwipeDown", &AllLanguages::playSwipeDown},
        {"playUseHoverboard", &AllLanguages::playUseHoverboard},
        {"playUseHoverbike", &AllLanguages::playUseHoverbike},
        {"playBeginMove", &AllLanguages::playBeginMove},
        {"playSaveMe", &AllLanguages::playSaveMe},
        {"playSetting", &AllLanguages::playSetting},
        {"playGoHome", &AllLanguages::playGoHome},
        {"playStartIn", &AllLanguages::playStartIn},
        {"playKeyNeed", &AllLanguages::playKeyNeed},
        {"heroCharacters", &AllLanguages::heroCharacters},
        {"heroHoverboard", &AllLanguages::heroHoverboard},
        {"heroNotEnough", &AllLanguages::heroNotEnough},
        {"heroSelected", &AllLanguages::heroSelected},
        {"heroUnlocked", &AllLanguages::heroUnlocked},
        {"topScore", &AllLanguages::topScore},
        {"topNoName", &AllLanguages::topNoName},
        {"topDoubleCoin", &AllLanguages::topDoubleCoin},
        {"topLoading", &AllLanguages::topLoading},
        {"topTopFriend", &AllLanguages::topTopFriend},
        {"topTopCountry", &AllLanguages::topTopCountry},
        {"topTopWorld", &AllLanguages::topTopWorld},
        {"topTopMultiplayer", &AllLanguages::topTopMultiplayer},
        {"topLoginFacebook", &AllLanguages::topLoginFacebook},
        {"topNoteGetStart", &AllLanguages::topNoteGetStart},
        {"topNoteGetEnd", &AllLanguages::topNoteGetEnd},
        {"shopButtonBuy", &AllLanguages::shopButtonBuy},
        {"shopBuyItem", &AllLanguages::shopBuyItem},
        {"shopUpgrades", &AllLanguages::shopUpgrades},
        {"shopBuyCoin", &AllLanguages::shopBuyCoin},
        {"shopBuyKey", &AllLanguages::shopBuyKey},
        {"shopSingleUse", &AllLanguages::shopSingleUse},
        {"shopTotal", &AllLanguages::shopTotal},
        {"shopUseRight", &AllLanguages::shopUseRight},
        {"shopNotEnough", &AllLanguages::shopNotEnough},
        {"shopMaxLevel", &AllLanguages::shopMaxLevel},
        {"shopMaxNumber", &AllLanguages::shopMaxNumber},
        {"shopStartPurchase", &AllLanguages::shopStartPurchase},
        {"shopEndCoinPurchase", &AllLanguages::shopEndCoinPurchase},
        {"shopEndKeysPurchase", &AllLanguages::shopEndKeysPurchase},
        {"shopHoverboard", &AllLanguages::shopHoverboard},
        {"shopChestBox", &AllLanguages::shopChestBox},
        {"shopHeadStart", &AllLanguages::shopHeadStart},
        {"shopScoreBooster", &AllLanguages::shopScoreBooster},
        {"shopJetpack", &AllLanguages::shopJetpack},
        {"shopSneaker", &AllLanguages::shopSneaker},
        {"shopCoinMagnet", &AllLanguages::shopCoinMagnet},
        {"shop2xMultiplier", &AllLanguages::shop2xMultiplier},
        {"shopHoverbike", &AllLanguages::shopHoverbike},
        {"shopDetailUpgrades", &AllLanguages::shopDetailUpgrades},
        {"shopDetailHoverboard", &AllLanguages::shopDetailHoverboard},
        {"shopDetailChestbox", &AllLanguages::shopDetailChestbox},
        {"shopDetailHeadstart", &AllLanguages::shopDetailHeadstart},
        {"shopDetailScoreBooster", &AllLanguages::shopDetailScoreBooster},
        {"otherNewHighScore", &AllLanguages::otherNewHighScore},
        {"otherTapContinue", &AllLanguages::otherTapContinue},
        {"otherTapOpen", &AllLanguages::otherTapOpen},
        {"notifiTitle", &AllLanguages::notifiTitle},
        {"notifiContent", &AllLanguages::notifiContent},
    };
    return tables;
}

// These tables have one more level: the first index is the item, the second the language, so
// [2][0] is the third item's English text. They need their own list because Load fills them from
// the file's nested part.
const std::vector<std::pair<std::string_view, NestedLanguageTable*>>& NestedTables() {
    static const std::vector<std::pair<std::string_view, NestedLanguageTable*>> tables = {
        {"heroInfoHero", &AllLanguages::heroInfoHero},
        {"heroInfoHoverboard", &AllLanguages::heroInfoHoverboard},
        {"shopPackage", &AllLanguages::shopPackage},
        {"otherNameItemBonus", &AllLanguages::otherNameItemBonus},
        {"otherInfoItemBonus", &AllLanguages::otherInfoItemBonus},
    };
    return tables;
}

// Reads and parses one language's file, returning nothing when either step fails. The index into
// listLangShort is unchecked, so `language` must lie in 0 to kLanguageCount - 1. A failure is only
// logged here; Load decides what follows, giving up for language 0 and using the English texts for
// another.
std::optional<LanguageTableFile> ReadLanguage(const std::filesystem::path& folder, int language) {
    auto path = folder / (AllLanguages::listLangShort[language] + ".json");
    std::string error;
    std::optional<LanguageTableFile> file;
    // Both steps report through the same error string, and parsing runs only if the text was read,
    // so the log line below carries the reason of the step that failed.
    if (auto text = ReadLanguageFileText(path, LanguageTableFile::kMaxBytes, error))
        file = LanguageTableFile::Parse(*text, language, error);
    if (!file) {
        eng::Log::Error("LANG: " + path.string() + ": " + error + "; " +
                        (language == 0 ? "texts left as they were" : "English texts shown instead"));
    }
    return file;
}

// Replaces each marker in place, left to right. The search resumes behind the inserted value, so a
// value that itself contains the marker isn't expanded again. The marker must not be empty: an
// empty one is found at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view marker, std::string_view value) {
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

// Needs freshly copied texts, since replacing uses the markers up: once "{coins}" has become, say,
// "50", there is nothing left to find. A later change of coinBonusInvite or gameName therefore
// reaches these texts only through another Load.
void BuildTexts() {
    const std::string coins = std::to_string(Modules::coinBonusInvite);
    for (int i = 0; i < kLanguageCount; ++i) {
        ReplaceAll(AllLanguages::menuNoteInvite[i], "{coins}", coins);
        ReplaceAll(AllLanguages::menuInforDetail[i], "{game}", AllLanguages::gameName);
        ReplaceAll(AllLanguages::menuInforEnd[i], "{game}", AllLanguages::gameName);
        // Overwrites whatever the file gave for this table.
        AllLanguages::notifiTitle[i] = AllLanguages::gameName;
    }
}

}  // namespace

// Names come in list order. The views point at string literals, so they outlive the returned
// vector.
std::vector<std::string_view> AllLanguages::TableNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, table] : Tables())
        names.push_back(name);
    return names;
}

std::vector<std::string_view> AllLanguages::NestedTableNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, table] : NestedTables())
        names.push_back(name);
    return names;
}

// Walks the list for an exact match and gives null for an unknown name, so the caller must check.
// The pointer leads to the live table: writing through it changes the game's texts.
LanguageTable* AllLanguages::FindTable(std::string_view name) {
    for (const auto& [n, table] : Tables())
        if (n == name) return table;
    return nullptr;
}

// Searches the nested list alone; the name of a flat table gives null here.
NestedLanguageTable* AllLanguages::FindNestedTable(std::string_view name) {
    for (const auto& [n, table] : NestedTables())
        if (n == name) return table;
    return nullptr;
}

// Returns false only when the English file can't be used. Another language falls back to English
// as a whole file: one that parses but lacks a table gets an empty text there, not the English
// one.
bool AllLanguages::Load(const std::filesystem::path& folder) {
    std::array<std::optional<LanguageTableFile>, kLanguageCount> files;
    // All files are read before any table is written, so a failed load leaves the old texts whole
    // instead of half replaced.
    for (int i = 0; i < kLanguageCount; ++i)
        files[i] = ReadLanguage(folder, i);
    if (!files[0]) return false;
    for (int i = 0; i < kLanguageCount; ++i) {
        const LanguageTableFile& file = files[i] ? *files[i] : *files[0];
        for (const auto& [name, table] : Tables()) {
            auto it = file.texts.find(name);
            (*table)[i] = it != file.texts.end() ? it->second : std::string();
        }
        for (const auto& [name, table] : NestedTables()) {
            auto it = file.nested.find(name);
            // The table's size sets the count, not the file's: with five items in the table and
            // three texts in the file, items 3 and 4 become empty, and texts beyond the fifth
            // would be ignored.
            for (size_t e = 0; e < table->size(); ++e)
                (*table)[e][i] =
                    it != file.nested.end() && e < it->second.size() ? it->second[e] : std::string();
        }
    }
    // Must follow the copying, which would otherwise overwrite the finished texts with raw ones.
    BuildTexts();
    return true;
}

// Supplies the device's own language; the overload that takes a language does the work.
void AllLanguages::CheckStartLanguage() {
    CheckStartLanguage(eng::Device::Language());
}

// Gives an index only for a code that is both listed and supported; a listed but unsupported one
// gives -1, just like an unknown one. The comparison is exact, so case matters.
int AllLanguages::OfferedIndexOfCode(std::string_view code) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (listLangShort[i] == code && listSupport[i]) return i;
    return -1;
}

// Starts from the saved language and looks at the device's only while autoCheckLang is 1. A saved
// code that is unknown or not offered yields -1, which max turns into 0, so indexLanguage ends up
// a valid index with English as the fallback.
void AllLanguages::CheckStartLanguage(std::string_view deviceLanguage) {
    // Set first: the settings saved below store the code of the language in use.
    Modules::indexLanguage = std::max(OfferedIndexOfCode(SaveLoadData::LoadData("SaveSetLanguage", true)), 0);
    if (Modules::autoCheckLang != 1) return;
    const std::string code = GetCountryPlayer::ToCountryCode(deviceLanguage);
    bool known = std::find(listLangShort.begin(), listLangShort.end(), code) != listLangShort.end();
    if (known && listSupport[0]) {
        Modules::autoCheckLang = 0;
        Modules::SaveCheckLanguage();
        Modules::SaveSettingValue();
    }
}

}  // namespace zd
