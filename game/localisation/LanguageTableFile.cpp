/*
 * Checks one language's JSON text and copies its contents into a LanguageTableFile. Parse runs in
 * a fixed order: index and size, JSON syntax, header, plain tables, nested tables, markers. The
 * names and entry counts it demands come from AllLanguages, so a table added there becomes
 * required in the language files as well. The first failure ends the work with one message in
 * `error`. Entries in the file that match no known table are ignored.
 */
#include "game/localisation/LanguageTableFile.h"

#include <nlohmann/json.hpp>

#include "game/localisation/AllLanguages.h"

namespace zd {

namespace {

using nlohmann::json;

// Texts the loader builds from gameName alone; a file need not hold them.
bool IsBuiltOnly(std::string_view table) {
    return table == "notifiTitle";
}

const char* KindName(const json& value) {
    return value.type_name();
}

// Compares the file's code and name with those of the expected language, so a file saved under
// another language's name is refused. languageIndex is used unchecked here; Parse has already
// tested its range.
bool ReadHeader(const json& root, int languageIndex, LanguageTableFile& out, std::string& error) {
    auto language = root.find("language");
    auto code = root.find("code");
    if (language == root.end() || !language->is_string() || code == root.end() || !code->is_string()) {
        error = "\"language\" and \"code\" must be strings";
        return false;
    }
    out.language = language->get<std::string>();
    out.code = code->get<std::string>();
    if (out.code != AllLanguages::listLangShort[languageIndex] ||
        out.language != AllLanguages::listLanguage[languageIndex]) {
        error = "file is for " + out.code + " (" + out.language + "), expected " +
                AllLanguages::listLangShort[languageIndex];
        return false;
    }
    return true;
}

bool ReadText(const json& texts, std::string_view table, LanguageTableFile& out, std::string& error) {
    auto it = texts.find(table);
    if (it == texts.end()) {
        error = "table " + std::string(table) + " is missing";
        return false;
    }
    // The type test must come first, because get_ref throws when the value is not a string.
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        error = "table " + std::string(table) + " must be a non-empty string, found " + KindName(*it);
        return false;
    }
    out.texts.emplace(table, it->get<std::string>());
    return true;
}

bool ReadNested(const json& texts, std::string_view table, size_t count, LanguageTableFile& out,
                std::string& error) {
    auto it = texts.find(table);
    if (it == texts.end()) {
        error = "table " + std::string(table) + " is missing";
        return false;
    }
    // The count must match exactly. For example, heroInfoHero needs 7 texts, so an array of 6 or 8
    // is rejected.
    if (!it->is_array() || it->size() != count) {
        error = "table " + std::string(table) + " must be an array of " + std::to_string(count) + " texts";
        return false;
    }
    std::vector<std::string> entries;
    for (const json& entry : *it) {
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            // entries holds the texts accepted so far, so its size is the zero-based index of the
            // one at fault: if the third text is empty, the message says entry 2.
            error = "table " + std::string(table) + " entry " + std::to_string(entries.size()) +
                    " must be a non-empty string";
            return false;
        }
        entries.push_back(entry.get<std::string>());
    }
    out.nested.emplace(table, std::move(entries));
    return true;
}

bool CheckMarkers(const LanguageTableFile& file, std::string& error) {
    for (const auto& m : LanguageTableFile::RequiredMarkers()) {
        auto it = file.texts.find(m.table);
        if (it != file.texts.end() && it->second.find(m.marker) == std::string::npos) {
            error = "table " + std::string(m.table) + " must contain " + std::string(m.marker);
            return false;
        }
    }
    return true;
}

// Takes the count from the live table, which is sized at its definition, so the expected length is
// not repeated here. An unknown name gives 0.
size_t NestedCount(std::string_view table) {
    const NestedLanguageTable* t = AllLanguages::FindNestedTable(table);
    return t ? t->size() : 0;
}

}  // namespace

// The list is built at the first call and lives to the end of the program, so callers may keep the
// reference. Its string views point at literals.
const std::vector<LanguageTableFile::Marker>& LanguageTableFile::RequiredMarkers() {
    static const std::vector<Marker> markers = {
        {"menuNoteInvite", "{coins}"},
        {"menuInforDetail", "{game}"},
        {"menuInforEnd", "{game}"},
        {"playWinXTimes", "?"},
    };
    return markers;
}

std::optional<LanguageTableFile> LanguageTableFile::Parse(std::string_view text, int languageIndex,
                                                          std::string& error) {
    if (languageIndex < 0 || languageIndex >= kLanguageCount) {
        error = "no language number " + std::to_string(languageIndex);
        return std::nullopt;
    }
    if (text.size() > kMaxBytes) {
        error = "file is larger than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // test turns into an ordinary failure.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "the top level must be an object";
        return std::nullopt;
    }
    LanguageTableFile out;
    if (!ReadHeader(root, languageIndex, out, error)) return std::nullopt;
    auto texts = root.find("texts");
    if (texts == root.end() || !texts->is_object()) {
        error = "\"texts\" must be an object";
        return std::nullopt;
    }
    // Tables built from the title alone are skipped, so a file without them still passes.
    for (std::string_view table : AllLanguages::TableNames()) {
        if (!IsBuiltOnly(table) && !ReadText(*texts, table, out, error)) return std::nullopt;
    }
    for (std::string_view table : AllLanguages::NestedTableNames()) {
        if (!ReadNested(*texts, table, NestedCount(table), out, error)) return std::nullopt;
    }
    if (!CheckMarkers(out, error)) return std::nullopt;
    return out;
}

}  // namespace zd
