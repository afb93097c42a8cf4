#pragma once
// A language file of the scene-text layer, XML:
//   <Language ID="2" LANG="Français">
//     <Text key="PLAY">JOUER</Text>
//     ...
//   </Language>
// "ID" is the language number (decimal), "LANG" its name; every child element carries the
// scene's own text in "key" and the translation as its content. Keys are unique.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zd {

class LanguageFile {
public:
    int id = 0;
    std::string name;
    std::map<std::string, std::string, std::less<>> texts;

    // Files above this size are refused before parsing.
    static constexpr size_t kMaxBytes = 1 << 20;

    // On failure returns nothing and `error` says what is wrong.
    static std::optional<LanguageFile> Parse(std::string_view xml, std::string& error);
    static std::optional<LanguageFile> Read(const std::filesystem::path& path, std::string& error);
};

// The whole of a language file, refused when it cannot be read or is above maxBytes.
std::optional<std::string> ReadLanguageFileText(const std::filesystem::path& path, size_t maxBytes,
                                                std::string& error);

}  // namespace zd
