#pragma once
// The current language (Modules::indexLanguage) as an index into the language tables, kept to
// their range: a bad saved or scripted index reads English instead of past a table's end.

#include <cstddef>
#include <string>

#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"

namespace zd {

inline size_t CurrentLanguage() {
    const int i = Modules::indexLanguage;
    return static_cast<size_t>(i >= 0 && i < kLanguageCount ? i : 0);
}

// The entry of a language table for the current language.
inline const std::string& LocalText(const LanguageTable& table) {
    return table[CurrentLanguage()];
}

}  // namespace zd
