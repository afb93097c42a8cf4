#pragma once
// The player's language, by code, for both language layers at once: the interface tables
// (Modules::indexLanguage, saved with the settings) and the scene texts (the preference
// "language_selected", which the scene-text manager reads). The two layers number their
// languages differently, so every chooser goes through this one table.

#include <array>
#include <string_view>

namespace zd {

class LanguageChoice {
public:
    struct Entry {
        const char* code;    // "en", "ja", ...
        const char* name;    // in its own language, for a list of choices
        const char* device;  // eng::Device::Language()'s name
        int interfaceIndex;  // AllLanguages' order
        int sceneNumber;     // Language_Changer_Manager's order
    };
    static const std::array<Entry, 11>& Entries();
    static const Entry* Find(std::string_view code);

    // Sets both layers and saves them; false (nothing changed) for an unknown code.
    static bool Choose(std::string_view code);
    // The scene-text language before the player has chosen one: the device's, else English.
    static int DeviceSceneNumber();
};

}  // namespace zd
