// libFuzzer entry for saved progress: whatever the store holds (edited, damaged, from another
// build), loading it gives bounded values and no crash. Build with -fsanitize=fuzzer and this
// file alone for real fuzzing; the gtest beside it feeds a corpus of hostile stores.
//
// Input: lines "key<TAB>value" stored as texts, "=key<TAB>value" stored as texts with their
// valid check copies (so mutations reach the record and list readers behind the check),
// "#key<TAB>n" as whole numbers, and "!" + device identifier (the cipher key's source).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/Device.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"

namespace {

// Stores a value as the game would, keyed the way a load will key it.
void SaveChecked(std::string_view key, std::string_view value) {
    const std::string id = eng::Device::UniqueIdentifier();
    if (id.size() >= 5) zd::SaveLoadData::khoaBiMat = id.substr(0, 5);
    zd::SaveLoadData::SaveData(key, value, true);
}

void Fill(std::string_view input) {
    while (!input.empty()) {
        size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
        size_t tab = line.find('\t');
        if (!line.empty() && line[0] == '!') {
            eng::Device::OverrideUniqueIdentifier(std::string(line.substr(1)));
            continue;
        }
        if (tab == std::string_view::npos) continue;
        std::string_view key = line.substr(0, tab), value = line.substr(tab + 1);
        if (!key.empty() && key[0] == '=')
            SaveChecked(key.substr(1), value);
        else if (!key.empty() && key[0] == '#')
            eng::Preferences::SetInt(key.substr(1), std::atoi(std::string(value).c_str()));
        else
            eng::Preferences::SetString(key, value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Preferences::Use(std::make_unique<eng::MemoryPreferenceStore>());
    eng::Device::OverrideUniqueIdentifier("fuzz-device");
    zd::Modules::ResetToInitialValues();
    Fill(std::string_view(reinterpret_cast<const char*>(data), size));

    zd::Modules::LoadDataSave();
    zd::Modules::ResetMissions();
    zd::Modules::ResetChallenge();
    for (auto item : {zd::TypeItems::sneaker, zd::TypeItems::magnet, zd::TypeItems::hoverboard}) {
        eng::Vec2 range = zd::Modules::GetTimeItemUse(item);
        zd::Modules::SecondsToTimePerFrame(static_cast<int>(eng::Clamp(range.x, -1e9f, 1e9f)));
    }
    // What every reader relies on after a load.
    if (zd::Modules::listHeroUnlock.empty() || zd::Modules::listSkisUnlock.empty()) __builtin_trap();
    if (zd::Modules::gameGuide.empty() || zd::Modules::namePlayOnline.empty()) __builtin_trap();
    if (zd::Modules::namePlayOnline.find(' ') != std::string::npos) __builtin_trap();

    // A save of what was loaded reads back the same.
    zd::Modules::SaveDataMissions();
    if (zd::SaveLoadData::LoadData("SaveDataMissions", true) != zd::Modules::dataMissionsUse)
        __builtin_trap();
    eng::Preferences::Use(nullptr);
    eng::Device::ResetOverrides();
    return 0;
}
