#pragma once
// Simple geometric flags for the languages of the settings' language list ("flag:EN", ...,
// by the short codes of zd::AllLanguages::listLangShort), drawn as flags are drawn: fields,
// bands, crosses, discs and stars, without lettering or fine emblems.

#include <string_view>

#include "engine/core/ImageData.h"

namespace zd {

class FlagIcons {
public:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 90;

    static bool Has(std::string_view code);
    // An unknown code gives an empty picture.
    static eng::ImageData Flag(std::string_view code);
};

}  // namespace zd
