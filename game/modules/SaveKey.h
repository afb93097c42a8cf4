#pragma once
// The saved values that are one member each: the preference key, the member, how the member is
// written as text and what a missing value reads as. LoadDataSave reads them from this table
// and every Save... operation writes its member through it, so a key's name, format and
// default are written once. Keys that hold more or less than one member (the day of the last
// start, the online names, the first-play bonus triple, the saved moments) are ModulesSaves'
// own.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "game/state/Modules.h"

namespace zd {

// How a member is written as text.
enum class SaveForm {
    total,         // a count through a 32-bit float, rounded to the nearest whole number
    number,        // an int's decimal text
    text,          // the text itself
    list,          // the entries joined with ";"
    thousandths,   // thousandths as a whole number, "-" in front when negative
    languageCode,  // the language index as the language's code ("EN")
};

// When LoadDataSave reads the key: the steps between write or drop keys of their own.
enum class SaveRead {
    first,          // before the language is chosen (which may save the settings)
    afterLanguage,  // after the language choice
    afterVersion,   // after an older data version has dropped the saved track
    never,          // only written (the language choice reads the language itself)
};

struct SaveKey {
    using Member = std::variant<int*, float*, std::string*, StringList*>;

    std::string_view name;
    SaveForm form;
    Member member;
    // What a missing, empty or failed value reads as; nullptr: the member keeps its value.
    const char* fallback;
    SaveRead read;
    // One of the values whose checks tell a store saved under another device's key.
    bool tellsDevice;

    // The member's value as it is saved.
    std::string Text() const;
    // Sets the member from saved text.
    void Read(std::string_view text) const;
    // The member's value from the store (check copy and all), or the fallback.
    void Load() const;
    // Writes the member's value with its check copy.
    void Save() const;

    static std::span<const SaveKey> All();
    // The key of a member; asserts that the member is saved.
    static const SaveKey& Of(const void* member);

    // Every part, empty ones included ("" gives one empty part).
    static StringList Split(std::string_view text, char mark = ';');
};

}  // namespace zd
