/*
 * Filters player-supplied text before it is stored or shown, by two different policies. Name
 * repairs: it walks the bytes by UTF-8 sequence, drops what is unwanted and keeps the rest. Avatar
 * and Country never alter a value; they return it whole or replace it with "Null".
 */
#include "server/TextCleaner.h"

namespace zds {

namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
size_t SequenceLength(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    unsigned int cp = 0;
    if (b < 0x80) return 1;
    // The lead byte gives the length and the top bits, and each following byte adds six more: C3
    // A9 starts with 3 and ends as 0xE9, length 2.
    if ((b & 0xE0) == 0xC0)
        n = 2, cp = b & 0x1F;
    else if ((b & 0xF0) == 0xE0)
        n = 3, cp = b & 0x0F;
    else if ((b & 0xF8) == 0xF0)
        n = 4, cp = b & 0x07;
    else
        return 0;
    // Must precede the loop, which would otherwise read past the end of a sequence cut short.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000)) return 0;
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    // C1 controls and the line and paragraph separators break lines as surely as a line feed.
    if ((cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) return 0;
    return n;
}

}  // namespace

std::string TextCleaner::Name(std::string_view raw) {
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < raw.size() && chars < kMaxNameChars;) {
        const size_t n = SequenceLength(raw, i);
        if (n == 0) {
            // Skips a single byte, so a valid character right after a broken one is still found.
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(raw[i]);
        const bool dropped = n == 1 && (c < 0x20 || c == 0x7F || c == ';' || c == '<' || c == '>');
        if (!dropped) {
            out.append(raw.substr(i, n));
            // Only kept characters count towards the limit. Outer spaces count too, as they are
            // trimmed afterwards, so the result can be shorter than 24.
            ++chars;
        }
        i += n;
    }
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string TextCleaner::Avatar(std::string_view raw) {
    if (raw.size() > kMaxAvatarBytes) return "Null";
    if (!raw.starts_with("http://") && !raw.starts_with("https://")) return "Null";
    const size_t hostStart = raw.find("://") + 3;
    if (hostStart >= raw.size() || raw[hostStart] == '/') return "Null";
    for (unsigned char c : raw)
        if (c <= 0x20 || c >= 0x7F || c == ';' || c == '<' || c == '>' || c == '"' || c == '\\')
            return "Null";
    return std::string(raw);
}

std::string TextCleaner::Country(std::string_view raw) {
    // Accepts 1 to 8 ASCII letters and keeps their case.
    if (raw.empty() || raw.size() > 8) return "Null";
    for (char c : raw)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return "Null";
    return std::string(raw);
}

}  // namespace zds
