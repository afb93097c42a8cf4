#pragma once
// A track scene: the piece codes ("A00", ...) in laying order.

#include <string>
#include <utility>
#include <vector>

namespace zd {

struct ListCodeTerrain {
    std::vector<std::string> listTerrain;

    ListCodeTerrain() = default;
    explicit ListCodeTerrain(std::vector<std::string> list) : listTerrain(std::move(list)) {}
};

}  // namespace zd
