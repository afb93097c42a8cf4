// Saved progress: the load at start-up and one save operation per key. Every save writes the
// member's current value with its check copy and flushes the store (SaveLoadData).

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/prefs/Preferences.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/state/SaveStore.h"

namespace zd {
namespace {

constexpr size_t kDeviceKeyLength = 5;

// A total goes through a 32-bit float and is rounded to the nearest whole number: exact up to
// 2^24, as the saved data has always been written.
std::string TotalText(float value) {
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}
std::string TotalText(int value) {
    return TotalText(static_cast<float>(value));
}

// Track points are kept in thousandths; the sign comes from the integer's own text.
std::string ThousandthsText(float value) {
    return TotalText(value * 1000.0f);
}

float ParseThousandths(std::string text) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) std::erase(text, '-');
    float value = static_cast<float>(Modules::IntParseFast(text)) / 1000.0f;
    return negative ? -value : value;
}

std::string Join(const StringList& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ';';
        out += list[i];
    }
    return out;
}

// Every part, empty ones included ("" gives one empty part).
StringList Split(std::string_view text, char mark = ';') {
    StringList parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(mark, from);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(from));
            return parts;
        }
        parts.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
}

// The checked value, or `fallback` when it is missing or fails its check.
std::string Load(std::string_view key, std::string_view fallback) {
    std::string v = SaveLoadData::LoadData(key, true);
    return v.empty() ? std::string(fallback) : v;
}
int LoadInt(std::string_view key, std::string_view fallback) {
    return Modules::IntParseFast(Load(key, fallback));
}

void Save(std::string_view key, std::string_view text) {
    SaveLoadData::SaveData(key, text, true);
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
    static constexpr std::string_view kChecked[] = {
        "SaveScore",        "SaveCoin",          "SaveKey",           "SaveSkis",        "SaveHeadStart",
        "SaveScoreBooster", "SaveBodyHero",      "SaveSkisHero",      "SaveLevelRocket", "SaveLevelPower",
        "SaveLevelMagnet",  "SaveLevelXPoint",   "SaveLevelCable",    "SaveLevelSkis",   "SaveHeroUnlock",
        "SaveSkisUnlock",   "SaveBonusFacebook", "SaveCheckLanguage", "SaveSetLanguage", "SaveSetVolumeBG",
        "SaveSetVolumeAT",  "SaveSensitivity",   "SaveGameGuide",     "SaveOldDay",      "SaveBonusWinFirst"};
    int present = 0, failing = 0;
    for (std::string_view key : kChecked) {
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
    std::string name = Modules::CleanPlayerName(SaveLoadData::LoadData("NetworkNamePlay", true));
    if (!name.empty()) return name;
    name = "Player" + std::to_string(eng::Random::Range(0, 1000));
    Save("NetworkNamePlay", name);
    return name;
}

void LoadNewDay() {
    StringList old = Split(Load("SaveOldDay", "1;1;2000"));
    eng::LocalDateTime today = eng::Device::LocalNow();
    auto part = [&](size_t i) { return i < old.size() ? Modules::IntParseFast(old[i]) : -1; };
    bool sameDay = part(0) == today.day && part(1) == today.month && part(2) == today.year;
    Modules::newMissions = Modules::newChallenge = !sameDay;
    if (sameDay) return;
    Save("SaveOldDay",
         std::to_string(today.day) + ";" + std::to_string(today.month) + ";" + std::to_string(today.year));
    Modules::coinMaxInvite = 5000;
    Modules::SaveCheckInviteFB();
}

void LoadTrackPosition() {
    if (eng::Preferences::GetInt("SaveVersionCode", 0) != Modules::versionCode) {
        eng::Preferences::SetInt("SaveVersionCode", Modules::versionCode);
        // The saved track belongs to an older piece library; the runner's own point stays.
        for (auto key :
             {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"})
            SaveLoadData::DeleteVar(key);
    }
    Modules::indexTypeTerrain = LoadInt("SaveIndexTypeTerrain", "0");
    Modules::indexRunTerrain = LoadInt("SaveIndexRunTerrain", "0");
    Modules::pointRunTerrain = ParseThousandths(Load("SavePointRunTerrain", "0"));
    Modules::pointHeroTerrain = ParseThousandths(Load("SavePointHeroTerrain", "0"));
    Modules::listCodeTerrain = Load("SaveCodeRunTerrain", "");
}

}  // namespace

void Modules::LoadDataSave() {
    SaveLoadData::khoaBiMat = DeviceKey();
    // Reading on would turn every value into its default, and the next save would make that
    // for good: the values are kept as they are instead.
    if (MostChecksFail())
        SaveStore::KeepAside(
            "most saved values fail their check: they were saved under another device identifier");

    std::string score = SaveLoadData::LoadData("SaveScore", true);
    if (!score.empty()) totalScore = static_cast<float>(IntParseFast(score));
    totalCoin = LoadInt("SaveCoin", "0");
    totalKey = LoadInt("SaveKey", "0");
    totalSkis = LoadInt("SaveSkis", "5");
    totalHeadStart = LoadInt("SaveHeadStart", "3");
    totalScoreBooster = LoadInt("SaveScoreBooster", "0");
    codeHeroUse = Load("SaveBodyHero", "001");
    codeSkisUse = Load("SaveSkisHero", "001");
    levelUpgradeRocket = LoadInt("SaveLevelRocket", "0");
    levelUpgradePower = LoadInt("SaveLevelPower", "0");
    levelUpgradeMagnet = LoadInt("SaveLevelMagnet", "0");
    levelUpgradeXPoint = LoadInt("SaveLevelXPoint", "0");
    levelUpgradeCable = LoadInt("SaveLevelCable", "0");
    levelUpgradeSkis = LoadInt("SaveLevelSkis", "0");

    listHeroUnlock = Split(Load("SaveHeroUnlock", "001"));
    listSkisUnlock = Split(Load("SaveSkisUnlock", "001"));
    bonusFacebook = Load("SaveBonusFacebook", "No");

    autoCheckLang = LoadInt("SaveCheckLanguage", "1");
    AllLanguages::CheckStartLanguage();
    // Players would all share one name on the boards as "No name": each gets a name of its
    // own, kept until the player chooses another.
    if (fbName == "Null") fbName = PlayerName();

    volumeBackground = LoadInt("SaveSetVolumeBG", "1");
    volumeAction = LoadInt("SaveSetVolumeAT", "1");
    reducedEffect = LoadInt("SaveReducedEffect", "0");
    valueSensitivity = LoadInt("SaveSensitivity", "60");
    countryEnemy = LoadInt("SaveCountryEnemy", "1");
    curvedWorld = LoadInt("SaveCurvedWorld", "1");
    clickRate = LoadInt("SaveRateGame", "0");
    coinMaxInvite = LoadInt("SaveCheckInviteFB", "5000");

    LoadTrackPosition();
    gameGuide = Load("SaveGameGuide", "YES");
    LoadNewDay();

    dataMissionsUse = Load("SaveDataMissions", "");
    dataChallengeUse = Load("SaveDataChallenge", "");
    dataMissionsOld = Load("SaveDataMissionsOld", "");
    dataChallengeOld = Load("SaveDataChallengeOld", "");
    dataBonusChallenge = Load("SaveBonusChallenge", "");

    namePlayOnline = OnlineName("NetworkNamePlay", "Play");
    nameRoomOnline = OnlineName("NetworkNameRoom", "Room");

    StringList bonus = Split(Load("SaveBonusWinFirst", "0;0;0"));
    bonus.resize(3);
    bonusFirst = IntParseFast(bonus[0]);
    bonusWin = IntParseFast(bonus[1]);
    totalWin = IntParseFast(bonus[2]);
}

void Modules::SaveSettingValue() {
    int i = indexLanguage >= 0 && indexLanguage < kLanguageCount ? indexLanguage : 0;
    Save("SaveSetLanguage", AllLanguages::listLangShort[static_cast<size_t>(i)]);
    Save("SaveSetVolumeBG", std::to_string(volumeBackground));
    Save("SaveSetVolumeAT", std::to_string(volumeAction));
    Save("SaveReducedEffect", std::to_string(reducedEffect));
    Save("SaveSkyEffect", std::to_string(skyEffect));
    Save("SaveSensitivity", std::to_string(valueSensitivity));
    Save("SaveCountryEnemy", std::to_string(countryEnemy));
    Save("SaveCurvedWorld", std::to_string(curvedWorld));
}

void Modules::SaveScore() {
    Save("SaveScore", TotalText(totalScore));
}
void Modules::SaveCoin() {
    Save("SaveCoin", TotalText(totalCoin));
}
void Modules::SaveKey() {
    Save("SaveKey", TotalText(totalKey));
}
void Modules::SaveSkis() {
    Save("SaveSkis", TotalText(totalSkis));
}
void Modules::SaveHeadStart() {
    Save("SaveHeadStart", TotalText(totalHeadStart));
}
void Modules::SaveScoreBooster() {
    Save("SaveScoreBooster", TotalText(totalScoreBooster));
}
void Modules::SaveBodyHero() {
    Save("SaveBodyHero", codeHeroUse);
}
void Modules::SaveSkisHero() {
    Save("SaveSkisHero", codeSkisUse);
}
void Modules::SaveLevelRocket() {
    Save("SaveLevelRocket", std::to_string(levelUpgradeRocket));
}
void Modules::SaveLevelPower() {
    Save("SaveLevelPower", std::to_string(levelUpgradePower));
}
void Modules::SaveLevelMagnet() {
    Save("SaveLevelMagnet", std::to_string(levelUpgradeMagnet));
}
void Modules::SaveLevelXPoint() {
    Save("SaveLevelXPoint", std::to_string(levelUpgradeXPoint));
}
void Modules::SaveLevelCable() {
    Save("SaveLevelCable", std::to_string(levelUpgradeCable));
}
void Modules::SaveLevelSkis() {
    Save("SaveLevelSkis", std::to_string(levelUpgradeSkis));
}
void Modules::SaveListHeroUnlock() {
    Save("SaveHeroUnlock", Join(listHeroUnlock));
}
void Modules::SaveListSkisUnlock() {
    Save("SaveSkisUnlock", Join(listSkisUnlock));
}
void Modules::SaveBonusFacebook() {
    Save("SaveBonusFacebook", bonusFacebook);
}
void Modules::SaveCheckLanguage() {
    Save("SaveCheckLanguage", std::to_string(autoCheckLang));
}
void Modules::SaveRateGame() {
    Save("SaveRateGame", std::to_string(clickRate));
}
void Modules::SaveCheckInviteFB() {
    Save("SaveCheckInviteFB", std::to_string(coinMaxInvite));
}
void Modules::SaveIndexTypeTerrain() {
    Save("SaveIndexTypeTerrain", std::to_string(indexTypeTerrain));
}
void Modules::SaveIndexRunTerrain() {
    Save("SaveIndexRunTerrain", std::to_string(indexRunTerrain));
}
void Modules::SavePointRunTerrain() {
    Save("SavePointRunTerrain", ThousandthsText(pointRunTerrain));
}
void Modules::SavePointHeroTerrain() {
    Save("SavePointHeroTerrain", ThousandthsText(pointHeroTerrain));
}
void Modules::SaveCodeRunTerrain() {
    Save("SaveCodeRunTerrain", listCodeTerrain);
}
void Modules::SaveGameGuide() {
    Save("SaveGameGuide", gameGuide);
}
void Modules::SaveDataMissions() {
    Save("SaveDataMissions", dataMissionsUse);
}
void Modules::SaveDataChallenge() {
    Save("SaveDataChallenge", dataChallengeUse);
}
void Modules::SaveDataMissionsOld() {
    Save("SaveDataMissionsOld", dataMissionsOld);
}
void Modules::SaveDataChallengeOld() {
    Save("SaveDataChallengeOld", dataChallengeOld);
}
void Modules::SaveBonusChallenge() {
    Save("SaveBonusChallenge", dataBonusChallenge);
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
    Save("NetworkNamePlay", clean);
}

void Modules::SaveNetworkNameRoom() {
    Save("NetworkNameRoom", nameRoomOnline);
}
void Modules::SaveBonusWinFirst() {
    Save("SaveBonusWinFirst",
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
