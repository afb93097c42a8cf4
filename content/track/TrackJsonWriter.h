#pragma once
// Writes JSON the way the track's data files are laid out: anything that fits on one line of
// 110 columns stays on one line, larger objects and lists open one entry per line.

#include <string>

#include <nlohmann/json.hpp>

namespace zd {

std::string WriteTrackJson(const nlohmann::ordered_json& value, size_t width = 110);

}  // namespace zd
