#pragma once
// Messages made of pieces, appended in one go (a quote around a name, a value in the middle
// of a sentence).

#include <initializer_list>
#include <string>
#include <string_view>

namespace app::sim {

inline std::string Cat(std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (std::string_view p : parts)
        size += p.size();
    std::string out;
    out.reserve(size);
    for (std::string_view p : parts)
        out.append(p);
    return out;
}

}  // namespace app::sim
