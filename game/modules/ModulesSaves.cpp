// Saved progress: the load at start-up and one save operation per key. Every save writes the
// member's current value with its check copy and flushes the store (SaveLoadData). The keys of
// one member each, with their forms and defaults, are SaveKey's table; the few others are here.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/prefs/Preferences.h"
#include "game/localisation/AllLanguages.h"
#include "game/modules/SaveKey.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/state/SaveStore.h"

namespace zd {
namespace {

constexpr size_t kDeviceKeyLength = 5;

// Keys of more or less than one member each; the others are SaveKey's table.
constexpr std::string_view kOldDayKey = "SaveOldDay";
constexpr std::string_view kBonusWinFirstKey = "SaveBonusWinFirst";
constexpr std::string_view kPlayerNameKey = "NetworkNamePlay";
constexpr std::string_view kVersionKey = "SaveVersionCode";

// The checked value, or `fallback` when it is missing or fails its check.
std::string Load(std::string_view key, std::string_view fallback) {
    std::string v = SaveLoadData::LoadData(key, true);
    return v.empty() ? std::string(fallback) : v;
}

void Save(std::string_view key, std::string_view text) {
    SaveLoadData::SaveData(key, text, true);
}

// Each member's value under its key, in this order.
template <class... T>
void SaveMembers(const T&... members) {
    (SaveKey::Of(&members).Save(), ...);
}

template <class... T>
void DeleteMembers(const T&... members) {
    (SaveLoadData::DeleteVar(SaveKey::Of(&members).name), ...);
}

void LoadKeys(SaveRead step) {
    for (const SaveKey& key : SaveKey::All())
        if (key.read == step) key.Load();
}

std::string DeviceKey() {
    std::string id = eng::Device::UniqueIdentifier();
    if (id.size() < kDeviceKeyLength) {
        eng::Log::Warning(
            "SAVE: the device identifier is too short to key saved values; the build's key stays");
        return SaveLoadData::khoaBiMat;
    }
    return id.substr(0, kDeviceKeyLength);
}

// A store keyed by another identifier (a data folder whose identifier was lost or replaced)
// fails the check of nearly every value at once; a single edited value fails alone.
bool MostChecksFail() {
    std::vector<std::string_view> checked = {kOldDayKey, kBonusWinFirstKey};
    for (const SaveKey& key : SaveKey::All())
        if (key.tellsDevice) checked.push_back(key.name);
    int present = 0, failing = 0;
    for (std::string_view key : checked) {
        std::string plain = eng::Preferences::GetString(key, "");
        std::string copy = eng::Preferences::GetString(std::string(key) + "mh", "");
        if (plain.empty() || copy.empty()) continue;
        ++present;
        failing += !SaveLoadData::MatchesCheck(plain, copy);
    }
    return present >= 3 && failing * 4 >= present * 3;
}

std::string OnlineName(std::string_view key, std::string_view prefix) {
    std::string name = SaveLoadData::LoadData(key, true);
    std::erase(name, ' ');
    if (name.empty()) name = std::string(prefix) + std::to_string(eng::Random::Range(0, 1000));
    return name;
}

std::string PlayerName() {
    std::string name = Modules::CleanPlayerName(SaveLoadData::LoadData(kPlayerNameKey, true));
    if (!name.empty()) return name;
    name = "Player" + std::to_string(eng::Random::Range(0, 1000));
    Save(kPlayerNameKey, name);
    return name;
}

void LoadNewDay() {
    StringList old = SaveKey::Split(Load(kOldDayKey, "1;1;2000"));
    eng::LocalDateTime today = eng::Device::LocalNow();
    auto part = [&](size_t i) { return i < old.size() ? Modules::IntParseFast(old[i]) : -1; };
    bool sameDay = part(0) == today.day && part(1) == today.month && part(2) == today.year;
    Modules::newMissions = Modules::newChallenge = !sameDay;
    if (sameDay) return;
    Save(kOldDayKey,
         std::to_string(today.day) + ";" + std::to_string(today.month) + ";" + std::to_string(today.year));
    Modules::coinMaxInvite = 5000;
    Modules::SaveCheckInviteFB();
}

// The saved track belongs to an older piece library; the runner's own point stays.
void DropTrackOfOlderVersion() {
    if (eng::Preferences::GetInt(kVersionKey, 0) == Modules::versionCode) return;
    eng::Preferences::SetInt(kVersionKey, Modules::versionCode);
    DeleteMembers(Modules::indexTypeTerrain, Modules::indexRunTerrain, Modules::pointRunTerrain,
                  Modules::listCodeTerrain);
}

}  // namespace

void Modules::LoadDataSave() {
    SaveLoadData::khoaBiMat = DeviceKey();
    // Reading on would turn every value into its default, and the next save would make that
    // for good: the values are kept as they are instead.
    if (MostChecksFail())
        SaveStore::KeepAside(
            "most saved values fail their check: they were saved under another device identifier");

    // Totals, codes, upgrade levels, what is owned, and whether to choose the language.
    LoadKeys(SaveRead::first);
    AllLanguages::CheckStartLanguage();
    // Players would all share one name on the boards as "No name": each gets a name of its
    // own, kept until the player chooses another.
    if (fbName == "Null") fbName = PlayerName();

    // The settings, once the language choice has saved its own.
    LoadKeys(SaveRead::afterLanguage);

    DropTrackOfOlderVersion();
    // The track, the guide, the missions and the challenge.
    LoadKeys(SaveRead::afterVersion);
    LoadNewDay();

    namePlayOnline = OnlineName(kPlayerNameKey, "Play");
    nameRoomOnline = OnlineName(SaveKey::Of(&nameRoomOnline).name, "Room");

    StringList bonus = SaveKey::Split(Load(kBonusWinFirstKey, "0;0;0"));
    bonus.resize(3);
    bonusFirst = IntParseFast(bonus[0]);
    bonusWin = IntParseFast(bonus[1]);
    totalWin = IntParseFast(bonus[2]);
}

void Modules::SaveSettingValue() {
    SaveMembers(indexLanguage, volumeBackground, volumeAction, reducedEffect, skyEffect, valueSensitivity,
                countryEnemy, curvedWorld);
}

void Modules::SaveScore() {
    SaveMembers(totalScore);
}
void Modules::SaveCoin() {
    SaveMembers(totalCoin);
}
void Modules::SaveKey() {
    SaveMembers(totalKey);
}
void Modules::SaveSkis() {
    SaveMembers(totalSkis);
}
void Modules::SaveHeadStart() {
    SaveMembers(totalHeadStart);
}
void Modules::SaveScoreBooster() {
    SaveMembers(totalScoreBooster);
}
void Modules::SaveBodyHero() {
    SaveMembers(codeHeroUse);
}
void Modules::SaveSkisHero() {
    SaveMembers(codeSkisUse);
}
void Modules::SaveLevelRocket() {
    SaveMembers(levelUpgradeRocket);
}
void Modules::SaveLevelPower() {
    SaveMembers(levelUpgradePower);
}
void Modules::SaveLevelMagnet() {
    SaveMembers(levelUpgradeMagnet);
}
void Modules::SaveLevelXPoint() {
    SaveMembers(levelUpgradeXPoint);
}
void Modules::SaveLevelCable() {
    SaveMembers(levelUpgradeCable);
}
void Modules::SaveLevelSkis() {
    SaveMembers(levelUpgradeSkis);
}
void Modules::SaveListHeroUnlock() {
    SaveMembers(listHeroUnlock);
}
void Modules::SaveListSkisUnlock() {
    SaveMembers(listSkisUnlock);
}
void Modules::SaveBonusFacebook() {
    SaveMembers(bonusFacebook);
}
void Modules::SaveCheckLanguage() {
    SaveMembers(autoCheckLang);
}
void Modules::SaveRateGame() {
    SaveMembers(clickRate);
}
void Modules::SaveCheckInviteFB() {
    SaveMembers(coinMaxInvite);
}
void Modules::SaveIndexTypeTerrain() {
    SaveMembers(indexTypeTerrain);
}
void Modules::SaveIndexRunTerrain() {
    SaveMembers(indexRunTerrain);
}
void Modules::SavePointRunTerrain() {
    SaveMembers(pointRunTerrain);
}
void Modules::SavePointHeroTerrain() {
    SaveMembers(pointHeroTerrain);
}
void Modules::SaveCodeRunTerrain() {
    SaveMembers(listCodeTerrain);
}
void Modules::SaveGameGuide() {
    SaveMembers(gameGuide);
}
void Modules::SaveDataMissions() {
    SaveMembers(dataMissionsUse);
}
void Modules::SaveDataChallenge() {
    SaveMembers(dataChallengeUse);
}
void Modules::SaveDataMissionsOld() {
    SaveMembers(dataMissionsOld);
}
void Modules::SaveDataChallengeOld() {
    SaveMembers(dataChallengeOld);
}
void Modules::SaveBonusChallenge() {
    SaveMembers(dataBonusChallenge);
}
std::string Modules::CleanPlayerName(std::string_view name) {
    // What the score server would strip anyway, and what would make the name look like
    // styling or another field; then at most kPlayerNameLength characters (not bytes).
    std::string clean;
    size_t characters = 0;
    for (size_t i = 0; i < name.size() && characters < kPlayerNameLength; ++characters) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        size_t length = c < 0x80 ? 1 : c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
        length = std::min(length, name.size() - i);
        const bool drop = c < 0x20 || c == 0x7f || c == ';' || c == '<' || c == '>';
        if (!drop)
            clean.append(name.substr(i, length));
        else
            --characters;
        i += length;
    }
    while (!clean.empty() && clean.back() == ' ')
        clean.pop_back();
    return clean;
}

void Modules::SavePlayerName(std::string_view name) {
    std::string clean = CleanPlayerName(name);
    if (clean.empty()) return;
    fbName = clean;
    Save(kPlayerNameKey, clean);
}

void Modules::SaveNetworkNameRoom() {
    SaveMembers(nameRoomOnline);
}
void Modules::SaveBonusWinFirst() {
    Save(kBonusWinFirstKey,
         std::to_string(bonusFirst) + ";" + std::to_string(bonusWin) + ";" + std::to_string(totalWin));
}

void Modules::SaveNewDateTime(std::string_view firstSave) {
    eng::LocalDateTime now = eng::Device::LocalNow();
    std::string p(firstSave);
    eng::Preferences::SetInt(p + "Year", now.year);
    eng::Preferences::SetInt(p + "Month", now.month);
    eng::Preferences::SetInt(p + "Day", now.day);
    eng::Preferences::SetInt(p + "Hour", now.hour);
    eng::Preferences::SetInt(p + "Minute", now.minute);
    eng::Preferences::SetInt(p + "Second", now.second);
    SaveLoadData::Flush();
}

eng::LocalDateTime Modules::LoadOldDateTime(std::string_view firstSave) {
    eng::LocalDateTime now = eng::Device::LocalNow();
    std::string p(firstSave);
    eng::LocalDateTime saved;
    saved.year = eng::Preferences::GetInt(p + "Year", now.year);
    saved.month = eng::Preferences::GetInt(p + "Month", now.month);
    saved.day = eng::Preferences::GetInt(p + "Day", now.day);
    saved.hour = eng::Preferences::GetInt(p + "Hour", now.hour);
    saved.minute = eng::Preferences::GetInt(p + "Minute", now.minute);
    saved.second = eng::Preferences::GetInt(p + "Second", now.second);
    return saved;
}

}  // namespace zd
