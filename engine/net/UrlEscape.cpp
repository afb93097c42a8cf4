/*
 * Escapes byte by byte, so a two-byte UTF-8 character gives two groups; a slash (0x2F) becomes
 * %2F.
 */
#include "engine/net/UrlEscape.h"

namespace eng {

std::string UrlEscape(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // Where char is signed, a byte such as 0xC3 would be negative and b >> 4 would index
        // before kHex.
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                           b == '-' || b == '.' || b == '_' || b == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

}  // namespace eng
