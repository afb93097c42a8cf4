/*
 * Turns an XML language file into a LanguageFile holding its number, its name and a map from scene
 * text to translation. Read fetches the bytes through ReadLanguageFileText and hands them to
 * Parse, which also works on text already in memory. Each step stops at the first problem,
 * describes it in `error` and returns nothing, so a half-filled LanguageFile never reaches the
 * caller.
 */
#include "game/localisation/LanguageFile.h"

#include <charconv>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace zd {

namespace {

// Takes decimal digits only, so a sign, a space or an empty string fails. The cap is nine digits
// because 999999999 still fits a 32-bit int, while a ten-digit number may not.
bool ParseId(std::string_view text, int& out) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<LanguageFile> LanguageFile::Parse(std::string_view xml, std::string& error) {
    if (xml.size() > kMaxBytes) {
        error = "file is larger than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    pugi::xml_document doc;
    // No DTD or entity expansion beyond the five predefined entities: pugixml never fetches
    // or expands declared entities.
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not well-formed XML (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Language") {
        error = "the root element must be <Language>";
        return std::nullopt;
    }
    LanguageFile out;
    // pugixml gives an empty string for a missing attribute, so a missing ID fails here too, with
    // the same message as a malformed one.
    if (!ParseId(root.attribute("ID").value(), out.id)) {
        error = "attribute ID of <Language> must be a language number";
        return std::nullopt;
    }
    pugi::xml_attribute lang = root.attribute("LANG");
    if (!lang) {
        error = "attribute LANG of <Language> is missing";
        return std::nullopt;
    }
    out.name = lang.value();
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        pugi::xml_attribute key = child.attribute("key");
        if (!key) {
            error = "element <" + std::string(child.name()) + "> at byte " +
                    std::to_string(child.offset_debug()) + " has no key";
            return std::nullopt;
        }
        // For a repeated key emplace keeps the first entry and reports false, which rejects the
        // whole file. An element without content is stored with an empty translation.
        if (!out.texts.emplace(key.value(), child.child_value()).second) {
            error = "key \"" + std::string(key.value()) + "\" appears twice";
            return std::nullopt;
        }
    }
    return out;
}

std::optional<std::string> ReadLanguageFileText(const std::filesystem::path& path, size_t maxBytes,
                                                std::string& error) {
    std::error_code ec;
    // The size is asked for before the file is opened, so an oversized file is refused without
    // being read into memory.
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot be read (" + ec.message() + ")";
        return std::nullopt;
    }
    if (size > maxBytes) {
        error = "file is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::optional<LanguageFile> LanguageFile::Read(const std::filesystem::path& path, std::string& error) {
    auto text = ReadLanguageFileText(path, kMaxBytes, error);
    if (!text) return std::nullopt;
    return Parse(*text, error);
}

}  // namespace zd
