#pragma once
// The plain members of Modules by name, as text: what the headless scenario runner reads and
// writes as Modules.MEMBER. Formats: numbers in decimal (floats in the shortest text that
// reads back to the same value), flags "true"/"false", pairs "x;y", colours "r;g;b;a", lists
// joined with ";", the game status as its number. Scene references are not listed.

#include <string>
#include <string_view>
#include <vector>

namespace zd {

// False when no plain member has that name.
bool GetModulesField(std::string_view name, std::string& out);
// False, leaving the member as it was, for an unknown name or a value of the wrong form.
bool SetModulesField(std::string_view name, std::string_view value);
// Every name the two functions above accept, in the registry's order.
const std::vector<std::string_view>& ModulesFieldNames();

}  // namespace zd
