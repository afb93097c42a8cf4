#pragma once
// The text stack's one UTF-8 reader and writer. Texts come from outside (language files,
// server answers, saves), so every sequence is checked: overlong forms, surrogates, code
// points above U+10FFFF and cut-short sequences become U+FFFD, one per bad sequence start.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

constexpr uint32_t kReplacementCharacter = 0xFFFD;

// Appends the code points of `utf8` to `out`.
void DecodeUtf8(std::string_view utf8, std::vector<uint32_t>& out);
std::vector<uint32_t> DecodeUtf8(std::string_view utf8);
// Appends one code point (a valid one; anything else is written as U+FFFD).
void AppendUtf8(uint32_t codePoint, std::string& out);

}  // namespace eng
