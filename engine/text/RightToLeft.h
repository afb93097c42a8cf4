#pragma once
// Arabic shaping for display: the letters take their joined initial, medial, final or isolated
// presentation forms and lam-alef becomes one ligature, as a reader expects them joined.
// The text stays in logical (reading) order, so the text engine can break it into lines and
// put each line into display order itself (FriBidi's line reordering) with the first line on
// top. Line breaks stay where they are. Bytes that are not valid UTF-8 come out as U+FFFD.

#include <string>
#include <string_view>

namespace eng {

std::string ShapeRightToLeft(std::string_view utf8);

}  // namespace eng
