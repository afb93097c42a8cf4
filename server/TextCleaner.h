#pragma once
// What a player sends is shown to every other player: names lose whatever could break a list
// line or style the text, avatar addresses are kept only when they are plain web links.

#include <string>
#include <string_view>

namespace zds {

class TextCleaner {
public:
    static constexpr size_t kMaxNameChars = 24;
    static constexpr size_t kMaxAvatarBytes = 512;

    // Control characters, ';', '<' and '>' removed, invalid UTF-8 dropped, cut to 24 characters
    // (code points), outer spaces trimmed.
    static std::string Name(std::string_view raw);
    // The address when it is an http:// or https:// link of at most 512 bytes with no control
    // characters, spaces or ';'; else "Null".
    static std::string Avatar(std::string_view raw);
    // Country codes are short words of letters; anything else counts as no country.
    static std::string Country(std::string_view raw);
};

}  // namespace zds
