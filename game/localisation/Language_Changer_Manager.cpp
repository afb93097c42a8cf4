/*
 * Keeps the texts of one scene language in memory and looks them up by key. A load takes the
 * number from the preference, picks the file at that position in languageFiles and fills two maps:
 * the loaded language's id and name, and its texts. Each lookup reads the preference again and
 * uses the texts only if the loaded id matches, so whoever changes the preference must then call
 * language_has_been_changed. languageFiles has to be filled before OnCreate runs, because the
 * first load happens there.
 */
#include "game/localisation/Language_Changer_Manager.h"

#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/RightToLeft.h"
#include "game/localisation/LanguageChoice.h"
#include "game/localisation/LanguageFile.h"

namespace zd {

namespace {

// In language number order; each with the code the interface tables know the language by
// (the tables number the languages otherwise: Arabic is 5 here and 6 there).
struct ShippedFile {
    const char* file;
    const char* tableCode;
};
constexpr ShippedFile kShippedFiles[] = {{"en.xml", "EN"}, {"ru.xml", "RU"}, {"fr.xml", "FR"},
                                         {"de.xml", "DE"}, {"es.xml", "ES"}, {"ar.xml", "SA"},
                                         {"pt.xml", "PT"}, {"ja.xml", "JP"}, {"ko.xml", "KR"},
                                         {"zh.xml", "CN"}, {"vi.xml", "VN"}};

int SelectedLanguage() {
    // Until the player has chosen, the device's language.
    return eng::Preferences::GetInt(Language_Changer_Manager::kPreference,
                                    LanguageChoice::DeviceSceneNumber());
}

}  // namespace

std::vector<std::filesystem::path> Language_Changer_Manager::ShippedLanguageFiles(
    const std::filesystem::path& contentDir) {
    std::vector<std::filesystem::path> files;
    for (const ShippedFile& shipped : kShippedFiles)
        files.push_back(contentDir / "localisation" / "scene" / shipped.file);
    return files;
}

// The position in the table is the number, so the order of kShippedFiles must not change: "SA" is
// found at i = 5 and gives 5. The comparison is exact, so "sa" gives -1.
int Language_Changer_Manager::NumberOfTableCode(std::string_view code) {
    for (size_t i = 0; i < std::size(kShippedFiles); ++i)
        if (code == kShippedFiles[i].tableCode) return static_cast<int>(i);
    return -1;
}

void Language_Changer_Manager::OnCreate() {
    // A second manager removes its own object and leaves the statics to the first one. OnDestroy
    // compares instance with this for the same reason.
    if (objCreated && instance) {
        eng::Destroy(&Object());
        return;
    }
    instance = this;
    Object().keepOnSceneLoad = true;
    objCreated = true;
    language_has_been_changed();
}

void Language_Changer_Manager::OnDestroy() {
    // The program's manager lives to the end; a world torn down before that (tests, a
    // restarted headless run) lets the next one take over.
    if (instance.Get() == this) {
        instance.Reset();
        objCreated = false;
    }
}

void Language_Changer_Manager::language_has_been_changed() {
    Current_Language_Number = SelectedLanguage();
    // Emptied before any of the returns below, so a failed load never leaves the previous
    // language's texts behind.
    lang_dictionary.clear();
    key_text_dictionary.clear();
    if (Current_Language_Number < 0 || static_cast<size_t>(Current_Language_Number) >= languageFiles.size())
        return;
    const std::filesystem::path& path = languageFiles[Current_Language_Number];
    std::string error;
    auto file = LanguageFile::Read(path, error);
    if (!file) {
        eng::Log::Error("LANG: " + path.string() + ": " + error + "; scene texts stay untranslated");
        return;
    }
    // The texts are still stored, but under the file's own id. If the file at position 2 says id
    // 3, lang_dictionary holds 3, GetText asks for 2 and falls back.
    if (file->id != Current_Language_Number) {
        eng::Log::Warning("LANG: " + path.string() + " is language " + std::to_string(file->id) +
                          " but serves language " + std::to_string(Current_Language_Number) +
                          "; scene texts stay untranslated");
    }
    lang_dictionary.emplace(file->id, file->name);
    key_text_dictionary = std::move(file->texts);
}

std::string Language_Changer_Manager::GetText(std::string_view key) {
    // Read afresh so that a preference changed without a reload leads to the fallback, not to
    // texts of the old language.
    Current_Language_Number = SelectedLanguage();
    if (lang_dictionary.contains(Current_Language_Number)) {
        auto it = key_text_dictionary.find(key);
        if (it != key_text_dictionary.end())
            return Current_Language_Number == kArabicLanguage ? eng::ShapeRightToLeft(it->second)
                                                              : it->second;
    }
    return developmentBuild ? std::string("Undefined") : std::string(key);
}

}  // namespace zd
