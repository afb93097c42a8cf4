#pragma once
// Translates the fixed texts of the scenes. One manager serves the whole program: it loads
// the XML language file of the language chosen on the start-up language panel (the integer
// preference "language_selected") and answers lookups by the scene's own text. Put it on a
// root object made before the scene's texts, so it exists when they are first shown.
//
// Language numbers of the scene-text layer (the panel's ids, and the file positions of
// ShippedLanguageFiles): 0 English, 1 Russian, 2 French, 3 German, 4 Spanish, 5 Arabic,
// 6 Portuguese, 7 Japanese, 8 Korean, 9 Chinese, 10 Vietnamese. Number 5 is shaped for
// right-to-left display before it is returned.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zd {

class Language_Changer_Manager : public eng::Behaviour<Language_Changer_Manager> {
public:
    static constexpr std::string_view kPreference = "language_selected";
    static constexpr int kArabicLanguage = 5;

    // The file at position n serves language number n.
    std::vector<std::filesystem::path> languageFiles;
    int Current_Language_Number = 0;
    std::map<int, std::string> lang_dictionary;
    std::map<std::string, std::string, std::less<>> key_text_dictionary;

    static inline eng::Ref<Language_Changer_Manager> instance;
    static inline bool objCreated = false;
    // A lookup without translation answers "Undefined" instead of the key, so untranslated
    // texts stand out while the game is being made. On in builds without NDEBUG.
#ifdef NDEBUG
    static inline bool developmentBuild = false;
#else
    static inline bool developmentBuild = true;
#endif

    static Language_Changer_Manager* Instance() {
        return instance.Get();
    }

    std::string GetText(std::string_view key);
    // Reloads the file of the language in "language_selected".
    void language_has_been_changed();

    // The language files shipped under <content>/localisation/scene, in language number order.
    static std::vector<std::filesystem::path> ShippedLanguageFiles(const std::filesystem::path& contentDir);
    // The number of a shipped language by its code in the interface tables (AllLanguages::
    // listLangShort: "SA" is 5); -1 for a code without a file.
    static int NumberOfTableCode(std::string_view code);

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace zd
