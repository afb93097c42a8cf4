/*
 * Converts between UTF-8 and code points. DecodeOne checks one sequence and returns how many bytes
 * to skip, at least 1, so DecodeUtf8 always moves forward; AppendUtf8 does the reverse.
 */
#include "engine/text/Utf8.h"

namespace eng {

namespace {

// The length of the sequence at s[i] and its code point; 1 and U+FFFD when it is not valid.
size_t DecodeOne(std::string_view s, size_t i, uint32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    // Continuation bytes, 0x80 to 0xBF, cannot start a sequence and give -1.
    const int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    out = kReplacementCharacter;
    if (extra < 0 || b0 > 0xF4 || i + static_cast<size_t>(extra) >= s.size()) return 1;
    uint32_t cp = b0 & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        // Stops at the byte that does not fit, as it may start the next character: E2 82 41 gives
        // U+FFFD, then 'A'.
        if ((b & 0xC0) != 0x80) return static_cast<size_t>(k);
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // The smallest code point each length may carry, by number of extra bytes: C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 1;
    out = cp;
    return static_cast<size_t>(extra) + 1;
}

}  // namespace

void DecodeUtf8(std::string_view utf8, std::vector<uint32_t>& out) {
    // An upper bound, since each code point takes at least one byte.
    out.reserve(out.size() + utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp;
        i += DecodeOne(utf8, i, cp);
        out.push_back(cp);
    }
}

std::vector<uint32_t> DecodeUtf8(std::string_view utf8) {
    std::vector<uint32_t> out;
    DecodeUtf8(utf8, out);
    return out;
}

void AppendUtf8(uint32_t cp, std::string& out) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then 6 and 6.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace eng
