#pragma once
// A named message with one optional value, for the few places that call a method by its
// name on whatever components an object carries (button lists, video completion, the
// language list). Receivers override Component::OnMessage.

#include <string>
#include <variant>

namespace eng {

using MessageValue = std::variant<std::monostate, bool, int, float, std::string>;

}  // namespace eng
