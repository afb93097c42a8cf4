#pragma once
// The entry of a language table for the current language (Modules::indexLanguage), kept to
// the tables' range so a bad saved index reads English instead of past the end.

#include <string>

#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"

namespace zd {

inline const std::string& LocalText(const LanguageTable& table) {
    const int i = Modules::indexLanguage;
    return table[static_cast<size_t>(i >= 0 && i < kLanguageCount ? i : 0)];
}

}  // namespace zd
