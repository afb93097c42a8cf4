#pragma once
// Right-to-left text for a renderer that draws characters left to right as given: the text
// is shaped (Arabic letters take their joined initial, medial, final or isolated presentation
// forms, lam-alef becomes one ligature) and each line is put into display order with a
// right-to-left paragraph direction, so embedded numbers and Latin words keep their own
// order inside it. Line breaks stay where they are. Bytes that are not valid UTF-8 come out
// as U+FFFD.

#include <string>
#include <string_view>

namespace eng {

std::string ShapeRightToLeft(std::string_view utf8);

}  // namespace eng
