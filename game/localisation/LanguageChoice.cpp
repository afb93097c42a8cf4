/*
 * Turns one language code into the numbers of both layers and stores them together, so interface
 * and scene texts stay in step.
 */
#include "game/localisation/LanguageChoice.h"

#include "engine/device/Device.h"
#include "engine/prefs/Preferences.h"
#include "game/localisation/Language_Changer_Manager.h"
#include "game/state/Modules.h"

namespace zd {

const std::array<LanguageChoice::Entry, 11>& LanguageChoice::Entries() {
    // The two numberings part only at Portuguese (5, 6) and Arabic (6, 5), so one cannot stand in
    // for the other.
    static const std::array<Entry, 11> entries = {{
        {"en", "English", "English", 0, 0},
        {"ru", "Русский", "Russian", 1, 1},
        {"fr", "Français", "French", 2, 2},
        {"de", "Deutsch", "German", 3, 3},
        {"es", "Español", "Spanish", 4, 4},
        {"pt", "Português", "Portuguese", 5, 6},
        {"ar", "العربية", "Arabic", 6, 5},
        {"ja", "日本語", "Japanese", 7, 7},
        {"ko", "한국어", "Korean", 8, 8},
        {"zh", "中文", "Chinese", 9, 9},
        {"vi", "Tiếng Việt", "Vietnamese", 10, 10},
    }};
    return entries;
}

const LanguageChoice::Entry* LanguageChoice::Find(std::string_view code) {
    for (const Entry& e : Entries())
        if (code == e.code) return &e;
    return nullptr;
}

bool LanguageChoice::Choose(std::string_view code) {
    const Entry* e = Find(code);
    if (!e) return false;
    Modules::indexLanguage = e->interfaceIndex;
    Modules::SaveSettingValue();
    eng::Preferences::SetInt(Language_Changer_Manager::kPreference, e->sceneNumber);
    eng::Preferences::Save();
    // Comes after the preference is set, since the manager takes its language from there; with no
    // manager the choice is still saved.
    if (Language_Changer_Manager* manager = Language_Changer_Manager::Instance())
        manager->language_has_been_changed();
    return true;
}

int LanguageChoice::DeviceSceneNumber() {
    const std::string device = eng::Device::Language();
    // Matches by prefix, so "Chinese (simplified)" and "Chinese (traditional)" both give 9.
    for (const Entry& e : Entries())
        if (device.starts_with(e.device)) return e.sceneNumber;
    return 0;
}

}  // namespace zd
