/*
 * Moves the values of Modules' static members to and from the preference store, driven by one
 * constant table. Each row points straight at its member, so Save always writes what the member
 * holds at that moment and Load overwrites it in place. Load fetches checked text and hands it to
 * Read; Save hands the result of Text to the store. Text and Read are two halves of one format, so
 * a change to a form has to be made in both or existing saves stop reading back. Callers reach a
 * row by walking All or by passing a member's address to Of.
 */
#include "game/modules/SaveKey.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/CurrentLanguage.h"
#include "game/state/SaveLoadData.h"

namespace zd {
namespace {

using M = Modules;
using F = SaveForm;
using R = SaveRead;

// In the order LoadDataSave has always read them.
constexpr SaveKey kKeys[] = {
    // name, form, member, fallback, read, tells the device
    {"SaveScore", F::total, &M::totalScore, nullptr, R::first, true},
    {"SaveCoin", F::total, &M::totalCoin, "0", R::first, true},
    {"SaveKey", F::total, &M::totalKey, "0", R::first, true},
    {"SaveSkis", F::total, &M::totalSkis, "5", R::first, true},
    {"SaveHeadStart", F::total, &M::totalHeadStart, "3", R::first, true},
    {"SaveScoreBooster", F::total, &M::totalScoreBooster, "0", R::first, true},
    {"SaveBodyHero", F::text, &M::codeHeroUse, "001", R::first, true},
    {"SaveSkisHero", F::text, &M::codeSkisUse, "001", R::first, true},
    {"SaveLevelRocket", F::number, &M::levelUpgradeRocket, "0", R::first, true},
    {"SaveLevelPower", F::number, &M::levelUpgradePower, "0", R::first, true},
    {"SaveLevelMagnet", F::number, &M::levelUpgradeMagnet, "0", R::first, true},
    {"SaveLevelXPoint", F::number, &M::levelUpgradeXPoint, "0", R::first, true},
    {"SaveLevelCable", F::number, &M::levelUpgradeCable, "0", R::first, true},
    {"SaveLevelSkis", F::number, &M::levelUpgradeSkis, "0", R::first, true},
    {"SaveHeroUnlock", F::list, &M::listHeroUnlock, "001", R::first, true},
    {"SaveSkisUnlock", F::list, &M::listSkisUnlock, "001", R::first, true},
    {"SaveBonusFacebook", F::text, &M::bonusFacebook, "No", R::first, true},
    {"SaveCheckLanguage", F::number, &M::autoCheckLang, "1", R::first, true},
    // Settings (SaveSettingValue writes the first eight, the language's code first).
    {"SaveSetLanguage", F::languageCode, &M::indexLanguage, nullptr, R::never, true},
    {"SaveSetVolumeBG", F::number, &M::volumeBackground, "1", R::afterLanguage, true},
    {"SaveSetVolumeAT", F::number, &M::volumeAction, "1", R::afterLanguage, true},
    {"SaveReducedEffect", F::number, &M::reducedEffect, "0", R::afterLanguage, false},
    {"SaveSkyEffect", F::number, &M::skyEffect, nullptr, R::never, false},
    {"SaveSensitivity", F::number, &M::valueSensitivity, "60", R::afterLanguage, true},
    {"SaveCountryEnemy", F::number, &M::countryEnemy, "1", R::afterLanguage, false},
    {"SaveCurvedWorld", F::number, &M::curvedWorld, "1", R::afterLanguage, false},
    {"SaveRateGame", F::number, &M::clickRate, "0", R::afterLanguage, false},
    {"SaveCheckInviteFB", F::number, &M::coinMaxInvite, "5000", R::afterLanguage, false},
    // Where the track was left.
    {"SaveIndexTypeTerrain", F::number, &M::indexTypeTerrain, "0", R::afterVersion, false},
    {"SaveIndexRunTerrain", F::number, &M::indexRunTerrain, "0", R::afterVersion, false},
    {"SavePointRunTerrain", F::thousandths, &M::pointRunTerrain, "0", R::afterVersion, false},
    {"SavePointHeroTerrain", F::thousandths, &M::pointHeroTerrain, "0", R::afterVersion, false},
    {"SaveCodeRunTerrain", F::text, &M::listCodeTerrain, "", R::afterVersion, false},
    {"SaveGameGuide", F::text, &M::gameGuide, "YES", R::afterVersion, true},
    // Missions and challenges.
    {"SaveDataMissions", F::text, &M::dataMissionsUse, "", R::afterVersion, false},
    {"SaveDataChallenge", F::text, &M::dataChallengeUse, "", R::afterVersion, false},
    {"SaveDataMissionsOld", F::text, &M::dataMissionsOld, "", R::afterVersion, false},
    {"SaveDataChallengeOld", F::text, &M::dataChallengeOld, "", R::afterVersion, false},
    {"SaveBonusChallenge", F::text, &M::dataBonusChallenge, "", R::afterVersion, false},
    {"NetworkNameRoom", F::text, &M::nameRoomOnline, nullptr, R::never, false},
};

// A total goes through a 32-bit float and is rounded to the nearest whole number: exact up to
// 2^24, as the saved data has always been written.
std::string TotalText(float value) {
    // Infinity and NaN have no whole-number value to convert to, so they are saved as zero.
    if (!std::isfinite(value)) return "0";
    // With the default rounding mode a half goes to the even neighbour: 2.5 gives "2" and 3.5
    // gives "4".
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

// The reverse of Split, as long as no entry contains ";" itself: such an entry would come back as
// two. An empty list gives "", which Load cannot tell from a missing value, so it reads back as
// the row's fallback.
std::string Join(const StringList& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ';';
        out += list[i];
    }
    return out;
}

// Track points are kept in thousandths; the sign comes from the integer's own text.
float ParseThousandths(std::string text) {
    // The minus is taken off before parsing and put back on the result: "-1250" is parsed as 1250,
    // becomes 1.25 and returns as -1.25.
    bool negative = !text.empty() && text.front() == '-';
    if (negative) std::erase(text, '-');
    float value = static_cast<float>(Modules::IntParseFast(text)) / 1000.0f;
    return negative ? -value : value;
}

// The row is const but the member it points at is not, so Read can write through this reference. T
// must be the type the row's pointer really has; std::get throws std::bad_variant_access when a
// row's form and member disagree.
template <class T>
T& The(const SaveKey& key) {
    T* member = std::get<T*>(key.member);
    return *member;
}

// Lets a total be held in either an int or a float member. An int also passes through the float
// here, so 16777217 is saved as "16777216".
float Number(const SaveKey& key) {
    if (auto* f = std::get_if<float*>(&key.member)) return **f;
    return static_cast<float>(The<int>(key));
}

}  // namespace

std::string SaveKey::Text() const {
    switch (form) {
        case SaveForm::total:
            return TotalText(Number(*this));
        case SaveForm::number:
            return std::to_string(The<int>(*this));
        case SaveForm::text:
            return The<std::string>(*this);
        case SaveForm::list:
            return Join(The<StringList>(*this));
        case SaveForm::thousandths:
            // The product is rounded, not cut off: 1.25 is saved as "1250", and 0.0004 becomes 0.4
            // and is saved as "0".
            return TotalText(The<float>(*this) * 1000.0f);
        case SaveForm::languageCode:
            // The text comes from CurrentLanguage(), not from the row's member; the member's
            // address only serves to find the row.
            return AllLanguages::listLangShort[CurrentLanguage()];
    }
    return {};
}

void SaveKey::Read(std::string_view text) const {
    switch (form) {
        case SaveForm::total:
        case SaveForm::number:
            // A float member takes the parsed whole number too, so no fraction can come back
            // through these two forms.
            if (auto* f = std::get_if<float*>(&member))
                **f = static_cast<float>(Modules::IntParseFast(text));
            else
                The<int>(*this) = Modules::IntParseFast(text);
            return;
        case SaveForm::text:
            The<std::string>(*this) = std::string(text);
            return;
        case SaveForm::list:
            The<StringList>(*this) = Split(text);
            return;
        case SaveForm::thousandths:
            The<float>(*this) = ParseThousandths(std::string(text));
            return;
        case SaveForm::languageCode:
            // The language choice reads the code; the index is never read back as it is.
            return;
    }
}

// Does not look at `read`: picking the rows that belong to the current step, and leaving out those
// marked never, is up to the caller.
void SaveKey::Load() const {
    std::string text = SaveLoadData::LoadData(name, true);
    if (text.empty()) {
        // A null fallback and an empty one differ: with null the member is left untouched, while
        // "" goes on to Read and clears a text member.
        if (!fallback) return;
        // The fallback takes the same path as saved text, so it has to be written in the row's
        // saved form, such as "5" for a total.
        text = fallback;
    }
    Read(text);
}

void SaveKey::Save() const {
    SaveLoadData::SaveData(name, Text(), true);
}

std::span<const SaveKey> SaveKey::All() {
    // The rows come in table order, which is therefore also the order in which the members of one
    // load step are read.
    return kKeys;
}

// Finds the row by comparing addresses, whatever the member's type. The argument must be the
// address of the Modules member itself: a copy with the same value lives elsewhere and matches no
// row, which is why the save helpers take their members by reference.
const SaveKey& SaveKey::Of(const void* member) {
    for (const SaveKey& key : kKeys)
        if (std::visit([](auto* m) { return static_cast<const void*>(m); }, key.member) == member) return key;
    // Reached when no row holds the address, for example for a member added to Modules without a
    // row in kKeys.
    ZD_ASSERT(false, "a member without a save key was saved");
    return kKeys[0];
}

// The result has at least one part: "1;1;2000" gives three, and "001;" gives "001" and an empty
// one.
StringList SaveKey::Split(std::string_view text, char mark) {
    StringList parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(mark, from);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(from));
            return parts;
        }
        parts.emplace_back(text.substr(from, at - from));
        // After a mark at the very end, `from` equals the text's size; find then reports nothing
        // and substr still accepts that position, giving the empty last part.
        from = at + 1;
    }
}

}  // namespace zd
